// Lines imaged under mappings, and the segments where triangles, parallelograms and planes cut
// each other, with the cases that have no segment.
#include <gtest/gtest.h>

#include "objects/KynLine.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynTriangle.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/MappingFixture.h"
#include "support/ProbeObject.h"
#include "support/Tolerance.h"

namespace {

// The segment between the two points, in either order.
void ExpectSegment(const KynLine& line, osg::Vec3f a, osg::Vec3f b, const char* what) {
    EXPECT_TRUE(line.IsDefined()) << what;
    // An end within 1e-4 of a (squared, 1e-8) counts as a, otherwise it is compared with b. This
    // one choice fixes both ends, so a segment collapsed onto a still fails at its second end.
    const bool asGiven = (line.GetFirstPoint() - a).length2() < 1e-8f;
    ExpectNear(line.GetFirstPoint(), asGiven ? a : b, what);
    ExpectNear(line.GetSecondPoint(), asGiven ? b : a, what);
    EXPECT_EQ(line.GetSupportPoint(), line.GetFirstPoint()) << what;
    EXPECT_EQ(const_cast<KynLine&>(line).GetDirection(),
              line.GetSecondPoint() - line.GetFirstPoint())
        << what;
}

// Builds figures on free corner points that stay reachable as parents, so that a test can drag a
// corner later and watch the dependent lines follow. The document takes over each object added.
struct Figures : MappingFixture {
    template <typename Figure>
    Figure* Spanned(const wxString& name, osg::Vec3f a, osg::Vec3f b, osg::Vec3f c) {
        // The parents keep the order a, b, c, and the names end in A, B, C to match;
        // Corner(figure, 2) therefore finds the point passed as c.
        KynPoint* corners[3] = {Point(name + "A", a), Point(name + "B", b), Point(name + "C", c)};
        Figure* figure =
            document.Add(std::make_unique<Figure>(), name, {corners[0], corners[1], corners[2]});
        figure->DefineByThreePoints(corners[0], corners[1], corners[2]);
        figure->Realize();
        figure->Update();
        return figure;
    }
    KynTriangle* Triangle(const wxString& name, osg::Vec3f a, osg::Vec3f b, osg::Vec3f c) {
        return Spanned<KynTriangle>(name, a, b, c);
    }
    // The fourth corner is a + c − b.
    KynParallel* Parallelogram(const wxString& name, osg::Vec3f a, osg::Vec3f b, osg::Vec3f c) {
        return Spanned<KynParallel>(name, a, b, c);
    }
    // First and Second are deduced from the member function pointer, so the casts aim at the
    // parameter types of the chosen setter. As in Spanned, the line is realized before its update.
    template <typename First, typename Second>
    KynLine* Cut(void (KynLine::*define)(First*, Second*), KynObject* first, KynObject* second) {
        KynLine* line = document.Add(std::make_unique<KynLine>(), "s", {first, second});
        (line->*define)(dynamic_cast<First*>(first), dynamic_cast<Second*>(second));
        line->Realize();
        line->Update();
        return line;
    }
    // Indices count from 0 in parent order. at() throws for an index past the last parent, and a
    // parent of another class comes back as null.
    static KynPoint* Corner(KynObject* figure, size_t index) {
        return dynamic_cast<KynPoint*>(figure->GetParents().at(index));
    }
};

// The parallelogram A (0, 0, 0), B (2, 0, 0), C (2, 1, 0), D (0, 1, 0); its halves meet on the
// diagonal from A to C.
KynParallel* Ground(Figures& f) { return f.Parallelogram("Q", {0, 0, 0}, {2, 0, 0}, {2, 1, 0}); }

} // namespace

