// The frame's one-click creation, measuring and binding commands, reached through its own menu
// items, buttons and the view's right double-click: where the double-click point goes, the items
// the selection enables, binding and releasing (also at the end of the binding modes), the group
// tool's hint and question, and a mode's prompt in the status bar and the view.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynAnimation.h"
#include "terms/KynTerm.h"

namespace {

using C = CreationCommand;

struct CreationCommandsTest : FrameTest {
    // Free points A, B, C and F in the plane y = 0, which the view looks at straight on; the
    // segment AB, the line g through A and C, the plane e through A, B and C, the circle c about
    // A through B in e, the sphere s about B through A, the vectors v (A to B) and w (A to C).
    void SetUp() override {
        FrameTest::SetUp();
        Enlarge(*frame);
        Konstruktion& document = frame->Document;
        document.ShowAxes(false);
        PlaceFreePoints({{"A", {-3, 0, 0}}, {"B", {3, 0, 0}}, {"C", {0, 0, 3}}, {"F", {0, 0, -3}}});
        Make(C::CreateSegmentFromTwoPoints, {"A", "B"}, "AB");
        Make(C::CreateLineThroughTwoPoints, {"A", "C"}, "g");
        Make(C::CreatePlaneThroughThreePoints, {"A", "B", "C"}, "e");
        Make(C::CreateCircleFromCentreBoundaryPointAndNormal, {"A", "B", "e"}, "c");
        Make(C::CreateSphereFromCentreAndBoundaryPoint, {"B", "A"}, "s");
        Make(C::CreateVectorFromTwoPoints, {"A", "B"}, "v");
        Make(C::CreateVectorFromTwoPoints, {"A", "C"}, "w");
        document.UpdateAllObjects();
        frame->RefillObjectList();
        LookAtOriginFrom(30);
    }
    KynObject* Named(const char* name) { return frame->Document.FindObjectByName(name); }
    KynObject* Last() { return frame->Document.GetObjects().back(); }
    size_t Count() { return frame->Document.GetObjects().size(); }
    // A right double-click in the view where the scene point is drawn.
    void DoubleClickAt(const osg::Vec3d& world) {
        wxMouseEvent event(wxEVT_RIGHT_DCLICK);
        event.SetPosition(PixelOf(*frame->Canvas, world));
        event.SetEventObject(frame->Canvas);
        frame->Canvas->ProcessWindowEvent(event);
    }
    bool Enabled(int id) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
        item->GetMenu()->UpdateUI(frame);
        return item->IsEnabled();
    }
    KynPoint* PointNamed(const char* name) { return dynamic_cast<KynPoint*>(Named(name)); }
    wxString Status() { return frame->MainStatusBar->GetStatusText(1); }
    wxString ViewPrompt() { return frame->Document.GetPromptTerm()->GetTermString(); }
};

} // namespace

TEST_F(CreationCommandsTest, ADoubleClickPutsAPointOnTheOneSelectedCarrierElseAFreeOne) {
    const struct {
        std::vector<const char*> selection;
        osg::Vec3f click;
        int kind;
        osg::Vec3f placed; // checked on lines; a free point lies where the click's ray points
    } cases[] = {
        {{"g"}, {-1.5f, 0, 1.5f}, PointKind::ONLINE, {-1.5f, 0, 1.5f}},
        // Beyond the segment's end: its midpoint.
        {{"AB"}, {6, 0, 0}, PointKind::ONLINE, {0, 0, 0}},
        {{"e"}, {1, 0, 1}, PointKind::ONPLANE, {}},
        {{"c"}, {3, 0, 0}, PointKind::ONCIRCLE, {}},
        {{"s"}, {3, 0, 4}, PointKind::ONSPHERE, {}},
        {{"g", "e"}, {9, 0, -7}, PointKind::FREE, {}},
        {{}, {-9, 0, 7}, PointKind::FREE, {}},
    };
    for (const auto& c : cases) {
        const wxString label = c.selection.empty() ? "none" : c.selection.front();
        frame->DeselectAll();
        for (const char* name : c.selection)
            Pick(name);
        const ObjectIndexList selected = frame->Selection;
        const size_t before = Count();
        DoubleClickAt(c.click);
        ASSERT_EQ(Count(), before + 1) << label;
        auto* point = dynamic_cast<KynPoint*>(Last());
        ASSERT_NE(point, nullptr) << label;
        EXPECT_EQ(point->GetKind(), c.kind) << label;
        EXPECT_TRUE(point->IsDefined()) << label;
        const wxPoint clicked = PixelOf(*frame->Canvas, c.click);
        const wxPoint shown = PixelOf(*frame->Canvas, point->GetPosition());
        if (c.kind == PointKind::FREE)
            EXPECT_LE(std::abs(shown.x - clicked.x) + std::abs(shown.y - clicked.y), 2) << label;
        else if (c.kind == PointKind::ONLINE)
            EXPECT_LT((point->GetPosition() - c.placed).length(), 0.05) << label;
        else
            EXPECT_EQ(point->GetParents(), KynObjectList{Named(c.selection.front())});
        EXPECT_EQ(ListRows().back(), point->GetName()) << label;
        // Its coordinate dialog waits hidden for the object editor.
        auto* dialog = dynamic_cast<wxTopLevelWindow*>(point->GetEditDialog());
        ASSERT_NE(dialog, nullptr) << label;
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->GetTitle(), point->GetName());
        EXPECT_EQ(frame->Selection, selected) << label;
    }
}

