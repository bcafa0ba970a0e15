// The point's scene node: the marker chosen by kind, its size, place, colour and render bin after
// realize and updates, the label size, picking the moved marker, and releasing the scene.
#include <gtest/gtest.h>
#include <osg/ComputeBoundsVisitor>
#include <osg/ShapeDrawable>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "objects/FrameRefresh.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/SharedStateSets.h"
#include "support/FakeDocument.h"
#include "support/OncePerFrame.h"
#include "support/PointFixture.h"
#include "support/TestCarriers.h"

namespace {

// A point as the light's constructor marks it.
struct LightPoint : KynPoint {
    LightPoint() { m_lightFlag = true; }
};

bool IsBox(const KynPoint& point) {
    return dynamic_cast<const osg::Box*>(point.GetMarkerShape()) != nullptr;
}

osg::BoundingBox MarkerBounds(KynPoint& point) {
    osg::ComputeBoundsVisitor bounds;
    point.GetMarkerPlace()->accept(bounds);
    return bounds.getBoundingBox();
}

void ExpectMarkerAt(KynPoint& point, osg::Vec3f centre, float halfSize) {
    const osg::BoundingBox box = MarkerBounds(point);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.center()[i], centre[i], 1e-5);
        EXPECT_NEAR(box._max[i] - box.center()[i], halfSize, 1e-5);
    }
}

// The label text anywhere below the group.
const osgText::Text* FindLabel(osg::Group& group) {
    for (unsigned i = 0; i < group.getNumChildren(); ++i) {
        osg::Node* child = group.getChild(i);
        if (auto* text = dynamic_cast<const osgText::Text*>(child)) {
            return text;
        } else if (osg::Group* below = child->asGroup()) {
            if (const osgText::Text* text = FindLabel(*below))
                return text;
        }
    }
    return nullptr;
}

// Where the label stands in the scene, through the transforms above it.
void ExpectLabelAt(const osgText::Text& label, const osg::Vec3f& place) {
    const osg::Matrix toScene = osg::computeLocalToWorld(label.getParentalNodePaths()[0]);
    const osg::Vec3f at = label.getPosition() * toScene;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(at[i], place[i], 1e-5);
}

// The drawable a vertical pick ray through (x, y) hits below the node, or null.
osg::Drawable* PickAt(osg::Node& node, float x, float y) {
    osg::ref_ptr<osgUtil::LineSegmentIntersector> ray =
        new osgUtil::LineSegmentIntersector(osg::Vec3d(x, y, -10), osg::Vec3d(x, y, 10));
    osgUtil::IntersectionVisitor visitor(ray.get());
    node.accept(visitor);
    return ray->containsIntersections() ? ray->getFirstIntersection().drawable.get() : nullptr;
}

// Free points A and B, the x axis g, and the document's points realized as it would.
struct PointScene : ::testing::Test {
    FakeDocument document;
    KynPoint* a = AddPoint(document, "A", {0, 0, 0});
    KynPoint* b = AddPoint(document, "B", {2, 0, 0});
    TestLine* axis = document.Add(std::make_unique<TestLine>(), "g");
    TestCircle* circle = document.Add(std::make_unique<TestCircle>(osg::Vec3f(), 1.0f), "k");

    KynPoint* Realized(KynPoint* point) {
        point->Realize();
        point->Update();
        return point;
    }
};

} // namespace

TEST_F(PointScene, MarkerIsABoxOrASphereByKindAndKeepsItsShape) {
    KynPoint* free = Realized(a);
    KynPoint* midpoint = Realized(document.AddDefined("M", &KynPoint::DefineAsMidpoint, a, b));
    KynPoint* onLine = Realized(document.AddDefined("L", &KynPoint::DefineOnLine, axis));
    KynPoint* onCircle = Realized(document.AddDefined("K", &KynPoint::DefineOnCircle, circle));
    KynPoint* light = Realized(document.Add(std::make_unique<LightPoint>(), "Licht"));
    KynPoint* createdOnPoint = document.Add(std::make_unique<KynPoint>(), "C", {b});
    createdOnPoint->Load(wxString("<PunktTyp>\n18\n</PunktTyp>\n"));
    Realized(createdOnPoint);

    EXPECT_TRUE(IsBox(*free));
    EXPECT_FALSE(IsBox(*midpoint));
    EXPECT_TRUE(IsBox(*onLine));
    EXPECT_TRUE(IsBox(*onCircle));
    EXPECT_FALSE(IsBox(*light));
    EXPECT_FALSE(IsBox(*createdOnPoint));
    EXPECT_EQ(createdOnPoint->GetPosition(), b->GetPosition());

    // A free point bound later keeps its box, and the box follows the point it is bound to.
    KynPoint* later = Realized(AddPoint(document, "F", {5, 5, 5}));
    ASSERT_TRUE(later->BindToPoint(b));
    EXPECT_TRUE(IsBox(*later));
    MovePoint(*b, {3, 1, 0});
    ExpectMarkerAt(*later, {3, 1, 0}, later->GetSize());
    ASSERT_TRUE(later->ReleaseFromPoint());
    EXPECT_TRUE(IsBox(*later));
}

