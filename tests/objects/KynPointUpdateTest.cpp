// The point's position by kind: the regular result of every kind, the cases without a point,
// the tolerances, segment parents, parents that do not fit the kind, and the first position.
#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "geometry/Geometry.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

// Builds constructions from free points up. Settle goes through them in construction order as
// the document does: an object is realized before its first update.
struct PointConstruction {
    // Parents are arguments of the call that adds their child, so they are built first and, in the
    // construction order Settle relies on, stand before it. Every pointer the helpers return
    // refers to an object handed to this document, so the construction must outlive them.
    FakeDocument document;
    int names = 0;
    // Remembers across calls of Settle which objects have been realized, so that a second Settle
    // only updates them.
    std::set<KynObject*> realized;

    // Counting starts at O1. A test that looks an object up by name depends on this: the first
    // point built alone is O1.
    wxString NextName() { return wxString::Format("O%d", ++names); }
    KynPoint* Point(osg::Vec3f position) { return AddPoint(document, NextName(), position); }
    KynVector* Vector(osg::Vec3f from, osg::Vec3f to) {
        // The order in which C++ evaluates the arguments is unspecified, so either point may get
        // the lower number. Both exist before the vector is added, and that is the only order
        // needed here.
        return document.AddDefined(NextName(), &KynVector::DefineByTwoPoints, Point(from),
                                   Point(to));
    }
    KynSphere* Sphere(osg::Vec3f centre, float radius) {
        // The radius is given only through the distance of the second point, here straight up:
        // centre (1, 1, 1) and radius 2 put it at (1, 1, 3).
        return document.AddDefined(NextName(), &KynSphere::DefineByCentreAndBoundaryPoint,
                                   Point(centre), Point(centre + osg::Vec3f(0, 0, radius)));
    }
    // The circle about centre with radius r in the plane with normal n.
    KynCircle* Circle(osg::Vec3f centre, float r, osg::Vec3f n) {
        osg::Vec3f u, v;
        // Fills u and v from n. The boundary point centre + u * r lies r away from the centre only
        // if u has length 1, and the expected intersections depend on that radius.
        MakePerpendicularPair(n, u, v);
        return document.AddDefined(NextName(), &KynCircle::DefineByCentreBoundaryPointAndNormal,
                                   Point(centre), Point(centre + u * r), Vector({}, n));
    }
    KynTerm* Term(const wxString& text) {
        KynTerm* term = document.Add(std::make_unique<KynTerm>(), NextName());
        // The text is set after the term has joined the document, and evaluation is left to the
        // later Settle or update.
        term->DefineAsExpression(text);
        return term;
    }
    KynLine* Line(osg::Vec3f from, osg::Vec3f to) {
        return document.AddDefined(NextName(), &KynLine::DefineByTwoPoints, Point(from), Point(to));
    }
    // Same two points as Line, but the object has ends: positions on or beyond either end do not
    // count as lying on it.
    KynLine* Segment(osg::Vec3f from, osg::Vec3f to) {
        return document.AddDefined(NextName(), &KynLine::DefineAsSegment, Point(from), Point(to));
    }
    // The plane through p with normal n.
    KynPlane* Plane(osg::Vec3f p, osg::Vec3f n) {
        osg::Vec3f u, v;
        // The three points p, p + u and p + v fix the plane. They are its parents, so a test moves
        // the plane by moving them, and moving all three by the same amount shifts it without
        // tilting it.
        MakePerpendicularPair(n, u, v);
        return document.AddDefined(NextName(), &KynPlane::DefineByThreePoints, Point(p),
                                   Point(p + u), Point(p + v));
    }
    // Two separate parameter packs let a parent pointer differ in type from the parameter of the
    // define method, as long as it converts. With a single pack both deductions would have to
    // agree exactly.
    template <typename... Params, typename... Parents>
    KynPoint* Define(void (KynPoint::*define)(Params...), Parents*... parents) {
        // The name is the same for every point defined here, so tests with two such points keep
        // the pointers and do not look them up by name.
        return document.AddDefined("P", define, parents...);
    }
    // Objects in except are neither realized nor updated, and they are not recorded as realized
    // either. A test can so prepare the parents first and then call Realize and Update on the
    // point itself.
    void Settle(const std::set<KynObject*>& except = {}) {
        for (KynObject* object : document.objects) {
            if (except.count(object))
                continue;
            // The insertion succeeds only the first time an object is seen, which makes it the
            // test for a first visit: a new object is realized and then updated, a known one is
            // only updated.
            if (realized.insert(object).second)
                object->Realize();
            object->Update();
        }
    }
};

