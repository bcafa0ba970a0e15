// Locus sampling: drivers on lines, segments, circles and planes, two drivers, swept curves,
// which objects are recomputed per sample, when the locus resamples, sample validity, and the
// intersection curve of a plane with another object.
#include <cmath>

#include <gtest/gtest.h>
#include <osg/MatrixTransform>
#include <osg/ShapeDrawable>
#include <osgUtil/LineSegmentIntersector>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynSphere.h"
#include "objects/TaggedText.h"
#include "support/LocusFixture.h"
#include "support/PointFixture.h"
#include "support/ProbeObject.h"
#include "support/Tolerance.h"
#include "terms/KynSchieberegler.h"

namespace {

// Validity holds true for a usable sample, so the entries counted here are the false ones.
size_t CountInvalid(const std::vector<bool>& row) {
    return static_cast<size_t>(std::count(row.begin(), row.end(), false));
}

// The point P = (x, x²/10, 1) traced while D runs along the x axis; P is undefined beyond x = 15.
struct CurveOnLine : LocusConstruction {
    // Members initialise in declaration order and each uses those above it: the driver needs the
    // line, the traced point needs the driver, and the locus needs both points. Reordering them
    // would pass on uninitialised pointers.
    KynLine* line = Line("g", {0, 0, 0}, {1, 0, 0});
    KynPoint* driver = PointOn("D", &KynPoint::DefineOnLine, line, {3, 0, 0});
    // Only the driver's x enters the mapping: D at (3, 0, 0) gives P = (3, 0.9, 1), while D at x =
    // 15.1 gives no position.
    MappedPoint* traced = Mapped("P", {driver}, [](const std::vector<osg::Vec3f>& p) {
        return p[0].x() > 15 ? std::nullopt
                             : std::optional<osg::Vec3f>({p[0].x(), p[0].x() * p[0].x() / 10, 1});
    });
    KynLocus* locus = LocusOf("O", driver, traced);
};

// P = (x, y, x·y/10) over the plane z = 0, driven by D on that plane.
struct SurfaceOnPlane : LocusConstruction {
    KynPlane* plane = Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    KynPoint* driver = PointOn("D", &KynPoint::DefineOnPlane, plane, {1, 2, 0});
    // The surface is twisted, but a cut at constant x is straight: at x = 5 it is the line z = y /
    // 2, which the intersection test relies on.
    MappedPoint* traced = Mapped("P", {driver}, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].y(), p[0].x() * p[0].y() / 10});
    });
    KynLocus* locus = LocusOf("O", driver, traced);
};

// A sphere of radius 2 drawn at the origin of a transform that places it at (10, 0, 0).
class PlacedSphere : public KynObject {
public:
    void Realize() override {
        // The offset sits in the transform and not in the shape, whose own coordinates stay around
        // the origin. Code that reads the drawable without applying the matrix finds x from -2 to
        // 2, while the sphere is drawn from 8 to 12.
        osg::ref_ptr<osg::MatrixTransform> place =
            new osg::MatrixTransform(osg::Matrix::translate(10, 0, 0));
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->addDrawable(new osg::ShapeDrawable(new osg::Sphere(osg::Vec3f(), 2.0f)));
        place->addChild(geode.get());
        OwnGroup()->addChild(place.get());
        m_sceneNode = OwnGroup();
    }
};

} // namespace

