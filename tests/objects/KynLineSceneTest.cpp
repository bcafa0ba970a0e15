// The cylinder that draws a line: its place, length and turn, its render state, the in-place
// edit on update (skipped while hidden or in batch mode) and its release.
#include <cmath>
#include <gtest/gtest.h>
#include <osg/ComputeBoundsVisitor>
#include <osg/CullFace>
#include <osg/ShapeDrawable>

#include "objects/FrameRefresh.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "support/FakeDocument.h"
#include "support/OncePerFrame.h"
#include "support/PointFixture.h"
#include "support/Tolerance.h"

namespace {

// Members initialise in the order declared, so the document has to stand before the points and the
// points before the line, whose initialiser uses all three.
struct TwoPointLine {
    FakeDocument document;
    KynPoint* a;
    KynPoint* b;
    KynLine* line;

    TwoPointLine(void (KynLine::*define)(KynPoint*, KynPoint*), osg::Vec3f from, osg::Vec3f to)
        : a(AddPoint(document, "A", from)), b(AddPoint(document, "B", to)),
          line(document.AddDefined("g", define, a, b)) {
        line->Realize();
        line->Update();
    }

    // Goes from the transform through its first child, a geode, to the geode's first drawable.
    // asTransform and asGeode return null for other node types, so a changed node structure breaks
    // this chain before any expectation runs.
    osg::ShapeDrawable* Drawable() const {
        return dynamic_cast<osg::ShapeDrawable*>(
            line->GetShadowReceiverNode()->asTransform()->getChild(0)->asGeode()->getDrawable(0));
    }
    // Where the cylinder is drawn, in world coordinates.
    osg::BoundingBox DrawnBounds() const {
        // The visitor applies the transforms it meets on the way down, including that of the node
        // it starts at, so the box shows shape and placement together.
        osg::ComputeBoundsVisitor bounds;
        line->GetShadowReceiverNode()->accept(bounds);
        return bounds.getBoundingBox();
    }
};

} // namespace

TEST(KynLineScene, CylinderPlaceLengthAndTurn) {
    // A segment's cylinder is as long as the segment. An infinite line gets a finite one: points 2
    // apart give 100, points 60 apart give 120, twice their distance. In both cases the centre is
    // the midpoint of the two points.
    struct Case {
        const char* what;
        void (KynLine::*define)(KynPoint*, KynPoint*);
        osg::Vec3f from, to, centre;
        float height;
    } cases[] = {
        {"segment along z", &KynLine::DefineAsSegment, {0, 0, 0}, {0, 0, 4}, {0, 0, 2}, 4},
        {"line along x", &KynLine::DefineByTwoPoints, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 100},
        {"long line", &KynLine::DefineByTwoPoints, {0, 0, 0}, {0, 60, 0}, {0, 30, 0}, 120},
        {"segment downwards", &KynLine::DefineAsSegment, {1, 1, 3}, {1, 1, 1}, {1, 1, 2}, 2},
    };
    for (const Case& c : cases) {
        TwoPointLine fixture(c.define, c.from, c.to);
        const osg::Cylinder& cylinder = *fixture.line->GetCylinder();
        ExpectNear(cylinder.getCenter(), c.centre, c.what, 1e-4f);
        EXPECT_FLOAT_EQ(cylinder.getHeight(), c.height) << c.what;
        EXPECT_EQ(cylinder.getRadius(), fixture.line->GetSize()) << c.what;
        // The cylinder's axis, local z, lies along the line.
        osg::Vec3f along = c.to - c.from;
        along.normalize();
        const osg::Vec3f axis = cylinder.getRotation() * osg::Vec3f(0, 0, 1);
        // A cylinder looks the same from either end, so the absolute value accepts an axis that
        // points against the line.
        EXPECT_NEAR(std::fabs(axis * along), 1.0f, 1e-6) << c.what;
        ExpectNear(fixture.DrawnBounds().center(), c.centre, c.what, 1e-4f);
    }

    TwoPointLine alongX(&KynLine::DefineByTwoPoints, {0, 0, 0}, {2, 0, 0});
    osg::Vec3d axis;
    double angle = 0.0;
    alongX.line->GetCylinder()->getRotation().getRotate(angle, axis);
    // Turning z onto x is a quarter turn about z × x = y; a segment already along z needs no turn
    // at all.
    EXPECT_NEAR(angle, osg::PI_2, 1e-6);
    ExpectNear(axis, {0, 1, 0}, "turned about y", 1e-4f);
    TwoPointLine alongZ(&KynLine::DefineAsSegment, {0, 0, 0}, {0, 0, 4});
    EXPECT_TRUE(alongZ.line->GetCylinder()->getRotation().zeroRotation());
}

