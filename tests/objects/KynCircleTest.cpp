// Circles: centre, normal and radius by kind, the cuts of spheres and planes with their undefined
// cases, the axes and the angle, protocol sentences and object texts.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <osg/Math>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynCircle.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "support/Realized.h"
#include "support/ScopedGlobal.h"
#include "support/TermFakes.h"
#include "support/Tolerance.h"

namespace {

// Sine and cosine of 45 degrees, as a float: used for the unit axes midway between x and y and for
// the point at angle PI / 4.
const float R = 0.70710678f;

// Tagged text holding nothing but the kind, so that Load can give a circle any number, including 3
// and numbers that are no kind, such as 6 or 9.
wxString CircleKindText(int kind) { return WriteTag("KreisTyp", IntToText(kind)); }

// Two spheres about M1 and M2 whose radii are the terms r1 and r2, cut in the circle k.
struct TwoSpheres {
    TermErrorLog quiet;
    // Members are initialised in the order of their declaration and each initialiser uses earlier
    // ones: the document comes before the points and terms, these before the spheres, and both
    // spheres before the circle. Reordering them would build on pointers that are not set yet.
    FakeDocument document;
    KynPoint* m1 = AddPoint(document, "M1", {0, 0, 0});
    KynPoint* m2 = AddPoint(document, "M2", {4, 0, 0});
    FakeTerm* r1 = Term("r1", "2");
    FakeTerm* r2 = Term("r2", "3");
    KynSphere* first = Realized(document.AddDefined("K1", &KynSphere::DefineByCentreAndRadiusTerm,
                                                    m1, static_cast<KynObject*>(r1)));
    KynSphere* second = Realized(document.AddDefined("K2", &KynSphere::DefineByCentreAndRadiusTerm,
                                                     m2, static_cast<KynObject*>(r2)));
    KynCircle* circle =
        Realized(document.AddDefined("k", &KynCircle::DefineAsSphereIntersection, first, second));

    // Ownership passes to the document; the returned pointer only refers to the term. The term is
    // updated here, before a sphere takes its radius from it.
    FakeTerm* Term(const wxString& name, const wxString& text) {
        FakeTerm* term = document.Add(std::make_unique<FakeTerm>(text), name);
        term->Update();
        return term;
    }
    // Changes the second sphere only; the first keeps its centre at the origin and its radius 2.
    // The radius goes in before the centre, so the circle can pass through a mixed state, for
    // example radius 2 at the old distance 4. Checks belong after the call, when both values have
    // arrived.
    void Set(osg::Vec3f centre2, const char* radius2) {
        r2->SetTermString(radius2);
        r2->UpdateDependents();
        MovePoint(*m2, centre2);
    }
};

// Free points and vectors to build circles of the point kinds on.
struct PointCircles {
    TermErrorLog quiet;
    FakeDocument document;
    KynPoint* centre = AddPoint(document, "M", {0, 0, 0});
    // Lies 1 above the plane through M across n, so a test can tell the distance from M, sqrt(5),
    // from the direction within the plane, which is x.
    KynPoint* boundary = AddPoint(document, "B", {2, 0, 1});
    KynPoint* up = AddPoint(document, "U", {0, 0, 2});
    KynPoint* east = AddPoint(document, "E", {1, 0, 0});
    // Two long on purpose: a normal that keeps its length can be told from a unit one, and as a
    // radius vector it gives radius 2.
    KynVector* normal =
        Realized(document.AddDefined("n", &KynVector::DefineByTwoPoints, centre, up));
    KynVector* alongX =
        Realized(document.AddDefined("x", &KynVector::DefineByTwoPoints, centre, east));

