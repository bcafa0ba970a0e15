// The frame's buttons and tools that build from the selection, reached by their own events: what
// each builds, lists and leaves selected, which misfits pop up a menu, start a mode or do nothing,
// the bind tool's question, and the vector tool clicked inside and in its corner.
#include <gtest/gtest.h>
#include <wx/radiobut.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "app/myWxToolBar.h"
#include "dialogs/RadiusDialog.h"
#include "objects/KynSphere.h"
#include "support/gui/ModalDialogScript.h"
#include "terms/KynSchieberegler.h"

namespace {

using Made = CreationCommand;

// Each test starts from its own freshly built document, because SetUp runs before every test. The
// helpers send an event and then read the outcome back from the document and the object list.
struct SelectionButtonsFrameTest : FrameTest {
    // Free points A, B, C, F; the line g through A and C, the plane e through A, B and C, the
    // vectors v (A to B) and w (A to C).
    void SetUp() override {
        FrameTest::SetUp();
        Konstruktion& document = frame->Document;
        PlaceFreePoints({{"A", {-3, 0, 0}}, {"B", {3, 0, 0}}, {"C", {0, 0, 3}}, {"F", {0, 1, -3}}});
        // The objects below are built from points given by name, so the points have to exist
        // first.
        Make(Made::CreateLineThroughTwoPoints, {"A", "C"}, "g");
        Make(Made::CreatePlaneThroughThreePoints, {"A", "B", "C"}, "e");
        Make(Made::CreateVectorFromTwoPoints, {"A", "B"}, "v");
        Make(Made::CreateVectorFromTwoPoints, {"A", "C"}, "w");
        document.UpdateAllObjects();
        // The tests compare list rows with document objects, so the list must match the document
        // before the first event.
        frame->RefillObjectList();
    }
    // ProcessWindowEvent runs the handlers before it returns, including any prompt they raise, so
    // a test can check the result on the next line.
    void Send(wxEventType type, int id) {
        wxCommandEvent event(type, id);
        frame->ProcessWindowEvent(event);
    }
    size_t Count() { return frame->Document.GetObjects().size(); }
    // The list's last rows, the last one at the end.
    std::vector<wxString> LastRows(size_t count) {
        // count must not exceed the number of rows, since the unsigned subtraction below would
        // wrap around. With ten rows and a count of 2 the loop reads rows 8 and 9.
        std::vector<wxString> rows;
        const size_t total = frame->ObjectListBox->GetCount();
        for (size_t i = total - count; i < total; ++i)
            rows.push_back(frame->ObjectListBox->GetString(static_cast<int>(i)));
        return rows;
    }
};

} // namespace

