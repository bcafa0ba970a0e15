// Objects made from points near the end of the float range: their directions, normals and radii
// overflow, and the creation commands leave them undefined and hidden at once, as an update
// would, together with points made on them.
#include <optional>
#include <vector>

#include "support/DocumentFixture.h"

#include "objects/KynPoint.h"

namespace {

struct FarPointsTest : DocumentTest {
    FakePrompter prompter;

    // A and B on the x axis at -3e38 and 3e38, C on the y axis at 3e38, O at the origin.
    FarPointsTest() {
        AddPointAt("A", {-3e38f, 0, 0});
        AddPointAt("B", {3e38f, 0, 0});
        AddPointAt("C", {0, 3e38f, 0});
        AddPointAt("O", {0, 0, 0});
    }

    void AddPointAt(const wxString& name, const osg::Vec3f& position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPositionQuiet(position);
        Add(std::move(point), name);
    }
    ObjectIndexList Positions(const std::vector<const char*>& names) {
        ObjectIndexList positions;
        for (const char* name : names)
            positions.push_back(document.FindObjectIndexByName(name));
        return positions;
    }
};

void ExpectUndefinedAndHidden(KynObject& object) {
    EXPECT_FALSE(object.IsDefined()) << object.GetName();
    ASSERT_TRUE(object.GetSceneNode().valid());
    EXPECT_EQ(object.GetSceneNode()->getNodeMask(), 0u) << object.GetName();
}

} // namespace

TEST_F(FarPointsTest, ObjectsWhoseFirstComputationOverflowsAreMadeUndefined) {
    using C = CreationCommand;
    const struct {
        C command;
        std::vector<const char*> parents;
        bool defined;
        // A point made on the new object, which overflows with it.
        std::optional<C> pointOn;
    } cases[] = {
        {C::CreateVectorFromTwoPoints, {"A", "B"}, false, std::nullopt},
        {C::CreateVectorFromTwoPoints, {"O", "B"}, true, std::nullopt},
        {C::CreateLineThroughTwoPoints, {"A", "B"}, false, C::CreatePointOnLine},
        {C::CreateSegmentFromTwoPoints, {"A", "B"}, false, std::nullopt},
        {C::CreatePlaneThroughThreePoints, {"A", "B", "C"}, false, C::CreatePointOnPlane},
        {C::CreateSphereFromCentreAndBoundaryPoint, {"A", "B"}, false, C::CreatePointOnSphere},
        {C::CreateTriangle, {"A", "B", "C"}, false, std::nullopt},
        {C::CreateParallelogram, {"A", "B", "C"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        KynObject* made = document.Create(c.command, Positions(c.parents));
        ASSERT_NE(made, nullptr);
        if (c.defined) {
            EXPECT_TRUE(made->IsDefined());
            continue;
        }
        ExpectUndefinedAndHidden(*made);
        if (!c.pointOn)
            continue;
        KynObject* point = document.Create(*c.pointOn, {document.PositionOf(made)});
        ASSERT_NE(point, nullptr);
        ExpectUndefinedAndHidden(*point);
    }
}
