// Loci as objects: defaults, the define-as operations and their whole-range flags, kind names,
// driving parents, the object text with its corrections, the protocol sentences and the label
// places on the grid.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/TaggedText.h"
#include "support/LocusFixture.h"
#include "terms/KynSchieberegler.h"

namespace {

// A free point P traced while D runs on an unbounded line, a segment or a circle.
struct Drivers : LocusConstruction {
    // Each carrier is declared before the point placed on it, because members initialise in that
    // order. The slider needs no carrier: it is a point and a curve at once.
    KynLine* line = Line("g", {0, 0, 0}, {1, 0, 0});
    KynLine* segment = Segment("s", {0, 0, 0}, {4, 0, 0});
    KynCircle* circle = Circle("k", {0, 0, 0}, {2, 0, 0});
    KynPoint* onLine = PointOn("D", &KynPoint::DefineOnLine, line, {1, 0, 0});
    KynPoint* onSegment = PointOn("S", &KynPoint::DefineOnLine, segment, {1, 0, 0});
    KynPoint* onCircle = PointOn("C", &KynPoint::DefineOnCircle, circle, {2, 0, 0});
    KynPoint* free = Point("P", {0, 0, 1});
    KynSchieberegler* slider = document.Add(std::make_unique<KynSchieberegler>(), "r");
};

} // namespace

TEST(KynLocus, NewLocusHasTheSurfaceLookAndDefaults) {
    KynLocus locus;
    EXPECT_EQ(locus.GetType(), KYN_LOCUS);
    EXPECT_EQ(locus.GetColor(), GlobalSettings().Vec4Values["Ortsflaechenfarbe"]);
    EXPECT_FLOAT_EQ(locus.GetSize(), GlobalSettings().DoubleValues["Ortsliniengr"]);
    // A fresh locus covers -10.1 to -10.1 + 24 · 0.8 = 9.1 in both directions.
    EXPECT_EQ(locus.GetCount(), 25);
    EXPECT_EQ(locus.GetMeshRows(), 25);
    EXPECT_EQ(locus.GetSampleRows(), 25);
    EXPECT_FLOAT_EQ(locus.GetStartX(), -10.1f);
    EXPECT_FLOAT_EQ(locus.GetStartY(), -10.1f);
    EXPECT_FLOAT_EQ(locus.GetDX(), 0.8f);
    EXPECT_FLOAT_EQ(locus.GetDY(), 0.8f);
    EXPECT_FALSE(locus.GetSprung());
    EXPECT_EQ(locus.GetSprunggroesse(), 80);
    EXPECT_TRUE(locus.GetKeineKreisanpassung());
    EXPECT_TRUE(locus.GetKeineKreisanpassung2());
    EXPECT_DOUBLE_EQ(locus.GetClipping(), 200.0);
    EXPECT_FALSE(locus.IsCurve());
    EXPECT_EQ(locus.GetAnchorPoint(), osg::Vec3f());
}

TEST(KynLocus, DriversOnClosedOrBoundedCurvesSampleTheirWholeRange) {
    Drivers c;
    struct Case {
        KynPoint* driver;
        bool keepsSteps;
    } cases[] = {{c.onLine, true}, {c.onSegment, false}, {c.onCircle, false}, {c.slider, false}};
    for (const Case& test : cases) {
        // These loci are only defined, neither added to a document nor sampled, so the flags
        // checked come from the define operations alone.
        KynLocus single, twoDrivers, sweep;
        single.DefineByDriverAndPoint(test.driver, c.free);
        // A true flag keeps the locus's own start and step; false makes it run once over the whole
        // range of the carrier. The unbounded line has no such range, so only D keeps its steps.
        EXPECT_EQ(single.GetKeineKreisanpassung(), test.keepsSteps) << test.driver->GetName();
        EXPECT_TRUE(single.GetKeineKreisanpassung2());
        EXPECT_EQ(single.GetKind(), KynLocus::PP);
        EXPECT_EQ(single.GetParents(), (KynObjectList{test.driver, c.free}));

        // The first driver stays on the unbounded line, so its flag must remain true while the
        // second flag follows the driver under test. In the first case both drivers are the same
        // point, and the parents list it twice.
        twoDrivers.DefineByTwoDriversAndPoint(c.onLine, test.driver, c.free);
        EXPECT_TRUE(twoDrivers.GetKeineKreisanpassung());
        EXPECT_EQ(twoDrivers.GetKeineKreisanpassung2(), test.keepsSteps);
        EXPECT_EQ(twoDrivers.GetParents(), (KynObjectList{c.onLine, test.driver, c.free}));
        EXPECT_TRUE(twoDrivers.IsChanged());

        sweep.DefineByDriverAndCurve(test.driver, c.line);
        EXPECT_EQ(sweep.GetKeineKreisanpassung(), test.keepsSteps);
    }
    struct SweptCase {
        KynLinear* curve;
        bool keepsSteps;
    } swept[] = {{c.line, true}, {c.segment, false}, {c.circle, false}};
    for (const SweptCase& test : swept) {
        KynLocus sweep;
        // For a swept curve the second flag belongs to the curve and not to a driver: a segment or
        // circle is run over completely, the unbounded line in steps.
        sweep.DefineByDriverAndCurve(c.onLine, test.curve);
        EXPECT_TRUE(sweep.GetKeineKreisanpassung());
        EXPECT_EQ(sweep.GetKeineKreisanpassung2(), test.keepsSteps);
        EXPECT_EQ(sweep.GetKind(), KynLocus::PC);
    }
}

