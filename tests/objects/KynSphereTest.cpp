// Spheres: centre and radius by kind, points by angles and back, label places, the shaded
// sphere and its in-place edit, protocol sentences and object texts.
#include <cmath>
#include <gtest/gtest.h>
#include <osg/Math>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "objects/Trace.h"
#include "support/FakeDocument.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "support/Realized.h"
#include "support/ScopedGlobal.h"
#include "support/TermFakes.h"
#include "support/Tolerance.h"
#include "terms/KynTerm.h"

namespace {

// A float constant, since the angles in the cases and in osg::Vec2f are floats too.
const float PiF = static_cast<float>(osg::PI);

// A sphere of kind PP about M (1, 2, 3) through R (1, 2, 5): radius 2.
struct SphereFixture {
    // Must stay the first member: members are initialized in the order of their declaration, and
    // the points and the sphere are created in this document.
    FakeDocument document;
    KynPoint* centre = AddPoint(document, "M", {1, 2, 3});
    KynPoint* boundary = AddPoint(document, "R", {1, 2, 5});
    KynSphere* sphere = Realized(
        document.AddDefined("K", &KynSphere::DefineByCentreAndBoundaryPoint, centre, boundary));
};

// The text holds nothing but the kind. A sphere loaded from it has no name or parents yet, so
// tests that need them set them after Load.
wxString SphereKindText(int kind) { return WriteTag("KugelTyp", IntToText(kind)); }

} // namespace