TEST_F(PointScene, MarkerAndLabelSizesFollowThePointSize) {
    for (float size : {0.15f, 0.4f}) {
        for (bool box : {true, false}) {
            KynPoint* p = box ? AddPoint(document, "P", {1, 2, 3})
                              : document.AddDefined("P", &KynPoint::DefineAsMidpoint, a, b);
            p->SetSize(size);
            p->Realize();
            ASSERT_EQ(IsBox(*p), box);
            ASSERT_NE(FindLabel(*p->GetRootGroup()), nullptr);
            EXPECT_FLOAT_EQ(FindLabel(*p->GetRootGroup())->getCharacterHeight(), 4 * size);
            // A sphere's radius and a box's half edge are the size, before and after updates.
            ExpectMarkerAt(*p, p->GetPosition(), size);
            p->Update();
            ExpectMarkerAt(*p, p->GetPosition(), size);
            p->SetSize(size / 2);
            p->Update();
            ExpectMarkerAt(*p, p->GetPosition(), size / 2);
            EXPECT_EQ(p->GetExportPoints(), std::vector<osg::Vec3f>{p->GetPosition()});
        }
    }
}

TEST_F(PointScene, ColourAndRenderBinFollowTheColour) {
    Realized(a);
    const auto* drawable =
        dynamic_cast<const osg::ShapeDrawable*>(a->GetMarkerPlace()->getChild(0)->asDrawable());
    ASSERT_NE(drawable, nullptr);
    // Taken on its own (into a light's group, as a shadow receiver) the marker keeps its place.
    EXPECT_EQ(a->GetShadowReceiverNode(), a->GetMarkerPlace());
    // The drawable's colour is what shows: the own state set has no material left.
    EXPECT_EQ(a->GetStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
    EXPECT_EQ(a->GetStateSet()->getMode(GL_BLEND), osg::StateAttribute::ON);

    // Through a see-through marker its back faces show; an opaque one hides them.
    const struct {
        osg::Vec4f colour;
        int bin;
        bool backFacesCulled;
    } cases[] = {{{0, 0, 1, 0.5f}, osg::StateSet::TRANSPARENT_BIN, false},
                 {{0, 1, 0, 1.0f}, osg::StateSet::OPAQUE_BIN, true}};
    for (const auto& test : cases) {
        a->SetColorVec4(test.colour);
        a->Update();
        const osg::StateSet* drawn = a->GetSceneNode()->getStateSet();
        EXPECT_EQ(a->GetStateSet()->getRenderingHint(), test.bin);
        EXPECT_EQ(drawn->getRenderingHint(), test.bin);
        EXPECT_EQ(drawn->getAttribute(osg::StateAttribute::CULLFACE) != nullptr,
                  test.backFacesCulled);
        EXPECT_EQ(drawn->getMode(GL_CULL_FACE) == osg::StateAttribute::ON, test.backFacesCulled);
        EXPECT_EQ(drawable->getColor(), test.colour);
    }

    // Another point's marker keeps its own colour.
    Realized(b);
    const auto* other =
        dynamic_cast<const osg::ShapeDrawable*>(b->GetMarkerPlace()->getChild(0)->asDrawable());
    const osg::Vec4f colour = b->GetColor();
    EXPECT_EQ(other->getColor(), colour);
    a->SetColorVec4({1, 1, 0, 1});
    a->Update();
    EXPECT_EQ(other->getColor(), colour);
    EXPECT_EQ(dynamic_cast<const osg::Vec4Array&>(*other->getColorArray())[0], colour);
}

// The marker moves with the point, so a pick finds it where it is and not where it was; an
// undefined point is not picked at all.
TEST_F(PointScene, PickingFindsTheMarkerWhereThePointIs) {
    Realized(a);
    Realized(b);
    KynPoint* m = Realized(document.AddDefined("M", &KynPoint::DefineAsMidpoint, a, b));
    osg::Drawable* marker = PickAt(*m->GetRootGroup(), 1, 0);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, m->GetMarkerPlace()->getChild(0)->asDrawable());

    MovePoint(*b, {6, 4, 0});
    EXPECT_EQ(PickAt(*m->GetRootGroup(), 1, 0), nullptr);
    EXPECT_EQ(PickAt(*m->GetRootGroup(), 3, 2), marker);

    // Without its second parent the midpoint is undefined and hides.
    m->SetParents({a});
    m->Update();
    EXPECT_FALSE(m->IsDefined());
    EXPECT_EQ(PickAt(*m->GetRootGroup(), 3, 2), nullptr);
}

TEST_F(PointScene, ReleasingTheSceneDropsTheMarker) {
    Realized(a);
    ASSERT_NE(a->GetMarkerPlace(), nullptr);
    a->ReleaseSceneGraph();
    EXPECT_EQ(a->GetMarkerPlace(), nullptr);
    EXPECT_EQ(a->GetMarkerShape(), nullptr);
    EXPECT_EQ(a->GetSceneNode(), nullptr);
    // An update after the release changes the position only.
    MovePoint(*a, {1, 1, 1});
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(1, 1, 1));
}

