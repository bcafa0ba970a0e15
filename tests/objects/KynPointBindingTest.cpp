// Binding a free point to a carrier and releasing it again: refusals, links, projection.
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "objects/KynPoint.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ObjectLists.h"
#include "support/ProbeObject.h"
#include "support/TestCarriers.h"
#include "support/Tolerance.h"

namespace {

// P free at (2, 3, 4); the x axis; the unit circle about the origin in the xy plane; a plane
// and a sphere stand-in; Q, another free point.
struct Binding : ::testing::Test {
    // The fakes are declared ahead of the document, so they are constructed before it and
    // destroyed after it, and are still there whenever an object of the document reaches the tree
    // or the prompter.
    FakeObjectTree tree;
    FakePrompter prompter;
    FakeDocument document;
    TestLine* axis = document.Add(std::make_unique<TestLine>(), "g");
    TestCircle* circle = document.Add(std::make_unique<TestCircle>(osg::Vec3f(), 1.0f), "k");
    ProbeObject* plane = document.Add(MakeProbe(nullptr, KYN_PLANE), "E");
    ProbeObject* sphere = document.Add(MakeProbe(nullptr, KYN_SPHERE), "KU");
    KynPoint* q = document.Add(std::make_unique<KynPoint>(), "Q");
    KynPoint* p = document.Add(std::make_unique<KynPoint>(), "P");

    // Positions are set before the objects are realized. Only objects added to the document by
    // then are realized here; a test that adds another must realize it itself if it needs that.
    void SetUp() override {
        q->SetPosition(osg::Vec3f(-1, -2, -3));
        p->SetPosition(osg::Vec3f(2, 3, 4));
        for (KynObject* object : document.objects)
            object->Realize();
    }
};

} // namespace

TEST_F(Binding, BoundPointIsProjectedOntoItsCarrierAndLinked) {
    ASSERT_TRUE(p->BindToLine(axis));
    EXPECT_EQ(p->GetKind(), PointKind::ONLINE);
    EXPECT_EQ(p->GetParents(), KynObjectList{axis});
    EXPECT_TRUE(HasChild(axis, p));
    // The foot of the perpendicular from (2, 3, 4) to the x axis is (2, 0, 0). With a unit
    // direction the parameter equals the x coordinate, 2. Binding projects at once, so no update
    // is called before these checks and the changed mark is already clear.
    EXPECT_TRUE(Near(p->GetPosition(), osg::Vec3f(2, 0, 0)));
    EXPECT_DOUBLE_EQ(p->GetCurveParameter(), 2.0);
    EXPECT_FALSE(p->IsChanged());
    EXPECT_TRUE(p->IsOnCurve());
    EXPECT_EQ(tree.GetItemText(p->GetTreeItem()), "P(   2.00|   0.00|   0.00)");

    // Moving the carrier carries the point at its parameter; dragging it projects it again.
    axis->support = osg::Vec3f(0, 1, 0);
    // The direction has length 2 and is not normalized by the parameter: the kept parameter 2
    // gives (0, 1, 0) + 2 * (0, 0, 2) = (0, 1, 4).
    axis->direction = osg::Vec3f(0, 0, 2);
    axis->UpdateDependents();
    EXPECT_TRUE(Near(p->GetPosition(), osg::Vec3f(0, 1, 4)));
    // The drag leaves the line on purpose. Its foot is (0, 1, 3), which is 3 along a direction of
    // length 2, hence parameter 1.5. The projection is read after the update, as setting the
    // position marks the point changed.
    p->SetPosition(osg::Vec3f(5, 5, 3));
    p->UpdateDependents();
    EXPECT_TRUE(Near(p->GetPosition(), osg::Vec3f(0, 1, 3)));
    EXPECT_DOUBLE_EQ(p->GetCurveParameter(), 1.5);
}