TEST(KynLocusSampling, NewCurveOfAPointOnALineTakes200StepsFromItsStart) {
    CurveOnLine c;
    KynLocus& locus = *c.locus;
    EXPECT_TRUE(locus.IsCurve());
    EXPECT_EQ(locus.GetCount(), 200);
    EXPECT_EQ(locus.GetSampleRows(), 1);
    EXPECT_EQ(locus.GetMeshRows(), 7);
    EXPECT_FLOAT_EQ(locus.GetStartX(), -20.1f);
    EXPECT_FLOAT_EQ(locus.GetDX(), 0.2f);
    EXPECT_EQ(locus.GetColor(), GlobalSettings().Vec4Values["Ortslinienfarbe"]);

    const KynLocus::Row& centre = locus.GetCentreLine();
    ASSERT_EQ(centre.size(), 200u);
    // x is built up by repeated float addition and so drifts slightly from exact multiples of the
    // step. Sample 10 is at x = -18.1 and expects y = 32.761.
    float x = -20.1f;
    for (size_t i = 0; i < centre.size(); ++i, x += 0.2f) {
        if (x > 15)
            continue;
        ExpectNear(centre[i], {x, x * x / 10, 1}, wxString::Format("sample %zu", i), 1e-4f);
    }
    // Beyond x = 15 the traced point has no position: those samples are invalid.
    const std::vector<bool>& valid = locus.GetValidity()[0];
    EXPECT_TRUE(valid[175]);  // x = 14.9
    EXPECT_FALSE(valid[177]); // x = 15.3
    // x = -20.1 + 0.2 · i first exceeds 15 at i = 176 (x = 15.1), so samples 176 to 199 are
    // invalid, 24 in all.
    EXPECT_EQ(CountInvalid(valid), 24u);

    // The driver and the traced point are back where they were, and defined.
    ExpectNear(c.driver->GetPosition(), {3, 0, 0}, "driver", 1e-4f);
    ExpectNear(c.traced->GetPosition(), {3, 0.9f, 1}, "traced", 1e-4f);
    EXPECT_TRUE(c.traced->IsDefined());
    // Batch mode must be off again once sampling ends. A slider left in it, for one, would ignore
    // drags and keep showing its old picture.
    EXPECT_FALSE(c.driver->IsBatchMode());
    EXPECT_FALSE(c.traced->IsBatchMode());
    EXPECT_TRUE(locus.IsDefined());
    EXPECT_EQ(c.tree.GetItemText(locus.GetTreeItem()), "O");
}

TEST(KynLocusSampling, LoadedCurveKeepsItsStoredSteps) {
    LocusConstruction c;
    KynLine* line = c.Line("g", {0, 0, 0}, {0, 1, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnLine, line, {0, 0, 0});
    // The driver is also the traced point, so the locus is the driver's own path and its samples
    // show the line parameters directly.
    KynLocus* locus = c.document.Add(std::make_unique<KynLocus>(), "O", {driver, driver});
    // The settings must be loaded before the locus samples. The last tag makes it keep its stored
    // start and step; without it the flag loads as false. Ten samples from 2 in steps of 0.5 end
    // at 2 + 9 · 0.5 = 6.5.
    locus->Load(WriteTag("OrtslinieCount", "10") + WriteTag("OrtslinieStartX", "2") +
                WriteTag("OrtslinieDX", "0.5") + WriteTag("OrtslinieKeineKreisanpassung", "1"));
    c.Locus(locus);
    EXPECT_TRUE(locus->IsCurve());
    ASSERT_EQ(locus->GetCentreLine().size(), 10u);
    ExpectNear(locus->GetCentreLine()[0], {0, 2, 0}, "first", 1e-4f);
    ExpectNear(locus->GetCentreLine()[9], {0, 6.5f, 0}, "last", 1e-4f);
}

TEST(KynLocusSampling, ClosedAndBoundedCarriersAreRunOverOnceEndToEnd) {
    LocusConstruction c;
    KynCircle* circle = c.Circle("k", {1, 0, 0}, {3, 0, 0});
    KynPoint* onCircle = c.PointOn("C", &KynPoint::DefineOnCircle, circle, {3, 0, 0});
    KynLocus* round = c.LocusOf("O", onCircle, c.Mapped("P", {onCircle}, Same));
    const KynLocus::Row& ring = round->GetCentreLine();
    ASSERT_EQ(ring.size(), 200u);
    ExpectNear(ring.front(), {3, 0, 0}, "first", 1e-4f);
    ExpectNear(ring.back(), {3, 0, 0}, "last", 1e-4f);
    // With both ends included, 200 samples make 199 steps, and on a closed circle the first and
    // last coincide. Sample 50 is therefore at 50/199 of a turn, about 90.45 degrees, not exactly
    // a quarter.
    double angle = 50 * 2 * osg::PI / 199;
    ExpectNear(ring[50], circle->GetPointAt(angle), "a quarter round", 1e-4f);

    KynLine* segment = c.Segment("s", {0, 0, 0}, {4, 0, 0});
    KynPoint* onSegment = c.PointOn("S", &KynPoint::DefineOnLine, segment, {1, 0, 0});
    KynLocus* along = c.LocusOf("O2", onSegment, c.Mapped("Q", {onSegment}, Same));
    ExpectNear(along->GetCentreLine().front(), {0, 0, 0}, "start", 1e-4f);
    ExpectNear(along->GetCentreLine().back(), {4, 0, 0}, "end", 1e-4f);
}

// A slider is its own curve: the locus runs its value once over the bounds, both included.
TEST(KynLocusSampling, CurveOfASliderRunsItsValueOverTheBounds) {
    LocusConstruction c;
    KynSchieberegler* slider = c.document.Add(std::make_unique<KynSchieberegler>(), "s");
    slider->SetMin(-2);
    slider->SetMax(2);
    slider->Realize();
    // New bounds reach the value only with an update, so it has to run before the value is
    // remembered. With the knob one pixel right of the middle the value is -2 + 71/140 · 4, about
    // 0.0286.
    slider->Update();
    const double value = slider->GetValue().GetNumber();
    const osg::Vec3f place = slider->GetPosition();
    MappedPoint* traced = c.Mapped("P", {slider}, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].x() * p[0].x(), 0});
    });
    KynLocus* locus = c.LocusOf("O", slider, traced);
    EXPECT_TRUE(locus->IsCurve());
    EXPECT_FALSE(locus->GetKeineKreisanpassung());
    const KynLocus::Row& centre = locus->GetCentreLine();
    ASSERT_EQ(centre.size(), 200u);
    ExpectNear(centre.front(), {-2, 4, 0}, "minimum", 1e-4f);
    // The 199 steps have no sample at exactly 0; number 100 is the first one past it, at about
    // 0.01005.
    ExpectNear(centre[100], {-2 + 4 * 100.0f / 199, std::pow(-2 + 4 * 100.0f / 199, 2.0f), 0},
               "between", 1e-4f);
    ExpectNear(centre.back(), {2, 4, 0}, "maximum", 1e-4f);
    // The slider shows its value and stands where it stood.
    EXPECT_DOUBLE_EQ(slider->GetValue().GetNumber(), value);
    EXPECT_EQ(slider->GetPosition(), place);
    ExpectNear(traced->GetPosition(), {float(value), float(value * value), 0}, "traced", 1e-4f);
}

