// The object editor through the object list's double click and the popup's "Einstellungen": the
// dialog each object type opens, and how the term, slider, locus, animation and equation dialogs
// change their objects.
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "support/SourceTree.h"
#include "support/gui/ModalDialogScript.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

// A modal dialog is played by prompter.dialogScript, which has to be set before the double click:
// the tests check the outcome as soon as DoubleClick returns. A modeless dialog needs no script;
// it is fetched afterwards through the object's GetEditDialog and driven by events.
struct ObjectEditorTest : FrameTest {
    // What each equation dialog showed: its fields joined by blanks, then "terms" or "numbers"
    // and whether the terms box could be changed.
    std::vector<wxString> shown;

    // The assertion leaves only this helper when the construction came out empty; the calling test
    // runs on and fails again at its first object.
    void Open(const std::filesystem::path& file) {
        frame->LoadConstructionFile(wxString::FromUTF8(file.string()));
        ASSERT_FALSE(frame->Document.GetObjects().empty()) << file;
    }
    void OpenFixture(const char* name) { Open(TestDataDir() / "constructions" / name); }
    // Looks the name up afresh on each call, so a test can ask again after a reload, an undo or a
    // reordering instead of holding on to an index.
    KynObject* Object(const wxString& name) {
        return frame->Document.GetObject(frame->Document.FindObjectIndexByName(name));
    }
    // Null for an object that is no point; ExpectAt asserts on that before it reads the position.
    KynPoint* Point(const wxString& name) { return dynamic_cast<KynPoint*>(Object(name)); }
    // The new slider is taken to be the last object of the document. The cast gives null if
    // something else stands there, so callers assert the result first.
    KynSchieberegler* NewSlider() {
        Menu(NewSliderId);
        return dynamic_cast<KynSchieberegler*>(frame->Document.GetObjects().back());
    }
    // Types the answers into the equation dialog, one set per run, and presses OK; out of
    // answers, it cancels.
    void AnswerEquations(std::vector<std::vector<wxString>> answers) {
        // The counter lives in the closure and goes on from one dialog to the next, whether the
        // same equation is shown again after a refusal or another object is opened. Two sets can
        // therefore serve two objects, in the order of the double clicks.
        prompter.dialogScript = [this, answers, next = size_t(0)](wxDialog& dialog) mutable {
            // The script fills the controls from the dialog's variables itself, so that the fields
            // hold the equation before they are read.
            dialog.TransferDataToWindow();
            wxString texts;
            for (wxTextCtrl* field : Fields(dialog))
                texts += field->GetValue() + " ";
            // The box is found by its translated label, not by an id, so this text has to stay the
            // same as the one in the dialog.
            auto* terms =
                wxDynamicCast(dialog.FindWindowByLabel(_("Ausdruck enthaelt Terme")), wxCheckBox);
            // Gives for example "1 2 3 1 0 0 terms"; each field brings its own trailing blank. The
            // suffix " enabled" appears in none of the expected texts, so each comparison of them
            // also checks that the box is locked.
            shown.push_back(texts + (terms->GetValue() ? "terms" : "numbers") +
                            (terms->IsEnabled() ? " enabled" : ""));
            // A refused equation opens its dialog again. Cancelling once the answers are used up
            // ends that round, and what this last showing held is already recorded in shown.
            if (next == answers.size())
                return int(wxID_CANCEL);
            const std::vector<wxString>& typed = answers[next++];
            const std::vector<wxTextCtrl*> fields = Fields(dialog);
            // A set shorter than the fields leaves the remaining ones as shown, and an empty set
            // is a plain OK. A set must not be longer than the fields. ChangeValue sends no text
            // event, so nothing reacts while the texts go in.
            for (size_t i = 0; i < typed.size(); ++i)
                fields[i]->ChangeValue(typed[i]);
            // Carries the typed texts into the dialog's variables before OK is reported, as the OK
            // button of a wxDialog does by default.
            dialog.TransferDataFromWindow();
            return int(wxID_OK);
        };
    }
    // The word "none" stands for an empty undo history, so tests can compare one string in both
    // cases.
    wxString UndoLabel() {
        wxString label;
        return frame->Document.GetUndoLabel(label) ? label : wxString("none");
    }
};