TEST_F(SelectionButtonsFrameTest, ButtonsAndToolsBuildPopUpStartAModeOrDoNothing) {
    // Builds adds objects and empties the selection, while KeepsSelection adds them and leaves it.
    // PopsUp and Nothing add no objects and keep the selection's size. For StartsMode the
    // selection afterwards is left unchecked.
    enum Outcome { Builds, KeepsSelection, PopsUp, StartsMode, Nothing };
    const struct {
        wxEventType type;
        int id;
        // The order of the names matters: NormalToolId builds from F then e, but starts a mode
        // from e then F. A row needs at least one name, because the label reads the first.
        std::initializer_list<const char*> selection;
        Outcome outcome;
        size_t made; // new objects, for Builds and KeepsSelection
        int code;    // the mode's code, for StartsMode
    } cases[] = {
        {wxEVT_BUTTON, PlaneButtonId, {"v", "F"}, Builds, 1, 0},
        {wxEVT_BUTTON, PlaneButtonId, {"g", "F"}, PopsUp, 0, 0},
        {wxEVT_MENU, PlaneToolId, {"A", "B", "F"}, Builds, 1, 0},
        {wxEVT_BUTTON, TriangleButtonId, {"A", "B"}, Nothing, 0, 0},
        {wxEVT_MENU, TriangleToolId, {"A", "B"}, StartsMode, 0, 21},
        {wxEVT_MENU, TriangleToolId, {"A", "B", "F"}, Builds, 1, 0},
        {wxEVT_MENU, ParallelogramToolId, {"A"}, StartsMode, 0, 22},
        {wxEVT_BUTTON, VectorButtonId, {"v"}, PopsUp, 0, 0},
        {wxEVT_BUTTON, VectorSumButtonId, {"v", "w"}, Builds, 1, 0},
        {wxEVT_BUTTON, LineButtonId, {"e", "F"}, Builds, 1, 0},
        {wxEVT_MENU, LineToolId, {"g", "F"}, PopsUp, 0, 0},
        {wxEVT_BUTTON, NormalButtonId, {"F", "g"}, Nothing, 0, 0},
        {wxEVT_BUTTON, NormalButtonId, {"e", "F"}, Builds, 1, 0},
        // A sphere about a lone centre makes its radius slider first.
        {wxEVT_BUTTON, SphereButtonId, {"F"}, Builds, 2, 0},
        {wxEVT_MENU, CircleToolId, {"F", "v"}, Builds, 2, 0},
        {wxEVT_BUTTON, TransformButtonId, {"F"}, Builds, 1, 0},
        {wxEVT_BUTTON, TransformButtonId, {"e", "g"}, PopsUp, 0, 0},
        // Four points in a closed chain; the selection stays, as it does for the tools that build
        // at once.
        {wxEVT_BUTTON, SegmentsButtonId, {"A", "B", "C", "F"}, KeepsSelection, 4, 0},
        {wxEVT_MENU, SegmentToolId, {"A", "F"}, Builds, 1, 0},
        {wxEVT_MENU, SegmentToolId, {"A", "g"}, StartsMode, 0, 16},
        {wxEVT_MENU, NormalToolId, {"F", "e"}, KeepsSelection, 1, 0},
        {wxEVT_MENU, NormalToolId, {"e", "F"}, StartsMode, 0, 64},
        {wxEVT_MENU, ParallelToolId, {"F", "g"}, KeepsSelection, 1, 0},
        {wxEVT_MENU, LocusSurfaceToolId, {"A", "B"}, PopsUp, 0, 0},
        {wxEVT_MENU, AngleTwoObjectsId, {"g", "v"}, KeepsSelection, 1, 0},
        {wxEVT_MENU, AngleTwoObjectsId, {"g", "A"}, StartsMode, 0, 70},
        {wxEVT_MENU, AngleThreePointsId, {"A", "B"}, StartsMode, 0, 71},
        {wxEVT_MENU, UnbindPointToolId, {"A", "B"}, StartsMode, 0, 68},
    };
    // The rows share one document and what they build stays in it, so every count is taken
    // relative to the state just before the row's event.
    for (const auto& c : cases) {
        const wxString label = wxString::Format("%d %s", c.id, *c.selection.begin());
        // A mode started by an earlier row has to end before Select, or the new selection could be
        // taken as input to that mode.
        frame->Construction.Cancel();
        // Clearing the code makes sure that a match further down was set by this row's event and
        // not left over from a previous mode.
        frame->Construction.Mode.Code = 0;
        Select(c.selection);
        const size_t before = Count();
        const size_t rows = frame->ObjectListBox->GetCount();
        const size_t asked = prompter.asked.size();
        Send(c.type, c.id);
        // The prompts pile up over all rows, so the last entry alone could be an earlier row's
        // popup. The size check demands a new one and also keeps back() from being called on an
        // empty list.
        const bool popped =
            prompter.asked.size() > asked && prompter.asked.back() == wxString("popup|");
        EXPECT_EQ(popped, c.outcome == PopsUp) << label;
        // This is checked for every row, so a command that builds, pops up or does nothing must
        // also leave no mode running.
        EXPECT_EQ(frame->Construction.Mode.IsConstructing, c.outcome == StartsMode) << label;
        if (c.outcome == StartsMode) {
            EXPECT_EQ(frame->Construction.Mode.Code, c.code) << label;
        }
        EXPECT_EQ(Count(), before + c.made) << label;
        // The list has to grow by the same number of rows as the document has gained objects,
        // without a refill by the test.
        EXPECT_EQ(frame->ObjectListBox->GetCount(), rows + c.made) << label;
        if (c.outcome == Builds) {
            EXPECT_TRUE(frame->Selection.empty()) << label;
        } else if (c.outcome != StartsMode) {
            EXPECT_EQ(frame->Selection.size(), c.selection.size()) << label;
        }
    }
}

TEST_F(SelectionButtonsFrameTest, TheSphereListsItsNewSliderBeforeItself) {
    Select({"F"});
    Send(wxEVT_BUTTON, SphereButtonId);
    const KynObjectList& objects = frame->Document.GetObjects();
    // The slider is second to last because the sphere is built on it and follows it. The assertion
    // stops the test before the rows are compared against the wrong pair.
    ASSERT_TRUE(dynamic_cast<KynSchieberegler*>(objects[objects.size() - 2]));
    EXPECT_EQ(LastRows(2), (std::vector<wxString>{objects[objects.size() - 2]->GetName(),
                                                  objects.back()->GetName()}));
}

