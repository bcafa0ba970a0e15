// Lines recomputed from their parents by kind: points, planes, normals, directions, cylinders,
// and the undefined line of parallel planes.
#include <gtest/gtest.h>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "support/Realized.h"
#include "support/TermFakes.h"
#include "support/Tolerance.h"

namespace {

struct Expected {
    osg::Vec3f first, second, direction;
};

void ExpectLine(const KynLine& line, const Expected& expected, const char* what) {
    ExpectNear(line.GetFirstPoint(), expected.first, what);
    ExpectNear(line.GetSecondPoint(), expected.second, what);
    ExpectNear(line.GetSupportPoint(), expected.first, what);
    osg::Vec3f unit = expected.direction;
    unit.normalize();
    ExpectNear(const_cast<KynLine&>(line).GetDirection(), expected.direction, what);
    ExpectNear(line.GetUnitDirection(), unit, what);
    EXPECT_EQ(line.GetExportPoints(),
              (std::vector<osg::Vec3f>{line.GetFirstPoint(), line.GetSecondPoint()}))
        << what;
}

// A construction with free points, the plane z = 0, a vector and a radius term to build on.
struct LineConstruction {
    TermErrorLog quiet;
    FakeDocument document;
    KynPoint* origin = AddPoint(document, "O", {0, 0, 0});
    KynPoint* x = AddPoint(document, "X", {1, 0, 0});
    KynPoint* y = AddPoint(document, "Y", {0, 1, 0});
    KynPoint* p = AddPoint(document, "P", {1, 2, 3});
    KynPoint* tip = AddPoint(document, "T", {0, 3, 0});
    KynPlane* ground =
        Realized(document.AddDefined("E", &KynPlane::DefineByThreePoints, origin, x, y));
    KynVector* vector =
        Realized(document.AddDefined("v", &KynVector::DefineByTwoPoints, origin, tip));
    FakeTerm* radius = document.Add(std::make_unique<FakeTerm>("0.5"), "r");

    LineConstruction() { radius->Update(); }
};

} // namespace

TEST(KynLineUpdate, EveryKindFromItsParents) {
    LineConstruction c;
    FakeDocument& d = c.document;
    struct Case {
        const char* what;
        KynLine* line;
        Expected expected;
    } cases[] = {
        {"through two points",
         d.AddDefined("g", &KynLine::DefineByTwoPoints, c.p, c.x),
         {{1, 2, 3}, {1, 0, 0}, {0, -2, -3}}},
        {"segment",
         d.AddDefined("s", &KynLine::DefineAsSegment, c.x, c.p),
         {{1, 0, 0}, {1, 2, 3}, {0, 2, 3}}},
        // The normal of a plane, one unit long, and the parallel to a vector, which keeps the
        // vector's length but reaches only one unit along it.
        {"normal to a plane",
         d.AddDefined("n", &KynLine::DefineByPointAndNormal, c.p,
                      static_cast<HasDirectionOrNormal*>(c.ground)),
         {{1, 2, 3}, {1, 2, 4}, {0, 0, 1}}},
        {"parallel to a vector",
         d.AddDefined("q", &KynLine::DefineByPointAndNormal, c.p,
                      static_cast<HasDirectionOrNormal*>(c.vector)),
         {{1, 2, 3}, {1, 3, 3}, {0, 3, 0}}},
        {"point and direction",
         d.AddDefined("h", &KynLine::DefineByPointAndDirection, c.p, c.vector),
         {{1, 2, 3}, {1, 5, 3}, {0, 3, 0}}},
        {"cylinder with a radius vector",
         d.AddDefined("z", &KynLine::DefineAsCylinderWithRadiusVector, c.origin, c.p, c.vector),
         {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}}},
    };
    for (const Case& k : cases) {
        Realized(k.line);
        EXPECT_TRUE(k.line->IsDefined()) << k.what;
        ExpectLine(*k.line, k.expected, k.what);
    }
    EXPECT_EQ(cases[5].line->GetSize(), 3.0f);

    // Moving a point moves every line built on it, through the plane and the vector too.
    MovePoint(*c.tip, {0, 0, -2});
    ExpectLine(*cases[3].line, {{1, 2, 3}, {1, 2, 2}, {0, 0, -2}}, "parallel, moved");
    ExpectLine(*cases[4].line, {{1, 2, 3}, {1, 2, 1}, {0, 0, -2}}, "direction, moved");
    EXPECT_EQ(cases[5].line->GetSize(), 2.0f);
    MovePoint(*c.y, {0, -1, 0});
    ExpectLine(*cases[2].line, {{1, 2, 3}, {1, 2, 2}, {0, 0, -1}}, "normal, turned over");
}

