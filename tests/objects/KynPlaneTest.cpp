// Planes: the kinds and their geometry, the plane axes and plane coordinates, projection,
// protocol sentences, the equation in the object tree and object texts.
#include <gtest/gtest.h>
#include <string>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "support/ScopedGlobal.h"
#include "support/Tolerance.h"

namespace {

osg::Vec3f Unit(osg::Vec3f v) {
    v.normalize();
    return v;
}

// Free points P, Q, R and a plane made from them by the test, realized and updated.
struct PlaneFixture {
    FakeDocument document;
    KynPoint* p = AddPoint(document, "P", {0, 0, 0});
    KynPoint* q = AddPoint(document, "Q", {20, 0, 0});
    KynPoint* r = AddPoint(document, "R", {0, 1, 0});

    template <typename... Parents>
    KynPlane* Make(void (KynPlane::*define)(Parents...), Parents... parents) {
        KynPlane* plane = document.AddDefined("E", define, parents...);
        plane->Realize();
        plane->Update();
        return plane;
    }

    // A plane through P whose normal is the direction of the vector from P to Q.
    KynPlane* ThroughPWithNormalPQ(void (KynPlane::*define)(KynPoint*, HasDirectionOrNormal*)) {
        KynVector* normal = document.AddDefined("n", &KynVector::DefineByTwoPoints, p, q);
        normal->Update();
        return Make(define, p, static_cast<HasDirectionOrNormal*>(normal));
    }
};

} // namespace

