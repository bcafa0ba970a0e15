// The drawn plane: a square around the support point with its diagonals along the drawing axes,
// its extent by kind, render bins, the axes recovering from a collapse, hiding, texture pairs and
// texture, and a loaded plane drawn again from its parents.
#include <gtest/gtest.h>
#include <osg/Geode>

#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/MappingFixture.h"
#include "support/TextureFile.h"

namespace {

std::vector<osg::Vec3f> Square(const KynPlane& plane) {
    const auto& vertices =
        *static_cast<const osg::Vec3Array*>(plane.GetPolygon()->getVertexArray());
    return {vertices.begin(), vertices.end()};
}

osg::Vec3f PolygonNormal(const KynPlane& plane) {
    return (*static_cast<const osg::Vec3Array*>(plane.GetPolygon()->getNormalArray()))[0];
}

void ExpectNear(const std::vector<osg::Vec3f>& actual, const std::vector<osg::Vec3f>& expected,
                const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR((actual[i] - expected[i]).length(), 0.0, 1e-4) << what << " corner " << i;
}

} // namespace

TEST(KynPlaneScene, SquareAroundTheSupportPointAlongTheAxes) {
    MappingFixture f;
    KynPlane* plane = f.Plane("E", {}, {0, 0, 1});
    EXPECT_EQ(plane->GetAxisU(), osg::Vec3f(0, 1, 0));
    EXPECT_EQ(plane->GetAxisV(), osg::Vec3f(-1, 0, 0));
    EXPECT_EQ(Square(*plane),
              (std::vector<osg::Vec3f>{{0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {10, 0, 0}}));
    EXPECT_EQ(PolygonNormal(*plane), osg::Vec3f(0, 0, 1));
    auto* primitives = dynamic_cast<osg::DrawArrays*>(plane->GetPolygon()->getPrimitiveSet(0));
    ASSERT_NE(primitives, nullptr);
    EXPECT_EQ(primitives->getMode(), GLenum(GL_POLYGON));
    EXPECT_EQ(primitives->getCount(), 4);
    EXPECT_EQ(plane->GetPolygon()->getColorArray()->getBinding(), osg::Array::BIND_OVERALL);

    EXPECT_EQ(plane->GetSceneNode(), plane->GetRootGroup());
    osg::Geode* geode = plane->GetShadowReceiverNode()->asGeode();
    ASSERT_NE(geode, nullptr);
    EXPECT_NE(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
    const osg::StateSet& state = *plane->GetStateSet();
    EXPECT_EQ(state.getMode(GL_BLEND), osg::StateAttribute::ON);
    EXPECT_EQ(state.getMode(GL_ALPHA_TEST), osg::StateAttribute::ON);

    // The plane's own colour has alpha 0.6: translucent; an opaque one after the next update.
    EXPECT_EQ(state.getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);
    plane->SetColor(1, 0, 0, 1);
    plane->Update();
    EXPECT_EQ(state.getRenderingHint(), osg::StateSet::OPAQUE_BIN);

    // Moved and turned, the square follows; the normal stays unit length.
    MovePoint(*EndPoint(f.document.FindObjectByName("En")), {0, 0, 3});
    EXPECT_EQ(plane->GetNormal(), osg::Vec3f(0, 0, 1));
    MovePoint(*dynamic_cast<KynPoint*>(f.document.FindObjectByName("EP")), {1, 2, 3});
    EXPECT_EQ(Square(*plane)[0], osg::Vec3f(1, 12, 3));
    EXPECT_EQ(plane->GetExportPoints(), (std::vector<osg::Vec3f>{{1, 2, 3}, {0, 0, 1}}));
}

// Planes through a point with a normal are ten sizes across the half-diagonal; spanned planes
// reach at least √2 times as far as the vectors spanning them.
TEST(KynPlaneScene, ExtentByKind) {
    MappingFixture f;
    KynPoint* p = f.Point("P", {0, 0, 0});
    KynPoint* q = f.Point("Q", {20, 0, 0});
    KynPoint* r = f.Point("R", {0, 1, 0});
    KynPlane* spanned = f.document.AddDefined("E", &KynPlane::DefineByThreePoints, p, q, r);
    spanned->Realize();
    const float reach = 20.0f * std::sqrt(2.0f);
    ExpectNear(Square(*spanned), {{reach, 0, 0}, {0, reach, 0}, {-reach, 0, 0}, {0, -reach, 0}},
               "three points");

    // Small spanning vectors: the size sets the extent.
    MovePoint(*q, {1, 0, 0});
    ExpectNear(Square(*spanned), {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}}, "size 1");

    KynPlane* withNormal = f.Plane("F", {}, {0, 0, 1});
    withNormal->SetSize(5);
    withNormal->Update();
    EXPECT_EQ(Square(*withNormal)[0], osg::Vec3f(0, 50, 0));
}

// An axis that collapses starts afresh by the rule of a new plane instead of staying collapsed.
TEST(KynPlaneScene, AxesRecoverFromACollapse) {
    MappingFixture f;
    KynPlane* plane = f.Plane("E", {}, {0, 0, 1});
    KynPoint* tip = EndPoint(f.document.FindObjectByName("En"));

    // The normal turned onto the first axis.
    MovePoint(*tip, {0, 1, 0});
    EXPECT_EQ(plane->GetAxisU(), osg::Vec3f(0, 0, 1));
    ExpectNear(Square(*plane), {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}}, "turned");

    // No normal at all: the axis a new plane without normal would take, not a stray direction.
    MovePoint(*tip, {0, 0, 0});
    EXPECT_EQ(plane->GetAxisU(), osg::Vec3f(0, 0, 1));
    MovePoint(*tip, {1, 0, 0});
    EXPECT_EQ(plane->GetAxisU(), osg::Vec3f(0, 0, 1));
    EXPECT_EQ(plane->GetAxisV(), osg::Vec3f(0, -1, 0));
    EXPECT_EQ(PolygonNormal(*plane), osg::Vec3f(1, 0, 0));
}