TEST_F(Binding, BindsToCircleAndPoint) {
    // Off the circle's plane and outside it: dropping z leaves (3, 4) at distance 5 from the
    // centre, and scaling that to radius 1 gives (0.6, 0.8, 0). The parameter is the angle of that
    // place, about 0.927 radians.
    p->SetPosition(osg::Vec3f(3, 4, 1));
    ASSERT_TRUE(p->BindToCircle(circle));
    EXPECT_EQ(p->GetKind(), PointKind::ONCIRCLE);
    EXPECT_TRUE(Near(p->GetPosition(), osg::Vec3f(0.6f, 0.8f, 0)));
    EXPECT_NEAR(p->GetCurveParameter(), std::atan2(0.8, 0.6), 1e-6);

    KynPoint* r = document.Add(std::make_unique<KynPoint>(), "R");
    r->Realize();
    ASSERT_TRUE(r->BindToPoint(q));
    EXPECT_EQ(r->GetKind(), PointKind::ONPOINT);
    EXPECT_EQ(r->GetPosition(), q->GetPosition());
    // A point bound to a point has no parameter of its own to keep; it takes over the carrier's
    // position exactly, so plain equality is enough here.
    q->SetPosition(osg::Vec3f(7, 7, 7));
    q->UpdateDependents();
    EXPECT_EQ(r->GetPosition(), osg::Vec3f(7, 7, 7));
}

// The carriers are probes without the geometry of a plane or sphere, so kind and links are checked
// but no projected position.
TEST_F(Binding, BindsToPlaneAndSphere) {
    ASSERT_TRUE(p->BindToPlane(plane));
    EXPECT_EQ(p->GetKind(), PointKind::ONPLANE);
    EXPECT_EQ(p->GetParents(), KynObjectList{plane});
    EXPECT_TRUE(HasChild(plane, p));
    ASSERT_TRUE(q->BindToSphere(sphere));
    EXPECT_EQ(q->GetKind(), PointKind::ONSPHERE);
    EXPECT_EQ(q->GetParents(), KynObjectList{sphere});
}

TEST_F(Binding, RefusesAPointThatIsNotFreeACycleAndAWrongCarrier) {
    // A line through P and Q depends on P.
    TestLine* throughP = document.Add(std::make_unique<TestLine>(), "h", {p, q});
    KynPoint* bound = document.Add(std::make_unique<KynPoint>(), "B");
    // This one link is made before the table runs. It must be the only child link left at the end,
    // however many refused attempts follow.
    ASSERT_TRUE(bound->BindToLine(axis));

    const struct {
        const char* what;
        KynPoint* point;
        std::function<bool()> bind;
    } cases[] = {
        {"already on a line", bound, [&] { return bound->BindToLine(axis); }},
        {"already bound, other carrier", bound, [&] { return bound->BindToCircle(circle); }},
        {"carrier depends on the point", p, [&] { return p->BindToLine(throughP); }},
        {"point depends on itself", p, [&] { return p->BindToPoint(p); }},
        {"no carrier", p, [&] { return p->BindToLine(nullptr); }},
        {"a circle is no line", p, [&] { return p->BindToLine(circle); }},
        {"a line is no plane", p, [&] { return p->BindToPlane(axis); }},
        {"a plane is no sphere", p, [&] { return p->BindToSphere(plane); }},
    };
    // The state is copied before each attempt, because a refusal must be complete: returning false
    // after changing the kind, the parents or the position would still be an error. P is shared by
    // several cases, so a half-made binding would also falsify the later ones.
    for (const auto& test : cases) {
        const int kind = test.point->GetKind();
        const KynObjectList parents = test.point->GetParents();
        const osg::Vec3f position = test.point->GetPosition();
        EXPECT_FALSE(test.bind()) << test.what;
        EXPECT_EQ(test.point->GetKind(), kind) << test.what;
        EXPECT_EQ(test.point->GetParents(), parents) << test.what;
        EXPECT_EQ(test.point->GetPosition(), position) << test.what;
    }
    // The carriers' side of the links is checked too. The second attempt to bind to the axis must
    // not add a duplicate child, and the line through P must not gain P as a child, which would
    // close a cycle.
    EXPECT_EQ(axis->GetChildren(), KynObjectList{bound});
    EXPECT_EQ(circle->GetChildren(), KynObjectList{});
    EXPECT_EQ(throughP->GetChildren(), KynObjectList{});
}

