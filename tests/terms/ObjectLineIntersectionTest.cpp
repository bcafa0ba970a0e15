// Points where a line or the segments of a locus meet an object's drawn geometry: the first hit
// and further hits by ordinal, keeping each point on its own hit as the line moves, undefined
// points when the line misses, and loci both as the cut object and in place of the line.
#include <cmath>

#include <gtest/gtest.h>

#include "objects/KynSphere.h"
#include "support/LocusFixture.h"
#include "support/PointFixture.h"
#include "support/Tolerance.h"

namespace {

// The x coordinate where the line y = y0, z = z0 meets a sphere of the radius at the origin.
float Crossing(float radius, float y0, float z0 = 0) {
    return std::sqrt(radius * radius - y0 * y0 - z0 * z0);
}

struct Cuts : LocusConstruction {
    KynPoint* FirstHit(KynObject* object, KynObject* lineOrLocus) {
        KynPoint* point = document.AddDefined("S", &KynPoint::DefineAsObjectLineIntersection,
                                              object, lineOrLocus);
        point->Realize();
        point->Update();
        return point;
    }
    KynPoint* FurtherHit(KynPoint* first, int ordinal) {
        KynPoint* point =
            document.Add(std::make_unique<KynPoint>(), wxString::Format("S%d", ordinal), {first});
        point->DefineAsFurtherIntersection(first, ordinal);
        point->Realize();
        point->Update();
        return point;
    }
    // A sphere of radius 2 about the origin.
    KynSphere* Sphere() {
        KynSphere* sphere = document.AddDefined("K", &KynSphere::DefineByCentreAndBoundaryPoint,
                                                Point("M", {0, 0, 0}), Point("B", {2, 0, 0}));
        sphere->Realize();
        sphere->Update();
        return sphere;
    }
    // Moves the line's two points.
    void MoveLine(KynLine* line, osg::Vec3f a, osg::Vec3f b) {
        MovePoint(*dynamic_cast<KynPoint*>(line->GetParents()[0]), a);
        MovePoint(*dynamic_cast<KynPoint*>(line->GetParents()[1]), b);
    }
};

// A sphere of radius 2 at the origin, a line along x slightly off its centre, and the points of
// its first and second hit.
struct SphereCut : Cuts {
    KynSphere* sphere = Sphere();
    KynLine* line = Line("g", {-5, 0.1f, 0.05f}, {5, 0.1f, 0.05f});
    KynPoint* first = FirstHit(sphere, line);
    KynPoint* second = FurtherHit(first, 1);
    const float x = Crossing(2, 0.1f, 0.05f);
};

} // namespace

TEST(ObjectLineIntersection, FirstAndFurtherHitsOfALineOnASphere) {
    SphereCut c;
    EXPECT_TRUE(c.sphere->IsIntersectionTarget());
    ASSERT_EQ(c.first->GetCandidates().size(), 2u);
    ExpectNear(c.first->GetPosition(), {-c.x, 0.1f, 0.05f}, "first hit, nearest the start", 0.02f);
    ExpectNear(c.second->GetPosition(), {c.x, 0.1f, 0.05f}, "second hit", 0.02f);
    EXPECT_TRUE(c.first->IsDefined());
    EXPECT_TRUE(c.second->IsDefined());
    EXPECT_EQ(c.first->GetKindName(), "OSG_INTERSECT");

    KynPoint* third = c.FurtherHit(c.first, 3);
    EXPECT_FALSE(third->IsDefined());
    osg::Vec3f untouched(7, 7, 7);
    EXPECT_FALSE(c.first->GetCandidate(-1, untouched));
    EXPECT_FALSE(c.first->GetCandidate(2, untouched));
    EXPECT_EQ(untouched, osg::Vec3f(7, 7, 7));
}