// Single precision: the tolerance grows with the coordinate.
void ExpectNear(const osg::Vec3f& actual, const osg::Vec3f& expected, const char* what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4 * (1.0 + std::fabs(expected[i]))) << what;
}

// O has no initializer because the default constructor of osg::Vec3f sets all three coordinates to
// zero.
const osg::Vec3f X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1), O;

// One row of a table of constructions. What position means depends on the test: the table of all
// kinds compares it only if defined is true, while the Realize table compares it after Realize
// even though its rows end up undefined.
struct PointKindCase {
    const char* what;
    bool defined;
    osg::Vec3f position;
    // Gets an empty construction, builds the parents and the point in it and returns the point,
    // which stays owned by the construction's document.
    std::function<KynPoint*(PointConstruction&)> build;
};

} // namespace

// Each row is built in its own construction, settled once and compared. Rows that differ only
// slightly come in pairs, one on either side of a tolerance, so changing a tolerance in the solver
// can flip one of them.
TEST(KynPointUpdate, EveryKindGivesItsPointOrNone) {
    using C = PointConstruction;
    // clang-format off
    const PointKindCase cases[] = {
        {"on a plane: projected", true, {2, 3, 1}, [](C& c) {
             KynPoint* p = c.Define(&KynPoint::DefineOnPlane, c.Plane({0, 0, 1}, Z));
             // The position is set before the first update, which has to drop it onto the plane z
             // = 1: (2, 3, 5) becomes (2, 3, 1).
             p->SetPosition({2, 3, 5});
             return p;
         }},
        {"line and plane", true, {2, 2, 2}, [](C& c) {
             return c.Define(&KynPoint::DefineAsLinePlaneIntersection, c.Line(O, {1, 1, 1}),
                             c.Plane({0, 0, 2}, Z));
         }},
        {"line and plane at a flat angle", true, {1000, 0, 1}, [](C& c) {
             // The line climbs 1 over a run of 1000 and so meets z = 1 at x = 1000. This slope of
             // 0.001 must still count as crossing, while the slope of 0.00001 in the next row
             // counts as parallel.
             return c.Define(&KynPoint::DefineAsLinePlaneIntersection, c.Line(O, {1000, 0, 1}),
                             c.Plane({0, 0, 1}, Z));
         }},
        {"line parallel to the plane", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsLinePlaneIntersection, c.Line(O, {1e5f, 0, 1}),
                             c.Plane({0, 0, 1}, Z));
         }},
        {"three planes", true, {1, 2, 0}, [](C& c) {
             // The planes are x = 1, y = 2 and x + y + z = 3, which leaves z = 0.
             return c.Define(&KynPoint::DefineAsThreePlaneIntersection, c.Plane({1, 0, 0}, X),
                             c.Plane({0, 2, 0}, Y), c.Plane({0, 0, 3}, {1, 1, 1}));
         }},
        {"three planes, two parallel", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsThreePlaneIntersection, c.Plane({1, 0, 0}, X),
                             c.Plane({2, 0, 0}, X), c.Plane(O, Z));
         }},
        {"two crossing lines", true, {1, 1, 1}, [](C& c) {
             return c.Define(&KynPoint::DefineAsLineLineIntersection, c.Line({1, 1, 1}, {2, 2, 2}),
                             c.Line({1, 1, 1}, {1, 5, 0}));
         }},
        {"two lines 0.005 apart meet", true, O, [](C& c) {
             // A gap of 0.005 still counts as meeting. The expected origin, checked to within
             // 0.0001, also pins down which line carries the point: z must be 0 as on the first
             // line, not 0.005 or the 0.0025 halfway. The next row shows that a gap of 0.02 is too
             // wide.
             return c.Define(&KynPoint::DefineAsLineLineIntersection, c.Line(O, X),
                             c.Line({0, 0, 0.005f}, {0, 1, 0.005f}));
         }},
        {"two skew lines 0.02 apart", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsLineLineIntersection, c.Line(O, X),
                             c.Line({0, 0, 0.02f}, {0, 1, 0.02f}));
         }},
        {"two parallel lines", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsLineLineIntersection, c.Line(O, X),
                             c.Line(Y, {1, 1, 0}));
         }},
        {"on a line: projected", true, {3, 1, 0}, [](C& c) {
             KynPoint* p = c.Define(&KynPoint::DefineOnLine, c.Line({0, 1, 0}, {1, 1, 0}));
             p->SetPosition({3, 7, 2});
             return p;
         }},
        {"midpoint", true, {2, 2, 1}, [](C& c) {
             return c.Define(&KynPoint::DefineAsMidpoint, c.Point({1, 2, 3}), c.Point({3, 2, -1}));
         }},
        {"bound to a point", true, {4, 5, 6}, [](C& c) {
             // Unlike in the rows that go through Define, the point is added before its parent, so
             // Settle reaches it first.
             KynPoint* p = c.document.Add(std::make_unique<KynPoint>(), "P");
             p->BindToPoint(c.Point({4, 5, 6}));
             return p;
         }},
        {"image under a translation", true, {2, 4, 6}, [](C& c) {
             KynTransform* shift = c.document.AddDefined(
                 "T", &KynTransform::DefineAsTranslation, c.Vector(O, {1, 2, 3}));
             return c.Define(&KynPoint::DefineAsImage, c.Point({1, 2, 3}), shift);
         }},
        {"given by a vector term", true, {1, 2, 3}, [](C& c) {
             return c.Define(&KynPoint::DefineByTerm, c.Term("vec(1, 2, 3)"));
         }},
        {"given by a number term", false, O, [](C& c) {
             // The term has a value, 3, but a number gives no position, so the point is undefined.
             return c.Define(&KynPoint::DefineByTerm, c.Term("1 + 2"));
         }},
        {"on a circle: projected", true, {0.6f, 0.8f, 0}, [](C& c) {
             KynPoint* p = c.Define(&KynPoint::DefineOnCircle, c.Circle(O, 1, Z));
             // The position is first dropped into the circle's plane, giving (3, 4, 0) at distance
             // 5, and then pulled to radius 1, giving (0.6, 0.8, 0).
             p->SetPosition({3, 4, 7});
             return p;
         }},
        {"on a sphere: projected", true, {3, 1, 1}, [](C& c) {
             KynPoint* p = c.Define(&KynPoint::DefineOnSphere, c.Sphere({1, 1, 1}, 2));
             // The offset from the centre is (4, 0, 0). Shortened to the radius 2 it leads to (3,
             // 1, 1).
             p->SetPosition({5, 1, 1});
             return p;
         }},
        {"two circles in one plane, first", true, {0.5f, -0.866025f, 0}, [](C& c) {
             // Two unit circles with centres 1 apart meet at x = 0.5 and y = ±sqrt(0.75), about
             // 0.866025. The first intersection is the one with negative y here; swapping the two
             // would make saved points jump to the other side.
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle(X, 1, Z));
         }},
        {"two circles in one plane, second", true, {0.5f, 0.866025f, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle(X, 1, Z));
         }},
        {"two touching circles in one plane", false, O, [](C& c) {
             // The circles share exactly (1, 0, 0), yet the point is expected to be undefined. A
             // line touching a circle or a sphere, and a plane touching a circle, do give a point
             // in the rows below.
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle({2, 0, 0}, 1, Z));
         }},
        {"two circles in parallel planes", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle({1, 0, 0.5f}, 1, Z));
         }},
        {"circles in two planes sharing a point: its root", true, {0.5f, 0.866025f, 0}, [](C& c) {
             // The two planes share the line x = 0.5, z = 0, which cuts the first circle at y =
             // ±0.866025. The second circle, centred 1 above the plane with radius 1, reaches only
             // the root with positive y. So the first intersection exists and the second, in the
             // next row, does not.
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle({0.5f, 0.866025f, 1}, 1, X));
         }},
        {"circles in two planes sharing a point: the other root", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle({0.5f, 0.866025f, 1}, 1, X));
         }},
        {"a small circle that never reaches the first circle's plane", false, O, [](C& c) {
             // The centre lies right above the root of the previous rows, but at height 0.3 with
             // radius 0.1 the circle ends at z = 0.2. Being near the root is not enough.
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle({0.5f, 0.866025f, 0.3f}, 0.1f, X));
         }},
        {"circles in two planes apart", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle({0.5f, 0, 5}, 1, X));
         }},
        {"line in the circle's plane, first", true, {0.866025f, 0.5f, 0}, [](C& c) {
             // At y = 0.5 the line cuts the unit circle at x = ±0.866025. The first intersection
             // is the one further along the line's direction, which runs from its first point to
             // its second; the line and sphere rows keep the same order.
             return c.Define(&KynPoint::DefineAsFirstLineCircleIntersection,
                             c.Line({0, 0.5f, 0}, {1, 0.5f, 0}), c.Circle(O, 1, Z));
         }},
        {"line in the circle's plane, second", true, {-0.866025f, 0.5f, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondLineCircleIntersection,
                             c.Line({0, 0.5f, 0}, {1, 0.5f, 0}), c.Circle(O, 1, Z));
         }},
        {"line just touching the circle, second", true, {0, 1.00001f, 0}, [](C& c) {
             // The line passes 0.00001 outside the circle, and that still counts as touching. At
             // 0.001 outside, in the next row, there is no point.
             return c.Define(&KynPoint::DefineAsSecondLineCircleIntersection,
                             c.Line({0, 1.00001f, 0}, {1, 1.00001f, 0}), c.Circle(O, 1, Z));
         }},
        {"line beside the circle in its plane", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstLineCircleIntersection,
                             c.Line({0, 1.001f, 0}, {1, 1.001f, 0}), c.Circle(O, 1, Z));
         }},
        {"line above the circle's plane", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstLineCircleIntersection, c.Line(Z, {1, 0, 1}),
                             c.Circle(O, 1, Z));
         }},
        {"line crossing the plane on the circle, first", true, X, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstLineCircleIntersection,
                             c.Line({1, 0, -1}, {1, 0, 1}), c.Circle(O, 1, Z));
         }},
        {"line crossing the plane on the circle, second", false, O, [](C& c) {
             // The line pierces the circle's plane just once, so only the first intersection can
             // hold a point and the second stays undefined.
             return c.Define(&KynPoint::DefineAsSecondLineCircleIntersection,
                             c.Line({1, 0, -1}, {1, 0, 1}), c.Circle(O, 1, Z));
         }},
        {"line crossing the plane inside the circle", false, O, [](C& c) {
             // The line crosses the plane at (0.5, 0, 0), within the disc but not on its rim. The
             // circle is the curve alone.
             return c.Define(&KynPoint::DefineAsFirstLineCircleIntersection,
                             c.Line({0.5f, 0, -1}, {0.5f, 0, 1}), c.Circle(O, 1, Z));
         }},
        {"line through a sphere, first", true, {2, 0, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstLineSphereIntersection, c.Line(O, X),
                             c.Sphere(O, 2));
         }},
        {"line through a sphere, second", true, {-2, 0, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondLineSphereIntersection, c.Line(O, X),
                             c.Sphere(O, 2));
         }},
        {"line touching a sphere, first", true, {0, 0, 2}, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstLineSphereIntersection,
                             c.Line({0, 0, 2}, {1, 0, 2}), c.Sphere(O, 2));
         }},
        {"line touching a sphere, second", true, {0, 0, 2}, [](C& c) {
             // Where the line only touches the sphere both intersections fall together, so the
             // second is defined as well, at the same place as the first.
             return c.Define(&KynPoint::DefineAsSecondLineSphereIntersection,
                             c.Line({0, 0, 2}, {1, 0, 2}), c.Sphere(O, 2));
         }},
        {"line missing a sphere", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondLineSphereIntersection,
                             c.Line({0, 0, 2.1f}, {1, 0, 2.1f}), c.Sphere(O, 2));
         }},
        {"line beside a tiny sphere", false, O, [](C& c) {
             // The line passes 0.003 outside a sphere of radius 0.001. Two lines may miss each
             // other by 0.005 and still meet, so this row keeps a tolerance of that size from
             // being applied to spheres.
             return c.Define(&KynPoint::DefineAsFirstLineSphereIntersection,
                             c.Line({0.004f, 0, 0}, {0.004f, 1, 0}), c.Sphere(O, 0.001f));
         }},
        {"circle and sphere, first", true, {0.5f, -0.866025f, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCircleSphereIntersection, c.Circle(O, 1, Z),
                             c.Sphere(X, 1));
         }},
        {"circle and sphere, second", true, {0.5f, 0.866025f, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondCircleSphereIntersection, c.Circle(O, 1, Z),
                             c.Sphere(X, 1));
         }},
        {"circle missing a sphere", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCircleSphereIntersection, c.Circle(O, 1, Z),
                             c.Sphere({0, 0, 5}, 1));
         }},
        {"circle and plane, first", true, {0.5f, 0.866025f, 0}, [](C& c) {
             // The plane x = 0.5 cuts the circle at the same two places as the sphere above, but
             // here the first intersection is the one with positive y. The order belongs to the
             // kind and must not be unified.
             return c.Define(&KynPoint::DefineAsFirstCirclePlaneIntersection, c.Circle(O, 1, Z),
                             c.Plane({0.5f, 0, 0}, X));
         }},
        {"circle and plane, second", true, {0.5f, -0.866025f, 0}, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondCirclePlaneIntersection, c.Circle(O, 1, Z),
                             c.Plane({0.5f, 0, 0}, X));
         }},
        {"circle and a touching plane, second", true, X, [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondCirclePlaneIntersection, c.Circle(O, 1, Z),
                             c.Plane(X, X));
         }},
        {"circle and a plane beside it", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCirclePlaneIntersection, c.Circle(O, 1, Z),
                             c.Plane({2, 0, 0}, X));
         }},
        {"circle and a parallel plane", false, O, [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCirclePlaneIntersection, c.Circle(O, 1, Z),
                             c.Plane(Z, Z));
         }},
        {"tip of a vector", true, {2, 3, 4}, [](C& c) {
             // The vector starts away from the origin so that its tip (2, 3, 4) differs from its
             // components (1, 2, 3); returning the components would fail.
             KynPoint* start = c.Point({1, 1, 1});
             KynVector* v = c.document.AddDefined("v", &KynVector::DefineByTwoPoints, start,
                                                  c.Point({2, 3, 4}));
             return c.Define(&KynPoint::DefineAsVectorTip, v);
         }},
    };
    // clang-format on
    for (const PointKindCase& test : cases) {
        // A fresh construction for each row keeps objects and names of one case out of the next.
        PointConstruction c;
        KynPoint* p = test.build(c);
        c.Settle();
        EXPECT_EQ(p->IsDefined(), test.defined) << test.what;
        if (test.defined) {
            ExpectNear(p->GetPosition(), test.position, test.what);
            // The update at the end of Settle has to leave the changed flag clear. After Realize
            // alone it is set, as a later test checks.
            EXPECT_FALSE(p->IsChanged()) << test.what;
            EXPECT_EQ(p->GetExportPoints(), std::vector<osg::Vec3f>{p->GetPosition()});
        }
    }
}