TEST(KynLocus, KindNamesAndDrivingParents) {
    Drivers c;
    KynPlane* plane = c.Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    KynLocus pp, ppp, pc, cut;
    pp.DefineByDriverAndPoint(c.onLine, c.free);
    ppp.DefineByTwoDriversAndPoint(c.onLine, c.onCircle, c.free);
    pc.DefineByDriverAndCurve(c.onLine, c.segment);
    cut.DefineAsIntersectionCurve(c.line, plane);
    EXPECT_EQ(pp.GetKindName(), "PP");
    EXPECT_EQ(ppp.GetKindName(), "PPP");
    EXPECT_EQ(pc.GetKindName(), "PC");
    EXPECT_EQ(cut.GetKindName(), "INTERSECTION_LINE");

    // Only points that are moved to make the samples count as driving. The traced point, the swept
    // curve and both parents of an intersection curve do not.
    EXPECT_TRUE(pp.IsDrivingParent(c.onLine));
    EXPECT_FALSE(pp.IsDrivingParent(c.free));
    EXPECT_TRUE(ppp.IsDrivingParent(c.onLine));
    EXPECT_TRUE(ppp.IsDrivingParent(c.onCircle));
    EXPECT_FALSE(ppp.IsDrivingParent(c.free));
    EXPECT_TRUE(pc.IsDrivingParent(c.onLine));
    EXPECT_FALSE(pc.IsDrivingParent(c.segment));
    EXPECT_FALSE(cut.IsDrivingParent(c.line));
    EXPECT_FALSE(cut.IsDrivingParent(plane));

    // An unknown kind has to be survived: the name falls back to a fixed word, and a null parent
    // does not count as driving even though the locus has no parents.
    KynLocus damaged;
    damaged.Load(WriteTag("OrtslinieTyp", "7"));
    EXPECT_EQ(damaged.GetKindName(), "Unbekannt");
    EXPECT_FALSE(damaged.IsDrivingParent(nullptr));
}

TEST(KynLocusText, SaveThenLoadReproducesTheSettings) {
    KynLocus original;
    // Loading sets the kind without needing any parents. The two starts, steps and flags below
    // differ from each other, so mixing up the two directions would show.
    original.Load(WriteTag("OrtslinieTyp", "1") + WriteTag("OrtslinieCount", "40"));
    original.SetStart(-3.25f, 1.5f);
    original.SetSteps(0.125f, 2.0f);
    original.SetSprung(true);
    original.SetSprunggroesse(12);
    original.SetKeineKreisanpassung(false, true);
    original.SetClipSize(75.5);
    const wxString text = original.Save();
    EXPECT_EQ(GetTagValue("objekttyp", text), "Ortslinie");

    KynLocus loaded;
    ASSERT_TRUE(loaded.Load(text));
    EXPECT_EQ(loaded.GetKind(), KynLocus::PPP);
    EXPECT_EQ(loaded.GetCount(), 40);
    EXPECT_EQ(loaded.GetMeshRows(), 40);
    EXPECT_EQ(loaded.GetSampleRows(), 40);
    EXPECT_FLOAT_EQ(loaded.GetStartX(), -3.25f);
    EXPECT_FLOAT_EQ(loaded.GetStartY(), 1.5f);
    EXPECT_FLOAT_EQ(loaded.GetDX(), 0.125f);
    EXPECT_FLOAT_EQ(loaded.GetDY(), 2.0f);
    EXPECT_TRUE(loaded.GetSprung());
    EXPECT_EQ(loaded.GetSprunggroesse(), 12);
    EXPECT_FALSE(loaded.GetKeineKreisanpassung());
    EXPECT_TRUE(loaded.GetKeineKreisanpassung2());
    EXPECT_DOUBLE_EQ(loaded.GetClipping(), 75.5);
    EXPECT_TRUE(loaded.IsChanged());
    EXPECT_EQ(loaded.Save(), text);
}

TEST(KynLocusText, LoadGivesZeroFieldsWorkingValues) {
    KynLocus loaded;
    // Zero is no use as a count, a step or a clipping size, so a missing value there gets a
    // working one. It is a valid start, though, and stays 0 where a new locus has -10.1.
    ASSERT_TRUE(loaded.Load(WriteTag("Name", "O")));
    EXPECT_EQ(loaded.GetCount(), 25);
    EXPECT_FLOAT_EQ(loaded.GetStartX(), 0.0f);
    EXPECT_FLOAT_EQ(loaded.GetStartY(), 0.0f);
    EXPECT_FLOAT_EQ(loaded.GetDX(), 0.8f);
    EXPECT_FLOAT_EQ(loaded.GetDY(), 0.8f);
    EXPECT_DOUBLE_EQ(loaded.GetClipping(), 200.0);
    EXPECT_EQ(loaded.GetSprunggroesse(), 30);
    EXPECT_FALSE(loaded.GetSprung());
    // Missing flags read as false, the opposite of a new locus.
    EXPECT_FALSE(loaded.GetKeineKreisanpassung());
    EXPECT_FALSE(loaded.GetKeineKreisanpassung2());
    EXPECT_EQ(loaded.GetKind(), KynLocus::PP);
}

