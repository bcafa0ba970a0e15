// The view commands in a real frame: projection, the 2D display with its z-axis questions, the
// 2D mode from a selected plane and two vectors or from the offered xy plane with the "2D" tool
// bar, stereo pictures read back from the view; and the axes and base planes as listed objects.
#include <cstring>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "FrameFixture.h"
#include "commands/CustomToolbar.h"
#include "app/ObjectListView.h"
#include "document/CreationCommand.h"
#include "objects/Einstellungen.h"
#include "objects/KynPlane.h"
#include "support/ScratchFiles.h"
#include "support/gui/ViewPixels.h"

namespace {

// Settings and the bar file have to be in place before FrameTest::SetUp, because the tests
// afterwards find the bar at frame->CustomToolbars.at(0) without any further loading step. The
// commands are then sent as menu events, and the results are read back from the settings, the
// canvas, the object list and the questions that the prompter recorded.
struct ViewCommandsTest : FrameTest {
    SettingsGuard settings;
    ScratchFolder bars;

    // A "2D" bar with a preselection check box and one tool, in the user's bar folder.
    void SetUp() override {
        CustomToolbar bar;
        bar.name = "2D";
        // A code other than 0 gives the bar its check box, which the 2D mode test looks up through
        // checkBoxId.
        bar.preselectionCode = 21;
        bar.folder = "zweid";
        bar.fileName = "zweid.kyntoolbar";
        bar.commands.emplace_back("Ebene", "ebene.png", "Ebene", &bar);
        WriteBytes(bars.File("zweid.kyntoolbar"), std::string(bar.Serialize().utf8_str()));
        bars.Make("zweid");
        GlobalSettings().StringValues["SystemToolbars"] = wxString();
        GlobalSettings().StringValues["UserToolbars"] = bars.Path();
        // Projektion 3 is the value that the central projection stores, so the frame starts in
        // perspective with the 2D display off. The tests of leaving the 2D mode rely on this start
        // to see that the view is restored.
        GlobalSettings().DoubleValues["Projektion"] = 3;
        GlobalSettings().BoolValues["2D"] = false;
        FrameTest::SetUp();
    }

    // Sends the event straight to the frame, so sending it does not tick the menu item as a real
    // click would. Tests that look at the item's state tick it themselves beforehand. The handlers
    // run before this returns, so results can be checked on the next line.
    void Command(int id, bool checked) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(checked ? 1 : 0);
        frame->ProcessWindowEvent(event);
    }
    double Setting(const char* key) { return GlobalSettings().DoubleValues[key]; }
    ProjectionMode Projection() { return frame->Canvas->Interaction().GetProjectionMode(); }
    // The scene view takes new display settings from the drawing after the next one on.
    static wxImage Settled(TestGLCanvas& view) {
        view.ReadView();
        return view.ReadView();
    }
    // at() throws when the bar was not loaded, so a broken setup shows up here instead of as a
    // read past the end.
    CustomToolbar& TwoDBar() { return *frame->CustomToolbars.at(0); }
    bool BarShown() { return frame->UserToolBarSizer->IsShown(TwoDBar().window); }
    bool ModeItemChecked() { return frame->GetMenuBar()->IsChecked(TwoDModeId); }

    // A plane spanned by two vectors from A, listed and selected as plane, vector, vector.
    KynPlane* SelectOwnPlane() {
        Konstruktion& document = frame->Document;
        // The points get the indices 0, 1 and 2. The second and third span the plane z = x + y
        // through the origin, which is tilted and so can't be mistaken for the xy plane that the
        // mode offers.
        for (const osg::Vec3f& at : {osg::Vec3f(0, 0, 0), {1, 0, 1}, {0, 1, 1}})
            document.CreateFreePoint()->SetPosition(at);
        // Takes index 3, running from point 0 to point 1; the next vector takes index 4 and the
        // plane, built from {0, 3, 4}, takes index 5.
        document.Create(CreationCommand::CreateVectorFromTwoPoints, {0, 1});
        document.Create(CreationCommand::CreateVectorFromTwoPoints, {0, 2});
        auto* plane = dynamic_cast<KynPlane*>(
            document.Create(CreationCommand::CreatePlaneFromPointAndTwoVectors, {0, 3, 4}));
        // The objects were created directly in the document, so the list box has to be refilled
        // before its rows can be selected by document index.
        frame->RefillObjectList();
        // Selects one row at a time and syncs after each, because the selection keeps the order of
        // picking. Selecting them in one go would not tell that the plane came before its vectors.
        // SetSelection sends no event by itself, hence the explicit sync.
        for (int position : {5, 3, 4}) {
            frame->ObjectListBox->SetSelection(position);
            frame->SyncSelectionWithList(true);
        }
        EXPECT_EQ(frame->Selection, (ObjectIndexList{5, 3, 4}));
        return plane;
    }
};

} // namespace