// Turning the line round reverses the order of the hits along it; each point keeps its hit.
TEST(ObjectLineIntersection, HitsKeepTheirPointsWhenTheirOrderAlongTheLineTurns) {
    SphereCut c;
    c.MoveLine(c.line, {6, 0.2f, 0.05f}, {5, 0.2f, 0.05f});
    const float x = Crossing(2, 0.2f, 0.05f);
    ExpectNear(c.first->GetPosition(), {-x, 0.2f, 0.05f}, "first point", 0.02f);
    ExpectNear(c.second->GetPosition(), {x, 0.2f, 0.05f}, "second point", 0.02f);
    EXPECT_TRUE(c.first->IsDefined());
    EXPECT_TRUE(c.second->IsDefined());
    // The candidate list still holds one record per hit, in the points' order.
    ASSERT_EQ(c.first->GetCandidates().size(), 2u);
    EXPECT_LT(c.first->GetCandidates()[0].position.x(), 0);
}

TEST(ObjectLineIntersection, PointsOfALineThatMissesAreUndefinedUntilItHitsAgain) {
    SphereCut c;
    c.MoveLine(c.line, {-5, 5, 0.05f}, {5, 5, 0.05f});
    EXPECT_FALSE(c.first->IsDefined());
    EXPECT_FALSE(c.second->IsDefined());
    EXPECT_EQ(c.tree.GetItemText(c.first->GetTreeItem()), "S (undefiniert)");
    EXPECT_EQ(c.first->GetPosition(), osg::Vec3f());

    // Back through the sphere, from the other side: the points pair with the nearest hits
    // to where they were last seen.
    c.MoveLine(c.line, {5, 0.3f, 0.05f}, {-5, 0.3f, 0.05f});
    const float x = Crossing(2, 0.3f, 0.05f);
    EXPECT_TRUE(c.first->IsDefined());
    EXPECT_TRUE(c.second->IsDefined());
    ExpectNear(c.first->GetPosition(), {-x, 0.3f, 0.05f}, "first point", 0.02f);
    ExpectNear(c.second->GetPosition(), {x, 0.3f, 0.05f}, "second point", 0.02f);
}

// A segment counts only the hits between its ends: when the first point's hit leaves it, that
// point hides alone and the second keeps its hit.
TEST(ObjectLineIntersection, PointWhoseHitWentAwayHidesAlone) {
    Cuts c;
    KynSphere* sphere = c.Sphere();
    KynLine* segment = c.Segment("s", {-5, 0.1f, 0.05f}, {5, 0.1f, 0.05f});
    KynPoint* first = c.FirstHit(sphere, segment);
    KynPoint* second = c.FurtherHit(first, 1);
    const float x = Crossing(2, 0.1f, 0.05f);
    ExpectNear(first->GetPosition(), {-x, 0.1f, 0.05f}, "first", 0.02f);

    KynPoint* start = dynamic_cast<KynPoint*>(segment->GetParents()[0]);
    MovePoint(*start, {0, 0.1f, 0.05f});
    EXPECT_FALSE(first->IsOwnDefined());
    EXPECT_TRUE(second->IsDefined());
    ExpectNear(second->GetPosition(), {x, 0.1f, 0.05f}, "second", 0.02f);

    MovePoint(*start, {-5, 0.1f, 0.05f});
    EXPECT_TRUE(first->IsDefined());
    ExpectNear(first->GetPosition(), {-x, 0.1f, 0.05f}, "first again", 0.02f);
}

// Realizing takes the hits as candidates and never hides the point; the update decides.
TEST(ObjectLineIntersection, RealizeLeavesTheVerdictToTheUpdate) {
    Cuts c;
    KynSphere* sphere = c.Sphere();
    KynLine* line = c.Line("g", {-5, 5, 0}, {5, 5, 0});
    KynPoint* first =
        c.document.AddDefined("S", &KynPoint::DefineAsObjectLineIntersection,
                              static_cast<KynObject*>(sphere), static_cast<KynObject*>(line));
    first->Realize();
    EXPECT_TRUE(first->IsDefined());
    EXPECT_EQ(first->GetPosition(), osg::Vec3f());
    EXPECT_TRUE(first->GetCandidates().empty());
    first->Update();
    EXPECT_FALSE(first->IsDefined());
}