// Counts from a file are held to the dialog's 5..500 before any row is allocated.
TEST(KynLocusText, LoadHoldsTheSampleCountToTheDialogsRange) {
    // Zero is treated as missing and becomes 25, not 5. Other values are clamped: -7 gives 5 and
    // 501 gives 500. The largest one still fits a 32-bit int, so it tests the clamp and not the
    // parsing.
    const struct {
        const char* stored;
        int count;
    } cases[] = {{"-7", 5},    {"1", 5},     {"4", 5},     {"0", 25},          {"5", 5},
                 {"333", 333}, {"500", 500}, {"501", 500}, {"2000000000", 500}};
    for (const auto& test : cases) {
        KynLocus loaded;
        loaded.Load(WriteTag("OrtslinieCount", test.stored));
        EXPECT_EQ(loaded.GetCount(), test.count) << test.stored;
        EXPECT_EQ(loaded.GetMeshRows(), test.count) << test.stored;
        EXPECT_EQ(loaded.GetSampleRows(), test.count) << test.stored;
    }
    KynLocus set;
    set.SetSampleCount(1);
    EXPECT_EQ(set.GetCount(), 5);
    set.SetSampleCount(100);
    EXPECT_EQ(set.GetCount(), 100);
}

TEST(KynLocusText, SentencesNameTracedAndDrivers) {
    Drivers c;
    MappedPoint* traced = c.Mapped("P2", {c.onLine}, Same);
    KynLocus* curve = c.LocusOf("O", c.onLine, traced);
    EXPECT_EQ(curve->Describe(), "O ist die Ortskurve des Punktes P2 bei der Bewegung von D.\n");

    // This locus is neither realised nor updated, so it still describes itself as a surface
    // although its driver runs on a line. The curve above was sampled by LocusOf.
    KynLocus surface;
    surface.SetName("F");
    surface.DefineByDriverAndPoint(c.onLine, traced);
    EXPECT_EQ(surface.Describe(), "F ist die Ortflaeche von P2 bei der Bewegung von D.\n");

    KynLocus twoDrivers;
    twoDrivers.SetName("F2");
    twoDrivers.DefineByTwoDriversAndPoint(c.onLine, c.onCircle, c.free);
    EXPECT_EQ(twoDrivers.Describe(), "F2 ist die Ortflaeche von P bei der Bewegung von D und C.\n");
}

TEST(KynLocus, LabelSitsOnTheGridAndNeverBeyondIt) {
    LocusConstruction c;
    KynPlane* plane = c.Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnPlane, plane, {0, 0, 0});
    MappedPoint* traced = c.Mapped("P", {driver}, Same);
    KynLocus* locus = c.document.AddDefined("O", &KynLocus::DefineByDriverAndPoint, driver, traced);
    // Before the first sampling there is no grid to index, and the label falls back to the origin.
    EXPECT_EQ(locus->GetLabelPosition(0.2, 0.2, 0.2), osg::Vec3f());
    // The count has to be set before sampling lays out the grid. Five rows and columns give an
    // exact middle, p[2][2], and 4 as the last index.
    locus->SetSampleCount(5);
    c.Locus(locus);
    const KynLocus::Grid& p = locus->GetPositions();
    const KynLocus::Grid& n = locus->GetNormals();
    ASSERT_EQ(p.size(), 5u);

    EXPECT_EQ(locus->GetAnchorPoint(), p[2][2]);
    // 51 % of the rows and of a row, 0.2 off the surface.
    EXPECT_EQ(locus->GetLabelPosition(0.2, 0.2, 0.2), p[2][2] + n[2][2] * 0.2f);
    EXPECT_EQ(locus->GetLabelAnchor(0.2, 0.2, 0.2), p[2][2]);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // dx picks the row and dy the column, each held between 0 and 4. A value like 1e300 fits no
    // integer, so it must be limited before it is converted; NaN, for which every ordered
    // comparison is false, has to end at 0.
    const struct {
        double dx, dy;
        size_t r, c;
    } cases[] = {{10, 10, 4, 4},  {-10, 10, 0, 4},       {10, -10, 4, 0},
                 {55, -80, 4, 0}, {-1e300, 1e300, 0, 4}, {nan, nan, 0, 0}};
    for (const auto& test : cases) {
        EXPECT_EQ(locus->GetLabelAnchor(test.dx, test.dy, 0), p[test.r][test.c])
            << test.dx << " " << test.dy;
        // The third argument is the distance along the normal; the anchor stays on the surface
        // whatever it is.
        EXPECT_EQ(locus->GetLabelPosition(test.dx, test.dy, 1),
                  p[test.r][test.c] + n[test.r][test.c])
            << test.dx << " " << test.dy;
    }
}
