// The dependent-object and intersection commands of the frame, reached by their button, tools
// and commands: the order of two circles' points, images under a mapping with and without
// auxiliary segments, a group's image with its members surviving undo and redo, a group cut
// with a plane, two groups sharing a plane, the intersection tool's sequence and its messages,
// the point menu for a point, the one message naming what has no image under a mapping.
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "objects/KynGroup.h"

namespace {

using Made = CreationCommand;

struct DependentObjectsFrameTest : FrameTest {
    // Free points A, B, C, F; lines g (A, C) and h (B, F); the plane e (A, B, C); circles c
    // (about A through B in e) and c2 (about B through A in e); the reflection m in e, the
    // rotation r about g by the angle between v (A to B) and w (A to C); the group G of A and B.
    void SetUp() override {
        FrameTest::SetUp();
        Konstruktion& document = frame->Document;
        PlaceFreePoints({{"A", {-3, 0, 0}}, {"B", {3, 0, 0}}, {"C", {0, 0, 3}}, {"F", {0, 1, -3}}});
        Make(Made::CreateLineThroughTwoPoints, {"A", "C"}, "g");
        Make(Made::CreateLineThroughTwoPoints, {"B", "F"}, "h");
        Make(Made::CreatePlaneThroughThreePoints, {"A", "B", "C"}, "e");
        Make(Made::CreateCircleFromCentreBoundaryPointAndNormal, {"A", "B", "e"}, "c");
        Make(Made::CreateCircleFromCentreBoundaryPointAndNormal, {"B", "A", "e"}, "c2");
        Make(Made::CreatePlaneReflection, {"e"}, "m");
        Make(Made::CreateVectorFromTwoPoints, {"A", "B"}, "v");
        Make(Made::CreateVectorFromTwoPoints, {"A", "C"}, "w");
        Make(Made::CreateRotationByTwoVectors, {"g", "v", "w"}, "r");
        document.RenameObject(document.CreateGroup(Positions({"A", "B"})), "G", false);
        document.UpdateAllObjects();
        frame->RefillObjectList();
    }
    void Send(wxEventType type, int id) {
        wxCommandEvent event(type, id);
        frame->ProcessWindowEvent(event);
    }
    KynObject* Named(const wxString& name) { return frame->Document.FindObjectByName(name); }
    const KynObjectList& Objects() { return frame->Document.GetObjects(); }
    // The objects made since the count, with the list showing each of them.
    KynObjectList MadeSince(size_t count) {
        EXPECT_EQ(frame->ObjectListBox->GetCount(), Objects().size());
        return KynObjectList(Objects().begin() + count, Objects().end());
    }
};

} // namespace

TEST_F(DependentObjectsFrameTest, TwoCirclesNameTheSecondPointFirst) {
    Select({"c", "c2"});
    const size_t before = Objects().size();
    Send(wxEVT_BUTTON, DependentObjectsId);
    const KynObjectList made = MadeSince(before);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetKind(), PointKind::KK2);
    EXPECT_EQ(made[1]->GetKind(), PointKind::KK1);
    EXPECT_TRUE(frame->Selection.empty());
}

TEST_F(DependentObjectsFrameTest, ImagesUnderAMappingGetAuxiliarySegmentsOnlyForReflections) {
    const struct {
        const char* mapping;
        size_t segments;
    } cases[] = {{"m", 1}, {"r", 0}};
    for (const auto& c : cases) {
        Select({"F", "g", c.mapping});
        const size_t before = Objects().size();
        Send(wxEVT_BUTTON, DependentObjectsId);
        size_t segments = 0, images = 0;
        for (KynObject* object : MadeSince(before)) {
            if (object->IsAuxiliary()) {
                ++segments;
                EXPECT_FLOAT_EQ(object->GetSize(), 0.01f);
                EXPECT_EQ(object->GetParents().front(), Named("F"));
            } else {
                ++images;
            }
        }
        EXPECT_EQ(images, 2u) << c.mapping;
        EXPECT_EQ(segments, c.segments) << c.mapping;
    }
}

TEST_F(DependentObjectsFrameTest, APlaneAndACircleGetNoImageAndTheButtonSaysSoBesideThePoints) {
    Select({"e", "c", "F", "m"});
    const size_t before = Objects().size();
    prompter.asked.clear();
    Send(wxEVT_BUTTON, DependentObjectsId);
    EXPECT_EQ(prompter.asked,
              std::vector<wxString>{
                  "Message|Fuer diese Objekte gibt es kein Bild unter der Abbildung: e, c"});
    const KynObjectList made = MadeSince(before);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front()->GetParents(), (KynObjectList{Named("F"), Named("m")}));
    EXPECT_TRUE(frame->Selection.empty());
}

TEST_F(DependentObjectsFrameTest, AGroupsImageHoldsTheMemberImagesAndSurvivesUndoAndRedo) {
    GlobalSettings().BoolValues["ZeigeHilfslinien"] = false;
    Select({"G", "m"});
    const size_t before = Objects().size();
    Send(wxEVT_BUTTON, DependentObjectsId);
    const KynObjectList made = MadeSince(before);
    ASSERT_EQ(made.size(), 3u);
    auto* image = dynamic_cast<KynGroup*>(made.back());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetName(), "G'");
    EXPECT_EQ(image->GetParents(), (KynObjectList{made[0], made[1]}));
    Send(wxEVT_MENU, UndoId);
    EXPECT_EQ(Named("G'"), nullptr);
    Send(wxEVT_MENU, RedoId);
    ASSERT_NE(Named("G'"), nullptr);
    EXPECT_EQ(Named("G'")->GetParents().size(), 2u);
    GlobalSettings().BoolValues["ZeigeHilfslinien"] = true;
}