TEST(KynPointUpdate, PointOnAPlaneFollowsItsPlaneCoordinates) {
    PointConstruction c;
    KynPlane* plane = c.Plane({0, 0, 1}, Z);
    KynPoint* p = c.Define(&KynPoint::DefineOnPlane, plane);
    p->SetPosition({2, 3, 5});
    c.Settle();
    // Taken before the plane moves, to be compared with the coordinates afterwards. Their values
    // depend on the axes of the plane, so the test checks only that they lead back to (2, 3, 1).
    const osg::Vec2f st = p->GetSurfaceCoordinates();
    ExpectNear(plane->PointFromPlaneCoordinates(st.x(), st.y()), {2, 3, 1}, "coordinates");

    // The plane moves up: the point keeps its coordinates and rises with it.
    for (KynObject* corner : plane->GetParents()) {
        // The parents of this plane are the three points made by the helper, so the cast succeeds.
        // All of them rise by 3, which takes the plane from z = 1 to z = 4 without tilting it.
        KynPoint* point = dynamic_cast<KynPoint*>(corner);
        point->SetPosition(point->GetPosition() + Z * 3.0f);
    }
    c.Settle();
    // Compared exactly: the coordinates are the state that is kept and the position follows from
    // them. Projecting the old position again could bring in rounding.
    EXPECT_EQ(p->GetSurfaceCoordinates(), st);
    EXPECT_NEAR(p->GetPosition().z(), 4.0f, 1e-5);
}