TEST(KynLocusSampling, SurfaceOfAPointOnAPlaneSamplesItsPlaneCoordinates) {
    SurfaceOnPlane c;
    KynLocus& locus = *c.locus;
    EXPECT_FALSE(locus.IsCurve());
    EXPECT_EQ(locus.GetColor(), GlobalSettings().Vec4Values["Ortsflaechenfarbe"]);
    const KynLocus::Grid& grid = locus.GetPositions();
    ASSERT_EQ(grid.size(), 25u);
    // Rows follow the second plane coordinate and columns the first. Both run from -10.1 in 24
    // steps of 0.8 to 9.1. The plane itself turns them into a point, so the expectation holds
    // whatever axes it uses.
    float y = -10.1f;
    for (size_t j = 0; j < 25; ++j, y += 0.8f) {
        ASSERT_EQ(grid[j].size(), 25u);
        float x = -10.1f;
        for (size_t i = 0; i < 25; ++i, x += 0.8f) {
            const osg::Vec3f d = c.plane->PointFromPlaneCoordinates(x, y);
            ExpectNear(grid[j][i], {d.x(), d.y(), d.x() * d.y() / 10},
                       wxString::Format("(%zu, %zu)", j, i), 1e-4f);
        }
    }
    EXPECT_EQ(CountInvalid(locus.GetValidity()[12]), 0u);
    ExpectNear(c.driver->GetPosition(), {1, 2, 0}, "driver", 1e-4f);
}