TEST_F(CreationCommandsTest, WithShiftTheDoubleClickPointJoinsTheSelection) {
    Pick("g");
    frame->ShiftDown = true; // as the key handler keeps it
    DoubleClickAt({-1.5f, 0, 1.5f});
    const int added = static_cast<int>(Count()) - 1;
    EXPECT_EQ(frame->Selection, (ObjectIndexList{Positions({"g"})[0], added}));
    EXPECT_EQ(frame->ObjectListBox->GetSelections(),
              (std::vector<int>{Positions({"g"})[0], added}));
    EXPECT_EQ(Last()->GetKind(), PointKind::ONLINE);
}

TEST_F(CreationCommandsTest, CommandsWithoutSelectionAddOneListedObjectEach) {
    frame->Document.SetModified(false);
    const struct {
        wxEventType type;
        int id;
        int objectType;
        bool dialog;
    } cases[] = {
        {wxEVT_BUTTON, FreePointButtonId, KYN_POINT, true},
        {wxEVT_MENU, FreePointMenuId, KYN_POINT, true},
        {wxEVT_MENU, NewLightId, KYN_POINT, true},
        {wxEVT_MENU, NewSliderId, KYN_TERM, false},
        {wxEVT_MENU, SliderToolId, KYN_TERM, false},
    };
    for (const auto& c : cases) {
        const size_t before = Count();
        wxCommandEvent event(c.type, c.id);
        frame->ProcessWindowEvent(event);
        ASSERT_EQ(Count(), before + 1) << c.id;
        EXPECT_EQ(Last()->GetType(), c.objectType) << c.id;
        EXPECT_EQ(ListRows(), frame->Document.GetObjectNames()) << c.id;
        EXPECT_EQ(Last()->GetEditDialog() != nullptr, c.dialog) << c.id;
    }
    EXPECT_TRUE(frame->Document.IsModified());
}

TEST_F(CreationCommandsTest, TheSelectionEnablesMeasuringShadowAndAnimationItems) {
    const struct {
        int id;
        std::vector<const char*> selection;
        bool enabled;
    } cases[] = {
        {LengthId, {"v"}, true},
        {LengthId, {"AB"}, true},
        {LengthId, {"g"}, false},
        {ScalarProductId, {"v", "w"}, true},
        {ScalarProductId, {"v"}, false},
        {NewShadowId, {"A", "B", "e"}, false},
        {NewAnimationId, {"A", "g"}, true},
        {NewAnimationId, {"g", "A"}, false},
    };
    for (const auto& c : cases) {
        frame->DeselectAll();
        for (const char* name : c.selection)
            Pick(name);
        EXPECT_EQ(Enabled(c.id), c.enabled) << c.id << " " << c.selection.front();
    }
    Menu(NewLightId);
    const wxString light = Last()->GetName();
    frame->DeselectAll();
    for (const wxString& name : {light, wxString("A"), wxString("e")})
        Pick(name);
    EXPECT_TRUE(Enabled(NewShadowId));

    // Measuring adds the term; a selection that does not fit adds nothing.
    frame->DeselectAll();
    Pick("v");
    Pick("w");
    size_t before = Count();
    Menu(LengthId);
    EXPECT_EQ(Count(), before);
    Menu(ScalarProductId);
    ASSERT_EQ(Count(), before + 1);
    EXPECT_EQ(Last()->GetType(), KYN_TERM);
    EXPECT_EQ(ListRows().back(), Last()->GetName());
}

TEST_F(CreationCommandsTest, APointBindsOnlyWhenPickedBeforeItsCarrierAndTheListFollows) {
    Pick("g");
    Pick("F");
    Menu(BindPointMenuId);
    EXPECT_TRUE(PointNamed("F")->IsFree());

    frame->DeselectAll();
    Pick("F");
    Pick("g");
    Button(BindPointButtonId);
    EXPECT_EQ(PointNamed("F")->GetKind(), PointKind::ONLINE);
    // F now stands behind its carrier; list and selection follow the objects.
    EXPECT_GT(frame->Document.PositionOf(Named("F")), frame->Document.PositionOf(Named("g")));
    EXPECT_EQ(ListRows(), frame->Document.GetObjectNames());
    EXPECT_EQ(frame->Selection, Positions({"F", "g"}));
    EXPECT_TRUE(prompter.asked.empty());

    // A point that is not free is refused, with the document's word and then the carrier's.
    frame->DeselectAll();
    Pick("F");
    Pick("e");
    Menu(BindPointMenuId);
    EXPECT_EQ(PointNamed("F")->GetKind(), PointKind::ONLINE);
    ASSERT_GE(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked.back(),
              "Message|Der Punkt konnte nicht an diese Ebene angebunden werden!");
}