// Compares each axis within 1e-5, because positions are floats and may come out of evaluated
// terms. Tests that need the very same bits compare GetPosition directly.
void ExpectAt(KynPoint* point, osg::Vec3f expected) {
    ASSERT_TRUE(point);
    const osg::Vec3f position = point->GetPosition();
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(position[axis], expected[axis], 1e-5) << point->GetName() << " axis " << axis;
}

} // namespace

TEST_F(ObjectEditorTest, EachObjectTypeOpensItsDialogOrSaysWhyNot) {
    const struct {
        const char* file;
        const char* object;
        const char* asked; // what the prompter saw; empty for nothing
        bool ownDialog;    // a modeless dialog now belongs to the object
    } cases[] = {
        {"equation-lines.kynsave", "A", "", true},
        {"equation-lines.kynsave", "h",
         "Message|Die Gerade wurde konstruiert, bitte aendern Sie "
         "die Ausgangsobjekte!",
         false},
        {"equation-lines.kynsave", "v", "", false},
        {"equation-planes.kynsave", "F",
         "Message|Die Ebene wurde konstruiert, bitte aendern Sie "
         "die Ausgangsobjekte!",
         false},
        {"equation-terms.kynsave", "T1", "dialog|T1", false},
        {"Animation.kynsave", "Animation", "", true},
        {"Animation.kynsave", "s", "dialog|s", false},
        {"Animation.kynsave", "KR", "", false},
        {"equation-terms.kynsave", "k",
         "Message|Das nachtraegliche Aendern von "
         "Geradengleichungen mit Termen ist noch nicht implementiert. "
         "Bitte aendern Sie statt dessen die Werte der Terme T1 und "
         "T2, die Sie unter den Hilfsobjekten finden koennen.",
         false},
    };
    // Each row loads its construction anew, so a dialog or message of the row before cannot count
    // for this one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const std::filesystem::path file = TestDataDir() / "constructions" / c.file;
        // The test's own constructions are searched first and the examples shipped with the
        // program second; a fixture of the same name would hide an example.
        Open(std::filesystem::exists(file) ? file : ProgramDataDir() / "Beispiele" / c.file);
        prompter.asked.clear();
        DoubleClick(c.object);
        // An empty text means that nothing was asked at all, so it has to become an empty list and
        // not a list with one empty entry.
        EXPECT_EQ(prompter.asked,
                  c.asked[0] ? std::vector<wxString>{c.asked} : std::vector<wxString>{});
        // Modal dialogs such as those of T1 and s show up in prompter.asked and leave no dialog
        // with the object; the modeless ones of A and Animation are the reverse.
        auto* dialog = dynamic_cast<wxDialog*>(Object(c.object)->GetEditDialog());
        EXPECT_EQ(dialog != nullptr, c.ownDialog);
        if (dialog) {
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_EQ(dialog->GetTitle(), c.object);
        }
    }
}

TEST_F(ObjectEditorTest, AMappingShowsOnlyItsDescription) {
    OpenFixture("equation-lines.kynsave");
    KynObject* mapping = frame->Document.Create(CreationCommand::CreateTranslationByVector,
                                                {frame->Document.FindObjectIndexByName("v")});
    ASSERT_TRUE(mapping);
    // The mapping was created directly in the document and not by a menu command, so the list box
    // is refilled before its row is double-clicked.
    frame->RefillObjectList();
    DoubleClick(mapping->GetName());
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|" + mapping->Describe()});
    EXPECT_FALSE(mapping->GetEditDialog());
}