TEST(KynLocusSampling, SurfaceOfAPointOnASphereRunsOverBothAngles) {
    LocusConstruction c;
    KynSphere* sphere = c.document.AddDefined("K", &KynSphere::DefineByCentreAndBoundaryPoint,
                                              c.Point("M", {1, 0, 0}), c.Point("B", {1, 0, 2}));
    sphere->Realize();
    sphere->Update();
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnSphere, sphere, {3, 0, 0});
    KynLocus* locus = c.LocusOf("O", driver, c.Mapped("P", {driver}, Same));
    EXPECT_FALSE(locus->IsCurve());
    const KynLocus::Grid& grid = locus->GetPositions();
    ASSERT_EQ(grid.size(), 25u);
    // 25 samples make 24 steps, so the rows cover the polar angle from 0 to π and the columns the
    // azimuth from 0 to 2π. Row 12 is the equator, at 12 · π/24 = π/2.
    const float polarStep = static_cast<float>(osg::PI / 24.0f);
    const float azimuthStep = static_cast<float>(2 * osg::PI / 24.0f);
    for (size_t j = 0; j < 25; j += 6)
        for (size_t i = 0; i < 25; i += 5)
            ExpectNear(grid[j][i], sphere->PointFromAngles(j * polarStep, i * azimuthStep),
                       wxString::Format("(%zu, %zu)", j, i), 1e-4f);
    // From pole to pole, and once round.
    ExpectNear(grid[0][7], {1, 0, 2}, "top", 1e-4f);
    ExpectNear(grid[24][7], {1, 0, -2}, "bottom", 1e-4f);
    ExpectNear(grid[12][0], grid[12][24], "closed", 1e-4f);
    ExpectNear(driver->GetPosition(), {3, 0, 0}, "driver put back", 1e-4f);
}

TEST(KynLocusSampling, TwoDriversAndASweptCurve) {
    LocusConstruction c;
    KynLine* g = c.Line("g", {0, 0, 0}, {1, 0, 0});
    KynLine* h = c.Line("h", {0, 0, 5}, {0, 1, 5});
    KynPoint* a = c.PointOn("A", &KynPoint::DefineOnLine, g, {1, 0, 0});
    KynPoint* b = c.PointOn("B", &KynPoint::DefineOnLine, h, {0, 2, 5});
    MappedPoint* mid = c.Mapped("M", {a, b}, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>((p[0] + p[1]) * 0.5f);
    });
    KynLocus* both =
        c.Locus(c.document.AddDefined("O", &KynLocus::DefineByTwoDriversAndPoint, a, b, mid));
    EXPECT_FALSE(both->IsCurve());
    ASSERT_EQ(both->GetPositions().size(), 25u);
    // The first sample has A at (-10.1, 0, 0) and B at (0, -10.1, 5), with the midpoint (-5.05,
    // -5.05, 2.5). In the last one both drivers are at 9.1 along their lines.
    ExpectNear(both->GetPositions()[0][0], {-5.05f, -5.05f, 2.5f}, "first", 1e-4f);
    ExpectNear(both->GetPositions()[24][24], osg::Vec3f(9.1f, 9.1f, 5) * 0.5f, "last", 1e-4f);
    ExpectNear(a->GetPosition(), {1, 0, 0}, "first driver", 1e-4f);
    ExpectNear(b->GetPosition(), {0, 2, 5}, "second driver", 1e-4f);
    EXPECT_EQ(both->GetDriver2Dependents(), (KynObjectList{mid}));

    // The line from A to a fixed point Q sweeps a surface while A runs along g.
    KynLine* swept =
        c.document.AddDefined("l", &KynLine::DefineByTwoPoints, a, c.Point("Q", {0, 0, 3}));
    swept->Realize();
    swept->Update();
    KynLocus* sweep = c.Locus(c.document.AddDefined("O2", &KynLocus::DefineByDriverAndCurve, a,
                                                    static_cast<KynLinear*>(swept)));
    ASSERT_EQ(sweep->GetPositions().size(), 25u);
    // Row j holds the points at distance y_j from A along the line towards Q.
    osg::Vec3f direction = osg::Vec3f(0, 0, 3) - osg::Vec3f(-10.1f, 0, 0);
    // Normalising makes the parameter a length. The first distance is -10.1, so the first point
    // lies behind A, away from Q, at about (-19.78, 0, -2.88).
    direction.normalize();
    ExpectNear(sweep->GetPositions()[0][0], osg::Vec3f(-10.1f, 0, 0) + direction * -10.1f, "first",
               1e-4f);
    EXPECT_EQ(sweep->GetDriverDependents(), (KynObjectList{swept}));
    ExpectNear(swept->GetSupportPoint(), {1, 0, 0}, "swept line put back", 1e-4f);
}