TEST(KynPointUpdate, SegmentParentsHoldThePointStrictlyInside) {
    PointConstruction c;
    KynLine* segment = c.Segment({0, 0, 0}, {2, 0, 0});
    KynPoint* rider = c.Define(&KynPoint::DefineOnLine, segment);
    c.Settle();
    const struct {
        osg::Vec3f dragTo;
        bool defined;
    } drags[] = {
        {{1, 3, 0}, true}, {{2.5f, 0, 0}, false}, {{-0.1f, 0, 0}, false}, {{1.9f, 1, 0}, true}};
    for (const auto& drag : drags) {
        // The drags run in order on the same point. Projected onto the segment from x = 0 to x = 2
        // they give 1, 2.5, -0.1 and 1.9, so the last one also shows that the point comes back
        // after leaving the segment.
        MovePoint(*rider, drag.dragTo);
        EXPECT_EQ(rider->IsDefined(), drag.defined) << drag.dragTo.x();
    }

    // An intersection on a segment's start or end point lies outside it; inside it counts.
    for (float x : {0.0f, 2.0f, 1.0f}) {
        PointConstruction d;
        KynLine* s = d.Segment({0, 0, 0}, {2, 0, 0});
        KynPoint* p =
            d.Define(&KynPoint::DefineAsLineLineIntersection, s, d.Line({x, -1, 0}, {x, 1, 0}));
        d.Settle();
        // x takes only the literal values of the list, so comparing floats exactly is sound. 0 and
        // 2 hit the ends of the segment, 1 its middle.
        EXPECT_EQ(p->IsDefined(), x == 1.0f) << x;
    }
}