TEST_F(ObjectEditorTest, ASecondDoubleClickShowsThePointDialogReloaded) {
    OpenFixture("equation-lines.kynsave");
    DoubleClick("A");
    auto* dialog = dynamic_cast<PunktDazuDialog*>(Point("A")->GetEditDialog());
    ASSERT_TRUE(dialog);
    dialog->Hide();
    // The point moves while its dialog is hidden. Had the second double click only shown the
    // window again, the field would still hold the old x instead of 7.000000.
    Point("A")->SetPosition({7, 2, 3});
    DoubleClick("A");
    EXPECT_EQ(Point("A")->GetEditDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(Find<wxTextCtrl>(*dialog, PunktDazuDialog::XTextId)->GetValue(), "7.000000");
}

// The text event of each key: what reads as a number moves the point, what does not is marked on
// its field without a word, and OK names the field it did not take and keeps the dialog open.
TEST_F(ObjectEditorTest, ThePointDialogTakesEachKeyThatReadsAndOkNamesAFieldItDidNotTake) {
    OpenFixture("equation-lines.kynsave");
    // The popup command works on PopupObject, which the test sets itself in place of a right click
    // on the point.
    frame->PopupObject = Point("A");
    Menu(PopupSettingsId);
    auto* dialog = dynamic_cast<PunktDazuDialog*>(Point("A")->GetEditDialog());
    ASSERT_TRUE(dialog && dialog->IsShown());
    wxTextCtrl* x = Find<wxTextCtrl>(*dialog, PunktDazuDialog::XTextId);
    wxTextCtrl* y = Find<wxTextCtrl>(*dialog, PunktDazuDialog::YTextId);
    // The reference colour is read before anything is typed into the field, since a refused text
    // changes the background.
    const wxColour plain = y->GetBackgroundColour();
    // SetValue sends a text event each time, so this plays three keystrokes, and the half-typed
    // "1," must not get in the way of the 1.5 that follows.
    for (const char* typed : {"1", "1,", "1,5"})
        x->SetValue(typed);
    EXPECT_FLOAT_EQ(Point("A")->GetPosition().x(), 1.5f);

    // The rows build on each other: y is what the point holds after the text, so a refused text
    // shows the last accepted value. "-" leaves the 2 of the file, "-2,5x" leaves -2, and "1e40",
    // beyond the range of a float, leaves 10000.
    const struct {
        const char* typed;
        float y;
        const char* refusal;
    } keys[] = {{"-", 2, "Y muss eine Zahl sein!"},
                {"-2", -2, ""},
                {"-2,", -2, ""},
                {"-2,5x", -2, "Y muss eine Zahl sein!"},
                {"1e4", 10000, ""},
                {"1e40", 10000, "Diese Zahl ist zu gross fuer Y!"}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.typed);
        y->SetValue(key.typed);
        EXPECT_FLOAT_EQ(Point("A")->GetPosition().y(), key.y);
        // The tooltip carries the refusal and must be empty again as soon as a text reads, just as
        // the colour must go back.
        EXPECT_EQ(y->GetToolTipText(), key.refusal);
        EXPECT_EQ(y->GetBackgroundColour() == plain, !*key.refusal);
    }
    EXPECT_TRUE(prompter.asked.empty());

    // The field still holds the "1e40" of the last row, so OK has something to refuse. The second
    // OK below adds no message, which the count of one entry checks.
    Press(*dialog, wxID_OK);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|Diese Zahl ist zu gross fuer Y!"});
    EXPECT_TRUE(dialog->IsShown());
    y->SetValue("2,25");
    EXPECT_EQ(y->GetBackgroundColour(), plain);
    Press(*dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(prompter.asked.size(), 1u);
    ExpectAt(Point("A"), {1.5f, 2.25f, 3});
}

TEST_F(ObjectEditorTest, PopupSettingsRecordsAStepEvenWithoutADialog) {
    OpenFixture("equation-lines.kynsave");
    // A freshly loaded construction has no undo step, so the one found after the command can only
    // come from the command itself.
    ASSERT_EQ(UndoLabel(), "none");
    frame->PopupObject = Object("v");
    Menu(PopupSettingsId);
    EXPECT_NE(UndoLabel(), "none");
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(ObjectEditorTest, ALineInNumbersMovesItsPointsAfterAFaultyFieldIsRetyped) {
    OpenFixture("equation-lines.kynsave");
    frame->Document.SetModified(false);
    AnswerEquations({{"abc", "2", "3", "1", "-2.5", "0"}, {"0", "0", "0", "1", "1", "1"}});
    DoubleClick("g");
    // The first showing writes the equation with two decimals. The second shows the texts as they
    // were typed, "2" and not "2.00", so the user corrects one field and loses none.
    EXPECT_EQ(shown, (std::vector<wxString>{"1.00 2.00 3.00 1.00 -2.50 0.00 numbers",
                                            "abc 2 3 1 -2.5 0 numbers"}));
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{"dialog|Gerade in Parameterform",
                                     "Message|Stuetzvektor (x) muss eine Zahl sein!",
                                     "dialog|Gerade in Parameterform"}));
    // A takes the support vector and B lies one direction vector further: (0, 0, 0) + (1, 1, 1).
    ExpectAt(Point("A"), {0, 0, 0});
    ExpectAt(Point("B"), {1, 1, 1});
    EXPECT_EQ(UndoLabel(), "none");
    EXPECT_TRUE(frame->Document.IsModified());
}

