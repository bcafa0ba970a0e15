// Typed input in the main frame: the command line's Enter lists what the command made, selects
// the text and draws, or keeps the text as typed after a message, also where the document refuses
// the creation (typed with real keys); a typed slider shows its knob over its value;
// "Termeingabe" builds a named term with its parameters, display and font, in two undo steps.
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "app/VornixApp.h"
#include "dialogs/FormulaDialog.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

struct TypedInputTest : FrameTest {
    // "Termeingabe" with the dialog filled so; answers whether the name field was enabled.
    bool TermInput(const wxString& expression, const wxString& name, const wxString& parameters,
                   bool hud = true, int font = 22) {
        bool nameEnabled = false;
        prompter.dialogScript = [&](wxDialog& dialog) {
            using D = TermEinstellungenDialog;
            auto* nameField = Find<wxTextCtrl>(dialog, D::NameTextId);
            nameEnabled = nameField->IsEnabled();
            nameField->ChangeValue(name);
            Find<wxTextCtrl>(dialog, D::ExpressionTextId)->ChangeValue(expression);
            Find<wxTextCtrl>(dialog, D::ParameterTextId)->ChangeValue(parameters);
            Find<wxCheckBox>(dialog, D::HudCheckId)->SetValue(hud);
            Find<wxSpinCtrl>(dialog, D::FontSizeSpinId)->SetValue(font);
            return int(wxID_OK);
        };
        Menu(TermInputId);
        return nameEnabled;
    }
    // Each run of an equation dialog records the texts it shows in `shown`, then types the run's
    // texts in numbers mode and presses OK; out of runs, it cancels.
    void AnswerEquation(std::vector<std::vector<wxString>> runs) {
        shown.clear();
        prompter.dialogScript = [this, runs](wxDialog& dialog) {
            dialog.TransferDataToWindow();
            std::vector<wxString> texts;
            for (wxTextCtrl* field : Fields(dialog))
                texts.push_back(field->GetValue());
            shown.push_back(texts);
            if (shown.size() > runs.size())
                return int(wxID_CANCEL);
            const std::vector<wxString>& typed = runs[shown.size() - 1];
            for (size_t i = 0; i < typed.size(); ++i)
                Fields(dialog)[i]->ChangeValue(typed[i]);
            auto* formula = dynamic_cast<FormulaDialog*>(&dialog);
            formula->TermeCheckBox->SetValue(false);
            formula->HilfsobjekteCheckBox->SetValue(true);
            dialog.TransferDataFromWindow();
            return int(wxID_OK);
        };
    }
    std::vector<std::vector<wxString>> shown;

    std::vector<wxString> ListRows() const {
        std::vector<wxString> rows;
        for (unsigned row = 0; row < frame->ObjectListBox->GetCount(); ++row)
            rows.push_back(frame->ObjectListBox->GetString(row));
        return rows;
    }
};

} // namespace

TEST_F(TypedInputTest, CommandLineListsWhatItMadeAndSelectsTheText) {
    Enter("u = (1, 2, 3)");
    const std::vector<wxString> rows = ListRows();
    ASSERT_EQ(rows.size(), frame->Document.GetObjects().size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], frame->Document.GetObject(i)->GetName());
    EXPECT_EQ(rows.back(), "u");
    long from = 0, to = 0;
    frame->CommandLine->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, frame->CommandLine->GetLastPosition());
    EXPECT_TRUE(prompter.asked.empty());

    const size_t count = frame->Document.GetObjects().size();
    Enter("P=Punkt(1,2");
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|Unvorhergesehenes Ende der Eingabe!"});
    EXPECT_EQ(frame->CommandLine->GetValue(), "P=Punkt(1,2");
    EXPECT_EQ(frame->Document.GetObjects().size(), count);
    EXPECT_EQ(ListRows().size(), count);
}

// Typed with real keys on a desktop: a creation the document refuses says why in a message box,
// and the command line keeps the input as typed, not selected, with nothing added.
struct TypedOnDesktopTest : TypedInputTest {
    WindowManager windowManager;
    VornixApp& app = static_cast<VornixApp&>(*wxTheApp);