TEST_F(SelectionButtonsFrameTest, TheSphereOfOnePointTakesItsRadiusFromTheRadiusDialog) {
    prompter.runRadiusDialog = true;
    // The script must exist before the button event is sent, because a modal dialog holds up Send
    // until EndModal is called.
    ModalDialogScript script([](wxDialog& dialog) {
        // ChangeValue sets the text without raising a text event, so handlers that react to typing
        // do not run here.
        wxDynamicCast(dialog.FindWindow(RadiusDialog::ValueId), wxTextCtrl)->ChangeValue("2");
        wxDynamicCast(dialog.FindWindow(RadiusDialog::NameId), wxTextCtrl)->ChangeValue("rad");
        // The fields are transferred only once they validate. A failure closes the dialog with
        // cancel, so the test goes on to fail at its checks instead of waiting in an open dialog.
        dialog.EndModal(dialog.Validate() && dialog.TransferDataFromWindow() ? wxID_OK
                                                                             : wxID_CANCEL);
    });
    Select({"F"});
    Send(wxEVT_BUTTON, SphereButtonId);
    EXPECT_EQ(script.titles, std::vector<wxString>{"Radius"});
    auto* slider = dynamic_cast<KynSchieberegler*>(frame->Document.FindObjectByName("rad"));
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->KnobValue(), 2);
    // The entered 2 is the knob's position and not the end of the range, which reaches to 4.
    EXPECT_EQ(slider->GetMax(), 4);
    EXPECT_EQ(frame->Document.GetObjects().back()->GetType(), KYN_SPHERE);
}

// A radius that does not read makes nothing and says why once; one with a decimal comma is taken.
TEST_F(SelectionButtonsFrameTest, TheRadiusDialogsValueIsTheRadiusOrIsRefused) {
    // The same text can pass or fail depending on the choice: "1,5" gives a slider of 1.5 but is
    // refused as an expression, while "2^2" is evaluated to 4. The radius is compared only in rows
    // without a message.
    const struct {
        int choice;
        const char* value;
        const char* message; // empty: a sphere is made
        double radius;
    } cases[] = {
        {RadiusDialog::NewSliderId, "1,5", "", 1.5},
        {RadiusDialog::NewExpressionId, "1,5", "Message|Der Term \"1,5\" ist fehlerhaft!", 0},
        {RadiusDialog::NewExpressionId, "2*(1", "Message|Der Term \"2*(1\" ist fehlerhaft!", 0},
        {RadiusDialog::NewExpressionId, "2^2", "", 4},
    };
    prompter.runRadiusDialog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ModalDialogScript script([&c](wxDialog& dialog) {
            auto* choice = wxDynamicCast(dialog.FindWindow(c.choice), wxRadioButton);
            choice->SetValue(true);
            // Setting a radio button from code raises no event, so the event is sent by hand to
            // let the dialog react as it would to a click. The value is entered afterwards, once
            // that reaction is over.
            wxCommandEvent chosen(wxEVT_RADIOBUTTON, c.choice);
            chosen.SetEventObject(choice);
            choice->ProcessWindowEvent(chosen);
            wxDynamicCast(dialog.FindWindow(RadiusDialog::ValueId), wxTextCtrl)
                ->ChangeValue(c.value);
            dialog.EndModal(dialog.Validate() && dialog.TransferDataFromWindow() ? wxID_OK
                                                                                 : wxID_CANCEL);
        });
        // The prompts are compared as a whole list below, so those of the previous row have to go
        // first.
        prompter.asked.clear();
        const size_t before = Count();
        Select({"F"});
        Send(wxEVT_BUTTON, SphereButtonId);
        if (*c.message) {
            EXPECT_EQ(prompter.asked, (std::vector<wxString>{"radius|Radius", c.message}));
            // A refused radius must not leave a lone slider or expression behind either.
            EXPECT_EQ(Count(), before);
            continue;
        }
        EXPECT_EQ(prompter.asked, std::vector<wxString>{"radius|Radius"});
        // Both choices add two objects, the one that carries the radius and then the sphere, which
        // is therefore the last.
        ASSERT_EQ(Count(), before + 2);
        auto* sphere = dynamic_cast<KynSphere*>(frame->Document.GetObjects().back());
        ASSERT_NE(sphere, nullptr);
        EXPECT_DOUBLE_EQ(sphere->GetRadius(), c.radius);
    }
}