    // B gives both the radius, as its distance from the centre, and the place of angle 0, so
    // moving it changes the size and the axes of the circle.
    KynCircle* ByBoundaryPoint() {
        return Realized(document.AddDefined("k", &KynCircle::DefineByCentreBoundaryPointAndNormal,
                                            centre, boundary,
                                            static_cast<HasDirectionOrNormal*>(normal)));
    }
    // Only the length of the first vector matters for the radius, and the second gives the normal.
    // There is no boundary point here, so the axes have to be derived from the normal alone.
    KynCircle* ByRadiusVector(KynVector* radius, KynVector* normalVector) {
        return Realized(document.AddDefined("l", &KynCircle::DefineByCentreRadiusVectorAndNormal,
                                            centre, radius,
                                            static_cast<HasDirectionOrNormal*>(normalVector)));
    }
};

} // namespace

// Spheres of radii 2 and 3 whose centres are 4 apart cut in a circle 1.375 from the first centre;
// spheres that are equal, touch or lie one inside the other have no circle.
TEST(KynCircle, SpheresCutInACircleOnlyWhenTheyCross) {
    TwoSpheres spheres;
    KynCircle& circle = *spheres.circle;
    EXPECT_TRUE(circle.IsDefined());
    // The distance of the cut from the first centre is (d*d + r1*r1 - r2*r2) / (2*d) = (16 + 4 -
    // 9) / 8 = 1.375. Pythagoras in the first sphere then gives the radius, sqrt(4 - 1.890625) =
    // 1.4524.
    EXPECT_NEAR(circle.GetRadius(), std::sqrt(4 - 1.375 * 1.375), 1e-6);
    EXPECT_NEAR(circle.GetRadius(), 1.4524, 1e-4);
    ExpectNear(circle.GetCentre(), {1.375f, 0, 0}, "centre");
    // The normal is the vector from the first centre to the second at its full length 4, not a
    // unit vector.
    EXPECT_EQ(circle.GetNormal(), osg::Vec3f(4, 0, 0));
    EXPECT_EQ(circle.GetDirection(), osg::Vec3f(4, 0, 0));
    // Kept as a copy, so that the loop below can compare the state of the undefined circle with
    // the last defined one. The normal is the second of the three points.
    const std::vector<osg::Vec3f> exported = circle.GetExportPoints();
    EXPECT_EQ(exported.size(), 3u);
    EXPECT_EQ(exported[1], osg::Vec3f(4, 0, 0));

    // Two spheres cross only while |r1 - r2| < d < r1 + r2. With radii 2 and 3 this means 1 < d <
    // 5, and both limits are excluded: at d = 1 and d = 5 they touch in one point and the circle
    // is undefined.
    struct Case {
        const char* what;
        osg::Vec3f centre2;
        const char* radius2;
    } cases[] = {
        {"equal and concentric", {0, 0, 0}, "2"},
        {"touching from outside", {5, 0, 0}, "3"},
        {"touching from inside", {1, 0, 0}, "3"},
        {"one inside the other", {0.5f, 0, 0}, "3"},
        {"apart", {9, 0, 0}, "3"},
    };
    for (const Case& c : cases) {
        spheres.Set(c.centre2, c.radius2);
        EXPECT_FALSE(circle.IsDefined()) << c.what;
        // An undefined circle keeps what it had.
        EXPECT_EQ(circle.GetExportPoints(), exported) << c.what;
        // Back to the crossing spheres after each case, which shows that the circle recovers and
        // makes the next case start from a defined circle with the exported values.
        spheres.Set({4, 0, 0}, "3");
        EXPECT_TRUE(circle.IsDefined()) << c.what;
    }
    // Radii 2 and 2 at distance 3: the cut lies at (9 + 4 - 4) / 6 = 1.5. The centres now differ
    // along z, so the circle must follow the line between them instead of the x axis.
    spheres.Set({0, 0, 3}, "2");
    ExpectNear(circle.GetCentre(), {0, 0, 1.5f}, "equal spheres cut halfway");
    EXPECT_NEAR(circle.GetRadius(), std::sqrt(4 - 1.5 * 1.5), 1e-6);
}