    void SetUp() override {
        TypedInputTest::SetUp();
        // The keys reach the frame as the program routes them.
        app.MainFrame = frame;
        SizeOnDesktop(*frame);
    }
    void TearDown() override {
        app.MainFrame = nullptr;
        TypedInputTest::TearDown();
    }
    // Clicks into the emptied command line, so that the keys go there.
    void FocusEmptyCommandLine() {
        frame->CommandLine->Clear();
        const wxPoint at = frame->CommandLine->GetScreenRect().GetPosition() + wxPoint(10, 10);
        ASSERT_TRUE(ClickAt(at));
        RunEventsUntil([&] { return wxWindow::FindFocus() == frame->CommandLine; });
        ASSERT_EQ(wxWindow::FindFocus(), frame->CommandLine);
    }
};

TEST_F(TypedOnDesktopTest, ACommandLineCreationThatIsRefusedSaysWhyAndKeepsTheInput) {
    AddPoint("A");
    AddPoint("B");
    frame->RefillObjectList();
    const size_t count = frame->Document.GetObjects().size();
    wxString undoLabel;
    ASSERT_TRUE(frame->Document.GetUndoLabel(undoLabel));
    const wxString repeated = "Message|Das Objekt konnte nicht erzeugt werden: %s kommt mehrfach "
                              "vor, die Konstruktion braucht aber verschiedene Objekte!";
    for (const char* input : {"E3=Ebene(A,B,A)", "g3=Gerade(A,A)", "v3=Vektor(B,B)"}) {
        FocusEmptyCommandLine();
        prompter.asked.clear();
        ASSERT_TRUE(Xdotool({"type", input}));
        RunEventsUntil([&] { return frame->CommandLine->GetValue() == input; });
        ASSERT_EQ(frame->CommandLine->GetValue(), input);
        ASSERT_TRUE(Xdotool({"key", "Return"}));
        RunEventsUntil([&] { return !prompter.asked.empty(); });

        const wxString name = wxString(input).Contains("Vektor") ? "B" : "A";
        EXPECT_EQ(prompter.asked, std::vector<wxString>{wxString::Format(repeated, name)}) << input;
        EXPECT_EQ(frame->CommandLine->GetValue(), input);
        long from = 0, to = 0;
        frame->CommandLine->GetSelection(&from, &to);
        EXPECT_EQ(from, to) << input << ": the text is not selected for replacing";
        EXPECT_EQ(frame->Document.GetObjects().size(), count) << input;
        EXPECT_EQ(ListRows().size(), count) << input;
        wxString label;
        EXPECT_TRUE(frame->Document.GetUndoLabel(label) && label == undoLabel) << input;
    }
}

TEST_F(TypedInputTest, TermInputBuildsTheNamedTermInTwoUndoSteps) {
    Build({"P"});
    // An empty expression builds nothing, whatever the other fields hold.
    EXPECT_TRUE(TermInput("", "t", "x"));
    EXPECT_EQ(frame->Document.GetObjects().size(), 1u);

    // A taken name gets its unique form; blanks in the list vanish.
    TermInput("x+y+P", "P", "x , y", false, 30);
    KynTerm* term = frame->Document.GetObjects().back()->AsTerm();
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->GetName(), "P2");
    EXPECT_EQ(term->GetTermString(), "x+y+P");
    EXPECT_EQ(term->GetParameterNames(), (std::vector<wxString>{"x", "y"}));
    EXPECT_FALSE(term->IsDisplayHUD());
    EXPECT_EQ(term->GetFontSize(), 30);
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P", "P2"}));

    // Undo takes back the rename, then the creation.
    Menu(UndoId);
    EXPECT_EQ(frame->Document.GetObjects().back()->GetName(), "TERM");
    Menu(UndoId);
    EXPECT_EQ(frame->Document.GetObjects().size(), 1u);

    // An empty list gives one empty parameter name; no name keeps the default, one step.
    TermInput("2", "", "");
    term = frame->Document.GetObjects().back()->AsTerm();
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->GetName(), "TERM");
    EXPECT_EQ(term->GetParameterNames(), std::vector<wxString>{""});
    EXPECT_TRUE(term->IsDisplayHUD());
    Menu(UndoId);
    EXPECT_EQ(frame->Document.GetObjects().size(), 1u);

    // Cancel changes nothing.
    prompter.dialogScript = [](wxDialog&) { return int(wxID_CANCEL); };
    Menu(TermInputId);
    EXPECT_EQ(frame->Document.GetObjects().size(), 1u);
}