TEST_F(SelectionButtonsFrameTest, TheBindToolAsksAboutTwoPointsAndNoStartsTheMode) {
    // Yes has to come last, because it binds A in the shared document and the other two rows
    // expect A to be still free.
    const struct {
        AppPrompter::Answer answer;
        bool bound, constructing;
    } cases[] = {
        {AppPrompter::Cancel, false, false},
        {AppPrompter::No, false, true},
        {AppPrompter::Yes, true, false},
    };
    for (const auto& c : cases) {
        // The No row leaves a mode running, which must end before the Yes row selects its points.
        frame->Construction.Cancel();
        Select({"A", "B"});
        // The answer is queued before the event, since the question is asked while Send is still
        // running.
        prompter.yesNoCancelAnswers.push_back(c.answer);
        Send(wxEVT_MENU, BindPointToolId);
        EXPECT_EQ(prompter.asked.back().ToStdString(),
                  "Frage:|Soll wirklich der Punkt A an den Punkt B gebunden werden?");
        auto* a = dynamic_cast<KynPoint*>(frame->Document.FindObjectByName("A"));
        EXPECT_EQ(a->GetKind() != PointKind::FREE, c.bound) << c.answer;
        EXPECT_EQ(frame->Construction.Mode.IsConstructing, c.constructing) << c.answer;
    }
}

TEST_F(SelectionButtonsFrameTest, TheVectorToolActsInsideAndOffersItsVariantsInItsCorner) {
    myWxToolBar& bar = *frame->MainToolBar;
    const wxRect tool = bar.ToolRect(VectorToolId);
    ASSERT_FALSE(tool.IsEmpty());
    // A menu event carries no mouse position, so the click's place is put into the bar's MouseX
    // and MouseY before the event goes out.
    const auto click = [&](int fromLeft, int fromTop) {
        bar.MouseX = tool.x + fromLeft;
        bar.MouseY = tool.y + fromTop;
        Send(wxEVT_MENU, VectorToolId);
    };
    // In the corner: the variant menu; choosing the cross product builds nothing yet.
    Select({"v", "w"});
    const size_t before = Count();
    prompter.popupAnswers.push_back(CrossProductVariantId);
    // At the same height, 56 from the left counts as the corner and 55 as the inside, so this
    // click and the next one pin down the boundary.
    click(56, 56);
    EXPECT_EQ(prompter.asked.back(), "popup|");
    // The chosen variant is remembered in the frame and decides what later clicks inside the tool
    // build.
    EXPECT_EQ(frame->VectorToolVariant, 3);
    EXPECT_EQ(Count(), before);
    // Inside, at the corner's edge: the cross product of the two selected vectors.
    click(55, 56);
    EXPECT_EQ(Count(), before + 1);
    // Inside without two vectors: the cross product's construction starts, asking for them.
    Select({"A"});
    click(10, 10);
    EXPECT_TRUE(frame->Construction.Mode.IsConstructing);
    EXPECT_EQ(frame->Construction.Mode.Code, 39);
    EXPECT_EQ(Count(), before + 1);
    // The mode must end here, or the following click and selection would meet a construction still
    // waiting for its vectors.
    frame->Construction.Cancel();
    // The first variant with two points gives their connecting vector.
    prompter.popupAnswers.push_back(VectorFromPointsVariantId);
    click(56, 56);
    Select({"A", "F"});
    click(10, 10);
    // The two objects are the cross product and the connecting vector; neither the corner clicks
    // nor the cancelled mode added one.
    EXPECT_EQ(Count(), before + 2);
    EXPECT_EQ(frame->Document.GetObjects().back()->GetType(), 6);
}

TEST_F(SelectionButtonsFrameTest, ModesEndingInASelectionCommandBuildThroughIt) {
    const struct {
        int starter;
        std::initializer_list<const char*> picks;
        size_t made;
    } cases[] = {
        // The sphere about a picked centre makes its radius slider first.
        {SphereFromCentreRadiusId, {"F"}, 2},
        {AngleTwoObjectsId, {"g", "v"}, 1},
        {LineReflectionId, {"g"}, 1},
    };
    for (const auto& c : cases) {
        // With nothing selected the command has to start its mode. AngleTwoObjectsId, for example,
        // builds at once when g and v are already selected.
        frame->DeselectAll();
        const size_t before = Count();
        Send(wxEVT_MENU, c.starter);
        // Without a running mode the picks below would not be construction steps, so the test
        // stops here if none has started.
        ASSERT_TRUE(frame->Construction.Mode.IsConstructing) << c.starter;
        for (const char* name : c.picks)
            Pick(name);
        // No further command is sent: the last pick itself must end the mode and build.
        EXPECT_FALSE(frame->Construction.Mode.IsConstructing) << c.starter;
        EXPECT_EQ(Count(), before + c.made) << c.starter;
        // before counts document objects, so this also requires the list to hold exactly one row
        // per object.
        EXPECT_EQ(frame->ObjectListBox->GetCount(), before + c.made) << c.starter;
        // Built through a mode, the angle leaves the selection empty, whereas the same command on
        // a ready selection keeps it.
        EXPECT_TRUE(frame->Selection.empty()) << c.starter;
    }
}