// Only the objects on a path from the driver to the locus are recomputed per sample.
TEST(KynLocusSampling, DependentsListHoldsThePathsFromDriverToLocus) {
    LocusConstruction c;
    KynLine* line = c.Line("g", {0, 0, 0}, {1, 0, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnLine, line, {0, 0, 0});
    MappedPoint* first = c.Mapped("M1", {driver}, Same);
    MappedPoint* aside = c.Mapped("X", {driver}, Same);
    KynPoint* other = c.Point("F", {0, 0, 1});
    MappedPoint* second = c.Mapped("M2", {first, other}, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>(p[0] + p[1]);
    });
    // Another construction open at the same time (one being loaded, say) has no say.
    FakeDocument elsewhere;
    KynLocus* locus = c.LocusOf("O", driver, second);
    // The order counts too: M2 reads M1's position, so M1 has to be recomputed first. X depends on
    // the driver but does not lead to the locus, and F does not depend on the driver, so neither
    // is listed.
    EXPECT_EQ(locus->GetDriverDependents(), (KynObjectList{first, second}));
    EXPECT_EQ(aside->updates, 1);
    // Made, then two sampling runs (realize and the first update) of 200 samples and a put-back.
    EXPECT_EQ(first->updates, 1 + 2 * (200 + 1));
    ExpectNear(locus->GetCentreLine()[0], {-20.1f, 0, 1}, "first", 1e-4f);
}

TEST(KynLocusSampling, MovingTheDriverAloneDoesNotResample) {
    CurveOnLine c;
    const int runs = c.locus->GetUpdateCounter();
    // The row is copied, not bound to a reference; otherwise the comparison after the move would
    // set the row against itself.
    const KynLocus::Row before = c.locus->GetCentreLine();

    MovePoint(*c.driver, {7, 0, 0});
    EXPECT_EQ(c.locus->GetUpdateCounter(), runs);
    EXPECT_EQ(c.locus->GetCentreLine(), before);
    ExpectNear(c.traced->GetPosition(), {7, 4.9f, 1}, "traced follows", 1e-4f);
    EXPECT_FALSE(c.locus->IsDriverChanged());

    // Moving the line's point moves the driver as a dependent, not as the dragged object.
    KynPoint* lineStart = dynamic_cast<KynPoint*>(c.line->GetParents()[0]);
    MovePoint(*lineStart, {0, 2, 0});
    // Moving D along an unchanged line left the curve as it was. Now the line itself is different,
    // so exactly one new run is due.
    EXPECT_EQ(c.locus->GetUpdateCounter(), runs + 1);
    double start = -20.1f;
    const osg::Vec3f first = c.line->GetPointAt(start);
    ExpectNear(c.locus->GetCentreLine()[0], {first.x(), first.x() * first.x() / 10, 1}, "resampled",
               1e-4f);
}

TEST(KynLocusSampling, FarSamplesAreDroppedByUpdatesOnly) {
    LocusConstruction c;
    KynLine* line = c.Line("g", {0, 0, 0}, {1, 0, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnLine, line, {0, 0, 0});
    MappedPoint* traced = c.Mapped("P", {driver}, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x() * 100, 0, 0});
    });
    // The locus is added without LocusOf so that the two runs can be checked apart: the one in
    // Realize keeps the far samples and the one in Update drops them.
    KynLocus* locus = c.document.AddDefined("O", &KynLocus::DefineByDriverAndPoint, driver, traced);
    locus->Realize();
    EXPECT_EQ(CountInvalid(locus->GetValidity()[0]), 0u);
    locus->Update();
    // |100 x| below 1000 only for |x| < 10: samples 51 to 150.
    const std::vector<bool>& valid = locus->GetValidity()[0];
    EXPECT_EQ(CountInvalid(valid), 100u);
    // Sample 50 is at x = -10.1 and gives 1010, sample 51 at -9.9 gives 990. At the other end
    // sample 150 is at 9.9 and sample 151 at 10.1.
    EXPECT_FALSE(valid[50]);
    EXPECT_TRUE(valid[51]);
    EXPECT_TRUE(valid[150]);
    EXPECT_FALSE(valid[151]);
}

