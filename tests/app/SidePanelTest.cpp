// The side panel's controls in the real frame (the button column, the density control, the tree
// window, the macro lists) and the view settings carried over to frame, view and globals.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/laywin.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "app/myWxToolBar.h"
#include "objects/Einstellungen.h"
#include "support/gui/ViewPixels.h"
#include "terms/AngleUnit.h"

namespace {

// The view settings a test changes, put back afterwards.
struct SidePanelTest : FrameTest {
    // Copied when the test object is built, before the test changes a setting.
    const Einstellungen saved = GlobalSettings();
    void TearDown() override {
        GlobalSettings() = saved;
        ApplyDisplaySettings(GlobalSettings());
        // Reads the flag from the store, so it has to follow the restoring line. Without it, a
        // test that switched to degrees would leave later tests calculating in them.
        SetAngleUnit(GlobalSettings().BoolValues["UseDegree"]);
        FrameTest::TearDown();
    }
    // Changing the store alone moves nothing on screen; ApplyViewSettings carries the flag to the
    // frame.
    void Apply(const char* flag, bool on) {
        GlobalSettings().BoolValues[flag] = on;
        frame->ApplyViewSettings();
    }
    // IsShown reports the window's own flag, whether or not its parents are visible, so it does
    // not depend on the frame being on screen. The id must exist, as the result of FindWindow is
    // not checked.
    bool Shown(int id) { return frame->FindWindow(id)->IsShown(); }
};

} // namespace

TEST_F(SidePanelTest, TheButtonColumnHoldsItsRowsInOrder) {
    // The buttons in their order; each one's label and tooltip are its record's.
    const int ids[] = {
        PlaneButtonId,
        ParallelogramButtonId,
        TriangleButtonId,
        VectorButtonId,
        LineButtonId,
        SegmentsButtonId,
        DependentObjectsId,
        FreePointButtonId,
        SphereButtonId,
        CircleButtonId,
        ModelButtonId,
        NormalButtonId,
        LocusButtonId,
        VectorSumButtonId,
        VectorDifferenceButtonId,
        TransformButtonId,
        ColourButtonId,
        ThicknessButtonId,
        TextureButtonId,
        TextureCoordinatesButtonId,
        BindPointButtonId,
        UnbindPointButtonId,
        HideSelectedButtonId,
        DeleteSelectedId,
    };
    std::vector<int> found;
    int lines = 0;
    // Walks the sizer's items in layout order. Buttons are collected by id, any other window
    // counts as a line, and items without a window, such as spacers, are passed over.
    for (wxSizerItem* item : frame->ButtonColumnSizer->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(item->GetWindow()))
            found.push_back(button->GetId());
        else if (item->GetWindow())
            ++lines;
    }
    // Comparing whole vectors catches a missing, an additional and a misplaced button alike.
    EXPECT_EQ(found, std::vector<int>(std::begin(ids), std::end(ids)));
    EXPECT_EQ(frame->FindWindow(DependentObjectsId)->GetLabel(), "(Abhaengiger Punkt)");
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(frame->FindWindow(PlaneButtonId)->GetToolTipText(),
              "Konstruiert eine Ebene aus\na) Drei Punkten\nb) Punkt und Normalenvektor\nc) Punkt "
              "und Normale (Gerade)\nd) Stuetzpunkt und zwei Richtungsvektoren");
    EXPECT_EQ(frame->FindWindow(SegmentsButtonId)->GetToolTipText(), "");

    // The settings' defaults leave the column hidden, its three property rows with it.
    EXPECT_FALSE(frame->SidePanelRowSizer->IsShown(frame->ButtonColumnSizer));
    for (int id :
         {ThicknessButtonId, TextureButtonId, TextureCoordinatesButtonId, HideSelectedButtonId})
        EXPECT_FALSE(Shown(id)) << id;

    EXPECT_EQ(frame->DensitySpin->GetValue(), 70);
    EXPECT_EQ(frame->DensitySpin->GetMin(), 0);
    EXPECT_EQ(frame->DensitySpin->GetMax(), 100);
    EXPECT_EQ(frame->TreeLayoutWindow->GetMinSize(), wxSize(240, 100));
}

TEST_F(SidePanelTest, ColumnsFollowTheSettingsAndShowingOneShowsAllItsRows) {
    // Switched off explicitly first, so that switching it on is a real change whatever the
    // defaults are.
    Apply("ZeigeKnopfleiste", false);
    EXPECT_FALSE(frame->SidePanelRowSizer->IsShown(frame->ButtonColumnSizer));
    EXPECT_FALSE(Shown(HideSelectedButtonId));
    Apply("ZeigeKnopfleiste", true);
    EXPECT_TRUE(frame->SidePanelRowSizer->IsShown(frame->ButtonColumnSizer));
    for (int id :
         {HideSelectedButtonId, ThicknessButtonId, TextureButtonId, TextureCoordinatesButtonId})
        EXPECT_TRUE(Shown(id)) << id;

    Apply("ZeigeListe", true);
    EXPECT_TRUE(frame->ObjectListBox->IsShown());
    Apply("ZeigeListe", false);
    EXPECT_FALSE(frame->ObjectListBox->IsShown());
}