// A segment without length has no direction to turn to; its cylinder must not take the NaN of
// 0 / 0.
TEST(KynLineScene, SegmentWithoutLengthKeepsAFiniteCylinder) {
    TwoPointLine fixture(&KynLine::DefineAsSegment, {1, 2, 3}, {1, 2, 3});
    const osg::Cylinder& cylinder = *fixture.line->GetCylinder();
    EXPECT_TRUE(cylinder.getRotation().zeroRotation());
    EXPECT_EQ(cylinder.getHeight(), 0.0f);
    ExpectNear(cylinder.getCenter(), {1, 2, 3}, "centre", 1e-4f);
    // Moving the point to where it already is runs the update once more, so the later edit is
    // checked for zero length as well as the first build.
    MovePoint(*fixture.b, {1, 2, 3});
    EXPECT_TRUE(fixture.line->GetCylinder()->getRotation().zeroRotation());
    const osg::BoundingBox drawn = fixture.DrawnBounds();
    // NaN fails every ordering comparison, so a box grown from NaN corners alone would stay
    // invalid.
    EXPECT_TRUE(drawn.valid());
    ExpectNear(drawn.center(), {1, 2, 3}, "drawn as a disc at the point", 1e-4f);
}

// The drawn cylinder follows the moved points: its place is edited, its geometry kept.
TEST(KynLineScene, UpdateEditsTheCylinderInPlace) {
    TwoPointLine fixture(&KynLine::DefineAsSegment, {0, 0, 0}, {0, 0, 4});
    // Remembered before the move: the checks below compare addresses, and a rebuilt cylinder,
    // drawable or node would not keep its own.
    osg::ShapeDrawable* drawable = fixture.Drawable();
    osg::Node* geode = fixture.line->GetShadowReceiverNode().get();
    const osg::Cylinder* cylinder = fixture.line->GetCylinder();

    MovePoint(*fixture.b, {6, 0, 0});
    EXPECT_EQ(fixture.line->GetCylinder(), cylinder);
    EXPECT_EQ(fixture.Drawable(), drawable);
    EXPECT_EQ(fixture.line->GetShadowReceiverNode().get(), geode);
    EXPECT_FLOAT_EQ(cylinder->getHeight(), 6.0f);
    ExpectNear(fixture.DrawnBounds().center(), {3, 0, 0}, "drawn where the segment is", 1e-4f);
    // The centre (3, 0, 0) would also fit a cylinder that kept its old length of 4, so the far end
    // is checked too.
    EXPECT_NEAR(fixture.DrawnBounds().xMax(), 6.0f, 1e-4);
    EXPECT_FALSE(fixture.line->IsChanged());

    fixture.line->SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    fixture.line->SetSize(0.25f);
    fixture.line->Update();
    EXPECT_EQ(drawable->getColor(), osg::Vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(cylinder->getRadius(), 0.25f);
    EXPECT_NEAR(fixture.DrawnBounds().yMax(), 0.25f, 1e-4);
}

// With refresh once per frame a drag moves the drawn cylinder without any refresh; a line whose
// label shows waits for the flush, which moves the label too.
TEST(KynLineScene, CylinderFollowsADragBeforeTheFlushAndAShownLabelAtIt) {
    OncePerFrame oncePerFrame;
    TwoPointLine fixture(&KynLine::DefineAsSegment, {0, 0, 0}, {0, 0, 4});
    // Clears what building the fixture may have left pending, so that the later check sees the
    // drag alone.
    FlushPendingRefresh();
    MovePoint(*fixture.b, {6, 0, 0});
    ExpectNear(fixture.DrawnBounds().center(), {3, 0, 0}, "drawn where the segment is", 1e-4f);
    EXPECT_FALSE(fixture.line->IsRefreshPending());

    // The label's text object is read only after an update and a flush with the label switched on;
    // ASSERT_NE then stops the test before a null could be dereferenced.
    fixture.line->GetLabel().show = true;
    fixture.line->Update();
    FlushPendingRefresh();
    const osgText::Text* label = fixture.line->GetLabel().Text();
    ASSERT_NE(label, nullptr);
    const osg::Vec3f before = label->getPosition();
    // With the label shown, the drag leaves the line pending. The copied old position proves both
    // halves: equal before the flush, different after it.
    MovePoint(*fixture.b, {0, 6, 0});
    EXPECT_TRUE(fixture.line->IsRefreshPending());
    EXPECT_EQ(label->getPosition(), before);
    FlushPendingRefresh();
    EXPECT_NE(label->getPosition(), before);
    ExpectNear(fixture.DrawnBounds().center(), {0, 3, 0}, "drawn where the segment is", 1e-4f);
}

TEST(KynLineScene, InfiniteLinesKeepTheirFirstLength) {
    FakeDocument document;
    KynPoint* p = AddPoint(document, "P", {0, 0, 0});
    KynPoint* tip = AddPoint(document, "T", {150, 0, 0});
    KynVector* vector = document.AddDefined("v", &KynVector::DefineByTwoPoints, p, tip);
    vector->Realize();
    vector->Update();
    KynLine* line = document.AddDefined("h", &KynLine::DefineByPointAndDirection, p, vector);
    line->Realize();
    line->Update();
    // The points start 150 apart, which gives 300. After the move they are 10 apart, yet the
    // length stays; the centre does follow, to half of (0, 10, 0).
    EXPECT_EQ(line->GetCylinder()->getHeight(), 300.0f);
    MovePoint(*tip, {0, 10, 0});
    EXPECT_EQ(line->GetCylinder()->getHeight(), 300.0f);
    ExpectNear(line->GetCylinder()->getCenter(), {0, 5, 0}, "between the two points", 1e-4f);
}

TEST(KynLineScene, RenderStateAndMaterial) {
    for (float alpha : {0.99f, 1.0f}) {
        FakeDocument document;
        KynPoint* a = AddPoint(document, "A", {0, 0, 0});
        KynPoint* b = AddPoint(document, "B", {1, 0, 0});
        KynLine* line = document.AddDefined("g", &KynLine::DefineAsSegment, a, b);
        // The colour has to be set before Realize, because alpha decides the bin there: 0.99 goes
        // to the transparent bin, 1 to the opaque one.
        line->SetColor(1, 0, 0, alpha);
        line->Realize();
        osg::StateSet* state = line->GetStateSet().get();
        EXPECT_EQ(state->getRenderingHint(),
                  alpha < 1 ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN);
        // The bin is chosen once, when the line is drawn first.
        line->SetColor(1, 0, 0, alpha < 1 ? 1.0f : 0.5f);
        line->Update();
        EXPECT_EQ(state->getRenderingHint(),
                  alpha < 1 ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN);

        EXPECT_EQ(state->getMode(GL_BLEND), osg::StateAttribute::ON);
        EXPECT_NE(state->getAttribute(osg::StateAttribute::CULLFACE), nullptr);
        EXPECT_EQ(state->getMode(GL_CULL_FACE), osg::StateAttribute::ON);
        // The material sits on the drawn node below, so the state set stays free of colour and
        // lines of different colours can draw with one shared set.
        EXPECT_EQ(state->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
        osg::Node* geode = line->GetShadowReceiverNode().get();
        EXPECT_EQ(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
                  line->GetMaterial().get());
        EXPECT_EQ(line->GetSceneNode().get(), line->GetRootGroup().get());
        EXPECT_TRUE(line->GetRootGroup()->containsNode(geode));

        // The group draws with a state set shared by the lines of its look, alike to the own one.
        const osg::StateSet* drawn = line->GetRootGroup()->getStateSet();
        EXPECT_NE(drawn, state);
        EXPECT_EQ(drawn->compare(*state, true), 0);
        EXPECT_EQ(drawn->getRenderingHint(), state->getRenderingHint());
        // Same alpha, other colour, swapped ends: the group must still get the very same state set
        // object.
        KynLine* other = document.AddDefined("h", &KynLine::DefineAsSegment, b, a);
        other->SetColor(0, 0, 1, alpha);
        other->Realize();
        EXPECT_EQ(other->GetRootGroup()->getStateSet(), drawn);
    }
}

// Hidden lines and lines in batch mode are not edited and keep their changed mark; the next
// shown update catches up.
TEST(KynLineScene, HiddenAndBatchLinesWaitForTheNextShownUpdate) {
    TwoPointLine fixture(&KynLine::DefineAsSegment, {0, 0, 0}, {0, 0, 4});
    KynLine& line = *fixture.line;
    line.SetHidden(true);
    MovePoint(*fixture.b, {0, 0, 8});
    // The end point follows even while the line is hidden; only the cylinder waits, at its old
    // length 4, until the Update after showing brings it to 8.
    EXPECT_EQ(line.GetSecondPoint(), osg::Vec3f(0, 0, 8));
    EXPECT_FLOAT_EQ(line.GetCylinder()->getHeight(), 4.0f);
    line.SetHidden(false);
    line.Update();
    EXPECT_FLOAT_EQ(line.GetCylinder()->getHeight(), 8.0f);

    line.SetBatchFlag(true);
    line.SetChanged(true);
    MovePoint(*fixture.b, {0, 0, 2});
    EXPECT_FLOAT_EQ(line.GetCylinder()->getHeight(), 8.0f);
    EXPECT_TRUE(line.IsChanged());
    line.SetBatchFlag(false);
}

TEST(KynLineScene, ReleaseDropsTheCylinder) {
    TwoPointLine fixture(&KynLine::DefineAsSegment, {0, 0, 0}, {0, 0, 4});
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    scene->addChild(fixture.line->GetSceneNode().get());
    fixture.line->ReleaseSceneGraph();
    EXPECT_EQ(fixture.line->GetCylinder(), nullptr);
    EXPECT_EQ(scene->getNumChildren(), 0u);
    // The points still drive the line after release, so its update has to cope with a cylinder
    // that is null.
    MovePoint(*fixture.b, {1, 1, 1});
    EXPECT_EQ(fixture.line->GetSecondPoint(), osg::Vec3f(1, 1, 1));
}