// A plane touching the sphere gives a circle of radius 0, which stays defined.
TEST(KynCircle, SphereAndPlaneCutInACircleUntilThePlaneMisses) {
    TermErrorLog quiet;
    FakeDocument document;
    KynPoint* m = AddPoint(document, "M", {0, 0, 0});
    KynPoint* p = AddPoint(document, "P", {0, 0, 1});
    KynPoint* up = AddPoint(document, "U", {0, 0, 5});
    FakeTerm* radius = document.Add(std::make_unique<FakeTerm>("2"), "r");
    radius->Update();
    KynSphere* sphere = Realized(document.AddDefined("K", &KynSphere::DefineByCentreAndRadiusTerm,
                                                     m, static_cast<KynObject*>(radius)));
    // The vector is five long, yet the circle's normal is expected with length 1 below: here it
    // comes from the plane, not straight from the vector.
    KynVector* normal = Realized(document.AddDefined("n", &KynVector::DefineByTwoPoints, m, up));
    KynPlane* plane = Realized(document.AddDefined("E", &KynPlane::DefineByPointAndNormal, p,
                                                   static_cast<HasDirectionOrNormal*>(normal)));
    KynCircle* circle = Realized(
        document.AddDefined("k", &KynCircle::DefineAsSpherePlaneIntersection, sphere, plane));

    // A plane at height h cuts the sphere of radius 2 in a circle of radius sqrt(4 - h*h): 1 gives
    // sqrt(3), -1.5 gives sqrt(1.75), 2 and -2 give 0. At 2.5 the plane misses; the case after it
    // shows that the circle becomes defined again.
    struct Case {
        float height;
        bool defined;
        double radius;
    } cases[] = {{1, true, std::sqrt(3.0)}, {0, true, 2}, {-2, true, 0},
                 {2.5f, false, 0},          {2, true, 0}, {-1.5f, true, std::sqrt(1.75)}};
    for (const Case& c : cases) {
        // P is also moved sideways, which leaves the plane itself unchanged. The circle's centre
        // must therefore stay on the z axis below or above the sphere's centre and not follow P.
        MovePoint(*p, {0.5f, -1, c.height});
        EXPECT_EQ(circle->IsDefined(), c.defined) << c.height;
        // An undefined circle still holds older values, so there is nothing to compare with this
        // case.
        if (!c.defined)
            continue;
        EXPECT_NEAR(circle->GetRadius(), c.radius, 1e-6) << c.height;
        ExpectNear(circle->GetCentre(), {0, 0, c.height}, "foot of the sphere's centre");
        ExpectNear(circle->GetNormal(), {0, 0, 1}, "the plane's normal");
    }
}