TEST_F(ViewCommandsTest, ProjectionItemsSwitchTheViewAndTheSetting) {
    const struct {
        int id;
        ProjectionMode mode;
        double setting;
    } cases[] = {{ParallelProjectionId, ProjectionMode::PARALLEL, 1},
                 {CentralProjectionId, ProjectionMode::PERSPECTIVE, 3},
                 {ParallelProjectionId, ProjectionMode::PARALLEL, 1}};
    // Every row starts from the view the row before has left, beginning with perspective, so each
    // command really has to switch something.
    for (const auto& c : cases) {
        Command(c.id, true);
        EXPECT_EQ(Projection(), c.mode) << c.id;
        EXPECT_EQ(Setting("Projektion"), c.setting) << c.id;
    }
}

TEST_F(ViewCommandsTest, TwoDDisplayAsksAboutTheZAxisAndSetsItsRange) {
    const struct {
        bool on;
        bool yes;
        double zmin, zmax;
        const char* asked;
    } cases[] = {
        {true, false, -7, 7, "Verstecken der z-Achse|Soll die z-Achse versteckt werden?"},
        {true, true, 100, 100, "Verstecken der z-Achse|Soll die z-Achse versteckt werden?"},
        {false, true, -10, 10, "Zeigen der z-Achse|Soll die z-Achse wieder gezeigt werden?"},
    };
    // The range is put back to -7..7 for each row, which tells the outcomes apart: a "no" keeps
    // it, hiding the axis collapses it to 100..100, and showing it again sets -10..10 rather than
    // the earlier range. The display itself carries over, so the second row switches it on while
    // it is already on and still gets the question.
    for (const auto& c : cases) {
        GlobalSettings().DoubleValues["zmin"] = -7;
        GlobalSettings().DoubleValues["zmax"] = 7;
        prompter.asked.clear();
        prompter.yesNoAnswers = {c.yes};
        Command(TwoDDisplayId, c.on);
        EXPECT_EQ(frame->Canvas->Interaction().Is2DMode(), c.on);
        EXPECT_EQ(GlobalSettings().BoolValues["2D"], c.on);
        EXPECT_EQ(Setting("zmin"), c.zmin);
        EXPECT_EQ(Setting("zmax"), c.zmax);
        EXPECT_EQ(prompter.asked, std::vector<wxString>{c.asked});
    }
}

// Entering the mode changes projection, 2D display and bar together, and leaving has to take all
// three back to what they were before. The display starts off, so a z-axis answer is supplied for
// each direction.
TEST_F(ViewCommandsTest, TwoDModeWithASelectedPlaneShowsTheBarAndLeavingRestoresTheView) {
    KynPlane* plane = SelectOwnPlane();
    prompter.yesNoAnswers = {false}; // keep the z axis
    Command(TwoDModeId, true);
    EXPECT_EQ(frame->Canvas->Interaction().Get2DPlane(), plane);
    EXPECT_EQ(Projection(), ProjectionMode::PARALLEL);
    EXPECT_TRUE(frame->Canvas->Interaction().Is2DMode());
    EXPECT_TRUE(BarShown());
    // The preselection is the mode's own plane and vectors, although the bar's code 21 is the
    // signature of two points. The mode sets it without regard to that code, and the disabled
    // check box keeps the user from changing it meanwhile.
    EXPECT_EQ(TwoDBar().GetPreselection(), (ObjectIndexList{5, 3, 4}));
    EXPECT_FALSE(TwoDBar().window->FindWindow(TwoDBar().checkBoxId)->IsEnabled());
    // Three points, two vectors and the plane make six; an accepted offer would have added more.
    EXPECT_EQ(frame->Document.GetObjects().size(), 6u) << "no xy plane made";

    prompter.yesNoAnswers = {false};
    Command(TwoDModeId, false);
    EXPECT_EQ(frame->Canvas->Interaction().Get2DPlane(), nullptr);
    EXPECT_EQ(Projection(), ProjectionMode::PERSPECTIVE);
    EXPECT_EQ(Setting("Projektion"), 3);
    EXPECT_FALSE(GlobalSettings().BoolValues["2D"]);
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(TwoDBar().GetPreselection().empty());
}

TEST_F(ViewCommandsTest, WithTheTwoDDisplayOnAndParallelProjectionTheModeAsksNothing) {
    // Set directly rather than through TwoDDisplayId, which would ask about the z-axis and leave
    // an entry in prompter.asked. That list is not cleared here, so the final check covers the
    // whole test.
    GlobalSettings().BoolValues["2D"] = true;
    Command(ParallelProjectionId, true);
    SelectOwnPlane();
    Command(TwoDModeId, true);
    Command(TwoDModeId, false);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});
    EXPECT_EQ(Projection(), ProjectionMode::PARALLEL);
    EXPECT_TRUE(GlobalSettings().BoolValues["2D"]);
}