TEST_F(TypedInputTest, EquationDialogComesBackWithItsTextsUntilTheyAreNumbers) {
    // The first OK has a faulty number; the second finds the texts as typed and mends it.
    AnswerEquation({{"1", "2", "3x", "0", "0", "1"}, {"1", "2", "3", "0", "0", "1"}});
    Menu(LineParametricFormId);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (std::vector<wxString>{"1", "2", "3x", "0", "0", "1"}));
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{"dialog|Gerade in Parameterform",
                                     "Message|Stuetzvektor (z) muss eine Zahl sein!",
                                     "dialog|Gerade in Parameterform"}));
    const std::vector<wxString> rows = ListRows();
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], frame->Document.GetObject(i)->GetName());
    EXPECT_EQ(frame->Document.GetObject(3)->GetConstructedAs(), 1);
    EXPECT_EQ(dynamic_cast<KynPoint*>(frame->Document.GetObject(1))->GetPosition(),
              osg::Vec3f(1, 2, 4));

    // Cancel builds nothing; one undo takes the whole line back.
    prompter.dialogScript = [](wxDialog&) { return int(wxID_CANCEL); };
    Menu(PlaneCoordinateFormId);
    EXPECT_EQ(frame->Document.GetObjects().size(), 6u);
    Menu(UndoId);
    EXPECT_TRUE(frame->Document.GetObjects().empty());
    EXPECT_EQ(ListRows().size(), 0u);
}

// A form in numbers that gives no plane makes nothing: one message says why, and the dialog comes
// back with the values as typed; Cancel then ends it.
TEST_F(TypedInputTest, AnEquationThatGivesNoPlaneMakesNothingAndComesBackWithItsValues) {
    const struct {
        int command;
        const char* caption;
        std::vector<wxString> typed;
        const char* message;
    } cases[] = {
        {PlaneNormalFormId,
         "Ebene in Normalenform",
         {"1", "2", "3", "0", "0", "0"},
         "Der Normalenvektor darf nicht der Nullvektor sein!"},
        {PlaneParametricFormId,
         "Ebene in Parameterform",
         {"1", "2", "3", "1", "2", "3", "2", "4", "6"},
         "Die Richtungsvektoren spannen keine Ebene auf!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        prompter.asked.clear();
        AnswerEquation({c.typed});
        Menu(c.command);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], c.typed);
        const wxString dialog = wxString("dialog|") + c.caption;
        EXPECT_EQ(prompter.asked,
                  (std::vector<wxString>{dialog, wxString("Message|") + c.message, dialog}));
        EXPECT_TRUE(frame->Document.GetObjects().empty());
        EXPECT_TRUE(ListRows().empty());
        EXPECT_TRUE(frame->Document.GetUndoStack().empty());
    }
}

TEST_F(TypedInputTest, ATermTextHoldingTagsIsCutAndTheSavedFileAddsNothing) {
    Build({"P"});
    TermInput("#1</TermString><PosX>7</PosX></objekte><objekte><Name>Q</Name><objekttyp>Punkt"
              "</objekttyp>",
              "", "");
    KynTerm* term = frame->Document.GetObjects().back()->AsTerm();
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->GetTermString(), "#1");
    Konstruktion reloaded;
    ASSERT_TRUE(reloaded.LoadFileText(frame->Document.BuildFileText()));
    EXPECT_EQ(reloaded.GetObjectNames(), (std::vector<wxString>{"P", "TERM"}));

    // A parameter list that would end its element is refused before anything is made.
    prompter.asked.clear();
    TermInput("2", "", "a</ParameterNames><Hidden>1</Hidden>");
    EXPECT_EQ(frame->Document.GetObjects().size(), 2u);
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_TRUE(prompter.asked[1].StartsWith("Message|Die Eingabe")) << prompter.asked[1];
}