TEST_F(CreationCommandsTest, ReleasingGoesByThePointKindAndLeavesOtherPointsAlone) {
    Make(C::CreatePointOnPlane, {"e"}, "PE");
    Make(C::CreateMidpoint, {"A", "B"}, "M");
    frame->RefillObjectList();
    for (const char* name : {"A", "M"}) {
        frame->DeselectAll();
        Pick(name);
        const int kind = Named(name)->GetKind();
        Button(UnbindPointButtonId);
        EXPECT_EQ(Named(name)->GetKind(), kind) << name;
    }
    frame->DeselectAll();
    Pick("PE");
    Menu(UnbindPointMenuId);
    EXPECT_TRUE(PointNamed("PE")->IsFree());
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(CreationCommandsTest, TheBindingModesEndInBindingAndReleasing) {
    ASSERT_TRUE(frame->StartConstruction(BindPointToolId));
    EXPECT_EQ(Status(), "Waehle einen freien Punkt in der Zeichnung!");
    EXPECT_EQ(ViewPrompt(), "Waehle einen freien Punkt in der Zeichnung! (Abbruch mit ESC)");
    Pick("F");
    Pick("c");
    EXPECT_EQ(PointNamed("F")->GetKind(), PointKind::ONCIRCLE);
    EXPECT_EQ(ListRows(), frame->Document.GetObjectNames());
    EXPECT_FALSE(frame->Construction.Mode.IsConstructing);
    EXPECT_TRUE(frame->Selection.empty());

    ASSERT_TRUE(frame->StartConstruction(UnbindPointToolId));
    Pick("F");
    EXPECT_TRUE(PointNamed("F")->IsFree());
    EXPECT_FALSE(frame->Construction.Mode.IsConstructing);
}

TEST_F(CreationCommandsTest, AModesPromptNamesTheModeInTheStatusBarAndTheStepInTheView) {
    ASSERT_TRUE(frame->StartConstruction(BindPointToolId));
    frame->Construction.Mode.CurrentStep = 1;
    frame->BlinkTimer.Stop();
    frame->ShowConstructionPrompt();
    EXPECT_EQ(Status(), "Waehle einen freien Punkt in der Zeichnung!");
    EXPECT_EQ(ViewPrompt(), "Waehle ein Objekt (Gerade, Strecke, Kreis, Kugel, Ebene, Punkt), an "
                            "das der Punkt gebunden werden soll! (Abbruch mit ESC)");
    EXPECT_TRUE(frame->BlinkTimer.IsRunning());
    EXPECT_EQ(frame->BlinkTimer.GetInterval(), BlinkPeriodMs);
}

TEST_F(CreationCommandsTest, TheGroupToolAsksForObjectsAndQuestionsASingleOne) {
    const wxString hint =
        "Message|Bitte markieren Sie zunaechst die Objekte, die gruppiert werden sollen!";
    const wxString question = "Frage:|Soll wirklich ein einzelnes Objekt gruppiert werden?";
    const size_t before = Count();
    Menu(GroupToolId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{hint});
    EXPECT_EQ(Count(), before);

    Pick("A");
    prompter.yesNoAnswers = {false, true};
    Menu(GroupToolId);
    EXPECT_EQ(prompter.asked.back(), question);
    EXPECT_EQ(Count(), before);
    Menu(GroupToolId);
    ASSERT_EQ(Count(), before + 1);
    EXPECT_EQ(Last()->GetType(), KYN_GROUP);
    EXPECT_EQ(ListRows().back(), Last()->GetName());

    // The menu item groups even one object without asking; two go without a question too.
    const size_t asked = prompter.asked.size();
    frame->DeselectAll();
    Pick("B");
    Menu(GroupObjectsId);
    Pick("A");
    Menu(GroupToolId);
    EXPECT_EQ(Count(), before + 3);
    EXPECT_EQ(prompter.asked.size(), asked);
}

TEST_F(CreationCommandsTest, FixingMarksOnlyThePointsAndTheConstructionModified) {
    frame->Document.SetModified(false);
    Pick("A");
    Pick("g");
    Menu(FixPointsId);
    EXPECT_TRUE(PointNamed("A")->IsFixed());
    EXPECT_FALSE(PointNamed("B")->IsFixed());
    EXPECT_TRUE(frame->Document.IsModified());

    // Global shadows only after Yes.
    Menu(GlobalShadowsId);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].StartsWith("Nachfrage|Die globale Schattenberechnung"));
    EXPECT_TRUE(Named("A")->GetTextureFile().empty());
}

// A new animation shows its settings dialog at once, attached to it.
TEST_F(CreationCommandsTest, ANewAnimationShowsItsSettingsDialog) {
    Select({"A", "g"});
    Menu(NewAnimationId);
    KynObject* animation = Last();
    ASSERT_EQ(animation->GetType(), KYN_ANIMATION);
    auto* dialog = dynamic_cast<DialogAnimationseinstellungen*>(animation->GetEditDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), animation->GetName());
    EXPECT_EQ(dialog->GetAnimation(), animation);
}