TEST(KynLineCut, ImagesOfLinesAndSegments) {
    MappingFixture f;
    KynTransform* shift =
        f.Mapping("T", &KynTransform::DefineAsTranslation, f.Vector("v", {1, 0, 0}));
    shift->Update();
    KynPoint* a = f.Point("A", {0, 0, 0});
    KynPoint* b = f.Point("B", {2, 0, 0});
    KynLine* segment = f.document.AddDefined("s", &KynLine::DefineAsSegment, a, b);
    segment->Realize();
    segment->Update();
    KynLine* image = f.document.AddDefined("s'", &KynLine::DefineAsImage, segment,
                                           static_cast<KynObject*>(shift));
    image->Realize();
    image->Update();
    EXPECT_EQ(image->GetKind(), KynLine::ABB_SEGMENT);
    EXPECT_EQ(image->GetFirstPoint(), osg::Vec3f(1, 0, 0));
    EXPECT_EQ(image->GetSecondPoint(), osg::Vec3f(3, 0, 0));
    EXPECT_EQ(image->GetDirection(), osg::Vec3f(2, 0, 0));
    EXPECT_EQ(image->GetCylinder()->getHeight(), 2.0f);

    // The image follows the source and the mapping.
    KynLine* line = f.Line("g", {0, 1, 0}, {0, 0, 3});
    KynTransform* reflection =
        f.Mapping("S", &KynTransform::DefineAsPointReflection, f.Point("Z", {0, 0, 0}));
    reflection->Update();
    KynLine* mirrored = f.document.AddDefined("g'", &KynLine::DefineAsImage, line,
                                              static_cast<KynObject*>(reflection));
    mirrored->Realize();
    mirrored->Update();
    // Reflection at the origin negates both points: (0, 1, 0) goes to (0, −1, 0) and the second
    // point (0, 1, 3) to (0, −1, −3), so the direction between them turns round as well.
    EXPECT_EQ(mirrored->GetKind(), KynLine::ABB_LINE);
    ExpectNear(mirrored->GetFirstPoint(), {0, -1, 0}, "reflected support point");
    ExpectNear(mirrored->GetDirection(), {0, 0, -3}, "reflected direction");
    ExpectNear(mirrored->GetSecondPoint(), {0, -1, -3}, "reflected second point");
    // The vector v becomes (0, 0, 2), which moves the source's start at the origin there. No
    // Update is called: the drag has to travel through vector and mapping to the image.
    MovePoint(*EndPoint(shift->GetParents().front()), {0, 0, 2});
    EXPECT_EQ(image->GetFirstPoint(), osg::Vec3f(0, 0, 2));
    MovePoint(*EndPoint(line), {0, 1, 1});
    ExpectNear(mirrored->GetDirection(), {0, 0, -1}, "source turned");
}

