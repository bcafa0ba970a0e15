// The update plan of a drag: compiled once, run by the drag steps, compiled again after every
// change of the structure; walks over very deep graphs; refresh once per frame.
#include <gtest/gtest.h>

#include <functional>

#include "geometry/Geometry.h"
#include "objects/FrameRefresh.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/UpdatePlan.h"
#include "support/FakeGui.h"
#include "support/OncePerFrame.h"
#include "support/PointFixture.h"

namespace {

// Free points A, Q, R; B = midpoint of A and Q; C = midpoint of B and Q.
struct MidpointChain : ::testing::Test {
    FakeObjectTree tree;
    FakeDocument document;
    KynPoint* a = AddPoint(document, "A", {0, 0, 0});
    KynPoint* q = AddPoint(document, "Q", {8, 0, 0});
    KynPoint* r = AddPoint(document, "R", {0, 8, 0});
    KynPoint* b = document.AddDefined("B", &KynPoint::DefineAsMidpoint, a, q);
    KynPoint* c = document.AddDefined("C", &KynPoint::DefineAsMidpoint, b, q);

    void SetUp() override {
        SetRefreshOncePerFrame(true);
        for (KynObject* object : document.objects)
            object->Realize();
        c->RefreshLinkNames();
        MovePoint(*a, {4, 0, 0});
    }
    void TearDown() override { SetRefreshOncePerFrame(false); }
};

} // namespace

TEST_F(MidpointChain, DragStepsRunOnePlanOfDirectSteps) {
    const UpdatePlan* plan = a->GetUpdatePlan();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetStepCount(), 2u);
    EXPECT_EQ(plan->GetDirectStepCount(), 2u);
    MovePoint(*a, {0, 4, 0});
    EXPECT_EQ(a->GetUpdatePlan(), plan) << "no change of structure, no new plan";
    EXPECT_EQ(b->GetPosition(), osg::Vec3f(4, 2, 0));
    EXPECT_EQ(c->GetPosition(), osg::Vec3f(6, 1, 0));
    EXPECT_EQ(c->GetUpdateCounter(), 2) << "one update per drag";
}

