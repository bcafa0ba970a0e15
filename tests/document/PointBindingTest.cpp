// Binding a free point to a carrier afterwards and releasing it again: each one undoable step
// with the texts of point and carrier, the point placed at the last pick point on its carrier,
// the list kept in construction order, and the refusals told to the user.
#include <vector>

#include "support/CreationFixture.h"

#include "objects/TaggedText.h"
#include "support/Tolerance.h"

namespace {

using BindOperation = bool (Konstruktion::*)(ObjectIndexList);

struct BindCase {
    BindOperation bind;
    BindOperation release;
    const char* carrier;
    int kind;
    const char* bindLabel;
    const char* releaseLabel;
    osg::Vec3f pick;
    osg::Vec3f placed;
};

const char* const BindRefused = "Das Anbinden des Punktes war schon grundsaetzlich nicht moeglich!";
const char* const ReleaseRefused =
    "Das Abloesen des Punktes war schon grundsaetzlich nicht moeglich!";

struct PointBindingTest : CreationTest {
    FakeCanvas canvas;
    KynPoint* F = nullptr;
    KynObject* L = nullptr;

    // The free point F stands before the line L through B and C, so that binding it to L must
    // move it behind.
    PointBindingTest() {
        document.SetCanvas(&canvas);
        F = AddPoint("F", {5, 5, 5});
        L = Create(CreationCommand::CreateLineThroughTwoPoints, {"B", "C"});
        L->SetName("L");
        document.RebuildNameIndex();
    }

    std::vector<wxString> SavedNames(const UndoEvent& record) {
        std::vector<wxString> names;
        for (const wxString& text : record.changedObjects)
            names.push_back(GetTagValue("Name", text));
        return names;
    }
};

} // namespace