TEST(KynPointUpdate, UndefinedPointKeepsItsStateAndComesBack) {
    PointConstruction c;
    KynLine* first = c.Line(O, X);
    // Kept in a variable so that the second line can be raised later. At first both lines pass
    // through the origin, so the point is there and the midpoint with (2, 2, 2) is (1, 1, 1).
    KynPoint* lift = c.Point({0, 0, 0});
    KynLine* second =
        c.document.AddDefined("h", &KynLine::DefineByTwoPoints, lift, c.Point({0, 1, 0}));
    KynPoint* p = c.Define(&KynPoint::DefineAsLineLineIntersection, first, second);
    KynPoint* child = c.Define(&KynPoint::DefineAsMidpoint, p, c.Point({2, 2, 2}));
    c.Settle();
    ASSERT_TRUE(p->IsDefined());

    // The second line is lifted off the first (it stays parallel to the xy plane): no point,
    // and the midpoint built on it is undefined through it without being recomputed.
    lift->SetPosition({0, 0, 1});
    // The other end of the second line has to rise by the same 1 as well. Raising only one end
    // would tilt the line instead of lifting it.
    dynamic_cast<KynPoint*>(second->GetParents()[1])->SetPosition({0, 1, 1});
    // Read before Settle, so that the difference counts just the updates of that one pass.
    const int childUpdates = child->GetUpdateCounter();
    c.Settle();
    EXPECT_FALSE(p->IsDefined());
    EXPECT_FALSE(child->IsDefined());
    // The midpoint's own state and the state it takes over from its parents are separate. Its own
    // stays true, so it needs nothing but a defined parent to come back.
    EXPECT_TRUE(child->IsOwnDefined());
    EXPECT_EQ(child->GetPosition(), osg::Vec3f(1, 1, 1));
    // The update still runs and is counted once, although the position stays as it was.
    EXPECT_EQ(child->GetUpdateCounter(), childUpdates + 1);

    // Not quite back at zero: a gap of 0.001 is within what counts as meeting, so the intersection
    // returns and brings the midpoint with it.
    lift->SetPosition({0, 0, 0.001f});
    dynamic_cast<KynPoint*>(second->GetParents()[1])->SetPosition({0, 1, 0.001f});
    c.Settle();
    EXPECT_TRUE(p->IsDefined());
    EXPECT_TRUE(child->IsDefined());
}

