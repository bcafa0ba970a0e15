// Lines and segments: the curve parameter, nearest points, segment tests, kinds and their setters,
// protocol sentences, tree texts and object texts.
#include <functional>
#include <gtest/gtest.h>
#include <osg/Math>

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

// A line of the given kind through two free points A and B, realized and updated.
struct LineFixture {
    // The document is declared first because the points and the line are added to it while the
    // members initialise. The line is named G, the name the expected texts start with.
    FakeDocument document;
    KynPoint* a;
    KynPoint* b;
    KynLine* line;

    LineFixture(void (KynLine::*define)(KynPoint*, KynPoint*), osg::Vec3f from, osg::Vec3f to)
        : a(AddPoint(document, "A", from)), b(AddPoint(document, "B", to)),
          line(document.AddDefined("G", define, a, b)) {
        line->Realize();
        line->Update();
    }
};

// Saved text holding nothing but the kind. Loading it can set any number, including ones that no
// setter produces, and leaves name and parents to the test.
wxString LineKindText(int kind) { return WriteTag("GeradeTyp", IntToText(kind)); }

} // namespace

TEST(KynLine, CurveParameterAndPointOfLinesAndSegments) {
    // The parameter is 2π times the fraction of the way from first to second point, after dropping
    // the point onto the line. With ends at x = 1 and 3, x = 1.5 is a quarter of the way and gives
    // π/2; x = 0 is half a length before the start and gives −π.
    LineFixture segment(&KynLine::DefineAsSegment, {1, 0, 0}, {3, 0, 0});
    // The second point lies 2 from the support point, yet x = 10 has parameter 10, not 5: the line
    // counts distance, not multiples of its direction.
    LineFixture line(&KynLine::DefineByTwoPoints, {0, 0, 0}, {2, 0, 0});
    struct Case {
        KynLine* curve;
        osg::Vec3f point;
        double parameter;
        osg::Vec3f pointAt;
    } cases[] = {
        // The segment runs from 0 at its first point to 2π at its second, unclamped beyond.
        {segment.line, {2, 5, 0}, osg::PI, {2, 0, 0}},
        {segment.line, {1, -1, 4}, 0.0, {1, 0, 0}},
        {segment.line, {3, 0, 0}, 2 * osg::PI, {3, 0, 0}},
        {segment.line, {0, 3, 0}, -osg::PI, {0, 0, 0}},
        {segment.line, {4, 0, 7}, 3 * osg::PI, {4, 0, 0}},
        {segment.line, {1.5f, 0, 0}, osg::PI / 2, {1.5f, 0, 0}},
        // The line runs by signed distance from its support point.
        {line.line, {1, 5, 0}, 1.0, {1, 0, 0}},
        {line.line, {-3, 1, 1}, -3.0, {-3, 0, 0}},
        {line.line, {10, 0, -2}, 10.0, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        osg::Vec3f point = c.point;
        EXPECT_NEAR(c.curve->GetParameterOf(point), c.parameter, 1e-5) << c.parameter;
        // The way back lands on the foot of the given point, not on the point itself, as the
        // parameter holds nothing about the offset to the side.
        double parameter = c.parameter;
        ExpectNear(c.curve->GetPointAt(parameter), c.pointAt, "point at the parameter");
    }

    // Parameters within 1e-5 of 0 give the support point exactly.
    double tiny = 0.000009;
    // Without the snap the segment would answer x = 1 + 2 · 0.000009 / 2π, about 1.0000029, which
    // a float still tells from 1, so the exact comparison proves it. The value 0.00002 lies beyond
    // the limit and has to move off the support point.
    EXPECT_EQ(segment.line->GetPointAt(tiny), osg::Vec3f(1, 0, 0));
    EXPECT_EQ(line.line->GetPointAt(tiny), osg::Vec3f(0, 0, 0));
    double small = 0.00002;
    EXPECT_NE(line.line->GetPointAt(small), osg::Vec3f(0, 0, 0));
}

TEST(KynLine, NearestPointIsTheFootOnTheWholeLine) {
    LineFixture segment(&KynLine::DefineAsSegment, {1, 1, 0}, {3, 3, 0});
    osg::Vec3f beyond(6, 4, 9);
    // Along (1, 1, 0) the foot of (6, 4, 9) has x = y = (6 + 4) / 2 = 5, past the end (3, 3, 0):
    // the answer is not clamped to the segment. A caller that needs a point between the ends has
    // to test for that separately.
    ExpectNear(segment.line->GetNearestPoint(beyond), {5, 5, 0}, "beyond the end point");
    osg::Vec3f beside(0, 2, 0);
    ExpectNear(segment.line->GetNearestPoint(beside), {1, 1, 0}, "beside the first point");

    LineFixture degenerate(&KynLine::DefineByTwoPoints, {1, 2, 3}, {1, 2, 3});
    // Without a direction there is no foot; the answer is this fixed point, not the line's own, so
    // a caller has to expect it for a line of zero length.
    EXPECT_EQ(degenerate.line->GetNearestPoint(beside), osg::Vec3f(1000, 1000, 1000));
}

TEST(KynLine, SegmentContainsPointsStrictlyBetweenItsEnds) {
    LineFixture segment(&KynLine::DefineAsSegment, {1, 0, 0}, {3, 0, 0});
    struct Case {
        osg::Vec3f point;
        bool inside;
    } cases[] = {{{2, 0, 0}, true},    {{1.01f, 0, 0}, true}, {{2.99f, 0, 0}, true},
                 {{1, 0, 0}, false},   {{3, 0, 0}, false},    {{0.5f, 0, 0}, false},
                 {{3.5f, 0, 0}, false}};
    // The ends themselves are outside, while points 0.01 away from them are inside, so any margin
    // used has to stay below that.
    for (const Case& c : cases)
        EXPECT_EQ(segment.line->SegmentContains(c.point), c.inside) << c.point.x();
}

// Two equal points give a defined line without direction; its parameter used to divide by the
// segment's length of zero.
TEST(KynLine, LineWithoutLengthAnswersItsPointAtParameterZero) {
    // Both kinds are tried because each derives its parameter in its own way: by fraction of the
    // length for the segment, by distance for the line.
    for (auto define : {&KynLine::DefineAsSegment, &KynLine::DefineByTwoPoints}) {
        LineFixture fixture(define, {1, 1, 1}, {1, 1, 1});
        KynLine& line = *fixture.line;
        EXPECT_TRUE(line.IsDefined());
        osg::Vec3f elsewhere(4, 5, 6);
        EXPECT_EQ(line.GetParameterOf(elsewhere), 0.0);
        double parameter = 2.5;
        EXPECT_EQ(line.GetPointAt(parameter), osg::Vec3f(1, 1, 1));
        EXPECT_FALSE(line.SegmentContains(elsewhere));
    }
}

TEST(KynLine, DirectionAnchorAndLabelPlaces) {
    LineFixture fixture(&KynLine::DefineByTwoPoints, {0, 0, 0}, {2, 0, 0});
    KynLine& line = *fixture.line;
    EXPECT_EQ(line.GetDirection(), osg::Vec3f(2, 0, 0));
    EXPECT_EQ(line.GetUnitDirection(), osg::Vec3f(1, 0, 0));
    EXPECT_EQ(line.GetSupportPoint(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(line.GetAnchorPoint(), osg::Vec3f(1, 0, 0));
    // Across the x axis the label moves along (0, −1, 1) and (0, −1, −1), normalized.
    const float r = 0.70710678f;
    // The first argument moves along the line from the anchor at x = 1, here by 1 to x = 2; the
    // other two scale the directions across it, each of length 1. So (0, 0, 2) stays at x = 1 and
    // goes two units along the second one.
    ExpectNear(line.GetLabelPosition(1, 1, 0), {2, -r, r}, "label along u");
    ExpectNear(line.GetLabelPosition(0, 0, 2), {1, -2 * r, -2 * r}, "label along v");
    EXPECT_EQ(line.GetLabelAnchor(1, 5, 5), osg::Vec3f(2, 0, 0));
    EXPECT_EQ(line.AsLinear(), static_cast<KynLinear*>(&line));
    EXPECT_EQ(line.GetExportPoints(), (std::vector<osg::Vec3f>{{0, 0, 0}, {2, 0, 0}}));
}

TEST(KynLine, SentenceAndTreeTextOfALineThroughTwoPoints) {
    FakeObjectTree tree;
    const ScopedGlobal decimals(DecimalPlaces, 2);
    LineFixture fixture(&KynLine::DefineByTwoPoints, {1, 0, 0}, {1, 2, 0});
    KynLine& line = *fixture.line;
    // The sentence shows the unit direction with six decimals although DecimalPlaces is 2; the
    // tree text shows the full direction (0, 2, 0) with the two decimals, each number padded to
    // five characters.
    EXPECT_EQ(line.Describe(), "G ist die Gerade durch die Punkte A und B.\n"
                               "Parameterform: (1.000000|0.000000|0.000000)+ t "
                               "*(0.000000|1.000000|0.000000)\n");
    EXPECT_EQ(tree.GetItemText(line.GetTreeItem()),
              "G: x=( 1.00| 0.00| 0.00) + s( 0.00| 2.00| 0.00)");

    line.SetDefined(false, true);
    EXPECT_EQ(tree.GetItemText(line.GetTreeItem()), "G (undefiniert)");
}

TEST(KynLine, NameWithPercentSignsIsNoFormat) {
    FakeObjectTree tree;
    LineFixture fixture(&KynLine::DefineByTwoPoints, {0, 0, 0}, {1, 0, 0});
    // Used as a format, this name would make the text functions fetch arguments that were not
    // passed, so it has to go in as plain data.
    fixture.line->SetName("%s%n%d");
    fixture.line->Update();
    EXPECT_TRUE(tree.GetItemText(fixture.line->GetTreeItem()).StartsWith("%s%n%d: x=("));
    EXPECT_TRUE(fixture.line->Describe().StartsWith("%s%n%d ist die Gerade"));
}

TEST(KynLine, SentenceOfEveryKind) {
    ProbeObject a, b, r;
    a.SetName("A");
    b.SetName("B");
    r.SetName("R");
    // The lines below are not updated, so start point and direction are still zero and this second
    // sentence is the same for each kind in the table.
    const wxString form = "Parameterform: (0.000000|0.000000|0.000000)+ t "
                          "*(0.000000|0.000000|0.000000)\n";
    struct Case {
        int kind;
        const char* sentence;
    } cases[] = {
        {0, "G ist die Gerade durch die Punkte A und B.\n"},
        {1, "G ist die Schnittgerade der Ebenen A und B.\n"},
        {2, "G ist die Parallele zu B durch A.\n"},
        {3, "G ist die Strecke mit den Endpunkten A und B.\n"},
        {4, "G ist das Bild der Geraden A unter der Abbildung B.\n"},
        {5, "G ist das Bild der Geraden A unter der Abbildung B.\n"},
        {6, "G ist ein Zylinder mit den Endpunkten A und B, dessen Radius durch den Term R "
            "gegeben ist.\n"},
        {7, "G ist ein Zylinder mit den Endpunkten A und B, dessen Radius durch den Vektor R "
            "gegeben ist.\n"},
        {8, "G ist die Gerade mit dem Stuetzpunkt A und dem Richtungsvektor B.\n"},
        {9, "G ist die Schnittstrecke der Dreiecke A und B.\n"},
        {10, "G ist die Schnittstrecke des Dreiecks A mit der Ebene B.\n"},
        {11, "G ist die Schnittstrecke des Parallelogramms A mit der Ebene B.\n"},
        {12, "G ist die Schnittstrecke des Parallelogramms A mit dem Dreieck B.\n"},
        {13, "G ist die Schnittstrecke der Parallelogramme A und B.\n"},
    };
    for (const Case& c : cases) {
        KynLine line;
        line.Load(LineKindText(c.kind));
        line.SetName("G");
        // Every kind gets three parents: 6 and 7 name R as the radius, the others use the first
        // two and ignore it. In kind 2 the order turns round: the carrier B is named before the
        // point A.
        line.SetParents({&a, &b, &r});
        EXPECT_EQ(line.Describe(), c.sentence + form) << c.kind;
    }

    // Kinds from a damaged file: unknown, or short of parents.
    KynLine line;
    // 14 is one past the last kind. The whole answer is this one sentence, without the parameter
    // form.
    line.Load(LineKindText(14));
    line.SetName("G");
    EXPECT_EQ(line.Describe(), wxString::FromUTF8("G ist sehr ungewöhnlich!"));
    line.Load(LineKindText(0));
    line.SetName("G");
    line.SetParents({&a});
    EXPECT_TRUE(line.Describe().StartsWith("G ist die Gerade durch die Punkte A und .\n"));
}

TEST(KynLine, NormalOrParallelByTheSecondParent) {
    FakeDocument document;
    KynPoint* p = AddPoint(document, "P", {0, 0, 0});
    KynPoint* q = AddPoint(document, "Q", {1, 0, 0});
    KynPoint* s = AddPoint(document, "S", {0, 1, 0});
    // Held as the common base, so the sentence has to depend on the actual class of the object: a
    // plane gives a normal, a line or a vector gives a parallel.
    HasDirectionOrNormal* plane = document.AddDefined("E", &KynPlane::DefineByThreePoints, p, q, s);
    HasDirectionOrNormal* line = document.AddDefined("g", &KynLine::DefineByTwoPoints, p, q);
    HasDirectionOrNormal* vector = document.AddDefined("v", &KynVector::DefineByTwoPoints, p, q);
    struct Case {
        HasDirectionOrNormal* carrier;
        const char* sentence;
    } cases[] = {{plane, "n ist die Normale zu E durch S.\n"},
                 {line, "n ist die Parallele zu g durch S.\n"},
                 {vector, "n ist die Parallele zu v durch S.\n"}};
    for (const Case& c : cases) {
        KynLine normal;
        normal.SetName("n");
        normal.DefineByPointAndNormal(s, c.carrier);
        EXPECT_TRUE(normal.Describe().StartsWith(c.sentence)) << c.sentence;
    }
}

// Kind names, segment kinds and the object text of every kind; kinds read from a file beyond
// the table get a name of their own rather than a read past it.
TEST(KynLine, KindsSaveAndLoad) {
    struct Case {
        int kind;
        const char* name;
        // True for the kinds with two ends, which include the cylinders (6, 7) and the cuts of
        // triangles and parallelograms (9 to 13); the cut of two planes (1) is infinite.
        bool segment;
    } cases[] = {{0, "PP", false},
                 {1, "EE", false},
                 {2, "NORMALE", false},
                 {3, "SEGMENT_PP", true},
                 {4, "ABB_LINE", false},
                 {5, "ABB_SEGMENT", true},
                 {6, "ZYLINDER_TERM", true},
                 {7, "ZYLINDER_VEKTOR", true},
                 {8, "PV", false},
                 {9, "DREIECK_DREIECK", true},
                 {10, "DREIECK_EBENE", true},
                 {11, "PARALLELOGRAMM_EBENE", true},
                 {12, "PARALLELOGRAMM_DREIECK", true},
                 {13, "PARALLELOGRAMM_PARALLELOGRAMM", true},
                 {14, "Unbekannt", false},
                 {-1, "Unbekannt", false}};
    for (const Case& c : cases) {
        KynLine line;
        // Load accepts unknown numbers too, and Save writes 14 or −1 back unchanged, so a kind
        // from outside the table survives a round trip.
        EXPECT_TRUE(line.Load(LineKindText(c.kind)));
        EXPECT_TRUE(line.IsChanged());
        EXPECT_EQ(line.GetKind(), c.kind);
        EXPECT_EQ(line.GetKindName(), c.name);
        EXPECT_EQ(line.IsSegment(), c.segment) << c.kind;

        const wxString saved = line.Save();
        EXPECT_TRUE(saved.EndsWith("<objekttyp>\nGerade\n</objekttyp>\n<GeradeTyp>\n" +
                                   IntToText(c.kind) + "\n</GeradeTyp>\n"));
        KynLine loaded;
        loaded.Load(saved);
        EXPECT_EQ(loaded.GetKind(), c.kind);
        EXPECT_EQ(loaded.Save(), saved);
    }

    KynLine line;
    // Text without a kind tag resets the kind to 0 rather than keeping the 5 loaded before.
    line.Load(LineKindText(5));
    line.Load(wxString("<Name>\nG\n</Name>\n"));
    EXPECT_EQ(line.GetKind(), 0);
}

TEST(KynLine, SettersTakeParentsAndLook) {
    Einstellungen& settings = GlobalSettings();
    const osg::Vec4f lineColor = settings.Vec4Values["Geradenfarbe"];
    const osg::Vec4f segmentColor = settings.Vec4Values["Streckenfarbe"];
    const float lineSize = static_cast<float>(settings.DoubleValues["Geradengr"]);
    const float segmentSize = static_cast<float>(settings.DoubleValues["Streckengr"]);
    ProbeObject x, y, z;
    KynPoint a, b;
    KynPlane plane;
    KynVector vector;

    struct Case {
        std::function<void(KynLine&)> define;
        int kind;
        KynObjectList parents;
        // Not the same as IsSegment: the cylinders 6 and 7 count as segments there but take the
        // look of a line.
        bool segmentLook;
    } cases[] = {
        {[&](KynLine& l) { l.DefineByTwoPoints(&a, &b); }, 0, {&a, &b}, false},
        {[&](KynLine& l) { l.DefineAsPlaneIntersection(&plane, &plane); },
         1,
         {&plane, &plane},
         false},
        {[&](KynLine& l) { l.DefineByPointAndNormal(&a, &vector); }, 2, {&a, &vector}, false},
        {[&](KynLine& l) { l.DefineAsSegment(&a, &b); }, 3, {&a, &b}, true},
        {[&](KynLine& l) { l.DefineAsCylinderWithRadiusTerm(&a, &b, &x); }, 6, {&a, &b, &x}, false},
        {[&](KynLine& l) { l.DefineAsCylinderWithRadiusVector(&a, &b, &vector); },
         7,
         {&a, &b, &vector},
         false},
        {[&](KynLine& l) { l.DefineByPointAndDirection(&a, &vector); }, 8, {&a, &vector}, false},
        {[&](KynLine& l) { l.DefineAsTriangleTriangleIntersection(&x, &y); }, 9, {&x, &y}, true},
        {[&](KynLine& l) { l.DefineAsTrianglePlaneIntersection(&x, &plane); },
         10,
         {&x, &plane},
         true},
        {[&](KynLine& l) { l.DefineAsParallelogramPlaneIntersection(&x, &plane); },
         11,
         {&x, &plane},
         true},
        {[&](KynLine& l) { l.DefineAsParallelogramTriangleIntersection(&x, &y); },
         12,
         {&x, &y},
         true},
        {[&](KynLine& l) { l.DefineAsParallelogramIntersection(&x, &z); }, 13, {&x, &z}, true},
    };
    for (const Case& c : cases) {
        KynLine line;
        EXPECT_EQ(line.GetColor(), lineColor);
        EXPECT_EQ(line.GetSize(), lineSize);
        // Four parents beforehand, more than any setter here passes, show that a setter replaces
        // the list instead of appending to it or overwriting its start.
        line.SetParents({&z, &z, &z, &z});
        c.define(line);
        EXPECT_EQ(line.GetKind(), c.kind);
        EXPECT_EQ(line.GetParents(), c.parents) << c.kind;
        EXPECT_TRUE(line.IsChanged());
        EXPECT_EQ(line.GetColor(), c.segmentLook ? segmentColor : lineColor) << c.kind;
        EXPECT_EQ(line.GetSize(), c.segmentLook ? segmentSize : lineSize) << c.kind;
    }
}

// The image of a segment stays a segment; any other line gives an infinite image. Both take
// the look of their source.
TEST(KynLine, ImageKindAndLookFollowTheSource) {
    ProbeObject mapping;
    for (int sourceKind = 0; sourceKind <= 13; ++sourceKind) {
        KynLine source;
        source.Load(LineKindText(sourceKind));
        source.SetColor(0.1f, 0.2f, 0.3f, 0.4f);
        source.SetSize(0.7f);
        KynLine image;
        image.DefineAsImage(&source, &mapping);
        // Of the kinds 0 to 13 only 3 and 5 pass on a segment. IsSegment is no guide here, since
        // it also holds for a cut such as 9, whose image gets kind 4.
        const bool segment = sourceKind == 3 || sourceKind == 5;
        EXPECT_EQ(image.GetKind(), segment ? 5 : 4) << sourceKind;
        EXPECT_EQ(image.IsSegment(), segment);
        EXPECT_EQ(image.GetParents(), (KynObjectList{&source, &mapping}));
        EXPECT_EQ(image.GetColor(), osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_EQ(image.GetSize(), 0.7f);
    }
}

TEST(KynLine, UpdateFollowsThePointsAndParentsThatDoNotFitLeaveItUndefined) {
    FakeObjectTree tree;
    const ScopedGlobal decimals(DecimalPlaces, 1);
    LineFixture fixture(&KynLine::DefineAsSegment, {0, 0, 0}, {1, 0, 0});
    KynLine& line = *fixture.line;
    EXPECT_FALSE(line.IsChanged());

    MovePoint(*fixture.b, {0, 0, 4});
    // No Update is called here: the move alone has to refresh points, direction, export points and
    // tree text.
    EXPECT_EQ(line.GetSecondPoint(), osg::Vec3f(0, 0, 4));
    EXPECT_EQ(line.GetDirection(), osg::Vec3f(0, 0, 4));
    EXPECT_EQ(line.GetExportPoints(), (std::vector<osg::Vec3f>{{0, 0, 0}, {0, 0, 4}}));
    EXPECT_EQ(tree.GetItemText(line.GetTreeItem()),
              "G: x=(  0.0|  0.0|  0.0) + s(  0.0|  0.0|  4.0)");

    // A file may name parents of other classes, or too few.
    ProbeObject stranger;
    // SetParents swaps the parents without touching the kind, which still asks for two points; the
    // next Update finds a class that does not fit.
    line.SetParents({fixture.a, &stranger});
    line.Update();
    EXPECT_FALSE(line.IsDefined());
    EXPECT_EQ(tree.GetItemText(line.GetTreeItem()), "G (undefiniert)");
    line.SetParents({fixture.a});
    line.Update();
    EXPECT_FALSE(line.IsDefined());

    // Undefined is not final: with fitting parents the next Update brings the line back.
    line.SetParents({fixture.a, fixture.b});
    line.Update();
    EXPECT_TRUE(line.IsDefined());
}