TEST_F(ObjectEditorTest, OkOnTheShownEquationKeepsTheExactPoints) {
    OpenFixture("equation-planes.kynsave");
    // These coordinates do not survive two decimals: 1/3 would come back as 0.33. If OK read the
    // untouched fields, the point would move, which is why the position below is compared exactly.
    const osg::Vec3f exact(1.0f / 3, 2.0f / 3, 1.0f / 7);
    Point("P2")->SetPosition(exact);
    frame->Document.SetModified(false);
    AnswerEquations({{}});
    DoubleClick("E1");
    EXPECT_EQ(Point("P2")->GetPosition(), exact);
    EXPECT_FALSE(frame->Document.IsModified());
    EXPECT_EQ(UndoLabel(), "none");
}

// The parametric form puts P1 on the support vector and the others one direction further: (1, 1,
// 1) + (0, 0, 2) gives P2, (1, 1, 1) + (3, 0, 0) gives P3. The normal form puts N at Q plus the
// normal. The coordinate form with 8 has the intercepts (8, 0, 0) and (0, 4, 0), whose mean is R =
// (4, 2, 0), and S is R plus the normal (1, 2, 0).
TEST_F(ObjectEditorTest, PlaneEquationsInNumbersPlaceTheirPointsInOneUndoStep) {
    const struct {
        const char* plane;
        const char* shown;
        std::vector<wxString> typed;
        const char* undo;
        std::vector<std::pair<const char*, osg::Vec3f>> places;
    } cases[] = {
        {"E1",
         "0.00 0.00 1.00 1.00 0.00 0.00 0.00 1.00 0.00 numbers",
         {"1", "1", "1", "0", "0", "2", "3", "0", "0"},
         "Ebene in Parameterform aendern",
         {{"P1", {1, 1, 1}}, {"P2", {1, 1, 3}}, {"P3", {4, 1, 1}}}},
        {"E2",
         "1.00 1.00 1.00 0.00 0.00 2.00 numbers",
         {"0", "0", "0", "1", "0", "0"},
         "Gerade in Normalenform aendern",
         {{"Q", {0, 0, 0}}, {"N", {1, 0, 0}}}},
        // x + 2y + 0z = 4: the mean of the intercepts (4, 0, 0) and (0, 2, 0), then with 8.
        {"E3",
         "1.00 2.00 0.00 4.00 numbers",
         {"1", "2", "0", "8"},
         "Gerade in Normalenform aendern",
         {{"R", {4, 2, 0}}, {"S", {5, 4, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        // Each plane starts from the untouched file, so the shown texts and the undo label belong
        // to this row alone.
        OpenFixture("equation-planes.kynsave");
        shown.clear();
        AnswerEquations({c.typed});
        DoubleClick(c.plane);
        EXPECT_EQ(shown, std::vector<wxString>{c.shown});
        for (const auto& [name, place] : c.places)
            ExpectAt(Point(name), place);
        EXPECT_EQ(UndoLabel(), c.undo);
        frame->ProcessCommand(UndoId);
        // One undo must take every listed point off its new place; with a step for each point,
        // some would still stand there.
        for (const auto& [name, place] : c.places)
            EXPECT_NE(Point(name)->GetPosition(), place) << name << " after undo";
    }
}

TEST_F(ObjectEditorTest, ACoordinateFormWithoutCoefficientsIsRefused) {
    OpenFixture("equation-planes.kynsave");
    AnswerEquations({{"0", "0", "0", "4"}});
    DoubleClick("E3");
    // Entry 0 is the dialog and entry 1 the refusal; out of answers, the script then cancels the
    // dialog shown again.
    EXPECT_EQ(prompter.asked.at(1), "Message|Fehlerhafte Eingabe!");
    EXPECT_EQ(shown.at(1), "0 0 0 4 numbers");
    // R keeps its place from x + 2y = 4, the mean of (4, 0, 0) and (0, 2, 0).
    ExpectAt(Point("R"), {2, 1, 0});
}

// A changed normal form that gives no plane is refused as a new one is, the dialog shown again
// with the values; a decimal comma then moves the normal's tip.
TEST_F(ObjectEditorTest, ANormalFormWithoutNormalIsRefusedWithAWordWhy) {
    OpenFixture("equation-planes.kynsave");
    AnswerEquations({{"1", "1", "1", "0", "0", "0"}, {"1", "1", "1", "0", "0", "2,5"}});
    DoubleClick("E2");
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{"dialog|Ebene in Normalenform",
                                     "Message|Der Normalenvektor darf nicht der Nullvektor sein!",
                                     "dialog|Ebene in Normalenform"}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "1 1 1 0 0 0 numbers");
    // The tip is the point plus the normal: (1, 1, 1) + (0, 0, 2.5).
    ExpectAt(Point("N"), {1, 1, 3.5f});
}

TEST_F(ObjectEditorTest, TermsModeWritesTheTermsAndKeepsTheTypedTexts) {
    OpenFixture("equation-terms.kynsave");
    // The first set goes to the line g and the second to the plane E, in the order of the double
    // clicks below.
    AnswerEquations({{"2", "2", "3", "1", "1", "0"}, {"1+1", "0", "0", "4"}});
    DoubleClick("g");
    DoubleClick("E");
    EXPECT_EQ(shown, (std::vector<wxString>{"1 2 3 1 0 0 terms", "1 2 0 4 terms"}));
    auto term = [&](const char* name) { return Object(name)->AsTerm()->GetTermString(); };
    EXPECT_EQ(term("T1"), "vec(2,2,3)");
    // The end point is written relative to T1, so it follows when T1 changes: (2, 2, 3) + (1, 1,
    // 0) puts B at (3, 3, 3).
    EXPECT_EQ(term("T2"), "T1+vec(1,1,0)");
    // This is the foot of the perpendicular from the origin, d * n / |n|^2. With n = (2, 0, 0) and
    // d = 4 it gives 4 * (2, 0, 0) / 4 = (2, 0, 0), the place of C. The brackets keep a typed sum
    // such as 1+1 whole inside the square.
    EXPECT_EQ(term("T3"), "(4)*vec(1+1,0,0)/((1+1)^2+(0)^2+(0)^2)");
    // The object keeps the four texts themselves, so that "1+1" can be offered again as it was
    // typed.
    EXPECT_EQ(Object("E")->GetTypicalInputTerms(), (std::vector<wxString>{"1+1", "0", "0", "4"}));
    ExpectAt(Point("A"), {2, 2, 3});
    ExpectAt(Point("B"), {3, 3, 3});
    ExpectAt(Point("C"), {2, 0, 0});
    EXPECT_EQ(UndoLabel(), "Gerade in Normalenform aendern");
}

TEST_F(ObjectEditorTest, TermSettings) {
    OpenFixture("equation-terms.kynsave");
    KynTerm* t1 = Object("T1")->AsTerm();
    // An empty expression changes only the display and the font.
    prompter.dialogScript = [](wxDialog& dialog) {
        Find<wxTextCtrl>(dialog, TermEinstellungenDialog::ExpressionTextId)->ChangeValue("");
        Find<wxCheckBox>(dialog, TermEinstellungenDialog::HudCheckId)->SetValue(true);
        Find<wxSpinCtrl>(dialog, TermEinstellungenDialog::FontSizeSpinId)->SetValue(30);
        return int(wxID_OK);
    };
    DoubleClick("T1");
    EXPECT_EQ(t1->GetTermString(), "vec(1,2,3)");
    EXPECT_TRUE(t1->IsDisplayHUD());
    EXPECT_EQ(t1->GetFontSize(), 30);

    // A term that now names a later object moves behind it, in the list as well.
    prompter.dialogScript = [](wxDialog& dialog) {
        Find<wxTextCtrl>(dialog, TermEinstellungenDialog::ExpressionTextId)
            ->ChangeValue("T4+vec(0,0,1)");
        Find<wxTextCtrl>(dialog, TermEinstellungenDialog::ParameterTextId)->ChangeValue("x, y");
        return int(wxID_OK);
    };
    DoubleClick("T1");
    EXPECT_EQ(t1->GetParameterNames(), (std::vector<wxString>{"x", "y"}));
    const std::vector<wxString> names = frame->Document.GetObjectNames();
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("T4"), at("T1"));
    // A depends on T1, so it has to stay behind T1 after the move; otherwise it would stand before
    // the term it is placed by.
    EXPECT_LT(at("T1"), at("A"));
    // The list box addresses objects by row, so its order has to match the document's after the
    // move.
    for (size_t row = 0; row < names.size(); ++row)
        EXPECT_EQ(frame->ObjectListBox->GetString(row), names[row]);
    ExpectAt(Point("A"), {1.8f, 3.6f, 1});
    EXPECT_TRUE(frame->Document.IsModified());
}

TEST_F(ObjectEditorTest, AMeasuringTermShowsItsExpressionReadOnly) {
    OpenFixture("equation-lines.kynsave");
    Select({"v"});
    Menu(LengthId);
    KynObject* length = frame->Document.GetObjects().back();
    ASSERT_EQ(length->GetType(), KYN_TERM);
    // Starts as true so that the test also fails if the script never ran.
    bool editable = true;
    prompter.dialogScript = [&](wxDialog& dialog) {
        editable =
            Find<wxTextCtrl>(dialog, TermEinstellungenDialog::ExpressionTextId)->IsEditable();
        return int(wxID_CANCEL);
    };
    DoubleClick(length->GetName());
    EXPECT_FALSE(editable);
}

TEST_F(ObjectEditorTest, SliderDialogChangesRangeAndValueAtOnce) {
    KynSchieberegler* slider = NewSlider();
    ASSERT_TRUE(slider);
    // The range and value are set before the dialog opens, and a dependent term is added to show
    // that changes reach the rest of the construction.
    slider->SetMin(-5);
    slider->SetMax(5);
    slider->SetValue(2);
    KynTerm* twice = frame->Document.CreateTerm(slider->GetName() + "*2");
    ASSERT_TRUE(twice);
    prompter.dialogScript = [&](wxDialog& dialog) {
        auto* maximum = Find<wxSpinCtrlDbl>(dialog, Schieberegler::MaximumId);
        auto* value = Find<wxTextCtrl>(dialog, Schieberegler::ValueTextId);
        EXPECT_EQ(value->GetValue(), "2");
        // Setting the control's value is not relied on to notify the dialog, so the spin event is
        // sent explicitly. The value 2 lies at 7/10 of -5..5 but at 7/15 of -5..10, so the knob
        // must move for the value to stay.
        maximum->SetValue(10);
        maximum->SendSpinEvent(); // the range widens, the typed 2 stays
        EXPECT_DOUBLE_EQ(slider->GetMax(), 10);
        // The knob stands where the file puts it back: six digits of its position.
        EXPECT_NEAR(slider->KnobValue(), 2, 1e-6);
        value->SetValue("20"); // outside the range: ignored
        EXPECT_NEAR(slider->KnobValue(), 2, 1e-6);
        value->SetValue("1,5");
        EXPECT_NEAR(slider->KnobValue(), 1.5, 1e-6);
        value->SetValue("1,5x"); // not taken: OK names the field and goes no further
        EXPECT_NEAR(slider->KnobValue(), 1.5, 1e-6);
        // OK is pressed inside the running script while the field holds "1,5x", so the refusal can
        // be checked before a readable text replaces it.
        Press(dialog, wxID_OK);
        EXPECT_EQ(prompter.asked.back(), "Message|Wert muss eine Zahl sein!");
        value->SetValue("7");
        return int(wxID_OK);
    };
    DoubleClick(slider->GetName());
    // The 7 replaced the refused text and lies within the widened range; the dependent term has
    // followed it to 14.
    EXPECT_NEAR(slider->KnobValue(), 7, 1e-6);
    EXPECT_NEAR(twice->GetValue().GetNumber(), 14, 1e-6);
}

TEST_F(ObjectEditorTest, SliderBoundsBeyondTheControlsSurvive) {
    KynSchieberegler* slider = NewSlider();
    ASSERT_TRUE(slider);
    slider->SetMin(-1000);
    slider->SetMax(1000);
    prompter.dialogScript = [&](wxDialog& dialog) {
        // Only the value is typed. The bounds lie outside what their controls can hold, so OK must
        // not write the controls' own limits back to the slider.
        Find<wxTextCtrl>(dialog, Schieberegler::ValueTextId)->SetValue("0");
        return int(wxID_OK);
    };
    DoubleClick(slider->GetName());
    EXPECT_EQ(slider->GetMin(), -1000);
    EXPECT_EQ(slider->GetMax(), 1000);
}

TEST_F(ObjectEditorTest, LocusDialogDrivesItsLocus) {
    Open(ProgramDataDir() / "Beispiele" / "Ortslinie.kynsave");
    auto* locus = dynamic_cast<KynLocus*>(Object("LOCUS"));
    ASSERT_TRUE(locus);
    // The step 5 cannot be shown by its control. It is set before the dialog loads, so that the
    // check of GetDX below notices if the control's limit is written back.
    locus->SetSteps(5, 0.2f); // beyond the step control's range
    DoubleClick("LOCUS");
    auto* dialog = dynamic_cast<LocusEinstellungenDialog*>(locus->GetEditDialog());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());

    auto* slider = Find<wxSlider>(*dialog, LocusEinstellungenDialog::ClipSliderId);
    slider->SetValue(50);
    // wxSlider sends no event when its value is set by code, so the event of a drag is built and
    // sent by hand; the check box below needs the same.
    wxCommandEvent moved(wxEVT_SLIDER, LocusEinstellungenDialog::ClipSliderId);
    moved.SetEventObject(slider);
    slider->ProcessWindowEvent(moved);
    EXPECT_EQ(Find<wxTextCtrl>(*dialog, LocusEinstellungenDialog::ClipTextId)->GetValue(), "50");
    EXPECT_EQ(locus->GetClipping(), 50);

    auto* circles = Find<wxCheckBox>(*dialog, LocusEinstellungenDialog::CircleXId);
    circles->SetValue(false);
    wxCommandEvent clicked(wxEVT_CHECKBOX, LocusEinstellungenDialog::CircleXId);
    clicked.SetEventObject(circles);
    circles->ProcessWindowEvent(clicked);
    // The flag is the reverse of the box: clearing the box switches the circle fitting off and so
    // sets the flag.
    EXPECT_TRUE(locus->GetKeineKreisanpassung());
    EXPECT_FLOAT_EQ(locus->GetDX(), 5); // the loaded step stays

    // A decimal comma is read; a text that does not read leaves the clipping as it was, and OK
    // names the field; a cleared text is no clipping.
    auto* clip = Find<wxTextCtrl>(*dialog, LocusEinstellungenDialog::ClipTextId);
    clip->SetValue("7,5");
    EXPECT_EQ(locus->GetClipping(), 7.5);
    clip->SetValue("7,5x");
    EXPECT_EQ(locus->GetClipping(), 7.5);
    Press(*dialog, wxID_OK);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|Clipping muss eine Zahl sein!"});
    EXPECT_TRUE(dialog->IsShown());
    clip->SetValue("");
    EXPECT_EQ(locus->GetClipping(), 0);
    Press(*dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
}

namespace {

using AnimationDialog = DialogAnimationseinstellungen;

// The example's animation with its dialog open from the object list.
struct AnimationDialogTest : ObjectEditorTest {
    KynAnimation* animation = nullptr;
    AnimationDialog* dialog = nullptr;

    // The order matters: the base sets up the frame first, the values are in place before the
    // double click loads them into the dialog, and the modified mark is cleared after the setters
    // so that later checks see only what the dialog did.
    void SetUp() override {
        ObjectEditorTest::SetUp();
        Open(ProgramDataDir() / "Beispiele" / "Animation.kynsave");
        animation = dynamic_cast<KynAnimation*>(Object("Animation"));
        ASSERT_TRUE(animation);
        animation->SetStart(0.5);
        animation->SetEnd(4);
        animation->SetStep(0.25);
        frame->Document.SetModified(false);
        DoubleClick("Animation");
        dialog = dynamic_cast<AnimationDialog*>(animation->GetEditDialog());
        ASSERT_TRUE(dialog);
    }
    wxTextCtrl* Field(int id) { return Find<wxTextCtrl>(*dialog, id); }
    void TypeAll(const wxString& start, const wxString& stop, const wxString& step) {
        Field(AnimationDialog::StartTextId)->SetValue(start);
        Field(AnimationDialog::StopTextId)->SetValue(stop);
        Field(AnimationDialog::StepTextId)->SetValue(step);
    }
    // Inside this fixture the name hides the Fields(dialog) that AnswerEquations uses. The order
    // start, stop, step is that of TypeAll and Values.
    std::vector<wxString> Fields() {
        return {Field(AnimationDialog::StartTextId)->GetValue(),
                Field(AnimationDialog::StopTextId)->GetValue(),
                Field(AnimationDialog::StepTextId)->GetValue()};
    }
    std::vector<double> Values() {
        return {animation->GetStart(), animation->GetEnd(), animation->GetStep()};
    }
};

// The values SetUp gives the animation; both places have to change together, as do the texts
// "0.5", "4" and "0.25". All three are exact in binary, so comparing with == is sound.
const std::vector<double> Held = {0.5, 4, 0.25};

} // namespace

TEST_F(AnimationDialogTest, OkAppliesTheFieldsAndHides) {
    // Decimal commas are typed, but the reopened dialog shows decimal points, as the last check
    // expects.
    TypeAll("1", "3,5", "0,2");
    Press(*dialog, wxID_OK);
    EXPECT_EQ(Values(), (std::vector<double>{1, 3.5, 0.2}));
    EXPECT_TRUE(frame->Document.IsModified());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(prompter.asked.empty());
    DoubleClick("Animation");
    EXPECT_EQ(Fields(), (std::vector<wxString>{"1", "3.5", "0.2"}));
}

TEST_F(AnimationDialogTest, TheCloseBoxAndEscDropWhatWasTyped) {
    const std::function<void()> closes[] = {
        [this] { ModalDialogScript::CloseBox(*dialog); },
        [this] {
            // wxDialog sees Esc as a char hook event, so one is built by hand and sent to the
            // dialog.
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(dialog);
            dialog->ProcessWindowEvent(escape);
        },
    };
    for (size_t i = 0; i < std::size(closes); ++i) {
        SCOPED_TRACE(i);
        TypeAll("1", "2", "0,2");
        closes[i]();
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(Values(), Held);
        EXPECT_FALSE(frame->Document.IsModified());
        // Opening again must give the same dialog reloaded from the animation, not with the
        // dropped texts. It also leaves the dialog shown for the next way of closing.
        DoubleClick("Animation");
        EXPECT_EQ(animation->GetEditDialog(), dialog);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(Fields(), (std::vector<wxString>{"0.5", "4", "0.25"}));
    }
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(AnimationDialogTest, AFieldThatIsNoNumberIsRefusedByNameAndNothingChanges) {
    // The first row has three faulty fields, and the message names the first in the order start,
    // stop, step. In the others a single field is at fault: a number too large, an empty text and
    // a second comma.
    const struct {
        const char* start;
        const char* stop;
        const char* step;
        const char* message;
    } cases[] = {
        {"abc", "x", "", "Start muss eine Zahl sein!"},
        {"1", "1e40", "0,2", "Diese Zahl ist zu gross fuer Stop!"},
        {"1", "2", "", "Step muss eine Zahl sein!"},
        {"1", "2", "0,2,5", "Step muss eine Zahl sein!"},
    };
    // OK and Apply must refuse alike: OK may not hide the dialog either, and the faulty texts stay
    // for correction. No reset is needed between rows because TypeAll overwrites all three fields.
    for (int button : {int(wxID_OK), int(AnimationDialog::ApplyId)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.start) + " " + c.stop + " " + c.step);
            prompter.asked.clear();
            TypeAll(c.start, c.stop, c.step);
            Press(*dialog, button);
            EXPECT_EQ(prompter.asked, std::vector<wxString>{wxString("Message|") + c.message});
            // Fields before the faulty one, such as the start of 1, must not have been applied on
            // their own.
            EXPECT_EQ(Values(), Held);
            EXPECT_FALSE(frame->Document.IsModified());
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_EQ(Fields(), (std::vector<wxString>{c.start, c.stop, c.step}));
        }
    }
}