// The radius follows the term at every update, whatever the size was before, and whatever its
// sign.
TEST(KynLineUpdate, CylinderRadiusFollowsItsTerm) {
    LineConstruction c;
    KynLine* cylinder = c.document.AddDefined("z", &KynLine::DefineAsCylinderWithRadiusTerm,
                                              c.origin, c.p, static_cast<KynObject*>(c.radius));
    Realized(cylinder);
    EXPECT_EQ(cylinder->GetSize(), 0.5f);
    EXPECT_EQ(cylinder->GetCylinder()->getRadius(), 0.5f);
    cylinder->SetSize(4.0f);
    cylinder->Update();
    EXPECT_EQ(cylinder->GetSize(), 0.5f);

    for (const char* text : {"1", "-2"}) {
        c.radius->SetTermString(text);
        c.radius->UpdateDependents();
        EXPECT_EQ(cylinder->GetSize(), std::stof(text));
        EXPECT_EQ(cylinder->GetCylinder()->getRadius(), std::stof(text));
        EXPECT_TRUE(cylinder->IsDefined());
    }
}

// Parallel planes meet nowhere; turning one of them makes the line defined again, through the
// point of the common line nearest to the first plane's support point.
TEST(KynLineUpdate, PlaneIntersectionUndefinedWhilePlanesAreParallel) {
    LineConstruction c;
    FakeDocument& d = c.document;
    KynPoint* a = AddPoint(d, "A", {0, 0, 1});
    KynPoint* b = AddPoint(d, "B", {1, 0, 1});
    KynPoint* top = AddPoint(d, "C", {0, 1, 1});
    KynPlane* lifted = Realized(d.AddDefined("F", &KynPlane::DefineByThreePoints, a, b, top));
    KynLine* line =
        Realized(d.AddDefined("g", &KynLine::DefineAsPlaneIntersection, c.ground, lifted));
    EXPECT_FALSE(line->IsDefined());
    EXPECT_EQ(line->GetExportPoints().size(), 2u);

    MovePoint(*top, {0, 1, 2});
    EXPECT_TRUE(line->IsDefined());
    // The lifted plane is now −y + z = 1; it meets z = 0 in y = −1, along x (the cross product
    // of the two unit normals, not normalized: its length is sin 45°).
    const float s = 0.70710678f;
    ExpectLine(*line, {{0, -1, 0}, {1, -1, 0}, {s, 0, 0}}, "turned plane");

    MovePoint(*top, {0, 1, 1});
    EXPECT_FALSE(line->IsDefined());
    MovePoint(*c.x, {1, 0, 1});
    EXPECT_TRUE(line->IsDefined());

    // Planes through typed points and through the same points shifted by a typed vector are
    // parallel; their normals differ only by rounding.
    const osg::Vec3f typed[2][3] = {
        {{-5.45f, 13.25f, -17.79f}, {-4.13f, -16.41f, 19.18f}, {19.63f, -0.53f, -5.83f}},
        {{7.33f, 19.23f, -5.46f}, {8.65f, -10.43f, 31.51f}, {32.41f, 5.45f, 6.5f}}};
    KynPlane* shifted[2];
    for (int k = 0; k < 2; ++k) {
        const wxString name = wxString::Format("T%d", k);
        shifted[k] = Realized(d.AddDefined(
            name, &KynPlane::DefineByThreePoints, AddPoint(d, name + "A", typed[k][0]),
            AddPoint(d, name + "B", typed[k][1]), AddPoint(d, name + "C", typed[k][2])));
    }
    EXPECT_FALSE(
        Realized(d.AddDefined("k", &KynLine::DefineAsPlaneIntersection, shifted[0], shifted[1]))
            ->IsDefined());
}

// A file may name parents of other classes, or too few: the line is then undefined, never a
// crash, and defined again once the parents fit.
TEST(KynLineUpdate, ParentsThatDoNotFitTheKindLeaveTheLineUndefined) {
    LineConstruction c;
    ProbeObject stranger;
    // The plane twice fits the kind but is parallel to itself: that line stays undefined.
    struct Case {
        int kind;
        KynObjectList fitting;
    } cases[] = {
        {KynLine::EE, {c.ground, c.ground}},
        {KynLine::NORMALE, {c.p, c.vector}},
        {KynLine::CylinderWithRadiusTerm, {c.p, c.x, c.radius}},
        {KynLine::CylinderWithRadiusVector, {c.p, c.x, c.vector}},
        {KynLine::PointAndDirection, {c.p, c.vector}},
    };
    for (const Case& k : cases) {
        KynLine line;
        line.Load(WriteTag("GeradeTyp", IntToText(k.kind)));
        KynObjectList wrong = k.fitting;
        wrong.back() = &stranger;
        for (const KynObjectList& parents : {wrong, KynObjectList{k.fitting.front()}}) {
            line.SetParents(parents);
            line.Update();
            EXPECT_FALSE(line.IsDefined()) << k.kind;
        }
        line.SetParents(k.fitting);
        line.Update();
        EXPECT_EQ(line.IsDefined(), k.kind != KynLine::EE) << k.kind;
    }
}