// A point given by a term follows the term's value: undefined while it is no vector.
TEST(KynPointUpdate, PointOfATermComesAndGoesWithAVectorValue) {
    PointConstruction c;
    KynTerm* term = c.Term("vec(1, 0, 0)");
    KynPoint* p = c.Define(&KynPoint::DefineByTerm, term);
    c.Settle();
    ASSERT_TRUE(p->IsDefined());
    // The rows build on each other. An undefined row expects the position of the row before it:
    // "2" keeps (1, 0, 0) from the first term and "1/0" keeps (0, 0, 5).
    const struct {
        const char* text;
        bool defined;
        osg::Vec3f position;
    } values[] = {
        {"2", false, {1, 0, 0}}, {"vec(0, 0, 5)", true, {0, 0, 5}}, {"1/0", false, {0, 0, 5}}};
    for (const auto& value : values) {
        term->SetTermString(value.text);
        // The new value reaches the point through the term's dependents, without another Settle.
        term->UpdateDependents();
        EXPECT_EQ(p->IsDefined(), value.defined) << value.text;
        EXPECT_EQ(p->GetPosition(), value.position) << value.text;
    }
}

// A construction file can name objects that are missing or of another class; the point is then
// undefined and nothing reads a parent that is not there.
TEST(KynPointUpdate, ParentsThatDoNotFitTheKindLeaveThePointUndefined) {
    PointConstruction c;
    // Has to be the first object built, because the loading part below refers to it by the name
    // O1.
    KynPoint* a = c.Point({1, 0, 0});
    KynLine* line = c.Line(O, X);
    KynPlane* plane = c.Plane(O, Z);
    KynObject* probe = c.document.Add(MakeProbe(nullptr, KYN_OTHER), "Q");
    KynCircle* circle = c.Circle(O, 1, Z);
    KynSphere* sphere = c.Sphere(O, 1);
    // The kind is a plain int so that values outside the known kinds, -1 and Count, fit in too.
    // The rows cover too few and too many parents, a wrong class, the right classes in the wrong
    // order and a null parent.
    const struct {
        int kind;
        KynObjectList parents;
    } cases[] = {
        {PointKind::ONPLANE, {}},
        {PointKind::ONPLANE, {line}},
        {PointKind::GERADE_EBENE, {plane, line}},
        {PointKind::GERADE_EBENE, {line}},
        {PointKind::EEE, {plane, plane}},
        {PointKind::EEE, {plane, plane, a}},
        {PointKind::LL, {line, a}},
        {PointKind::LL, {line, line, line}},
        {PointKind::ONLINE, {plane}},
        {PointKind::ONLINE, {}},
        {PointKind::MP, {a}},
        {PointKind::MP, {a, line}},
        {PointKind::MP, {a, nullptr}},
        {PointKind::ONCIRCLE, {line}},
        {PointKind::ONPOINT, {probe}},
        {PointKind::ONPOINT, {}},
        {PointKind::VEKTORSPITZE, {a}},
        {PointKind::VEKTORSPITZE, {}},
        {PointKind::ABB, {a, line}},
        {PointKind::ABB, {a}},
        {PointKind::AUS_TERM, {a}},
        {PointKind::AUS_TERM, {probe}},
        {PointKind::KK1, {line, line}},
        {PointKind::KK2, {circle, sphere}},
        {PointKind::LK1, {circle, line}},
        {PointKind::LS2, {line, plane}},
        {PointKind::ONSPHERE, {plane}},
        {PointKind::ONSPHERE, {circle}},
        {PointKind::KREIS_KUGEL1, {sphere, circle}},
        {PointKind::KREIS_EBENE2, {plane, circle}},
        {PointKind::KREIS_EBENE1, {circle}},
        {-1, {}},
        {PointKind::Count, {a}},
    };
    for (const auto& test : cases) {
        KynPoint p;
        // Kind and position are loaded from tags because the define methods take typed parents and
        // would not accept most of these combinations. Only PosX is given, so the position is (7,
        // 0, 0).
        p.Load(WriteTag("PunktTyp", IntToText(test.kind)) + WriteTag("PosX", "7"));
        p.SetParents(test.parents);
        p.Realize();
        // With parents that do not fit, Realize has nothing to solve and leaves the loaded
        // position alone. The update then makes the point undefined and keeps the position too.
        EXPECT_EQ(p.GetPosition(), osg::Vec3f(7, 0, 0)) << test.kind;
        p.Update();
        EXPECT_FALSE(p.IsDefined()) << test.kind << " with " << test.parents.size();
        EXPECT_EQ(p.GetPosition(), osg::Vec3f(7, 0, 0)) << test.kind;
    }

    // Loaded by name: one parent is missing from the document.
    KynPoint* loaded = c.document.Add(std::make_unique<KynPoint>(), "M");
    // O1 is the first point built above, while no object is named Fehlt. The midpoint therefore
    // lacks one of the two parents it needs.
    loaded->Load(WriteTag("Name", "M") + WriteTagList("NamenParents", {"O1", "Fehlt"}) +
                 WriteTag("PunktTyp", IntToText(PointKind::MP)));
    loaded->ResolveParentLinks(c.document);
    loaded->Update();
    EXPECT_FALSE(loaded->IsDefined());

    // Once the parents fit, the same point is computed.
    loaded->SetParents({a, c.Point({3, 0, 0})});
    loaded->Update();
    EXPECT_TRUE(loaded->IsDefined());
    // The midpoint of (1, 0, 0) and (3, 0, 0). The earlier failure must not stick to the point.
    EXPECT_EQ(loaded->GetPosition(), osg::Vec3f(2, 0, 0));
}