TEST(KynPlane, FreshPlaneTakesItsLookFromTheSettings) {
    KynPlane plane;
    EXPECT_EQ(plane.GetType(), KYN_PLANE);
    EXPECT_EQ(plane.GetNormal(), osg::Vec3f(1, 1, 1));
    EXPECT_EQ(plane.GetDirection(), osg::Vec3f(1, 1, 1));
    EXPECT_EQ(plane.GetKindName(), "PPP");
    EXPECT_EQ(plane.GetColor(), GlobalSettings().Vec4Values["Ebenenfarbe"]);
    EXPECT_FLOAT_EQ(plane.GetSize(), GlobalSettings().DoubleValues["Ebenengr"]);
    const osg::Vec2Array& corners = *plane.GetTexCoords();
    EXPECT_EQ(std::vector<osg::Vec2f>(corners.begin(), corners.end()),
              (std::vector<osg::Vec2f>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(KynPlane, AxesByKind) {
    struct Case {
        osg::Vec3f normalTip;
        osg::Vec3f u;
    } cases[] = {
        // The last coordinate axis the normal has no part on ...
        {{0, 0, 1}, {0, 1, 0}},
        {{0, 3, 0}, {0, 0, 1}},
        {{2, 0, 1}, {0, 1, 0}},
        // ... else the direction in the x-y plane.
        {{1, 2, 3}, Unit({1, -0.5f, 0})},
    };
    for (const Case& c : cases) {
        PlaneFixture fixture;
        MovePoint(*fixture.q, c.normalTip);
        KynPlane& plane = *fixture.ThroughPWithNormalPQ(&KynPlane::DefineByPointAndNormal);
        const wxString what = wxString::Format("normal (%g, %g, %g)", c.normalTip.x(),
                                               c.normalTip.y(), c.normalTip.z());
        ExpectNear(plane.GetNormal(), Unit(c.normalTip), what);
        ExpectNear(plane.PointFromPlaneCoordinates(1, 0), c.u, what);
        ExpectNear(plane.PointFromPlaneCoordinates(0, 1), Unit(c.normalTip) ^ c.u, what);
    }

    // Spanned planes take their first spanning vector as the first axis.
    PlaneFixture fixture;
    KynPlane& spanned =
        *fixture.Make(&KynPlane::DefineByThreePoints, fixture.p, fixture.q, fixture.r);
    ExpectNear(spanned.PointFromPlaneCoordinates(1, 0), {1, 0, 0}, "PPP u");
    ExpectNear(spanned.PointFromPlaneCoordinates(0, 1), {0, 1, 0}, "PPP v");
    ExpectNear(spanned.GetNormal(), {0, 0, 1}, "PPP normal");
}

TEST(KynPlane, PlaneCoordinatesRoundTrip) {
    PlaneFixture fixture;
    MovePoint(*fixture.p, {1, -2, 3});
    MovePoint(*fixture.q, {4, 5, -6});
    MovePoint(*fixture.r, {-7, 8, 9});
    KynVector* v =
        fixture.document.AddDefined("v", &KynVector::DefineByTwoPoints, fixture.p, fixture.q);
    KynVector* w =
        fixture.document.AddDefined("w", &KynVector::DefineByTwoPoints, fixture.p, fixture.r);
    v->Update();
    w->Update();
    KynPlane* planes[] = {
        fixture.Make(&KynPlane::DefineByThreePoints, fixture.p, fixture.q, fixture.r),
        fixture.Make(&KynPlane::DefineByPointAndTwoVectors, fixture.p, v, w),
        fixture.ThroughPWithNormalPQ(&KynPlane::DefineByPointAndNormal),
    };
    const osg::Vec2f coordinates[] = {{0, 0}, {1, 0}, {0, 1}, {2.5f, -3.25f}, {-40, 17}};
    for (KynPlane* plane : planes) {
        EXPECT_EQ(plane->PointFromPlaneCoordinates(0, 0), osg::Vec3f(1, -2, 3));
        for (const osg::Vec2f& st : coordinates) {
            const osg::Vec3f point = plane->PointFromPlaneCoordinates(st.x(), st.y());
            const osg::Vec2f back = plane->GetPlaneCoordinates(point);
            EXPECT_NEAR(back.x(), st.x(), 1e-4) << plane->GetKindName();
            EXPECT_NEAR(back.y(), st.y(), 1e-4) << plane->GetKindName();
            // The point lies in the plane.
            EXPECT_NEAR(Unit(plane->GetNormal()) * (point - osg::Vec3f(1, -2, 3)), 0.0, 1e-4);
        }
    }
}

TEST(KynPlane, ProjectionOntoThePlane) {
    PlaneFixture fixture;
    KynPlane& plane =
        *fixture.Make(&KynPlane::DefineByThreePoints, fixture.p, fixture.q, fixture.r);
    EXPECT_EQ(plane.ProjectPoint({3, 4, 0}), osg::Vec3f(3, 4, 0));
    ExpectNear(plane.ProjectPoint({3, 4, -5}), {3, 4, 0}, "below");

    const osg::Plane osgPlane = plane.CreateOsgPlane();
    EXPECT_EQ(osg::Vec3f(osgPlane.getNormal()), osg::Vec3f(0, 0, 1));
    const Plane3d doublePlane = plane.GetWm4Plane();
    EXPECT_EQ(doublePlane.Normal, Eigen::Vector3d(0, 0, 1));

    // A plane lifted to z = 2: both forms read n·x = n·P.
    MovePoint(*fixture.p, {0, 0, 2});
    MovePoint(*fixture.q, {1, 0, 2});
    MovePoint(*fixture.r, {0, 1, 2});
    EXPECT_DOUBLE_EQ(plane.CreateOsgPlane()[3], 2.0);
    EXPECT_DOUBLE_EQ(plane.GetWm4Plane().Constant, 2.0);

    // Three points on one line give no normal, and nothing to project onto.
    MovePoint(*fixture.r, {2, 0, 2});
    EXPECT_EQ(plane.ProjectPoint({1, 1, 1}), osg::Vec3f(1000, 1000, 1000));
}

TEST(KynPlane, PnAndPngDifferOnlyInKind) {
    PlaneFixture fixture;
    MovePoint(*fixture.q, {1, 2, 3});
    KynPlane& pn = *fixture.ThroughPWithNormalPQ(&KynPlane::DefineByPointAndNormal);
    KynPlane& png = *fixture.ThroughPWithNormalPQ(&KynPlane::DefineByPointPerpendicularOrParallel);
    EXPECT_EQ(pn.GetKindName(), "PN");
    EXPECT_EQ(png.GetKindName(), "PNG");
    EXPECT_EQ(pn.GetNormal(), png.GetNormal());
    EXPECT_EQ(pn.PointFromPlaneCoordinates(1, 2), png.PointFromPlaneCoordinates(1, 2));
    pn.SetName("E");
    EXPECT_EQ(pn.Describe(), png.Describe());
}

TEST(KynPlane, AxisTurnsWithTheNormal) {
    PlaneFixture fixture;
    MovePoint(*fixture.q, {0, 0, 1});
    KynPlane& plane = *fixture.ThroughPWithNormalPQ(&KynPlane::DefineByPointAndNormal);
    ExpectNear(plane.PointFromPlaneCoordinates(1, 0), {0, 1, 0}, "u before");

    // A small turn of the normal keeps the first axis close to where it was ...
    MovePoint(*fixture.q, {0.1f, 0, 1});
    const osg::Vec3f u = plane.PointFromPlaneCoordinates(1, 0);
    ExpectNear(u, {0, 1, 0}, "u after a small turn");
    EXPECT_NEAR(u * plane.GetNormal(), 0.0, 1e-6);

    // ... and a normal turned onto that axis gives a fresh one instead of none for good.
    MovePoint(*fixture.q, {0, 1, 0});
    ExpectNear(plane.PointFromPlaneCoordinates(1, 0), {0, 0, 1}, "u after turning onto it");
    ExpectNear(plane.PointFromPlaneCoordinates(0, 1), {1, 0, 0}, "v after turning onto it");
}

TEST(KynPlane, SentencesOfEveryKind) {
    PlaneFixture fixture;
    KynPlane& ppp = *fixture.Make(&KynPlane::DefineByThreePoints, fixture.p, fixture.q, fixture.r);
    EXPECT_EQ(ppp.Describe(),
              "E ist die Ebene durch P, Q und R.\n"
              "Parameterform: x = (0.000000|0.000000|0.000000) + s*(20.000000|0.000000|0.000000)"
              "+ t*(0.000000|1.000000|0.000000)\n"
              "Normalenform: x1*0.000000+x2*0.000000+x3*1.000000=0.000000\n");

    MovePoint(*fixture.p, {0, 0, 2});
    MovePoint(*fixture.q, {0, 0, 3});
    KynVector* v =
        fixture.document.AddDefined("v", &KynVector::DefineByTwoPoints, fixture.p, fixture.q);
    v->Update();
    KynPlane& pvv = *fixture.Make(&KynPlane::DefineByPointAndTwoVectors, fixture.p, v, v);
    EXPECT_TRUE(pvv.Describe().StartsWith(
        "E ist die Ebene mit dem Stuetzpunkt P und den Richtungsvektoren v und v.\n"));

    // Through a line the plane has the line as normal; through a flat object it is parallel.
    // The spanning vectors then come from the normal: n × x, or n × y near the x axis.
    KynLine* line =
        fixture.document.AddDefined("g", &KynLine::DefineByTwoPoints, fixture.p, fixture.q);
    line->Update();
    KynPlane* flat = fixture.document.AddDefined("F", &KynPlane::DefineByThreePoints, fixture.p,
                                                 fixture.q, fixture.r);
    struct Case {
        HasDirectionOrNormal* carrier;
        const char* text;
    } cases[] = {
        {line, "E ist die Ebene durch P mit Normale g.\n"
               "Parameterform: x = (0.000000|0.000000|2.000000) + s*(0.000000|1.000000|0.000000)"
               "+ t*(1.000000|0.000000|0.000000)\n"
               "Normalenform: x1*0.000000+x2*0.000000+x3*1.000000=2.000000\n"},
        {flat, "E ist die Ebene durch P parallel zu F.\n"},
    };
    for (const Case& c : cases) {
        KynPlane& pn = *fixture.Make(&KynPlane::DefineByPointAndNormal, fixture.p, c.carrier);
        EXPECT_TRUE(pn.Describe().StartsWith(c.text)) << pn.Describe();
    }

    KynPlane unknown;
    unknown.Load(WriteTag("EbeneTyp", "4"));
    unknown.SetName("E");
    EXPECT_TRUE(unknown.Describe().StartsWith("E ist sehr ungewoehnlich!Parameterform: x = ("));
    EXPECT_EQ(unknown.GetKindName(), "Unbekannt");
}

TEST(KynPlane, TreeShowsTheEquation) {
    FakeObjectTree tree;
    const ScopedGlobal decimals(DecimalPlaces, 2);
    PlaneFixture fixture;
    MovePoint(*fixture.q, {0, 0, 5});
    KynPlane& plane = *fixture.ThroughPWithNormalPQ(&KynPlane::DefineByPointAndNormal);
    EXPECT_EQ(tree.GetItemText(plane.GetTreeItem()), "E:    0.00 x  +0.00 y  +1.00 z=   0.00");

    MovePoint(*fixture.p, {0, 0, -1.5f});
    MovePoint(*fixture.q, {0, -3, -1.5f});
    EXPECT_EQ(tree.GetItemText(plane.GetTreeItem()), "E:    0.00 x  -1.00 y  +0.00 z=   0.00");

    fixture.p->SetDefined(false, false);
    EXPECT_EQ(tree.GetItemText(plane.GetTreeItem()), "E (undefiniert)");
}

TEST(KynPlane, ObjectTextOfEveryKind) {
    for (int kind = 0; kind <= 3; ++kind) {
        KynPlane plane;
        plane.Load(WriteTag("EbeneTyp", IntToText(kind)) + WriteTag("EbenePunktX", "1.5") +
                   WriteTag("EbenePunktZ", "-2") + WriteTag("EbeneNormaleY", "1") +
                   WriteTag("Size", "2"));
        EXPECT_EQ(plane.GetKind(), kind);
        EXPECT_TRUE(plane.IsChanged());
        EXPECT_EQ(plane.GetSupportPoint(), osg::Vec3f(1.5f, 0, -2));
        EXPECT_EQ(plane.GetNormal(), osg::Vec3f(0, 1, 0));
        const wxString saved = plane.Save();
        EXPECT_TRUE(saved.EndsWith(
            "<objekttyp>\nEbene\n</objekttyp>\n<EbenePunktX>\n1.5\n</EbenePunktX>\n"
            "<EbenePunktY>\n0\n</EbenePunktY>\n<EbenePunktZ>\n-2\n</EbenePunktZ>\n"
            "<EbeneNormaleX>\n0\n</EbeneNormaleX>\n<EbeneNormaleY>\n1\n</EbeneNormaleY>\n"
            "<EbeneNormaleZ>\n0\n</EbeneNormaleZ>\n<EbeneTyp>\n" +
            IntToText(kind) + "\n</EbeneTyp>\n"));
        KynPlane loaded;
        loaded.Load(saved);
        EXPECT_EQ(loaded.Save(), saved);
    }
}

// A plane's size scales its drawn square; a text with a thin size gets the usual one. A size
// given to the plane itself is kept no thinner than a text keeps it, so that every size the plane
// takes opens again as it was saved.
TEST(KynPlane, ThinSizeIsCorrectedOnLoadAndRaisedWhenSet) {
    struct Case {
        const char* size;
        float loaded, set;
    } cases[] = {{"0.3", 1.0f, 0.5f}, {"0.49", 1.0f, 0.5f}, {"0.5", 0.5f, 0.5f}, {"3", 3.0f, 3.0f}};
    for (const Case& c : cases) {
        KynPlane plane;
        plane.Load(WriteTag("Size", c.size));
        EXPECT_FLOAT_EQ(plane.GetSize(), c.loaded) << c.size;
        plane.SetSize(std::stof(c.size));
        EXPECT_FLOAT_EQ(plane.GetSize(), c.set) << c.size;
        KynPlane reopened;
        reopened.Load(plane.Save());
        EXPECT_FLOAT_EQ(reopened.GetSize(), c.set) << c.size;
    }
}

// Parents that do not fit the kind (a damaged file) leave the plane where its text put it.
TEST(KynPlane, ParentsThatDoNotFitKeepTheStoredPlane) {
    PlaneFixture fixture;
    KynPlane* plane =
        fixture.document.Add(std::make_unique<KynPlane>(), "E", {fixture.p, fixture.q, fixture.r});
    plane->Load(WriteTag("Name", "E") + WriteTag("EbeneTyp", "1") + WriteTag("EbenePunktZ", "4") +
                WriteTag("EbeneNormaleZ", "2"));
    plane->SetParents({fixture.p, fixture.q, fixture.r});
    plane->Realize();
    plane->Update();
    EXPECT_EQ(plane->GetSupportPoint(), osg::Vec3f(0, 0, 4));
    EXPECT_EQ(plane->GetNormal(), osg::Vec3f(0, 0, 1));
    const osg::Vec2f back = plane->GetPlaneCoordinates(plane->PointFromPlaneCoordinates(3, -1));
    EXPECT_EQ(back, osg::Vec2f(3, -1));

    plane->SetParents({});
    plane->Load(WriteTag("EbeneTyp", "9"));
    plane->Update();
    EXPECT_TRUE(plane->IsDefined());
}