TEST_F(DependentObjectsFrameTest, AGroupCutWithAPlaneCollectsAuxiliaryPointsInANamedGroup) {
    frame->Document.RenameObject(frame->Document.CreateGroup(Positions({"g", "h"})), "L", false);
    frame->RefillObjectList();
    Select({"L", "e"});
    const size_t before = Objects().size();
    Send(wxEVT_MENU, IntersectObjectsToolId);
    const KynObjectList made = MadeSince(before);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(made[0]->IsAuxiliary());
    EXPECT_TRUE(made[1]->IsAuxiliary());
    EXPECT_EQ(made[2]->GetName(), "Schnitt_L_e");
    EXPECT_EQ(made[2]->GetParents(), (KynObjectList{made[0], made[1]}));
    EXPECT_TRUE(frame->Selection.empty());
}

TEST_F(DependentObjectsFrameTest, TwoGroupsSharingAPlaneSayThePlaneIsNotCutWithItself) {
    Konstruktion& document = frame->Document;
    document.RenameObject(document.CreateGroup(Positions({"e"})), "E1", false);
    document.RenameObject(document.CreateGroup(Positions({"e"})), "E2", false);
    frame->RefillObjectList();
    Select({"E1", "E2"});
    const size_t before = Objects().size();
    prompter.asked.clear();
    Send(wxEVT_MENU, IntersectObjectsToolId);
    EXPECT_EQ(prompter.asked,
              std::vector<wxString>{"Message|Das Objekt konnte nicht erzeugt werden: e kommt "
                                    "mehrfach vor, die Konstruktion braucht aber verschiedene "
                                    "Objekte!"});
    EXPECT_EQ(Objects().size(), before);
    EXPECT_EQ(frame->ObjectListBox->GetCount(), before);
}

TEST_F(DependentObjectsFrameTest, TheIntersectionToolIsOneUndoStepAndNamesWhatItCannotCut) {
    Select({"g", "e"});
    const size_t before = Objects().size();
    Send(wxEVT_MENU, IntersectObjectsToolId);
    EXPECT_EQ(Objects().size(), before + 1);
    Send(wxEVT_MENU, UndoId);
    EXPECT_EQ(Objects().size(), before);

    const struct {
        std::initializer_list<const char*> selection;
        const char* message; // null: nothing said
    } cases[] = {
        {{"v", "w"}, "Message|Fuer diese Objekte ist kein Schnitt definiert!"},
        {{"A", "B"}, "Message|Fuer diese Objekte ist kein Schnitt definiert!"},
        // A line and a point: the line comes first, and no row cuts a line with a point.
        {{"A", "g"}, nullptr},
    };
    for (const auto& c : cases) {
        Select(c.selection);
        const size_t asked = prompter.asked.size();
        Send(wxEVT_MENU, IntersectObjectsToolId);
        ASSERT_EQ(prompter.asked.size(), asked + (c.message ? 1 : 0)) << *c.selection.begin();
        if (c.message) {
            EXPECT_EQ(prompter.asked.back().ToStdString(), c.message);
        }
        EXPECT_EQ(Objects().size(), before);
        EXPECT_TRUE(frame->Selection.empty());
    }
}

TEST_F(DependentObjectsFrameTest, ALonePointPopsUpThePointMenu) {
    Select({"A"});
    Send(wxEVT_BUTTON, DependentObjectsId);
    EXPECT_EQ(prompter.asked.back(), "popup|");
    EXPECT_EQ(frame->Selection.size(), 1u);
}

TEST_F(DependentObjectsFrameTest, AnObjectAndALineAskHowManyPointsAndCancelKeepsTheFirst) {
    // The locus of the midpoint between F and a point running along g: a curve that h cuts.
    Make(Made::CreatePointOnLine, {"g"}, "P");
    Make(Made::CreateMidpoint, {"P", "F"}, "M");
    Make(Made::CreateLocus, {"P", "M"}, "o");
    frame->Document.UpdateAllObjects();
    frame->RefillObjectList();
    const struct {
        std::optional<long> answer; // none: cancelled
        size_t made;
    } cases[] = {{std::nullopt, 1}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        if (c.answer)
            prompter.numberAnswers.push_back(*c.answer);
        Select({"o", "h"});
        const size_t before = Objects().size();
        Send(wxEVT_BUTTON, DependentObjectsId);
        EXPECT_EQ(prompter.asked.back().BeforeFirst('|'), "Anzahl Schnittpunkte");
        EXPECT_EQ(Objects().size(), before + c.made);
        EXPECT_TRUE(frame->Selection.empty());
        for (size_t i = 0; i < c.made; ++i)
            Send(wxEVT_MENU, UndoId); // the next case makes the same points afresh
    }
}