TEST(KynCircle, PointKinds) {
    PointCircles c;
    KynCircle* byBoundary = c.ByBoundaryPoint();
    EXPECT_EQ(byBoundary->GetCentre(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(byBoundary->GetNormal(), osg::Vec3f(0, 0, 2));
    // The radius is the straight distance from M to B, sqrt(2*2 + 1*1), although B does not lie in
    // the circle's plane.
    EXPECT_NEAR(byBoundary->GetRadius(), std::sqrt(5.0), 1e-6);

    // The same vector n that was the normal above is the radius vector here, and its length 2
    // becomes the radius.
    KynCircle* byVector = c.ByRadiusVector(c.normal, c.alongX);
    EXPECT_EQ(byVector->GetNormal(), osg::Vec3f(1, 0, 0));
    EXPECT_EQ(byVector->GetRadius(), 2.0);

    // The sign of the term is kept: the radius is -1.5, not 1.5, and the circle stays usable with
    // it. B serves as the centre this time.
    FakeTerm* radius = c.document.Add(std::make_unique<FakeTerm>("-1.5"), "r");
    radius->Update();
    KynCircle* byTerm = Realized(c.document.AddDefined(
        "m", &KynCircle::DefineWithRadiusTerm, c.boundary,
        static_cast<HasDirectionOrNormal*>(c.normal), static_cast<KynObject*>(radius)));
    EXPECT_EQ(byTerm->GetCentre(), osg::Vec3f(2, 0, 1));
    EXPECT_EQ(byTerm->GetRadius(), -1.5);

    // Kind 3 comes only from files: a centre, a boundary point and the plane of the circle.
    KynPlane* plane =
        Realized(c.document.AddDefined("E", &KynPlane::DefineByPointAndNormal, c.centre,
                                       static_cast<HasDirectionOrNormal*>(c.alongX)));
    // The kind has to be loaded before the parents arrive with Add, because it decides how they
    // are read when the circle is computed.
    auto made = std::make_unique<KynCircle>();
    made->Load(CircleKindText(KynCircle::CentreBoundaryPointAndPlane));
    KynCircle* inPlane =
        Realized(c.document.Add(std::move(made), "p", {c.centre, c.boundary, plane}));
    EXPECT_EQ(inPlane->GetNormal(), osg::Vec3f(1, 0, 0));
    EXPECT_NEAR(inPlane->GetRadius(), std::sqrt(5.0), 1e-6);

    // Moving U turns n into (0, 3, 4), of length 5. One move thus reaches three circles: two take
    // n as their normal, the third takes its length as radius.
    MovePoint(*c.up, {0, 3, 4});
    EXPECT_EQ(byBoundary->GetNormal(), osg::Vec3f(0, 3, 4));
    EXPECT_EQ(byVector->GetRadius(), 5.0);
    EXPECT_EQ(byTerm->GetNormal(), osg::Vec3f(0, 3, 4));
    // B now coincides with M. A circle shrunk to a point counts as defined, just as with a plane
    // that touches a sphere.
    MovePoint(*c.boundary, {0, 0, 0});
    EXPECT_EQ(byBoundary->GetRadius(), 0.0);
    EXPECT_TRUE(byBoundary->IsDefined());
}

TEST(KynCircle, ParentsThatDoNotFitLeaveTheCircleUndefined) {
    PointCircles c;
    // A bare probe, which is neither a point, a sphere, a plane nor a direction, and so fits no
    // place in any kind's parents.
    ProbeObject stranger;
    for (int kind = 0; kind <= 5; ++kind) {
        KynCircle circle;
        circle.Load(CircleKindText(kind));
        // One list with a fitting first parent for the point kinds, one that starts with the
        // stranger, and an empty one, which must not be read past its end.
        for (const KynObjectList& parents : {KynObjectList{c.centre, &stranger, &stranger},
                                             KynObjectList{&stranger, c.centre}, KynObjectList{}}) {
            circle.SetParents(parents);
            circle.Update();
            EXPECT_FALSE(circle.IsDefined()) << kind;
        }
    }
    // A kind from a newer or damaged file computes nothing and stays where it is.
    KynCircle circle;
    circle.Load(CircleKindText(6));
    circle.Update();
    EXPECT_TRUE(circle.IsDefined());
    EXPECT_EQ(circle.GetRadius(), 1.0);
}

TEST(KynCircle, AxesFollowTheNormalOrTheBoundaryPoint) {
    PointCircles c;
    // The second axis is the normal, at unit length, crossed with the first: z x (R, R, 0) = (-R,
    // R, 0). Swapping the factors would reverse the sense in which angles grow.
    KynCircle* overZ = c.ByRadiusVector(c.alongX, c.normal);
    ExpectNear(overZ->GetFirstAxis(), {R, R, 0}, "normal along z");
    ExpectNear(overZ->GetSecondAxis(), {-R, R, 0}, "normal along z");
    // By the same rule x x (0, 0, 1) = (0, -1, 0).
    KynCircle* overX = c.ByRadiusVector(c.normal, c.alongX);
    ExpectNear(overX->GetFirstAxis(), {0, 0, 1}, "normal along x");
    ExpectNear(overX->GetSecondAxis(), {0, -1, 0}, "normal along x");

    // The boundary point, seen from the centre in the circle's plane, is at angle 0.
    KynCircle* circle = c.ByBoundaryPoint();
    // B is (2, 0, 1) from the centre; without its part along the normal (2, 0, 0) remains, and at
    // unit length this is the first axis.
    ExpectNear(circle->GetFirstAxis(), {1, 0, 0}, "towards the boundary point");
    // The height 7 drops out and (0, -3, 0) is left, so angle 0 now points to -y and the second
    // axis, z crossed with it, to +x.
    MovePoint(*c.boundary, {0, -3, 7});
    ExpectNear(circle->GetFirstAxis(), {0, -1, 0}, "the boundary point moved");
    ExpectNear(circle->GetSecondAxis(), {1, 0, 0}, "a quarter turn on");
    // A boundary point on the axis leaves nothing in the plane; the angle then starts where it
    // does without one.
    MovePoint(*c.boundary, {0, 0, 3});
    ExpectNear(circle->GetFirstAxis(), {R, R, 0}, "boundary point on the axis");
}

TEST(KynCircle, AngleParameterAndNearestPoint) {
    PointCircles c;
    KynCircle& circle = *c.ByBoundaryPoint();
    const float r = std::sqrt(5.0f);
    // With B at (2, 0, 1) the axes are x and y, so an angle a stands for the point (r cos a, r sin
    // a, 0).
    struct Case {
        double angle;
        osg::Vec3f point;
    } cases[] = {{0, {r, 0, 0}},
                 {osg::PI / 2, {0, r, 0}},
                 {osg::PI, {-r, 0, 0}},
                 {3 * osg::PI / 2, {0, -r, 0}},
                 {osg::PI / 4, {r * R, r * R, 0}}};
    for (const Case& k : cases) {
        double angle = k.angle;
        ExpectNear(circle.GetPointAt(angle), k.point, "point at the angle");
        // The way back from point to angle must give the same value, also past PI: 3 PI / 2 comes
        // back as such and not as -PI / 2.
        osg::Vec3f onCircle = k.point;
        EXPECT_NEAR(circle.GetParameterOf(onCircle), k.angle, 1e-5);
        // Points off the circle, above or below its plane, find the circle's point on their way.
        osg::Vec3f beside = k.point * 3.0f + osg::Vec3f(0, 0, -4);
        ExpectNear(circle.GetNearestPoint(beside), k.point, "nearest point");
    }
    // The point lies inside the circle at distance 1 from the centre; only its direction counts
    // for the angle, which is 3 PI / 2 = 4.7124.
    osg::Vec3f quarterBack(0, -1, 0);
    EXPECT_NEAR(circle.GetParameterOf(quarterBack), 4.7124, 1e-4);

    // The centre lies at no angle and points on the axis at none nearest: they used to give NaN.
    osg::Vec3f centre(0, 0, 0);
    EXPECT_EQ(circle.GetParameterOf(centre), 0.0);
    // Any point of the circle is equally near, so the one at angle 0 is given.
    osg::Vec3f onAxis(0, 0, 5);
    ExpectNear(circle.GetNearestPoint(onAxis), {r, 0, 0}, "point on the axis");
    // The normal keeps its length for the objects built on it.
    EXPECT_EQ(circle.GetNormal(), osg::Vec3f(0, 0, 2));
}

// A negative radius puts the point of every angle where a positive one puts the opposite angle's.
TEST(KynCircle, NegativeRadiusTurnsHalfWayRound) {
    PointCircles c;
    FakeTerm* radius = c.document.Add(std::make_unique<FakeTerm>("-2"), "r");
    radius->Update();
    KynCircle* circle = Realized(c.document.AddDefined(
        "m", &KynCircle::DefineWithRadiusTerm, c.centre,
        static_cast<HasDirectionOrNormal*>(c.normal), static_cast<KynObject*>(radius)));
    // Without a boundary point the first axis is (R, R, 0), already 45 degrees from x. Another 45
    // degrees lead to (0, 1, 0), and the radius -2 turns that into (0, -2, 0).
    double angle = osg::PI / 4;
    ExpectNear(circle->GetPointAt(angle), {0, -2, 0}, "opposite");
}

TEST(KynCircle, TubeIsPlacedAtTheCentreAndTurnedToTheNormal) {
    TwoSpheres spheres;
    KynCircle& circle = *spheres.circle;
    osg::Geometry* tube = circle.GetTube();
    ASSERT_NE(tube, nullptr);
    const auto* vertices = dynamic_cast<const osg::Vec3Array*>(tube->getVertexArray());
    const auto* normals = dynamic_cast<const osg::Vec3Array*>(tube->getNormalArray());
    ASSERT_NE(vertices, nullptr);
    ASSERT_NE(normals, nullptr);
    EXPECT_EQ(vertices->size(), 600u);
    EXPECT_EQ(normals->size(), 600u);
    ASSERT_EQ(tube->getNumPrimitiveSets(), 1u);
    const auto* strip = dynamic_cast<const osg::DrawArrays*>(tube->getPrimitiveSet(0));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getMode(), GLenum(osg::PrimitiveSet::QUAD_STRIP));
    EXPECT_EQ(strip->getCount(), 600);

    // The tube lies about the local z axis, as thick as the circle's size.
    auto expectRing = [&](float radius) {
        const float size = circle.GetSize();
        for (const osg::Vec3f& v : *vertices) {
            const float fromAxis = std::sqrt(v.x() * v.x() + v.y() * v.y());
            EXPECT_LE(std::fabs(fromAxis - radius), size + 1e-5f);
            EXPECT_LE(std::fabs(v.z()), size + 1e-5f);
        }
    };
    expectRing(static_cast<float>(circle.GetRadius()));

    osg::PositionAttitudeTransform* transform = circle.GetTransform();
    // The exact comparison works because 1.375 is 11 / 8, which binary floating point holds
    // without rounding.
    EXPECT_EQ(transform->getPosition(), osg::Vec3d(1.375, 0, 0));
    // The attitude is checked by what it does to the local z axis, since many rotations, differing
    // by a spin about the normal, would turn the tube equally well.
    ExpectNear(transform->getAttitude() * osg::Vec3f(0, 0, 1), {1, 0, 0}, "turned onto x");
    EXPECT_EQ(circle.GetShadowReceiverNode().get(), transform);
    EXPECT_TRUE(circle.GetRootGroup()->containsNode(transform));
    EXPECT_EQ(circle.GetSceneNode().get(), circle.GetRootGroup().get());
    // Material and face culling sit on the transform's first child, while blending is switched on
    // in the circle's own state set.
    osg::Node* geode = transform->getChild(0);
    EXPECT_EQ(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
              circle.GetMaterial().get());
    EXPECT_EQ(geode->getStateSet()->getMode(GL_CULL_FACE), osg::StateAttribute::ON);
    EXPECT_EQ(circle.GetStateSet()->getMode(GL_BLEND), osg::StateAttribute::ON);

    // Updates regenerate the same arrays in place.
    spheres.Set({0, 3, 0}, "2");
    EXPECT_EQ(circle.GetTube(), tube);
    EXPECT_EQ(tube->getVertexArray(), vertices);
    EXPECT_EQ(vertices->size(), 600u);
    expectRing(static_cast<float>(circle.GetRadius()));
    ExpectNear(transform->getAttitude() * osg::Vec3f(0, 0, 1), {0, 1, 0}, "turned onto y");
    EXPECT_EQ(transform->getPosition(), osg::Vec3d(0, 1.5, 0));

    // An alpha below 1 must move the circle to the transparent bin. The colour array is checked
    // after an update.
    circle.SetColor(0.1f, 0.2f, 0.3f, 0.5f);
    circle.Update();
    const auto* colors = dynamic_cast<const osg::Vec4Array*>(tube->getColorArray());
    EXPECT_EQ((*colors)[0], osg::Vec4(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(circle.GetStateSet()->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);

    // Hidden, the tube waits for the next shown update.
    circle.SetHidden(true);
    // The spheres are back at their first places, but the transform keeps the position from before
    // hiding until the circle is shown and updated.
    spheres.Set({4, 0, 0}, "3");
    EXPECT_EQ(transform->getPosition(), osg::Vec3d(0, 1.5, 0));
    circle.SetHidden(false);
    circle.Update();
    EXPECT_NEAR(transform->getPosition().x(), 1.375, 1e-6);
}

// A circle without a normal still has a finite tube and finite axes.
TEST(KynCircle, CircleWithoutNormalStaysFinite) {
    PointCircles c;
    // U falls onto M, so n has length 0 before the circle is built. Dividing by that length would
    // give NaN, which the graphics and all later computations would inherit.
    MovePoint(*c.up, {0, 0, 0});
    KynCircle& circle = *c.ByBoundaryPoint();
    EXPECT_EQ(circle.GetNormal(), osg::Vec3f(0, 0, 0));
    // Zero rotation is the identity: without a direction to turn to, the tube keeps its local z
    // axis.
    EXPECT_TRUE(circle.GetTransform()->getAttitude().zeroRotation());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(std::isnan(circle.GetFirstAxis()[i]));
        EXPECT_FALSE(std::isnan(circle.GetSecondAxis()[i]));
    }
    osg::Vec3f somewhere(1, 2, 3);
    EXPECT_FALSE(std::isnan(circle.GetParameterOf(somewhere)));
}

TEST(KynCircle, LabelPlaces) {
    PointCircles c;
    KynCircle& circle = *c.ByBoundaryPoint();
    const float r = std::sqrt(5.0f);
    // Place 5 is a quarter turn on from place 0. The two 9s are offsets, and the anchor must
    // ignore them because it lies on the circle itself.
    ExpectNear(circle.GetLabelAnchor(5, 9, 9), {0, r, 0}, "a quarter turn");
    ExpectNear(circle.GetLabelPosition(5, 0.5, 0), {0, r + 0.5f, 0}, "outwards");
    // An offset of 0.25 moves the label by 0.25 although the normal is two long, so the normal's
    // length must not enter here.
    ExpectNear(circle.GetLabelPosition(0, 0, 0.25), {r, 0, 0.25f}, "along the normal");
    EXPECT_EQ(circle.GetAnchorPoint(), osg::Vec3f(0, 0, 0));
}

TEST(KynCircle, SentenceOfEveryKind) {
    const ScopedGlobal decimals(DecimalPlaces, 1);
    ProbeObject a, b, c;
    a.SetName("A");
    b.SetName("B");
    c.SetName("C");
    // The circles below are never updated, so the measures are those of a new circle: centre at
    // the origin and radius 1, each number padded to seven places with one decimal.
    const wxString measures = "Mittelpunkt: (    0.0|    0.0|    0.0) Radius:     1.0";
    struct Case {
        int kind;
        const char* sentence;
    } cases[] = {
        {0, "k ist der Kreis mit dem Mittelpunkt A, dem Randpunkt B und der Normalen C.\n"},
        {1, "k ist der Schnittkreis der Kugeln A und B.\n"},
        {2, "k ist der Kreis mit dem Mittelpunkt A, dessen Radius durch die Laenge von  B "
            "gegeben ist und dessen Kreisebene senkrecht zuC ist.\n"},
        {3, "k ist der Kreis mit dem Mittelpunkt A, dem Randpunkt B und der Kreisebene C.\n"},
        {4, "k ist der Schnittkreis von A und B.\n"},
        {5, "k ist der Kreis mit dem Mittelpunkt A und der Normalen B, dessen Radius durch den "
            "Term C gegeben ist.\n"},
    };
    for (const Case& k : cases) {
        KynCircle circle;
        circle.Load(CircleKindText(k.kind));
        circle.SetName("k");
        // Every kind gets three parents. Kinds 1 and 4 name just the first two, and the third must
        // not show up in their sentences.
        circle.SetParents({&a, &b, &c});
        EXPECT_EQ(circle.Describe(), k.sentence + measures) << k.kind;
    }
    // A number that is no kind needs no parents for its sentence, and the measures follow on the
    // same line, without a line break between them. The umlaut requires the conversion from UTF-8.
    KynCircle unknown;
    unknown.Load(CircleKindText(9));
    unknown.SetName("k");
    EXPECT_EQ(unknown.Describe(), wxString::FromUTF8("k ist sehr ungewöhnlich!") + measures);
}

TEST(KynCircle, KindsSaveAndLoad) {
    // 6 is no known kind, but it must survive loading and saving unchanged, so that a file is not
    // altered by passing through the program.
    for (int kind : {0, 1, 2, 3, 4, 5, 6}) {
        KynCircle circle;
        EXPECT_TRUE(circle.Load(CircleKindText(kind)));
        EXPECT_TRUE(circle.IsChanged());
        EXPECT_EQ(circle.GetKind(), kind);
        EXPECT_EQ(circle.GetKindName(), "Unbekannt");
        const wxString saved = circle.Save();
        // Only the end of the text is fixed here: the object type and, after it, the circle's own
        // tag as the last entry.
        EXPECT_TRUE(saved.EndsWith("<objekttyp>\nKreis\n</objekttyp>\n<KreisTyp>\n" +
                                   IntToText(kind) + "\n</KreisTyp>\n"));
        KynCircle loaded;
        loaded.Load(saved);
        EXPECT_EQ(loaded.GetKind(), kind);
        EXPECT_EQ(loaded.Save(), saved);
    }
    // A text without the kind's tag resets the kind to 0; the 4 loaded before must not linger.
    KynCircle circle;
    circle.Load(CircleKindText(4));
    circle.Load(wxString("<Name>\nk\n</Name>\n"));
    EXPECT_EQ(circle.GetKind(), 0);
}

TEST(KynCircle, SettersTakeParentsAndLook) {
    Einstellungen& settings = GlobalSettings();
    KynPoint a, b;
    KynVector v;
    KynSphere s1, s2;
    KynPlane plane;
    ProbeObject term;
    // Declared after its parents and so destroyed before them. A new circle takes its colour and
    // size from the global settings.
    KynCircle circle;
    EXPECT_EQ(circle.GetColor(), settings.Vec4Values["Kreisfarbe"]);
    EXPECT_EQ(circle.GetSize(), static_cast<float>(settings.DoubleValues["Kreisgr"]));
    EXPECT_EQ(circle.GetType(), KYN_CIRCLE);
    EXPECT_EQ(circle.AsLinear(), static_cast<KynLinear*>(&circle));
    // Kind 3 is missing because no setter makes it. One circle runs through all cases, so a list
    // of two parents must replace the three before it completely.
    struct Case {
        std::function<void()> define;
        int kind;
        KynObjectList parents;
    } cases[] = {
        {[&] { circle.DefineByCentreBoundaryPointAndNormal(&a, &b, &v); }, 0, {&a, &b, &v}},
        {[&] { circle.DefineAsSphereIntersection(&s1, &s2); }, 1, {&s1, &s2}},
        {[&] { circle.DefineByCentreRadiusVectorAndNormal(&a, &v, &plane); }, 2, {&a, &v, &plane}},
        {[&] { circle.DefineAsSpherePlaneIntersection(&s1, &plane); }, 4, {&s1, &plane}},
        {[&] { circle.DefineWithRadiusTerm(&a, &v, &term); }, 5, {&a, &v, &term}},
    };
    for (const Case& c : cases) {
        // Cleared before each setter, so that the flag found afterwards can only come from that
        // setter.
        circle.SetChanged(false);
        c.define();
        EXPECT_EQ(circle.GetKind(), c.kind);
        EXPECT_EQ(circle.GetParents(), c.parents) << c.kind;
        EXPECT_TRUE(circle.IsChanged());
    }
}