// An object on the way that fails stops the batch list; the traced point behind it keeps a
// stale position, which must not count as a sample.
TEST(KynLocusSampling, SampleBehindAFailedObjectIsInvalid) {
    LocusConstruction c;
    KynLine* line = c.Line("g", {0, 0, 0}, {1, 0, 0});
    // D starts at x = -1, where M has a position. Everything is thus defined when the locus is
    // made and again once the driver is put back, which the last check relies on.
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnLine, line, {-1, 0, 0});
    MappedPoint* onlyLeft = c.Mapped("M", {driver}, [](const std::vector<osg::Vec3f>& p) {
        return p[0].x() < 0 ? std::optional<osg::Vec3f>(p[0]) : std::nullopt;
    });
    MappedPoint* traced = c.Mapped("P", {onlyLeft}, Same);
    KynLocus* locus = c.LocusOf("O", driver, traced);
    const std::vector<bool>& valid = locus->GetValidity()[0];
    EXPECT_TRUE(valid[100]);  // x = -0.1
    EXPECT_FALSE(valid[101]); // x = 0.1
    // x turns positive at sample 101, so samples 101 to 199 are invalid, 99 in all. P still holds
    // the position from sample 100 during them, so its position alone could not reveal the
    // failure.
    EXPECT_EQ(CountInvalid(valid), 99u);
    EXPECT_TRUE(traced->IsDefined());
}

TEST(KynLocusSampling, ParentsThatDoNotFitLeaveAnEmptyGrid) {
    LocusConstruction c;
    KynPoint* free = c.Point("A", {1, 1, 1});
    KynPlane* plane = c.Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    KynLocus* noCarriers = c.Locus(
        c.document.AddDefined("O1", &KynLocus::DefineByTwoDriversAndPoint, free, free, free));
    ProbeObject* probe = c.document.Add(MakeProbe(), "X");
    // The parents are given on adding and the kind comes from the text, so the two can contradict
    // each other in ways the typed define operations rule out.
    auto loaded = [&](const char* name, const char* kind, KynObjectList parents) {
        KynLocus* locus = c.document.Add(std::make_unique<KynLocus>(), name, parents);
        locus->Load(WriteTag("Name", name) + WriteTag("OrtslinieTyp", kind));
        return locus;
    };
    KynLocus* notACut = loaded("O2", "3", {plane, probe});
    KynLocus* unknownKind = loaded("O3", "9", {free, free});
    KynLocus* noParents = loaded("O4", "2", {});
    for (KynLocus* locus :
         {noCarriers, c.Locus(notACut), c.Locus(unknownKind), c.Locus(noParents)}) {
        EXPECT_TRUE(locus->GetPositions().empty()) << locus->GetName();
        // An empty grid does not make the locus undefined. It has no segments, yet its triangle
        // set still holds three entries.
        EXPECT_TRUE(locus->IsDefined()) << locus->GetName();
        EXPECT_EQ(SegmentCount(*locus), 0u) << locus->GetName();
        EXPECT_EQ(locus->GetTriangleSet()->size(), 3u) << locus->GetName();
    }
    EXPECT_FALSE(free->IsBatchMode());
}

TEST(KynLocusSampling, IntersectionCurveFollowsThePlaneThroughTheSurface) {
    SurfaceOnPlane c;
    KynPlane* cut = c.Plane("F", {5, 0, 0}, {5, 1, 0}, {5, 0, 1});
    KynLocus* curve = c.Locus(c.document.AddDefined("S", &KynLocus::DefineAsIntersectionCurve,
                                                    static_cast<KynObject*>(c.locus), cut));
    EXPECT_TRUE(c.locus->IsIntersectionTarget());
    EXPECT_TRUE(curve->IsCurve());
    EXPECT_EQ(curve->GetColor(), GlobalSettings().Vec4Values["Ortslinienfarbe"]);
    EXPECT_EQ(curve->GetMeshRows(), 7);
    const KynLocus::Row& row = curve->GetCentreLine();
    ASSERT_GE(row.size(), 20u);
    EXPECT_EQ(curve->GetCount(), static_cast<int>(row.size()));
    // The pieces the plane cuts, each followed by an invalid separator at the origin.
    const std::vector<bool>& valid = curve->GetValidity()[0];
    EXPECT_FALSE(valid.back());
    EXPECT_EQ(CountInvalid(valid), 1u);
    for (size_t i = 0; i < row.size(); ++i) {
        if (!valid[i]) {
            EXPECT_EQ(row[i], osg::Vec3f());
            continue;
        }
        EXPECT_NEAR(row[i].x(), 5, 1e-4);
        // The wider tolerance in z leaves room for flat facets between samples: over a cell 0.8
        // wide a facet's diagonal departs from x·y/10 by up to 0.8 · 0.8 / 40 = 0.016.
        EXPECT_NEAR(row[i].z(), row[i].y() / 2, 0.05);
    }
    EXPECT_EQ(curve->Describe(), "S ist die Ortskurve des Punktes F bei der Bewegung von O.\n");

    // A plane beyond the surface cuts nothing; the curve stays defined with an empty grid.
    const osg::Vec3f beyond[] = {{50, 0, 0}, {50, 1, 0}, {50, 0, 1}};
    // Dependents are updated after each point, so the curve is recomputed for two tilted planes
    // before F finally stands at x = 50. Only that last state is checked.
    for (size_t k = 0; k < 3; ++k)
        MovePoint(*dynamic_cast<KynPoint*>(cut->GetParents()[k]), beyond[k]);
    EXPECT_EQ(curve->GetCount(), 0);
    EXPECT_TRUE(curve->GetPositions().empty());
    EXPECT_TRUE(curve->IsDefined());
}