// A hidden plane keeps its polygon and its normal as computed; showing it brings both up to date.
TEST(KynPlaneScene, HiddenPlaneIsRedrawnWhenShown) {
    MappingFixture f;
    KynPlane* plane = f.Plane("E", {}, {0, 0, 1});
    plane->SetHidden(true);
    // Hidden, the plane's normal is still a unit vector, so that hiding it changes nothing that
    // is built on it or saved.
    MovePoint(*EndPoint(f.document.FindObjectByName("En")), {0, 0, 4});
    EXPECT_EQ(plane->GetNormal(), osg::Vec3f(0, 0, 1));
    MovePoint(*dynamic_cast<KynPoint*>(f.document.FindObjectByName("EP")), {0, 0, 1});
    EXPECT_EQ(Square(*plane)[0], osg::Vec3f(0, 10, 0));

    plane->SetHidden(false);
    EXPECT_EQ(plane->GetNormal(), osg::Vec3f(0, 0, 1));
    EXPECT_EQ(Square(*plane)[0], osg::Vec3f(0, 10, 1));
}

TEST(KynPlaneScene, TexturePairsAndTexture) {
    MappingFixture f;
    KynPlane* plane = f.Plane("E", {}, {0, 0, 1});
    auto pairs = [plane] {
        const auto& array =
            *static_cast<const osg::Vec2Array*>(plane->GetPolygon()->getTexCoordArray(0));
        return std::vector<osg::Vec2f>(array.begin(), array.end());
    };
    EXPECT_EQ(pairs(), (std::vector<osg::Vec2f>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    plane->SetTextureRepeat(2, 3);
    plane->Update();
    EXPECT_EQ(pairs(), (std::vector<osg::Vec2f>{{0, 0}, {2, 0}, {2, 3}, {0, 3}}));
    plane->SetTextureRepeat(2.5f, 0.5f);
    plane->Update();
    EXPECT_EQ(pairs(), (std::vector<osg::Vec2f>{{0, 0}, {2.5f, 0}, {2.5f, 0.5f}, {0, 0.5f}}));

    const TextureFile wood;
    plane->LoadTexture(wood.path);
    plane->GetStateSet()->removeTextureAttribute(0, osg::StateAttribute::TEXTURE);
    plane->Update();
    EXPECT_NE(plane->GetStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE), nullptr);
    // A file that cannot be read switches texturing off instead of keeping the old texture.
    plane->LoadTexture(wood.folder + "/none.png");
    plane->Update();
    EXPECT_EQ(plane->GetStateSet()->getTextureMode(0, GL_TEXTURE_2D), osg::StateAttribute::OFF);
}

TEST(KynPlaneScene, LoadedPlaneIsDrawnFromItsParents) {
    MappingFixture f;
    KynPlane* plane = f.Plane("E", {1, 1, 1}, {1, 2, 3});
    plane->RefreshLinkNames();
    KynPlane loaded;
    ASSERT_TRUE(loaded.Load(plane->Save()));
    loaded.ResolveParentLinks(f.document);
    loaded.Realize();
    loaded.Update();
    ExpectNear(Square(loaded), Square(*plane), "loaded");

    // A plane through three points that lost them draws around the place its text gives.
    KynPlane orphan;
    orphan.Load(WriteTag("EbenePunktX", "4") + WriteTag("EbeneNormaleZ", "2"));
    orphan.Realize();
    EXPECT_EQ(Square(orphan)[0], osg::Vec3f(4, 10, 0));
}