TEST(KynSphere, CentreAndRadiusOfEveryKind) {
    TermErrorLog quiet;
    FakeDocument document;
    KynPoint* m = AddPoint(document, "M", {1, 2, 3});
    KynPoint* r = AddPoint(document, "R", {1, 2, 5});
    KynPoint* tip = AddPoint(document, "T", {0, 3, 4});
    // Runs from M (1, 2, 3) to T (0, 3, 4), so it is (-1, 1, 1) with length √3.
    KynVector* vector = Realized(document.AddDefined("v", &KynVector::DefineByTwoPoints, m, tip));
    FakeTerm* term = document.Add(std::make_unique<FakeTerm>("2.5"), "t");
    term->Update();

    struct Case {
        const char* what;
        KynSphere* sphere;
        double radius;
        // For a boundary point this is R - M, for a radius vector the vector itself. A term gives
        // a length without direction, so the radius is laid along the x axis.
        osg::Vec3f radiusVector;
    } cases[] = {
        {"boundary point",
         document.AddDefined("k", &KynSphere::DefineByCentreAndBoundaryPoint, m, r),
         2.0,
         {0, 0, 2}},
        {"radius vector",
         document.AddDefined("l", &KynSphere::DefineByCentreAndRadiusVector, m, vector),
         std::sqrt(3.0f),
         {-1, 1, 1}},
        {"radius term",
         document.AddDefined("n", &KynSphere::DefineByCentreAndRadiusTerm, m,
                             static_cast<KynObject*>(term)),
         2.5,
         {2.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        Realized(c.sphere);
        EXPECT_TRUE(c.sphere->IsDefined()) << c.what;
        EXPECT_EQ(c.sphere->GetCentre(), osg::Vec3f(1, 2, 3)) << c.what;
        EXPECT_NEAR(c.sphere->GetRadius(), c.radius, 1e-6) << c.what;
        ExpectNear(c.sphere->GetRadiusVector(), c.radiusVector, c.what);
        // The anchor is the centre plus the radius vector and so lies on the surface, for the term
        // at (3.5, 2, 3).
        ExpectNear(c.sphere->GetAnchorPoint(), osg::Vec3f(1, 2, 3) + c.radiusVector, c.what);
        // The second export point is the radius vector as a direction, not the boundary point: for
        // the first case (0, 0, 2) and not (1, 2, 5).
        EXPECT_EQ(c.sphere->GetExportPoints(),
                  (std::vector<osg::Vec3f>{{1, 2, 3}, c.sphere->GetRadiusVector()}));
    }

    // Zero and negative radii stand; so does a boundary point on the centre.
    term->SetTermString("-1.5");
    // The new text has to be passed on to the sphere, which reads the term's value when it is
    // updated.
    term->UpdateDependents();
    EXPECT_EQ(cases[2].sphere->GetRadius(), -1.5);
    // The sign is kept, so the radius vector of a negative radius points along -x. Code that uses
    // the radius as a length must expect this.
    EXPECT_EQ(cases[2].sphere->GetRadiusVector(), osg::Vec3f(-1.5f, 0, 0));
    MovePoint(*r, {1, 2, 3});
    EXPECT_EQ(cases[0].sphere->GetRadius(), 0.0);
    EXPECT_TRUE(cases[0].sphere->IsDefined());
    MovePoint(*m, {0, 0, 0});
    // R stayed at (1, 2, 3) where the step before put it, so its distance from the new centre is
    // √(1 + 4 + 9).
    EXPECT_NEAR(cases[0].sphere->GetRadius(), std::sqrt(14.0), 1e-6);
    EXPECT_EQ(cases[1].sphere->GetCentre(), osg::Vec3f(0, 0, 0));
}

// A sphere through four points is only read from files: it keeps its place whatever its parents
// do. Parents that do not fit the kind leave a sphere undefined.
TEST(KynSphere, KindsWithoutComputationAndParentsThatDoNotFit) {
    FakeDocument document;
    KynPoint* points[4] = {AddPoint(document, "A", {5, 0, 0}), AddPoint(document, "B", {0, 5, 0}),
                           AddPoint(document, "C", {0, 0, 5}), AddPoint(document, "D", {1, 1, 1})};
    // Loading names the object from its text, so the document names it afterwards.
    auto made = std::make_unique<KynSphere>();
    made->Load(SphereKindText(KynSphere::PPPP));
    KynSphere* loaded =
        document.Add(std::move(made), "K", {points[0], points[1], points[2], points[3]});
    Realized(loaded);
    // Sets off an update through a parent. Centre and radius must then still be the starting
    // values, origin and 1, since this kind computes nothing.
    MovePoint(*points[0], {7, 0, 0});
    EXPECT_TRUE(loaded->IsDefined());
    EXPECT_EQ(loaded->GetCentre(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(loaded->GetRadius(), 1.0);
    // Compares just the beginning, because the measures follow the sentence.
    EXPECT_TRUE(
        loaded->Describe().StartsWith("K ist die Kugel durch die vier Punkte A, B, C und D.\n"));

    // Neither a point, a vector nor a term, so it fits no place in the three kinds tried below.
    ProbeObject stranger;
    for (int kind : {KynSphere::PV, KynSphere::PP, KynSphere::CentreAndRadiusTerm}) {
        KynSphere sphere;
        sphere.Load(SphereKindText(kind));
        // The lists hold a wrong second parent, a wrong first one and too few parents. One sphere
        // goes through them in turn and must be undefined after each update.
        for (const KynObjectList& parents :
             {KynObjectList{points[0], &stranger}, KynObjectList{&stranger, points[1]},
              KynObjectList{points[0]}}) {
            sphere.SetParents(parents);
            sphere.Update();
            EXPECT_FALSE(sphere.IsDefined()) << kind;
        }
    }
}

// The first angle is measured from the +z axis, 0 to π, the second from +x towards +y. A point is
// the centre plus r (sin θ cos φ, sin θ sin φ, cos θ).
TEST(KynSphere, PointsByAnglesAndBack) {
    SphereFixture fixture;
    const KynSphere& sphere = *fixture.sphere;
    const osg::Vec3f m(1, 2, 3);
    struct Case {
        const char* what;
        float theta, phi;
        osg::Vec3f point;
    } cases[] = {
        {"top", 0, 0, m + osg::Vec3f(0, 0, 2)},
        {"equator at x", PiF / 2, 0, m + osg::Vec3f(2, 0, 0)},
        {"equator at y", PiF / 2, PiF / 2, m + osg::Vec3f(0, 2, 0)},
        {"equator at -y", PiF / 2, 3 * PiF / 2, m + osg::Vec3f(0, -2, 0)},
        {"bottom", PiF, 0, m + osg::Vec3f(0, 0, -2)},
        {"below, towards -x -y", 3 * PiF / 4, 5 * PiF / 4,
         m + osg::Vec3f(-1, -1, -std::sqrt(2.0f))},
    };
    for (const Case& c : cases) {
        ExpectNear(sphere.PointFromAngles(c.theta, c.phi), c.point, c.what);
        const osg::Vec2f angles = sphere.GetAngles(c.point);
        EXPECT_NEAR(angles.x(), c.theta, 1e-5) << c.what;
        // The azimuth runs from 0 up to 2π and is not negative: towards -y it is 3π/2, not -π/2.
        // At the poles the cases expect 0.
        EXPECT_NEAR(angles.y(), c.phi, 1e-5) << c.what;
        // Any point along the same ray from the centre has the same angles and nearest point.
        const osg::Vec3f farther = m + (c.point - m) * 3.5f;
        // Only the direction from the centre counts. The point at 3.5 times the radius, 7 away
        // from the centre, is brought back to distance 2.
        ExpectNear(sphere.NearestPoint(farther), c.point, c.what);
        EXPECT_NEAR(sphere.GetAngles(farther).x(), c.theta, 1e-5) << c.what;
    }
}

// The centre looks in no direction and the poles have no azimuth; they used to answer NaN.
TEST(KynSphere, CentreAndPolesHaveDefinedAngles) {
    SphereFixture fixture;
    const KynSphere& sphere = *fixture.sphere;
    const osg::Vec3f m(1, 2, 3);
    EXPECT_EQ(sphere.GetAngles(m), osg::Vec2f(0, 0));
    // The angles (0, 0) given for the centre mean the top, so the nearest point is (1, 2, 5),
    // although each surface point is equally near.
    ExpectNear(sphere.NearestPoint(m), m + osg::Vec3f(0, 0, 2), "centre");
    // A point on the axis inside the sphere behaves like the pole above it.
    EXPECT_EQ(sphere.GetAngles(m + osg::Vec3f(0, 0, 0.5f)), osg::Vec2f(0, 0));
    EXPECT_NEAR(sphere.GetAngles(m - osg::Vec3f(0, 0, 7)).x(), PiF, 1e-6);
    EXPECT_EQ(sphere.GetAngles(m - osg::Vec3f(0, 0, 7)).y(), 0.0f);

    // Puts the boundary point on the centre, which makes the radius 0. A division by the radius
    // would fail here.
    MovePoint(*fixture.boundary, m);
    const osg::Vec2f flat = sphere.GetAngles({4, 5, 6});
    // Just checks that the angles are numbers and leaves their values open.
    EXPECT_FALSE(std::isnan(flat.x()) || std::isnan(flat.y()));
    // On a sphere of radius 0 the centre is the one surface point, and the comparison is exact.
    EXPECT_EQ(sphere.NearestPoint({4, 5, 6}), m);
}

TEST(KynSphere, AnglesAreTracedOnlyWhenTracing) {
    SphereFixture fixture;
    // Tracing is a global switch, so its state is kept and put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early.
    const bool before = IsTraceEnabled();
    SetTraceEnabled(false);
    testing::internal::CaptureStdout();
    fixture.sphere->GetAngles({1, 0, 3});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    SetTraceEnabled(true);
    testing::internal::CaptureStdout();
    fixture.sphere->GetAngles({1, 0, 3});
    // The first line is the point relative to the centre: (1, 0, 3) - (1, 2, 3) = (0, -2, 0). The
    // angles follow as 3π/2 and π/2, with no space before the second name.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Punkt: 0 -2 0\nphi: 4.71239nu: 1.5708\n");
    SetTraceEnabled(before);
}

// The label's displacement gives two angles in tenths of π and a distance outwards.
TEST(KynSphere, LabelPlaces) {
    SphereFixture fixture;
    KynSphere& sphere = *fixture.sphere;
    // 5 tenths of π is the equator and azimuth 0 points along x, so the anchor is (1 + 2, 2, 3).
    // The distance 0.2 has no effect on the anchor.
    ExpectNear(sphere.GetLabelAnchor(5, 0, 0.2), {3, 2, 3}, "equator point");
    ExpectNear(sphere.GetLabelPosition(5, 0, 0.2), {3.2f, 2, 3}, "outside the equator point");
    // At the pole the azimuth does not matter, so the 3 changes nothing. The height is 3 + 2 + 1.
    ExpectNear(sphere.GetLabelPosition(0, 3, 1), {1, 2, 6}, "above the top");
    // A negative distance moves the label inwards: 1.5 below the centre instead of 2.
    ExpectNear(sphere.GetLabelPosition(10, 0, -0.5), {1, 2, 1.5f}, "inside the bottom");
}

TEST(KynSphere, ShadedSphereFollowsItsParents) {
    SphereFixture fixture;
    KynSphere& sphere = *fixture.sphere;
    osg::Sphere* shape = sphere.GetShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getCenter(), osg::Vec3f(1, 2, 3));
    EXPECT_EQ(shape->getRadius(), 2.0f);
    osg::Geode* geode = sphere.GetShadowReceiverNode()->asGeode();
    ASSERT_NE(geode, nullptr);
    auto* drawable = dynamic_cast<osg::ShapeDrawable*>(geode->getDrawable(0));
    ASSERT_NE(drawable, nullptr);
    // The drawable must hold the very sphere that GetShape returns, otherwise edits of the shape
    // would not be seen.
    EXPECT_EQ(drawable->getShape(), shape);
    EXPECT_EQ(sphere.GetSceneNode().get(), sphere.GetRootGroup().get());
    EXPECT_EQ(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
              sphere.GetMaterial().get());
    osg::StateSet* state = sphere.GetStateSet().get();
    // The material sits on the geode alone, while culling and blending belong to the sphere's own
    // state set.
    EXPECT_EQ(state->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
    EXPECT_EQ(state->getMode(GL_CULL_FACE), osg::StateAttribute::ON);
    EXPECT_EQ(state->getMode(GL_BLEND), osg::StateAttribute::ON);
    // The default sphere colour is translucent.
    EXPECT_EQ(state->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);

    MovePoint(*fixture.centre, {10, 0, 0});
    // The same object is moved, not replaced, so the pointer taken above stays usable through the
    // following updates.
    EXPECT_EQ(sphere.GetShape(), shape);
    EXPECT_EQ(shape->getCenter(), osg::Vec3f(10, 0, 0));
    // A ShapeDrawable keeps geometry and bounds built from its shape, so changing the shape is not
    // enough. The box shows that the drawable was told about the change.
    EXPECT_NEAR(drawable->getBoundingBox().center().x(), 10.0f, 1e-4);
    // R stayed at (1, 2, 5), so the radius grew to √110, about 10.49. The expected edge is
    // therefore taken from the shape.
    EXPECT_NEAR(drawable->getBoundingBox().xMax(), 10.0f + shape->getRadius(), 1e-3);
    EXPECT_FALSE(sphere.IsChanged());

    // Colour and bin follow at every shown update.
    sphere.SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    sphere.Update();
    EXPECT_EQ(drawable->getColor(), osg::Vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(state->getRenderingHint(), osg::StateSet::OPAQUE_BIN);

    // Hidden, the shape waits and the changed mark stays.
    sphere.SetHidden(true);
    // Set by hand because the last shown update cleared the mark. It has to survive the hidden
    // update, so that the waiting change is not forgotten.
    sphere.SetChanged(true);
    MovePoint(*fixture.centre, {0, 0, 0});
    EXPECT_EQ(shape->getCenter(), osg::Vec3f(10, 0, 0));
    EXPECT_TRUE(sphere.IsChanged());
    // Centre and radius are still computed while hidden; just the drawn shape lags behind.
    EXPECT_EQ(sphere.GetExportPoints().front(), osg::Vec3f(0, 0, 0));
    sphere.SetHidden(false);
    // Showing the sphere again is followed by an update, which brings the shape to the current
    // centre.
    sphere.Update();
    EXPECT_EQ(shape->getCenter(), osg::Vec3f(0, 0, 0));

    // The raw pointers to shape, drawable, geode and state may be dangling from here on and must
    // not be used any more.
    sphere.ReleaseSceneGraph();
    EXPECT_EQ(sphere.GetShape(), nullptr);
    // An update after the release has no shape to edit but must still compute the centre.
    MovePoint(*fixture.centre, {1, 1, 1});
    EXPECT_EQ(sphere.GetCentre(), osg::Vec3f(1, 1, 1));
}

TEST(KynSphere, SentenceOfEveryKind) {
    const ScopedGlobal decimals(DecimalPlaces, 2);
    ProbeObject a, b, c, d;
    a.SetName("A");
    b.SetName("B");
    c.SetName("C");
    d.SetName("D");
    // The spheres in the loop are never updated, so the measures are the starting values: centre
    // at the origin and radius 1.
    const wxString measures = "Mittelpunkt: (   0.00|   0.00|   0.00) Radius:    1.00";
    struct Case {
        int kind;
        const char* sentence;
    } cases[] = {
        {0, "K ist die Kugel mit dem Mittelpunkt A und dem Radiusvektor B.\n"},
        {1, "K ist die Kugel durch die vier Punkte A, B, C und D.\n"},
        {2, "K ist die Kugel mit dem Mittelpunkt A und dem Randpunkt B.\n"},
        {3, "K ist die Kugel mit dem Mittelpunkt A, deren Radius durch den Term B gegeben ist.\n"},
    };
    for (const Case& k : cases) {
        KynSphere sphere;
        sphere.Load(SphereKindText(k.kind));
        // Comes after Load, which takes the name from the text and would overwrite one given
        // earlier.
        sphere.SetName("K");
        // Four parents are given for each kind. The sentence takes as many as it needs, and since
        // it uses their names, simple probe objects will do.
        sphere.SetParents({&a, &b, &c, &d});
        EXPECT_EQ(sphere.Describe(), k.sentence + measures) << k.kind;
    }
    KynSphere unknown;
    unknown.Load(SphereKindText(4));
    unknown.SetName("K");
    // The sentence for an unknown kind has no line end, so the measures follow directly. It also
    // needs no parents.
    EXPECT_EQ(unknown.Describe(), wxString::FromUTF8("K ist sehr ungewöhnlich!") + measures);

    SphereFixture fixture;
    EXPECT_TRUE(fixture.sphere->Describe().EndsWith(
        "Mittelpunkt: (   1.00|   2.00|   3.00) Radius:    2.00"));
}

TEST(KynSphere, KindsSaveAndLoad) {
    struct Case {
        int kind;
        const char* name;
    } cases[] = {{0, "PV"},    {1, "PPPP"},      {2, "PP"},
                 {3, "PTERM"}, {4, "Unbekannt"}, {-1, "Unbekannt"}};
    // Numbers outside 0 to 3 load without an error and are written back as they were read, so
    // saving does not alter a kind this class does not know.
    for (const Case& c : cases) {
        KynSphere sphere;
        EXPECT_TRUE(sphere.Load(SphereKindText(c.kind)));
        EXPECT_TRUE(sphere.IsChanged());
        EXPECT_EQ(sphere.GetKind(), c.kind);
        EXPECT_EQ(sphere.GetKindName(), c.name);
        EXPECT_NE(sphere.GetKindName(), "SCHIEBEREGLER");
        const wxString saved = sphere.Save();
        // Tags and content stand on lines of their own, and the class word comes before the kind.
        // The exact text matters because files are read back from it.
        EXPECT_TRUE(saved.EndsWith("<objekttyp>\nKugel\n</objekttyp>\n<KugelTyp>\n" +
                                   IntToText(c.kind) + "\n</KugelTyp>\n"));
        KynSphere loaded;
        loaded.Load(saved);
        EXPECT_EQ(loaded.GetKind(), c.kind);
        EXPECT_EQ(loaded.Save(), saved);
    }
    KynSphere sphere;
    sphere.Load(SphereKindText(2));
    sphere.Load(wxString("<Name>\nK\n</Name>\n"));
    // The missing element resets the kind from 2 to 0, the kind with a radius vector.
    EXPECT_EQ(sphere.GetKind(), 0);
}

TEST(KynSphere, SettersTakeParentsAndLook) {
    Einstellungen& settings = GlobalSettings();
    KynPoint a, b;
    KynVector v;
    ProbeObject term;
    KynSphere sphere;
    EXPECT_EQ(sphere.GetColor(), settings.Vec4Values["Kugelfarbe"]);
    // The setting is a double and the size a float. Without the cast, rounding could make equal
    // values differ.
    EXPECT_EQ(sphere.GetSize(), static_cast<float>(settings.DoubleValues["Ebenengr"]));
    // Starts with three parents, so that the two expected below prove that a definition replaces
    // the list and does not add to it.
    sphere.SetParents({&a, &a, &a});
    sphere.DefineByCentreAndRadiusVector(&a, &v);
    EXPECT_EQ(sphere.GetParents(), (KynObjectList{&a, &v}));
    EXPECT_EQ(sphere.GetKind(), 0);
    EXPECT_TRUE(sphere.IsChanged());
    sphere.DefineByCentreAndBoundaryPoint(&a, &b);
    EXPECT_EQ(sphere.GetParents(), (KynObjectList{&a, &b}));
    EXPECT_EQ(sphere.GetKind(), 2);
    // The setter takes any object as the term. Whether it really is one is decided at the update,
    // which leaves the sphere undefined if not.
    sphere.DefineByCentreAndRadiusTerm(&b, &term);
    EXPECT_EQ(sphere.GetParents(), (KynObjectList{&b, &term}));
    EXPECT_EQ(sphere.GetKind(), 3);
    EXPECT_EQ(sphere.GetType(), KYN_SPHERE);
}

// The radius term may be any term of the construction: its value reaches the sphere through the
// term's own class, and a new text reaches it at the next update.
TEST(KynSphere, RadiusFromATermObject) {
    TermErrorLog quiet;
    FakeDocument document;
    KynPoint* centre = AddPoint(document, "M", {0, 0, 0});
    KynTerm* term = document.Add(std::make_unique<KynTerm>(), "r");
    term->DefineAsExpression("1.5 + 1");
    // The term is realized before the sphere is, so that its value is there when the sphere first
    // computes its radius.
    term->Realize();
    KynSphere* sphere = Realized(document.AddDefined("K", &KynSphere::DefineByCentreAndRadiusTerm,
                                                     centre, static_cast<KynObject*>(term)));
    // 1.5, 1 and 2.5 are exact in binary, so plain equality is enough.
    EXPECT_EQ(sphere->GetRadius(), 2.5);
    term->SetTermString("4");
    term->UpdateDependents();
    EXPECT_EQ(sphere->GetRadius(), 4.0);
}