// Each change must make the plan stale, and the next drag must compute by the new structure.
TEST_F(MidpointChain, EveryChangeOfStructureCompilesThePlanAgain) {
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> check;
    };
    KynPoint* d = nullptr;
    const std::vector<Change> changes = {
        {"object added", [&] { d = document.AddDefined("D", &KynPoint::DefineAsMidpoint, c, q); },
         [&] { EXPECT_EQ(d->GetPosition(), osg::Vec3f(7, 0.5f, 0)); }},
        {"object deleted",
         [&] {
             c->RemoveChild(d, true);
             q->RemoveChild(d, true);
             document.Remove(d);
         },
         [&] {
             EXPECT_EQ(a->GetDependents(), (KynObjectList{b, c}));
         }},
        {"object rebound to other parents",
         [&] {
             q->RemoveChild(b, true);
             r->AddChild(b);
             b->DefineAsMidpoint(a, r);
         },
         [&] { EXPECT_EQ(b->GetPosition(), osg::Vec3f(0, 6, 0)); }},
        {"parent renamed", [&] { q->SetName("Q2"); },
         [&] { EXPECT_EQ(c->GetPosition(), osg::Vec3f(4, 3, 0)); }},
        // C's stored names still say Q: only B is found, and C has no midpoint any more. A stale
        // plan would go on computing it from its old parents.
        {"parents relinked by name", [&] { c->ResolveParentLinks(document); },
         [&] { EXPECT_FALSE(c->IsOwnDefined()); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        MovePoint(*a, {0, 0, 0});
        ASSERT_TRUE(a->GetUpdatePlan()->IsCurrent());
        change.make();
        EXPECT_FALSE(a->GetUpdatePlan()->IsCurrent());
        MovePoint(*a, {0, 4, 0});
        EXPECT_TRUE(a->GetUpdatePlan()->IsCurrent());
        EXPECT_EQ(a->GetUpdatePlan()->GetStepCount(), a->GetDependents().size());
        change.check();
    }
}

TEST_F(MidpointChain, PointWhoseParentsDoNotFitUpdatesItselfAndTurnsUndefined) {
    b->SetParents({a});
    MovePoint(*a, {2, 0, 0});
    EXPECT_EQ(a->GetUpdatePlan()->GetDirectStepCount(), 1u);
    EXPECT_FALSE(b->IsOwnDefined());
    EXPECT_FALSE(c->IsInheritedDefined());
}

TEST_F(MidpointChain, RowsWaitForTheFlushWhileMarkersFollowAtOnce) {
    FlushPendingRefresh();
    const int calls = tree.setTextCalls;
    MovePoint(*a, {0, 4, 0});
    MovePoint(*a, {0, 8, 0});
    EXPECT_EQ(tree.setTextCalls, calls) << "nothing is formatted before the frame";
    osg::Matrix placed;
    c->GetMarkerPlace()->computeLocalToWorldMatrix(placed, nullptr);
    EXPECT_EQ(placed.getTrans(), osg::Vec3d(c->GetPosition())) << "the marker needs no refresh";
    FlushPendingRefresh();
    EXPECT_EQ(tree.setTextCalls, calls + 3) << "one text per changed row, however many steps";
}

TEST_F(MidpointChain, RowsOutOfViewWaitUntilTheyAreShown) {
    FlushPendingRefresh();
    tree.hidden.insert(c->GetTreeItem().value);
    const wxString before = tree.GetItemText(c->GetTreeItem());
    MovePoint(*a, {0, 4, 0});
    FlushPendingRefresh();
    EXPECT_EQ(tree.GetItemText(c->GetTreeItem()), before);
    EXPECT_NE(tree.GetItemText(b->GetTreeItem()), "B");

    tree.hidden.clear();
    RefreshNowShownRows();
    EXPECT_NE(tree.GetItemText(c->GetTreeItem()), before);
}

TEST_F(MidpointChain, DeletingAMarkedObjectTakesItOutOfTheFlush) {
    MovePoint(*a, {0, 4, 0});
    c->RemoveFromObjectTree();
    b->RemoveChild(c, true);
    q->RemoveChild(c, true);
    document.Remove(c);
    FlushPendingRefresh();
    SUCCEED() << "the sanitizer build catches a flush of a deleted object";
}

// Every walk over the graph is iterative: a recursive walk overflows the stack at about 131,000
// links. A million links take some 4 GB; under the address sanitizer, which makes every object
// several times dearer, the chain is shorter but still beyond where recursion failed.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENTRIK_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZENTRIK_ADDRESS_SANITIZER)
constexpr int DeepChainLength = 200000;
#else
constexpr int DeepChainLength = 1000000;
#endif

// Between two flushes marked midpoints, lines through two points and their crossings are updated
// on the pooled states alone. What the objects' own updates keep must come out the same: place,
// update count, defined state spread from an undefined parent, and export points, which stay at
// the last defined place.
TEST(PlanOnStates, MidpointsKeepWhatTheirOwnUpdateKeeps) {
    FakeObjectTree tree;
    FakeDocument document;
    KynPoint* a = AddPoint(document, "A", {0, 0, 0});
    KynPoint* b = AddPoint(document, "B", {4, 4, 0});
    KynPoint* c = AddPoint(document, "C", {0, 4, 0});
    KynPoint* d = AddPoint(document, "D", {4, 0, 0});
    KynPoint* q = AddPoint(document, "Q", {2, 0, 0});
    auto* g = document.AddDefined("g", &KynLine::DefineByTwoPoints, a, b);
    auto* h = document.AddDefined("h", &KynLine::DefineByTwoPoints, c, d);
    KynPoint* x = document.AddDefined("X", &KynPoint::DefineAsLineLineIntersection, g, h);
    KynPoint* m = document.AddDefined("M", &KynPoint::DefineAsMidpoint, x, q);
    KynPoint* n = document.AddDefined("N", &KynPoint::DefineAsMidpoint, a, q);
    OncePerFrame oncePerFrame;
    for (KynObject* object : document.objects)
        object->Realize();
    FlushPendingRefresh();

    struct Drag {
        osg::Vec3f to;
        bool defined;
        osg::Vec3f m, n;
    };
    // At (8, 0, 0) the line AB runs parallel to CD and X has no position.
    const Drag drags[] = {{{0, 0, 0}, true, {2, 1, 0}, {1, 0, 0}},
                          {{4, -4, 0}, true, {3, 0, 0}, {3, -2, 0}},
                          {{8, 0, 0}, false, {3, 0, 0}, {5, 0, 0}},
                          {{8, 0, 0}, false, {3, 0, 0}, {5, 0, 0}},
                          {{0, 0, 0}, true, {2, 1, 0}, {1, 0, 0}}};
    auto expectNear = [](const osg::Vec3f& actual, const osg::Vec3f& expected) {
        EXPECT_LT((actual - expected).length(), 1e-5f)
            << actual.x() << ", " << actual.y() << ", " << actual.z();
    };
    int updates = m->GetUpdateCounter();
    for (const Drag& drag : drags) {
        SCOPED_TRACE(testing::Message() << "drag to " << drag.to.x() << ", " << drag.to.y());
        MovePoint(*a, drag.to);
        ++updates;
        EXPECT_EQ(m->IsDefined(), drag.defined);
        EXPECT_EQ(m->GetUpdateCounter(), updates);
        EXPECT_EQ(n->GetUpdateCounter(), updates);
        expectNear(n->GetPosition(), drag.n);
        ASSERT_EQ(n->GetExportPoints().size(), 1u);
        expectNear(n->GetExportPoints().front(), drag.n);
        ASSERT_EQ(m->GetExportPoints().size(), 1u);
        expectNear(m->GetExportPoints().front(), drag.m);
        if (drag.defined)
            expectNear(m->GetPosition(), drag.m);
        ASSERT_EQ(g->GetExportPoints().size(), 2u);
        expectNear(g->GetExportPoints().front(), drag.to);
        expectNear(g->GetUnitDirection(), UnitVector(b->GetPosition() - drag.to));
    }
}

// Points on a line, a plane and a circle the dragged point carries, and a line's crossing with a
// plane, run on the pooled states too: each ends exactly where its own update puts it.
TEST(PlanOnStates, BoundPointsAndLinePlaneCrossingsLandWhereTheirOwnUpdatePutsThem) {
    FakeObjectTree tree;
    FakeDocument document;
    KynPoint* a = AddPoint(document, "A", {0, 0, 0});
    KynPoint* b = AddPoint(document, "B", {4, 2, 0});
    KynPoint* c = AddPoint(document, "C", {0, 4, 1});
    KynPoint* u = AddPoint(document, "U", {9, 9, 0});
    KynPoint* v = AddPoint(document, "V", {9, 9, 3});
    KynPoint* f = AddPoint(document, "F", {2, 0, 0});
    KynPoint* f2 = AddPoint(document, "F2", {2, 1, 0});
    KynPoint* f3 = AddPoint(document, "F3", {2, 0, 1});
    auto* g = document.AddDefined("g", &KynLine::DefineByTwoPoints, a, b);
    auto* axis = document.AddDefined("n", &KynLine::DefineByTwoPoints, u, v);
    auto* e = document.AddDefined("E", &KynPlane::DefineByThreePoints, a, b, c);
    auto* fixed = document.AddDefined("F1", &KynPlane::DefineByThreePoints, f, f2, f3);
    auto* k =
        document.AddDefined("k", &KynCircle::DefineByCentreBoundaryPointAndNormal, a, b, axis);
    auto* onLine = AddPoint(document, "P", {1, 0.5f, 0});
    auto* onPlane = AddPoint(document, "Q", {1, 2, 0.5f});
    auto* onCircle = AddPoint(document, "R", {-2, 3, 0});
    ASSERT_TRUE(onLine->BindToLine(g));
    ASSERT_TRUE(onPlane->BindToPlane(e));
    ASSERT_TRUE(onCircle->BindToCircle(k));
    KynPoint* crossing =
        document.AddDefined("S", &KynPoint::DefineAsLinePlaneIntersection, g, fixed);
    const KynPoint* const followers[] = {onLine, onPlane, onCircle, crossing};
    OncePerFrame oncePerFrame;
    for (KynObject* object : document.objects)
        object->Realize();
    FlushPendingRefresh();

    const osg::Vec3f drags[] = {{1, 0, 0}, {-3, 1, 0.5f}, {0.25f, -2, 0}, {0, 0, 0}};
    for (const osg::Vec3f& to : drags) {
        SCOPED_TRACE(testing::Message() << "drag to " << to.x() << ", " << to.y());
        std::vector<osg::Vec3f> before;
        for (const KynPoint* point : followers)
            before.push_back(point->GetPosition());
        MovePoint(*a, to);
        for (size_t i = 0; i < std::size(followers); ++i) {
            auto* point = const_cast<KynPoint*>(followers[i]);
            const osg::Vec3f planned = point->GetPosition();
            EXPECT_NE(planned, before[i]) << point->GetName();
            point->Update();
            EXPECT_EQ(point->GetPosition(), planned) << point->GetName();
            ASSERT_EQ(point->GetExportPoints().size(), 1u);
            EXPECT_EQ(point->GetExportPoints().front(), planned);
        }
    }
}

TEST(DeepGraph, LongChainDragsAndSpreadsWithoutRecursion) {
    const int length = DeepChainLength;
    FakeDocument document;
    KynPoint* first = AddPoint(document, "P0", {0, 0, 0});
    std::vector<KynPoint*> chain{first};
    for (int i = 1; i <= length; ++i) {
        auto point = std::make_unique<KynPoint>();
        chain.push_back(point.get());
        document.Append(std::move(point));
    }
    // Linked from the end, so that no link finds ancestors to invalidate.
    for (int i = length; i >= 1; --i) {
        chain[i - 1]->AddChild(chain[i]);
        chain[i]->DefineAsMidpoint(chain[i - 1], chain[i - 1]);
    }
    MovePoint(*first, {1, 2, 3});
    EXPECT_EQ(chain.back()->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_EQ(first->GetDependents().size(), size_t(length));

    first->SetDefined(false, false);
    EXPECT_FALSE(chain.back()->IsDefined());
    first->SetDefined(true, false);
    EXPECT_TRUE(chain.back()->IsDefined());

    chain.back()->MarkNeeded();
    EXPECT_TRUE(first->IsNeeded());
    chain.back()->TranslateMovablePoints({1, 0, 0}, document);
    EXPECT_EQ(chain.back()->GetPosition(), osg::Vec3f(2, 2, 3));
    first->ResetUpdateCounters();
    EXPECT_EQ(chain.back()->GetUpdateCounter(), 0);
    first->MarkForDeletion();
    EXPECT_TRUE(chain.back()->IsMarkedForDeletion());
}