TEST_F(ViewCommandsTest, TheOfferMakesTheXYPlaneAsOneUndoStepAndSelectsIt) {
    // The answers are used up in the order of the questions, so the plane offer has to come first.
    prompter.yesNoAnswers = {true, false}; // the xy plane, keep the z axis
    frame->GetMenuBar()->Check(TwoDModeId, true);
    Command(TwoDModeId, true);
    ASSERT_GE(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].StartsWith("xyEbene Verwenden?|Fuer die Aktivierung"));
    Konstruktion& document = frame->Document;
    ASSERT_EQ(document.GetObjects().size(), 7u);
    // The expected order is plane, vector, vector, the same as for a plane the user selected. The
    // objects are looked up by name, so the test does not depend on where they stand in the list.
    const ObjectIndexList expected = {document.FindObjectIndexByName("xyEbene"),
                                      document.FindObjectIndexByName("e1"),
                                      document.FindObjectIndexByName("e2")};
    EXPECT_EQ(frame->Selection, expected);
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 7u);
    EXPECT_EQ(frame->Canvas->Interaction().Get2DPlane(), document.GetObject(expected[0]));
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(TwoDBar().GetPreselection(), expected);
    EXPECT_TRUE(ModeItemChecked());

    Command(TwoDModeId, false);
    // A single undo has to take the count from seven to zero, so the plane and its helper objects
    // must belong to the same step.
    Command(UndoId, true);
    EXPECT_EQ(document.GetObjects().size(), 0u);
}

TEST_F(ViewCommandsTest, ADeclinedOfferUnchecksTheModeAndLeavingAfterwardsRestoresNothing) {
    // Ticked by hand as a click would have done; otherwise the item would be unticked from the
    // start and the check below would prove nothing.
    frame->GetMenuBar()->Check(TwoDModeId, true);
    prompter.yesNoAnswers = {false};
    Command(TwoDModeId, true);
    EXPECT_FALSE(ModeItemChecked());
    EXPECT_EQ(frame->Document.GetObjects().size(), 0u);
    prompter.asked.clear();
    // The mode was never entered, so there is no earlier view to return to: no question may come
    // and the perspective has to stay.
    Command(TwoDModeId, false);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});
    EXPECT_EQ(Projection(), ProjectionMode::PERSPECTIVE);
    EXPECT_FALSE(BarShown());
}

TEST_F(ViewCommandsTest, AnaglyphAndSplitStereoChangeThePictureQuadBufferSaysItCannot) {
    Enlarge(*frame);
    TestGLCanvas& view = *frame->Canvas;
    // Coloured lines through the middle, so that the two eyes' pictures differ.
    Command(InsertAxesId, true);
    frame->Document.ShowAxes(true);
    view.ViewAll();
    // Compares the sizes first, so that memcmp never reads past the shorter buffer. The pixels are
    // three bytes each, and the cast on the width makes the whole product a size_t.
    auto same = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               std::memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
    };
    Command(StereoId, false);
    const wxImage plain = Settled(view);
    ASSERT_TRUE(plain.IsOk());
    wxImage split;
    // The stereo switch is off at this point, so choosing a kind of stereo must be enough to
    // change the picture. After the loop, split holds the vertical split, which the later pictures
    // are compared with.
    for (int id : {StereoAnaglyphId, StereoHorizontalSplitId, StereoVerticalSplitId}) {
        Command(id, true);
        split = Settled(view);
        EXPECT_FALSE(same(split, plain)) << id;
    }
    Command(StereoId, false);
    const wxImage mono = Settled(view);
    EXPECT_FALSE(same(mono, split));

    // Without a stereo visual quad buffering keeps the plain picture and says so.
    prompter.asked.clear();
    Command(StereoQuadBufferId, true);
    Command(StereoId, true);
    const wxImage quad = Settled(view);
    ASSERT_TRUE(quad.IsOk());
    EXPECT_FALSE(same(quad, split));
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_TRUE(prompter.asked[0].StartsWith("Message|Quad-Buffer"));
}

TEST_F(ViewCommandsTest, AxesAndBasePlanesAreListedAndLeaveTheSelectionAlone) {
    AddPoint("Q");
    frame->RefillObjectList();
    frame->ObjectListBox->SetSelection(0);
    frame->SyncSelectionWithList(true);
    Command(InsertAxesId, true);
    // One point and ten objects for the axes make 11; the base planes add six more, so the last
    // row is 16. Both groups go behind Q, which is why the selection {0} still means the same
    // object.
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 11u);
    Command(InsertBasePlanesId, true);
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 17u);
    EXPECT_EQ(frame->ObjectListBox->GetString(16), "xzEbene");
    // The planes carry the grid the data folder ships.
    const wxString grid = frame->Document.FindObjectByName("xzEbene")->GetTextureFile();
    EXPECT_EQ(grid, DataFilePath("Texturen/gitter.png"));
    EXPECT_TRUE(wxImage(grid).IsOk());
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0}));
    wxString label;
    // The topmost undo step carries the planes' label, so they can be undone without the axes.
    ASSERT_TRUE(frame->Document.GetUndoLabel(label));
    EXPECT_EQ(label, "Koordinatenebenen einfuegen");
}