// With refresh once per frame, the label and the marker of a moved point stand where it is
// without a flush, hidden or not; the stored matrix (bounds, scene export) catches up when synced.
// A label switched off is hidden by the point's next own update.
TEST_F(PointScene, MarkerAndLabelFollowThePointAndShowWhereItIsWhenShownAgain) {
    OncePerFrame oncePerFrame;
    Realized(a);
    KynPoint* shown = Realized(document.AddDefined("M", &KynPoint::DefineAsMidpoint, a, b));
    KynPoint* hidden = Realized(document.AddDefined("N", &KynPoint::DefineAsMidpoint, a, b));
    FlushPendingRefresh();
    const osgText::Text* label = FindLabel(*hidden->GetRootGroup());
    ASSERT_NE(label, nullptr);
    const osg::Vec3f displacement(0.2f, 0.2f, 0.2f);
    shown->GetRootGroup()->getBound();

    hidden->SetHidden(true);
    MovePoint(*a, {4, 0, 0});
    ExpectMarkerAt(*shown, {3, 0, 0}, shown->GetSize());
    EXPECT_NE(PickAt(*shown->GetRootGroup(), 3, 0), nullptr) << "no bound computed before hides it";
    ExpectLabelAt(*FindLabel(*shown->GetRootGroup()), osg::Vec3f(3, 0, 0) + displacement);
    EXPECT_EQ(FindLabel(*shown->GetRootGroup())->getText().createUTF8EncodedString(), "M");
    EXPECT_EQ(shown->GetMarkerPlace()->getMatrix().getTrans(), osg::Vec3d(1, 0, 0));
    SyncMovedPlaces();
    EXPECT_EQ(shown->GetMarkerPlace()->getMatrix().getTrans(), osg::Vec3d(3, 0, 0));
    FlushPendingRefresh();

    hidden->SetHidden(false);
    FlushPendingRefresh();
    ExpectMarkerAt(*hidden, {3, 0, 0}, hidden->GetSize());
    ExpectLabelAt(*label, osg::Vec3f(3, 0, 0) + displacement);

    hidden->GetLabel().show = false;
    hidden->Update();
    MovePoint(*a, {6, 0, 0});
    FlushPendingRefresh();
    EXPECT_EQ(label->getText().size(), 0u);
    ExpectMarkerAt(*hidden, {4, 0, 0}, hidden->GetSize());
    // Frames pass the hidden label's group by, and not the marker.
    EXPECT_EQ(label->getParent(0)->getNodeMask(), 0u);
    EXPECT_NE(hidden->GetRootGroup()->getNodeMask(), 0u);
    EXPECT_NE(hidden->GetMarkerPlace()->getNodeMask(), 0u);
    hidden->GetLabel().show = true;
    hidden->Update();
    FlushPendingRefresh();
    EXPECT_NE(label->getParent(0)->getNodeMask(), 0u);
    EXPECT_EQ(label->getText().createUTF8EncodedString(), "N");
    ExpectLabelAt(*label, osg::Vec3f(4, 0, 0) + displacement);
}

// Points that draw alike share their group's state set, which draws as the point's own one does;
// a point whose look changes takes the shared state set of its new look, and none has more users
// than its bound.
TEST_F(PointScene, PointsOfOneLookShareTheirGroupsStateSet) {
    Realized(a);
    Realized(b);
    const osg::StateSet* shared = a->GetSceneNode()->getStateSet();
    EXPECT_EQ(b->GetSceneNode()->getStateSet(), shared);
    EXPECT_NE(shared, a->GetStateSet().get());
    EXPECT_EQ(shared->getRenderingHint(), osg::StateSet::OPAQUE_BIN);
    EXPECT_EQ(shared->getMode(GL_BLEND), osg::StateAttribute::ON);
    EXPECT_EQ(shared->getAttribute(osg::StateAttribute::MATERIAL), nullptr);

    const osg::Vec4f opaque = a->GetColor();
    a->SetColorVec4({0, 0, 1, 0.5f});
    a->Update();
    EXPECT_NE(a->GetSceneNode()->getStateSet(), shared);
    EXPECT_EQ(a->GetSceneNode()->getStateSet()->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);
    a->SetColorVec4(opaque);
    a->Update();
    EXPECT_EQ(a->GetSceneNode()->getStateSet()->getRenderingHint(), osg::StateSet::OPAQUE_BIN);

    std::vector<KynPoint*> many;
    for (unsigned i = 0; i <= MaxUsersPerSharedStateSet; ++i)
        many.push_back(Realized(AddPoint(document, wxString::Format("M%u", i), {0, 0, 0})));
    EXPECT_NE(many.front()->GetSceneNode()->getStateSet(),
              many.back()->GetSceneNode()->getStateSet());
    for (KynPoint* point : many)
        EXPECT_LE(point->GetSceneNode()->getStateSet()->getNumParents(), MaxUsersPerSharedStateSet);
}