TEST_F(PointBindingTest, BindAndReleaseAreOneStepEachAndUndoable) {
    using K = Konstruktion;
    const BindCase cases[] = {
        {&K::BindPointToLine,
         &K::ReleasePointFromLine,
         "g",
         PointKind::ONLINE,
         "Punkt an Linie binden",
         "Punkt von Linie abloesen",
         {0.5f, 1, 0},
         {0.5f, 0, 0}},
        {&K::BindPointToLine,
         &K::ReleasePointFromLine,
         "L",
         PointKind::ONLINE,
         "Punkt an Linie binden",
         "Punkt von Linie abloesen",
         {0, 0, 0},
         {0.5f, 0.5f, 0}},
        {&K::BindPointToPlane,
         &K::ReleasePointFromPlane,
         "e",
         PointKind::ONPLANE,
         "Punkt an Ebene binden",
         "Punkt von Ebene abloesen",
         {0.3f, 0.4f, 2},
         {0.3f, 0.4f, 0}},
        {&K::BindPointToCircle,
         &K::ReleasePointFromCircle,
         "c",
         PointKind::ONCIRCLE,
         "Punkt an Kreis binden",
         "Punkt von Kreis abloesen",
         {0, 2, 0},
         {0, 1, 0}},
        {&K::BindPointToSphere,
         &K::ReleasePointFromSphere,
         "s",
         PointKind::ONSPHERE,
         "Punkt an Kugel binden",
         "Punkt von Kugel abloesen",
         {0, 0, 3},
         {0, 0, 1}},
        // On a point it takes that point's place, wherever the click was.
        {&K::BindPointToPoint,
         &K::ReleasePointFromPoint,
         "C",
         PointKind::ONPOINT,
         "Punkt an Punkt binden",
         "Punkt von Punkt abloesen",
         {7, 7, 7},
         {0, 1, 0}},
    };
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.carrier);
        KynObject* carrier = Named(c.carrier);
        canvas.pickPoint = c.pick;
        const osg::Vec3f before = F->GetPosition();
        const size_t records = document.GetUndoStack().size();

        ASSERT_TRUE((document.*c.bind)({document.PositionOf(F), document.PositionOf(carrier)}));
        EXPECT_EQ(F->GetKind(), c.kind);
        EXPECT_EQ(F->GetParents(), KynObjectList{carrier});
        EXPECT_TRUE(ComponentsNear(F->GetPosition(), c.placed));
        EXPECT_GT(document.PositionOf(F), document.PositionOf(carrier));
        ASSERT_EQ(document.GetUndoStack().size(), records + 1);
        const UndoEvent& bindRecord = document.GetUndoStack().back();
        EXPECT_EQ(bindRecord.label, c.bindLabel);
        EXPECT_EQ(SavedNames(bindRecord), (std::vector<wxString>{"F", c.carrier}));
        EXPECT_TRUE(bindRecord.addedObjects.empty());

        // Undo frees the point where it stood; redo binds it again.
        ObjectIndexList removed;
        std::vector<TreeItemId> items;
        document.Undo(removed, items);
        EXPECT_EQ(F->GetKind(), PointKind::FREE);
        EXPECT_TRUE(F->GetParents().empty());
        EXPECT_TRUE(ComponentsNear(F->GetPosition(), before));
        document.Redo(removed, items);
        EXPECT_EQ(F->GetKind(), c.kind);

        const osg::Vec3f bound = F->GetPosition();
        ASSERT_TRUE((document.*c.release)({document.PositionOf(F)}));
        EXPECT_EQ(F->GetKind(), PointKind::FREE);
        EXPECT_TRUE(F->GetParents().empty());
        EXPECT_TRUE(ComponentsNear(F->GetPosition(), bound));
        const UndoEvent& releaseRecord = document.GetUndoStack().back();
        EXPECT_EQ(releaseRecord.label, c.releaseLabel);
        EXPECT_EQ(SavedNames(releaseRecord), (std::vector<wxString>{"F", c.carrier}));
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(PointBindingTest, RefusedBindingChangesNothingAndSaysSo) {
    const int f = document.PositionOf(F);
    ASSERT_TRUE(document.BindPointToLine({f, document.PositionOf(L)}));
    const size_t records = document.GetUndoStack().size();
    const KynObjectList order = document.GetObjects();
    const struct {
        BindOperation bind;
        const char* point;
        const char* carrier;
    } cases[] = {{&Konstruktion::BindPointToPlane, "F", "e"},
                 // g is built from A.
                 {&Konstruktion::BindPointToLine, "A", "g"},
                 {&Konstruktion::BindPointToPoint, "B", "F"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        prompter.messages.clear();
        EXPECT_FALSE((document.*c.bind)(Positions({c.point, c.carrier})));
        EXPECT_EQ(prompter.messages, std::vector<wxString>{BindRefused});
        EXPECT_EQ(document.GetUndoStack().size(), records);
        EXPECT_EQ(document.GetObjects(), order);
    }
    EXPECT_EQ(F->GetParents(), KynObjectList{L});
}

TEST_F(PointBindingTest, ReleaseIsRefusedWhileALocusRidesOnTheCarrier) {
    const int f = document.PositionOf(F);
    ASSERT_TRUE(document.BindPointToCircle({f, document.FindObjectIndexByName("c")}));
    ASSERT_NE(Create(CreationCommand::CreateLocus, {"F", "B"}), nullptr);
    const size_t records = document.GetUndoStack().size();

    // From a line only a point on a line is released, silently refused otherwise.
    EXPECT_FALSE(document.ReleasePointFromLine({f}));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_FALSE(document.ReleasePointFromCircle({f}));
    EXPECT_EQ(prompter.messages, std::vector<wxString>{ReleaseRefused});
    EXPECT_EQ(document.GetUndoStack().size(), records);
    EXPECT_EQ(F->GetKind(), PointKind::ONCIRCLE);
    // A point without a carrier is released from nothing.
    EXPECT_FALSE(document.ReleasePointFromPoint(Positions({"A"})));

    // On a point a locus does not keep it.
    KynPoint* G = AddPoint("G", {1, 1, 1});
    ASSERT_TRUE(document.BindPointToPoint(Positions({"G", "B"})));
    ASSERT_NE(Create(CreationCommand::CreateLocus, {"F", "G"}), nullptr);
    EXPECT_TRUE(document.ReleasePointFromPoint(Positions({"G"})));
    EXPECT_EQ(G->GetKind(), PointKind::FREE);
}

// Undo and redo reload the point from its texts; what is built on it follows it each time.
TEST_F(PointBindingTest, UndoAndRedoOfABindingMoveWhatIsBuiltOnThePoint) {
    auto* midpoint = dynamic_cast<KynPoint*>(Create(CreationCommand::CreateMidpoint, {"F", "C"}));
    ASSERT_NE(midpoint, nullptr);
    midpoint->Update();
    const osg::Vec3f c = dynamic_cast<KynPoint*>(Named("C"))->GetPosition();
    auto expectMidpointFollows = [&] {
        EXPECT_TRUE(ComponentsNear(midpoint->GetPosition(), (F->GetPosition() + c) / 2));
    };
    canvas.pickPoint = {0, 0, 0};
    ASSERT_TRUE(document.BindPointToLine({document.PositionOf(F), document.PositionOf(L)}));
    expectMidpointFollows();
    const osg::Vec3f bound = F->GetPosition();

    ObjectIndexList removed;
    std::vector<TreeItemId> items;
    document.Undo(removed, items);
    EXPECT_TRUE(ComponentsNear(F->GetPosition(), {5, 5, 5}));
    expectMidpointFollows();
    document.Redo(removed, items);
    EXPECT_TRUE(ComponentsNear(F->GetPosition(), bound));
    expectMidpointFollows();
    EXPECT_GT(document.PositionOf(midpoint), document.PositionOf(F));
}