// Realize gives a first position where the kind has one and never makes the point undefined;
// the first update decides.
TEST(KynPointUpdate, RealizeTakesAFirstPositionWithoutDecidingDefinedness) {
    PointConstruction c;
    KynPoint* meet = c.Define(&KynPoint::DefineAsThreePlaneIntersection, c.Plane({1, 0, 0}, X),
                              c.Plane({0, 2, 0}, Y), c.Plane({0, 0, 3}, Z));
    KynPoint* none = c.Define(&KynPoint::DefineAsThreePlaneIntersection, c.Plane({1, 0, 0}, X),
                              c.Plane({2, 0, 0}, X), c.Plane(O, Z));
    // Settles the planes only. The two points stay untouched, so the effect of Realize can be seen
    // apart from that of Update.
    c.Settle({meet, none});
    meet->Realize();
    none->Realize();
    // Realize already solves the three planes x = 1, y = 2 and z = 3, and it marks the point as
    // changed.
    EXPECT_EQ(meet->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_TRUE(meet->IsChanged());
    EXPECT_EQ(none->GetPosition(), O);
    // The planes x = 1 and x = 2 never meet, yet the point counts as defined until its first
    // update.
    EXPECT_TRUE(none->IsDefined());
    none->Update();
    EXPECT_FALSE(none->IsDefined());
}

// A point that finds no position at Realize does not keep the one it had (a loaded one, here):
// where a solve of its parents failed it starts at the origin, two circles in crossing planes
// leave it on the line the planes share, nearest to the first centre, and a kind that merely
// misses keeps it until the first update decides.
TEST(KynPointUpdate, RealizeWithoutAPositionStartsWhereTheKindSays) {
    using C = PointConstruction;
    // Differs from the origin and from the computed start (5, 3, 0), so the check can tell which
    // of the three a kind has chosen.
    const osg::Vec3f loaded(7, 0, 0);
    const std::vector<PointKindCase> cases = {
        {"three planes without a common point", false, O,
         [](C& c) {
             return c.Define(&KynPoint::DefineAsThreePlaneIntersection, c.Plane(X, X),
                             c.Plane(X * 2, X), c.Plane(O, Z));
         }},
        {"circles in parallel planes", false, O,
         [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle(Z, 1, Z));
         }},
        {"circles in one plane apart", false, O,
         [](C& c) {
             return c.Define(&KynPoint::DefineAsSecondCircleIntersection, c.Circle(O, 1, Z),
                             c.Circle(X * 5, 1, Z));
         }},
        {"a circle missing a sphere", false, O,
         [](C& c) {
             return c.Define(&KynPoint::DefineAsFirstCircleSphereIntersection, c.Circle(O, 1, Z),
                             c.Sphere(Z * 5, 1));
         }},
        {"circles in crossing planes apart",
         false,
         {5, 3, 0},
         [](C& c) {
             // The planes z = 0 and x = 5 share the line x = 5, z = 0, and the point on it nearest
             // to the first centre (0, 3, 0) is (5, 3, 0).
             return c.Define(&KynPoint::DefineAsFirstCircleIntersection, c.Circle(Y * 3, 1, Z),
                             c.Circle(X * 5, 1, X));
         }},
        {"a line missing a sphere", false, loaded,
         [](C& c) {
             // The line runs at y = 5 past a sphere of radius 1. This is the kind that merely
             // misses, so the loaded position stays.
             return c.Define(&KynPoint::DefineAsFirstLineSphereIntersection,
                             c.Line(Y * 5, Y * 5 + X), c.Sphere(O, 1));
         }},
    };
    for (const PointKindCase& test : cases) {
        PointConstruction c;
        KynPoint* p = test.build(c);
        c.Settle({p});
        // Has to come after the parents are settled and right before Realize, which then finds a
        // position to keep or replace.
        p->SetPositionQuiet(loaded);
        p->Realize();
        ExpectNear(p->GetPosition(), test.position, test.what);
        // Although the row ends undefined, Realize must leave the point defined; only the update
        // below changes that.
        EXPECT_TRUE(p->IsDefined()) << test.what;
        p->Update();
        EXPECT_EQ(p->IsDefined(), test.defined) << test.what;
    }
}