TEST(ObjectLineIntersection, PointsFollowTheMovingSphere) {
    SphereCut c;
    KynPoint* centre = dynamic_cast<KynPoint*>(c.document.FindObjectByName("M"));
    MovePoint(*centre, {0.5f, 0, 0.5f});
    // The boundary point stays at (2, 0, 0), so the radius becomes √2.5.
    const float x = Crossing(std::sqrt(2.5f), 0.1f, 0.05f - 0.5f);
    ExpectNear(c.first->GetPosition(), {0.5f - x, 0.1f, 0.05f}, "first", 0.02f);
    ExpectNear(c.second->GetPosition(), {0.5f + x, 0.1f, 0.05f}, "second", 0.02f);
}

TEST(ObjectLineIntersection, LocusCurveCutByALineKeepsItsHitsInOrder) {
    Cuts c;
    KynCircle* circle = c.Circle("k", {0, 0, 0}, {3, 0, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnCircle, circle, {3, 0, 0});
    KynLocus* curve = c.LocusOf("O", driver, c.Mapped("P", {driver}, Same));
    KynLine* line = c.Line("g", {-5, 0.5f, 0}, {5, 0.5f, 0});
    KynPoint* first = c.FirstHit(curve, line);
    KynPoint* second = c.FurtherHit(first, 1);
    EXPECT_TRUE(curve->IsIntersectionTarget());
    // The ribbons follow chords between samples, so hits lie within a chord's sagitta.
    float x = Crossing(3, 0.5f);
    ExpectNear(first->GetPosition(), {-x, 0.5f, 0}, "first", 0.01f);
    ExpectNear(second->GetPosition(), {x, 0.5f, 0}, "second", 0.01f);
    ASSERT_EQ(first->GetCandidates().size(), 2u);

    c.MoveLine(line, {6, 1.5f, 0}, {5, 1.5f, 0});
    x = Crossing(3, 1.5f);
    ExpectNear(first->GetPosition(), {-x, 1.5f, 0}, "first after turning", 0.01f);
    ExpectNear(second->GetPosition(), {x, 1.5f, 0}, "second after turning", 0.01f);

    c.MoveLine(line, {6, 3.5f, 0}, {5, 3.5f, 0});
    EXPECT_FALSE(first->IsDefined());
    EXPECT_FALSE(second->IsDefined());
}

TEST(ObjectLineIntersection, LocusSurfaceCutByALine) {
    Cuts c;
    KynPlane* plane = c.Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnPlane, plane, {0, 0, 0});
    KynLocus* surface = c.LocusOf("O", driver, c.Mapped("P", {driver}, [](const auto& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].y(), 0.5f * p[0].x() + 2});
    }));
    KynLine* line = c.Line("g", {1.05f, 2.05f, -10}, {1.05f, 2.05f, 10});
    KynPoint* first = c.FirstHit(surface, line);
    KynPoint* second = c.FurtherHit(first, 1);
    ExpectNear(first->GetPosition(), {1.05f, 2.05f, 2.525f}, "hit", 1e-4f);
    EXPECT_FALSE(second->IsDefined());
}

// The locus's segments stand in for the line: a circle of radius 3 about (3, 0, 0) crosses the
// sphere of radius 2 at the origin at x = 2/3, y = ±√(32)/3, met first at positive y.
TEST(ObjectLineIntersection, LocusSegmentsInPlaceOfTheLine) {
    Cuts c;
    KynSphere* sphere = c.Sphere();
    KynCircle* circle = c.Circle("k", {3, 0, 0}, {6, 0, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnCircle, circle, {6, 0, 0});
    KynLocus* curve = c.LocusOf("O", driver, c.Mapped("P", {driver}, Same));
    KynPoint* first = c.FirstHit(sphere, curve);
    KynPoint* second = c.FurtherHit(first, 1);
    const float y = std::sqrt(32.0f) / 3;
    ExpectNear(first->GetPosition(), {2.0f / 3, y, 0}, "first", 0.03f);
    ExpectNear(second->GetPosition(), {2.0f / 3, -y, 0}, "second", 0.03f);
    EXPECT_TRUE(second->IsDefined());
}