TEST_F(TypedInputTest, EditingATermsTextIsOneStepThatUndoGivesBackWhole) {
    Build({"P"});
    TermInput("P*2", "T", "");
    KynTerm* term = frame->Document.GetObjects().back()->AsTerm();
    ASSERT_NE(term, nullptr);
    const size_t steps = frame->Document.GetUndoStack().size();
    prompter.dialogScript = [](wxDialog& dialog) {
        Find<wxTextCtrl>(dialog, TermEinstellungenDialog::ExpressionTextId)->ChangeValue("3");
        return int(wxID_OK);
    };
    frame->PopupObject = term;
    Menu(PopupSettingsId);
    EXPECT_EQ(term->GetTermString(), "3");
    EXPECT_TRUE(term->GetParents().empty());
    EXPECT_EQ(frame->Document.GetUndoStack().size(), steps + 1);
    Menu(UndoId);
    EXPECT_EQ(term->GetTermString(), "P*2");
    EXPECT_EQ(term->GetParents(), KynObjectList{frame->Document.GetObject(0)});
}

namespace {

// Where the view shows a slider: the bounds of its grey plate and of its blue knob, in pixels.
struct SliderOnScreen {
    int plateLeft = INT_MAX, plateRight = -1, knobLeft = INT_MAX, knobRight = -1;
    int knobTop = INT_MAX, knobBottom = -1, knobPixels = 0;

    explicit SliderOnScreen(const wxImage& image) {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const Colour colour = At(image, x, y);
                if (Near(colour, {130, 130, 130}, 3)) {
                    plateLeft = std::min(plateLeft, x);
                    plateRight = std::max(plateRight, x);
                } else if (Near(colour, {0, 28, 230}, 30)) {
                    knobLeft = std::min(knobLeft, x);
                    knobRight = std::max(knobRight, x);
                    knobTop = std::min(knobTop, y);
                    knobBottom = std::max(knobBottom, y);
                    ++knobPixels;
                }
            }
    }
    double KnobMiddle() const { return (knobLeft + knobRight + 1) / 2.0; }
    wxPoint KnobCentre() const { return {(knobLeft + knobRight) / 2, (knobTop + knobBottom) / 2}; }
};

} // namespace

// The plate stands whole in the view, and the knob whole over its value at every place of the
// bar, the ends included, where a press takes the knob and not the plate.
TEST_F(TypedInputTest, ATypedSliderShowsItsKnobOverItsValueFromEndToEnd) {
    TestGLCanvas& view = *frame->Canvas;
    Enlarge(*frame);
    frame->Document.ShowAxes(false);
    Enter("a=SR(90,0,360)");
    auto* slider = dynamic_cast<KynSchieberegler*>(frame->Document.FindObjectByName("a"));
    ASSERT_NE(slider, nullptr);
    EXPECT_NEAR(slider->GetValue().GetNumber(), 90.0, 1e-9);
    // The overlay is 1280 pixels wide, whatever the view's width.
    const double scale = view.Interaction().GetWidth() / 1280.0;
    const auto shownAt = [&](double value) {
        slider->SetValue(value);
        slider->Update();
        return SliderOnScreen(view.ReadView());
    };
    const SliderOnScreen middle = shownAt(180);
    ASSERT_GT(middle.knobPixels, 0);
    for (const double value : {0.0, 90.0, 180.0, 270.0, 360.0}) {
        SCOPED_TRACE(value);
        const SliderOnScreen shown = shownAt(value);
        EXPECT_GT(shown.plateLeft, 0);
        EXPECT_NEAR(shown.plateRight + 1 - shown.plateLeft, 150 * scale, 1.5);
        EXPECT_NEAR(shown.knobPixels, middle.knobPixels, middle.knobPixels / 10);
        // The knob's middle is 75 pixels plus its place on the bar (-70 .. 70) from the corner.
        const double knobPlace = value / 360.0 * 140.0 - 70.0;
        EXPECT_NEAR(shown.KnobMiddle(), shown.plateLeft + (75 + knobPlace) * scale, 1.5);
    }

    // At the left end: a press on the knob drags the knob; the plate stays.
    const SliderOnScreen atMinimum = shownAt(0);
    const osg::Vec3f place = slider->GetPosition();
    DragMouse(view, atMinimum.KnobCentre(), {10, 0}, 3);
    EXPECT_EQ(slider->GetPosition(), place);
    // The knob follows the mouse from where it was pressed, within a pixel of the view each.
    const double perPixel = 360.0 / 140.0 / scale;
    EXPECT_NEAR(slider->GetValue().GetNumber(), 30 * perPixel, 2 * perPixel);
}