// The same P runs through all carriers, so each pass has to end with a free point or the next bind
// is refused. The position carries over as well: the circle pass starts at (2, 0, 0), where the
// line pass left P.
TEST_F(Binding, ReleaseLeavesAFreePointWhereItIsAndUnlinksIt) {
    const struct {
        const char* what;
        std::function<bool()> bind, release, wrongRelease;
        KynObject* carrier;
    } cases[] = {
        {"line", [&] { return p->BindToLine(axis); }, [&] { return p->ReleaseFromLine(); },
         [&] { return p->ReleaseFromCircle(); }, axis},
        {"circle", [&] { return p->BindToCircle(circle); }, [&] { return p->ReleaseFromCircle(); },
         [&] { return p->ReleaseFromLine(); }, circle},
        {"plane", [&] { return p->BindToPlane(plane); }, [&] { return p->ReleaseFromPlane(); },
         [&] { return p->ReleaseFromSphere(); }, plane},
        {"sphere", [&] { return p->BindToSphere(sphere); }, [&] { return p->ReleaseFromSphere(); },
         [&] { return p->ReleaseFromPlane(); }, sphere},
        {"point", [&] { return p->BindToPoint(q); }, [&] { return p->ReleaseFromPoint(); },
         [&] { return p->ReleaseFromLine(); }, q},
    };
    for (const auto& test : cases) {
        ASSERT_TRUE(test.bind()) << test.what;
        // Fills the carrier's cached dependents with P. Without this step the check after the
        // release would find an empty list even if releasing never invalidated the cache.
        test.carrier->UpdateDependents();
        ASSERT_EQ(test.carrier->GetDependents(), KynObjectList{p}) << test.what;
        // Taken after binding and updating, so the release is measured against the projected place
        // and not against the one P had before it was bound.
        const osg::Vec3f position = p->GetPosition();

        EXPECT_FALSE(test.wrongRelease()) << test.what;
        EXPECT_EQ(p->GetParents(), KynObjectList{test.carrier}) << test.what;
        ASSERT_TRUE(test.release()) << test.what;
        EXPECT_TRUE(p->IsFree()) << test.what;
        EXPECT_TRUE(p->GetParents().empty()) << test.what;
        EXPECT_FALSE(HasChild(test.carrier, p)) << test.what;
        EXPECT_EQ(p->GetPosition(), position) << test.what;
        // The carrier's cached dependents must not keep the point, which may be deleted next.
        test.carrier->UpdateDependents();
        EXPECT_TRUE(test.carrier->GetDependents().empty()) << test.what;
        EXPECT_FALSE(p->ReleaseFromPoint()) << test.what << ": a free point";
    }
}

// A locus samples along the carrier; only a point bound to a point may be released under it.
TEST_F(Binding, ReleaseUnderALocusOnlyFromAPoint) {
    ASSERT_TRUE(p->BindToCircle(circle));
    document.Add(MakeProbe(nullptr, KYN_LOCUS), "O", {p});
    EXPECT_FALSE(p->ReleaseFromCircle());
    EXPECT_EQ(p->GetKind(), PointKind::ONCIRCLE);
    EXPECT_EQ(p->GetParents(), KynObjectList{circle});
    EXPECT_TRUE(HasChild(circle, p));

    // P is still bound to the circle and has its own locus. Q gets a second locus below it, so the
    // release that succeeds here differs from the refused one in the kind of binding, not in the
    // lack of a locus.
    ASSERT_TRUE(q->BindToPoint(p));
    document.Add(MakeProbe(nullptr, KYN_LOCUS), "O2", {q});
    EXPECT_TRUE(q->ReleaseFromPoint());
    EXPECT_TRUE(q->IsFree());
    EXPECT_FALSE(HasChild(p, q));
}
