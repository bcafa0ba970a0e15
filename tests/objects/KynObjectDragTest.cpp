// Dragging a whole object through the free points it is built on: which points move, the one
// undo step, rotation and translation, bound points, groups, fixed points and the cached
// dependents.
#include <osg/Quat>

#include <gtest/gtest.h>

#include "objects/KynPoint.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"
#include "support/TestCarriers.h"

namespace {

bool Near(const osg::Vec3f& a, const osg::Vec3f& b) { return (a - b).length() < 1e-5f; }

struct Drag : ::testing::Test {
    std::vector<wxString> log;
    FakePrompter prompter;
    FakeDocument document;

    KynPoint* Point(const wxString& name, osg::Vec3f position) {
        KynPoint* point = document.Add(std::make_unique<KynPoint>(), name);
        point->SetPosition(position);
        point->Realize();
        point->Update();
        return point;
    }
    ProbeObject* Probe(const wxString& name, int type, const KynObjectList& parents) {
        ProbeObject* probe = document.Add(MakeProbe(&log, type), name, parents);
        probe->Realize();
        return probe;
    }
};

} // namespace

TEST_F(Drag, SegmentBetweenFreePointsMovesBothInOneStepRecordedBeforeTheMove) {
    KynPoint* a = Point("A", {0, 0, 0});
    KynPoint* b = Point("B", {1, 2, 3});
    ProbeObject* segment = Probe("s", KYN_LINE, {a, b});

    segment->TranslateMovablePoints(osg::Vec3f(1, 1, 0), document);
    ASSERT_EQ(document.recordedMoves.size(), 1u);
    EXPECT_EQ(document.recordedMoves[0], (std::vector<KynPoint*>{a, b}));
    EXPECT_EQ(document.recordedPositions[0],
              (std::vector<osg::Vec3f>{osg::Vec3f(0, 0, 0), osg::Vec3f(1, 2, 3)}));
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(1, 1, 0));
    EXPECT_EQ(b->GetPosition(), osg::Vec3f(2, 3, 3));
    EXPECT_FALSE(a->IsChanged()) << "the moved points are updated";
    EXPECT_EQ(log.back(), "s");

    // A quarter turn about the z axis through A.
    segment->RotateMovablePoints(osg::Quat(osg::PI_2, osg::Vec3d(0, 0, 1)), a->GetPosition(),
                                 document);
    ASSERT_EQ(document.recordedMoves.size(), 2u);
    EXPECT_EQ(document.recordedPositions[1],
              (std::vector<osg::Vec3f>{osg::Vec3f(1, 1, 0), osg::Vec3f(2, 3, 3)}));
    EXPECT_TRUE(Near(a->GetPosition(), osg::Vec3f(1, 1, 0)));
    EXPECT_TRUE(Near(b->GetPosition(), osg::Vec3f(-1, 2, 3)));
}