TEST(KynLocusSampling, IntersectionCurveOfTwoPiecesSeparatesThem) {
    LocusConstruction c;
    KynPlane* plane = c.Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The driver starts at y = 5, outside the gap, so P has a position when it is made.
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnPlane, plane, {0, 5, 0});
    // A flat surface with a gap along |y| < 2.
    MappedPoint* traced = c.Mapped("P", {driver}, [](const std::vector<osg::Vec3f>& p) {
        return std::fabs(p[0].y()) < 2 ? std::nullopt : std::optional<osg::Vec3f>(p[0]);
    });
    KynLocus* surface = c.LocusOf("O", driver, traced);
    KynPlane* cut = c.Plane("F", {1, 0, 0}, {1, 1, 0}, {1, 0, 1});
    KynLocus* curve = c.Locus(c.document.AddDefined("S", &KynLocus::DefineAsIntersectionCurve,
                                                    static_cast<KynObject*>(surface), cut));
    const std::vector<bool>& valid = curve->GetValidity()[0];
    // Each of the two pieces is closed by its own separator, which is why the last entry is
    // invalid as well.
    EXPECT_EQ(CountInvalid(valid), 2u);
    EXPECT_FALSE(valid.back());
    // No segment of the curve crosses the gap.
    osg::ref_ptr<osgUtil::IntersectorGroup> segments = curve->CreateSegmentIntersectors();
    // Without this check the loop below would pass on an empty group.
    EXPECT_FALSE(segments->getIntersectors().empty());
    for (const auto& segment : segments->getIntersectors()) {
        auto& line = static_cast<osgUtil::LineSegmentIntersector&>(*segment);
        EXPECT_FALSE(line.getStart().y() < 0 && line.getEnd().y() > 0);
        EXPECT_FALSE(line.getStart().y() > 0 && line.getEnd().y() < 0);
    }
}

TEST(KynLocusSampling, IntersectionCurveOfAPlacedObjectLiesWhereItIsDrawn) {
    LocusConstruction c;
    KynObject* sphere = c.document.Add(std::make_unique<PlacedSphere>(), "K");
    sphere->Realize();
    // Drawn around x = 10 with radius 2, the sphere is cut half a unit from its centre, which
    // gives a circle of radius √(4 - 0.25), about 1.936. With the transform ignored the sphere
    // would end at x = 2 and the plane would miss it.
    KynPlane* cut = c.Plane("F", {10.5f, 0, 0}, {10.5f, 1, 0}, {10.5f, 0, 1});
    KynLocus* curve =
        c.Locus(c.document.AddDefined("S", &KynLocus::DefineAsIntersectionCurve, sphere, cut));
    const KynLocus::Row& row = curve->GetCentreLine();
    ASSERT_GT(row.size(), 10u);
    // The last entry is the separator at the origin; its x of 0 would fail the check, so the loop
    // stops one short.
    for (size_t i = 0; i + 1 < row.size(); ++i)
        ASSERT_NEAR(row[i].x(), 10.5f, 1e-4) << i;
    EXPECT_NEAR((row[0] - osg::Vec3f(10.5f, 0, 0)).length(), std::sqrt(4 - 0.25f), 0.02);
}