TEST(KynLineCut, TrianglesCutEachOtherOrAPlane) {
    Figures f;
    KynTriangle* flat = f.Triangle("T", {0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    // This triangle stands in the plane y = 0.5 and at z = 0 reaches from x = −1 to 1, while the
    // flat one spans 0 to 1.5 at that y. The overlap from 0 to 1 takes one end from each triangle.
    KynTriangle* upright = f.Triangle("U", {-1, 0.5f, -1}, {3, 0.5f, -1}, {-1, 0.5f, 1});
    KynLine* byTriangle = f.Cut(&KynLine::DefineAsTriangleTriangleIntersection, flat, upright);
    ExpectSegment(*byTriangle, {0, 0.5f, 0}, {1, 0.5f, 0}, "two triangles");

    KynPlane* plane = f.Plane("E", {1, 0, 0}, {1, 0, 0});
    KynLine* byPlane = f.Cut(&KynLine::DefineAsTrianglePlaneIntersection, flat, plane);
    ExpectSegment(*byPlane, {1, 0, 0}, {1, 1, 0}, "triangle and plane");

    // Lowered below the flat one, the upright triangle meets nothing; the line keeps its last
    // segment while it is undefined. Laid into one plane the triangles share an area, not a
    // segment.
    const osg::Vec3f first = byTriangle->GetFirstPoint();
    const osg::Vec3f second = byTriangle->GetSecondPoint();
    MovePoint(*Figures::Corner(upright, 2), {-1, 0.5f, -0.5f});
    EXPECT_FALSE(byTriangle->IsDefined());
    EXPECT_EQ(byTriangle->GetFirstPoint(), first);
    EXPECT_EQ(byTriangle->GetSecondPoint(), second);
    KynTriangle* overlapping = f.Triangle("V", {1, 0, 0}, {3, 0, 0}, {1, 2, 0});
    EXPECT_FALSE(
        f.Cut(&KynLine::DefineAsTriangleTriangleIntersection, flat, overlapping)->IsDefined());

    // A plane through a corner only touches; one beyond the triangle misses it.
    KynPoint* planePoint = Figures::Corner(plane, 0);
    // The plane x = 2 passes through the corner (2, 0, 0) alone, x = 5 past the whole triangle.
    // Dragging the plane's first parent shifts it and leaves its normal alone.
    for (osg::Vec3f place : {osg::Vec3f(2, 0, 0), osg::Vec3f(5, 0, 0)}) {
        MovePoint(*planePoint, place);
        EXPECT_FALSE(byPlane->IsDefined());
    }
    MovePoint(*planePoint, {0.5f, 0, 0});
    ExpectSegment(*byPlane, {0.5f, 0, 0}, {0.5f, 1.5f, 0}, "plane moved back");
}

// A plane across the diagonal cuts from one side to the other; a plane along the diagonal cuts
// both halves in it, which used to collapse the segment to its end C.
TEST(KynLineCut, PlaneCutsAParallelogram) {
    Figures f;
    KynParallel* ground = Ground(f);
    // The ground's halves meet on x = 2y. The normal (1, −2, 0) lays the plane on that line; (1,
    // 2, 0) gives x + 2y = 2, crossing it at (1, 0.5, 0); (1, −1, 0) gives x − y = 1.5, which
    // leaves through the side x = 2 at y = 0.5 without reaching the diagonal inside the ground.
    struct Case {
        const char* what;
        osg::Vec3f point, normal, first, second;
    } cases[] = {
        {"across the diagonal", {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}},
        {"along the diagonal", {0, 0, 0}, {1, -2, 0}, {0, 0, 0}, {2, 1, 0}},
        {"through the other diagonal", {2, 0, 0}, {1, 2, 0}, {2, 0, 0}, {0, 1, 0}},
        {"one half only", {1.5f, 0, 0}, {1, -1, 0}, {1.5f, 0, 0}, {2, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        KynPlane* plane = f.Plane(c.what, c.point, c.normal);
        KynLine* line = f.Cut(&KynLine::DefineAsParallelogramPlaneIntersection, ground, plane);
        ExpectSegment(*line, c.first, c.second, c.what);
        // The shortest expected segment, from (1.5, 0, 0) to (2, 0.5, 0), is about 0.71 long, so
        // 0.5 separates every case from a collapsed cylinder.
        EXPECT_GT(line->GetCylinder()->getHeight(), 0.5f) << c.what;
    }
    KynPlane* beyond = f.Plane("beyond", {3, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(
        f.Cut(&KynLine::DefineAsParallelogramPlaneIntersection, ground, beyond)->IsDefined());
    KynPlane* same = f.Plane("same", {0, 0, 0}, {0, 0, 1});
    EXPECT_FALSE(
        f.Cut(&KynLine::DefineAsParallelogramPlaneIntersection, ground, same)->IsDefined());
}

TEST(KynLineCut, TriangleAndParallelogramsCutAParallelogram) {
    Figures f;
    KynParallel* ground = Ground(f);
    KynTriangle* upright = f.Triangle("U", {1, -1, -1}, {1, 3, -1}, {1, -1, 1});
    ExpectSegment(*f.Cut(&KynLine::DefineAsParallelogramTriangleIntersection, ground, upright),
                  {1, 0, 0}, {1, 1, 0}, "triangle across the diagonal");

    // Crossing both diagonals of each: the four pieces join into their two outer ends.
    KynParallel* wall = f.Parallelogram("W", {1, -1, -1}, {1, 3, -1}, {1, 3, 1});
    // At z = 0 the wall reaches from y = −1 to 3, past the ground on both sides, so both ends come
    // from the ground's sides.
    KynLine* line = f.Cut(&KynLine::DefineAsParallelogramIntersection, ground, wall);
    ExpectSegment(*line, {1, 0, 0}, {1, 1, 0}, "parallelogram across both diagonals");

    // Along the diagonal every piece lies on it, several of them twice.
    KynParallel* alongDiagonal = f.Parallelogram("V", {-2, -1, -1}, {4, 2, -1}, {4, 2, 1});
    // V stands in the plane x = 2y and at z = 0 runs from (−2, −1, 0) to (4, 2, 0); the ground
    // cuts this down to its own diagonal.
    ExpectSegment(*f.Cut(&KynLine::DefineAsParallelogramIntersection, ground, alongDiagonal),
                  {0, 0, 0}, {2, 1, 0}, "parallelogram along the diagonal");

    // Lifted out of reach, the wall meets nothing; back, it meets the ground again.
    for (size_t corner = 0; corner < 3; ++corner) {
        // The corners move one at a time, so the wall is skewed in between; only the final state
        // is checked. The fourth corner has no point of its own and follows from these three.
        KynPoint* point = Figures::Corner(wall, corner);
        MovePoint(*point, point->GetPosition() + osg::Vec3f(0, 0, 5));
    }
    EXPECT_FALSE(line->IsDefined());
    for (size_t corner = 0; corner < 3; ++corner) {
        KynPoint* point = Figures::Corner(wall, corner);
        // Down by 5.5 rather than 5, the wall reaches from z = −1.5 to 0.5, which still crosses
        // the ground over the same width.
        MovePoint(*point, point->GetPosition() - osg::Vec3f(0, 0, 5.5f));
    }
    ExpectSegment(*line, {1, 0, 0}, {1, 1, 0}, "lowered again");
}

TEST(KynLineCut, ParentsThatDoNotFitTheKindLeaveTheLineUndefined) {
    Figures f;
    KynParallel* ground = Ground(f);
    KynTriangle* triangle = f.Triangle("T", {1, -1, -1}, {1, 3, -1}, {1, -1, 1});
    KynPlane* plane = f.Plane("E", {1, 0, 0}, {1, 0, 0});
    KynLine* source = f.Line("g", {0, 0, 0}, {1, 0, 0});
    ProbeObject stranger;
    struct Case {
        int kind;
        KynObjectList fitting;
    } cases[] = {
        {KynLine::ABB_LINE,
         {source, f.Mapping("S", &KynTransform::DefineAsPointReflection, f.Point("Z", {0, 0, 0}))}},
        {KynLine::TriangleTriangle, {triangle, triangle}},
        {KynLine::TrianglePlane, {triangle, plane}},
        {KynLine::ParallelogramPlane, {ground, plane}},
        {KynLine::ParallelogramTriangle, {ground, triangle}},
        {KynLine::ParallelogramParallelogram, {ground, ground}},
    };
    for (const Case& c : cases) {
        KynLine line;
        // The kind comes from saved text, as it would from a file, so that SetParents can then
        // pair it with lists that do not suit it.
        line.Load(WriteTag("GeradeTyp", IntToText(c.kind)));
        // Wrong second parent, wrong first parent, both swapped, second parent absent.
        for (const KynObjectList& parents :
             {KynObjectList{c.fitting[0], &stranger}, KynObjectList{&stranger, c.fitting[1]},
              KynObjectList{c.fitting[1], c.fitting[0]}, KynObjectList{c.fitting[0]}}) {
            // The same class twice fits either way round.
            if (parents.size() == 2 && parents[0]->GetType() == parents[1]->GetType())
                continue;
            line.SetParents(parents);
            line.Update();
            EXPECT_FALSE(line.IsDefined()) << c.kind;
        }
    }
}