// The bound end slides along its line; the line's own points stay.
TEST_F(Drag, BoundPointIsMovedAndProjectedBackWhileItsCarrierStays) {
    KynPoint* f1 = Point("F1", {0, 0, 0});
    KynPoint* f2 = Point("F2", {2, 0, 0});
    TestLine* line = document.Add(std::make_unique<TestLine>(), "g", {f1, f2});
    line->Update();
    KynPoint* onLine = Point("B", {1, 0, 0});
    ASSERT_TRUE(onLine->BindToLine(line));
    KynPoint* q = Point("Q", {0, 5, 0});
    ProbeObject* segment = Probe("s", KYN_LINE, {onLine, q});

    segment->TranslateMovablePoints(osg::Vec3f(0.5f, 1, 2), document);
    ASSERT_EQ(document.recordedMoves.size(), 1u);
    EXPECT_EQ(document.recordedMoves[0], (std::vector<KynPoint*>{onLine, q}));
    EXPECT_TRUE(Near(onLine->GetPosition(), osg::Vec3f(1.5f, 0, 0)));
    EXPECT_DOUBLE_EQ(onLine->GetCurveParameter(), 0.75);
    EXPECT_EQ(q->GetPosition(), osg::Vec3f(0.5f, 6, 2));
    EXPECT_EQ(f1->GetPosition(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(f2->GetPosition(), osg::Vec3f(2, 0, 0));
}

// In a group a bound point moves with its carrier, so the carrier's free points are the ones
// that move.
TEST_F(Drag, GroupMovesTheFreePointsOfItsCarriers) {
    KynPoint* f1 = Point("F1", {0, 0, 0});
    KynPoint* f2 = Point("F2", {1, 0, 0});
    KynPoint* f3 = Point("F3", {0, 1, 0});
    ProbeObject* plane = Probe("E", KYN_PLANE, {f1, f2, f3});
    KynPoint* onPlane = Point("B", {0.5f, 0.5f, 0});
    ASSERT_TRUE(onPlane->BindToPlane(plane));
    KynPoint* q = Point("Q", {3, 3, 3});
    ProbeObject* group = Probe("Gruppe", KYN_GROUP, {onPlane, q});

    group->TranslateMovablePoints(osg::Vec3f(0, 0, 1), document);
    ASSERT_EQ(document.recordedMoves.size(), 1u);
    EXPECT_EQ(document.recordedMoves[0], (std::vector<KynPoint*>{f1, f2, f3, q}));
    EXPECT_EQ(f3->GetPosition(), osg::Vec3f(0, 1, 1));
    EXPECT_EQ(q->GetPosition(), osg::Vec3f(3, 3, 4));

    // Outside a group the same point moves by itself and the plane stays.
    ProbeObject* segment = Probe("s", KYN_LINE, {onPlane, q});
    segment->TranslateMovablePoints(osg::Vec3f(0, 0, 1), document);
    EXPECT_EQ(document.recordedMoves[1], (std::vector<KynPoint*>{onPlane, q}));
    EXPECT_EQ(f3->GetPosition(), osg::Vec3f(0, 1, 1));
}

TEST_F(Drag, NothingMovesOrIsRecordedWhenAPointIsFixedOrNothingIsMovable) {
    KynPoint* a = Point("A", {0, 0, 0});
    KynPoint* b = Point("B", {1, 0, 0});
    KynPoint* c = Point("C", {0, 1, 0});
    ProbeObject* triangle = Probe("D", KYN_TRIANGLE, {a, b, c});
    ProbeObject* locus = Probe("O", KYN_LOCUS, {a});
    ProbeObject* lonely = Probe("X", KYN_PLANE, {});
    c->SetFixed(true);
    log.clear();

    triangle->TranslateMovablePoints(osg::Vec3f(1, 1, 1), document);
    triangle->RotateMovablePoints(osg::Quat(1.0, osg::Vec3d(0, 0, 1)), osg::Vec3f(), document);
    c->SetFixed(false);
    locus->TranslateMovablePoints(osg::Vec3f(1, 1, 1), document);
    lonely->TranslateMovablePoints(osg::Vec3f(1, 1, 1), document);

    EXPECT_TRUE(document.recordedMoves.empty());
    EXPECT_TRUE(log.empty()) << "no update either";
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(b->GetPosition(), osg::Vec3f(1, 0, 0));
}

// The dragged object keeps the dependents of its points across drags until a new link below a
// point makes that point's list dirty.
TEST_F(Drag, SecondDragReusesTheCachedDependentsUntilTheStructureChanges) {
    KynPoint* a = Point("A", {0, 0, 0});
    KynPoint* b = Point("B", {1, 0, 0});
    ProbeObject* segment = Probe("s", KYN_LINE, {a, b});
    Probe("M", KYN_POINT, {segment});
    Probe("h", KYN_LINE, {b});

    segment->TranslateMovablePoints(osg::Vec3f(1, 0, 0), document);
    EXPECT_EQ(std::vector<wxString>(log.end() - 3, log.end()),
              (std::vector<wxString>{"s", "M", "h"}));
    const int rebuilds = prompter.busyCount;

    log.clear();
    segment->TranslateMovablePoints(osg::Vec3f(1, 0, 0), document);
    EXPECT_EQ(prompter.busyCount, rebuilds) << "no list was rebuilt";
    EXPECT_EQ(log, (std::vector<wxString>{"s", "M", "h"}));

    Probe("N", KYN_POINT, {a});
    log.clear();
    segment->TranslateMovablePoints(osg::Vec3f(1, 0, 0), document);
    EXPECT_GT(prompter.busyCount, rebuilds);
    EXPECT_EQ(std::vector<wxString>(log.end() - 4, log.end()),
              (std::vector<wxString>{"s", "M", "h", "N"}));
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(3, 0, 0));
}

// Parents that refer to each other can only come from a damaged file; the walk up from a bound
// point's carrier must still end.
TEST_F(Drag, CyclicAncestorsOfACarrierEndTheWalk) {
    KynPoint* f = Point("F", {0, 0, 0});
    ProbeObject* x = Probe("X", KYN_PLANE, {});
    ProbeObject* y = Probe("Y", KYN_PLANE, {});
    x->SetParents({y});
    y->SetParents({x, f});
    KynPoint* onPlane = Point("B", {0, 0, 0});
    ASSERT_TRUE(onPlane->BindToPlane(x));
    KynPoint* q = Point("Q", {1, 1, 1});
    ProbeObject* segment = Probe("s", KYN_LINE, {onPlane, q, f});

    segment->TranslateMovablePoints(osg::Vec3f(1, 0, 0), document);
    ASSERT_EQ(document.recordedMoves.size(), 1u);
    EXPECT_EQ(document.recordedMoves[0], (std::vector<KynPoint*>{onPlane, q}));
    EXPECT_EQ(f->GetPosition(), osg::Vec3f(0, 0, 0));
}