TEST_F(SidePanelTest, MacroListsShowOnlyWithEntriesAndOnlyInAShownColumn) {
    Apply("ZeigeListe", true);
    // The column is on, but there are no entries yet, so the lists and their labels must stay
    // hidden.
    EXPECT_FALSE(frame->RecursionListBox->IsShown());
    EXPECT_FALSE(frame->GivenLabel->IsShown());
    KynPoint* a = AddPoint("A");
    AddPoint("B");
    // The numbers are the objects' positions in the document, A being 0 and B being 1, which gives
    // the entry "A, B, " with its trailing separator.
    frame->Document.AddRecursion({0, 1});
    a->SetGivenNumber(1);
    // The document was changed directly and not through a command, so the test refreshes both
    // lists itself.
    frame->RefreshRecursionList();
    frame->RefreshGivenList();
    EXPECT_TRUE(frame->RecursionListBox->IsShown());
    EXPECT_TRUE(frame->RecursionLabel->IsShown());
    EXPECT_EQ(frame->RecursionListBox->GetString(0), "A, B, ");
    EXPECT_TRUE(frame->GivenListBox->IsShown());
    EXPECT_EQ(frame->GivenListBox->GetString(0), "A");

    // With the list column off, refreshing does not bring them back on their own.
    Apply("ZeigeListe", false);
    frame->RefreshRecursionList();
    frame->RefreshGivenList();
    for (wxWindow* window : {static_cast<wxWindow*>(frame->RecursionListBox),
                             static_cast<wxWindow*>(frame->RecursionLabel),
                             static_cast<wxWindow*>(frame->GivenListBox)})
        EXPECT_FALSE(window->IsShown()) << window->GetName();

    // With the recursion gone, switching the column on again may bring back only the list that
    // still has an entry, the one with A.
    frame->Document.RemoveRecursion(0);
    Apply("ZeigeListe", true);
    EXPECT_FALSE(frame->RecursionListBox->IsShown());
    EXPECT_TRUE(frame->GivenListBox->IsShown());
}

TEST_F(SidePanelTest, ThePointerOverAToolBarPausesTheViewsRedrawOnPaint) {
    // The casts give both elements one pointer type, which the initializer list needs to be
    // deduced.
    for (wxWindow* toolBar :
         {static_cast<wxWindow*>(frame->MainToolBar), frame->FindWindow(SideToolBarId)}) {
        wxMouseEvent enter(wxEVT_ENTER_WINDOW);
        // The event goes straight to the tool bar, so the result does not depend on where the real
        // pointer is.
        toolBar->ProcessWindowEvent(enter);
        EXPECT_FALSE(frame->Canvas->IsPaintEnabled());
        wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
        toolBar->ProcessWindowEvent(leave);
        EXPECT_TRUE(frame->Canvas->IsPaintEnabled());
    }
}

TEST_F(SidePanelTest, TheViewTakesTheSpareWidth) {
    frame->SetClientSize(1200, 800);
    // Forces the sizers to run now, as the sizes are read on the following lines.
    frame->Layout();
    const int side = frame->SidePanel->GetSize().x;
    EXPECT_GE(frame->TreeLayoutWindow->GetSize().x, 240);
    // The view must get all that the side panel leaves, with 4 pixels allowed for what lies
    // between and around them. With a side panel 300 wide it would need at least 896.
    EXPECT_GE(frame->Canvas->GetSize().x, 1200 - side - 4);
}

TEST_F(SidePanelTest, ViewSettingsReachTheViewAndTheGlobals) {
    Einstellungen& settings = GlobalSettings();
    settings.Vec3Values["Hintergrundfarbe"] = osg::Vec3f(0, 0, 1);
    // The fraction is cut off, not rounded: 4.7 must give 4 decimals, where rounding would give 5.
    settings.DoubleValues["Nachkommastellen"] = 4.7;
    settings.BoolValues["UseDegree"] = true;
    // The setting forbids rotation while the view is asked whether it is allowed, so true here
    // means false there.
    settings.BoolValues["RotationVerbieten"] = true;
    settings.DoubleValues["Projektion"] = 1;
    frame->ApplyViewSettings();
    EXPECT_EQ(DecimalPlaces, 4);
    EXPECT_TRUE(IsDegreeSettingOn());
    // In degrees the factor from radians is 180 / pi, about 57.3.
    EXPECT_NEAR(RadiansToAngle, 180 / osg::PI, 1e-9);
    EXPECT_FALSE(frame->Canvas->Interaction().IsRotationAllowed());
    EXPECT_EQ(frame->Canvas->Interaction().GetProjectionMode(), ProjectionMode::PARALLEL);
    // The axes could otherwise be drawn over the corner pixel that is read below to check the
    // background.
    frame->Document.ShowAxes(false);
    const wxImage picture = frame->Canvas->ReadView();
    ASSERT_TRUE(picture.IsOk());
    // The background (0, 0, 1) must arrive as blue 255. The last argument leaves a small tolerance
    // for each channel.
    EXPECT_TRUE(Near(At(picture, 2, 2), Colour{0, 0, 255}, 2));

    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(ParallelProjectionId));

    // A projection from a file beyond the int range reads as the largest one, central.
    const struct {
        double value;
        ProjectionMode mode;
    } projections[] = {{2.9, ProjectionMode::PARALLEL_2D},
                       {1e300, ProjectionMode::PERSPECTIVE},
                       {std::nan(""), ProjectionMode::PERSPECTIVE}};
    // 2.9 is cut to 2, the flat parallel mode, while 1e300 and a value that is no number end at
    // the central one. The menu has its central item checked in all three cases, so the mode
    // itself must be read from the view.
    for (const auto& p : projections) {
        settings.DoubleValues["Projektion"] = p.value;
        // Needed in each round, because settings only refers to the store and the view learns of a
        // new value through this call.
        frame->ApplyViewSettings();
        EXPECT_EQ(frame->Canvas->Interaction().GetProjectionMode(), p.mode) << p.value;
        EXPECT_TRUE(frame->GetMenuBar()->IsChecked(CentralProjectionId)) << p.value;
    }
}
