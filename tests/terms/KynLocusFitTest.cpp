// The polynomial fit of a locus surface: the report for planes, spheres and a saddle, the
// ranges, the degree limit and a cancelled degree.
#include <cmath>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>
#include <osg/Math>
#include <wx/arrstr.h>

#include "support/LocusFixture.h"
#include "support/PolynomialReport.h"

namespace {

// The surface of P = map(D) while D runs over the plane z = 0, 25 × 25 samples from -10.1.
KynLocus* Surface(LocusConstruction& c, MappedPoint::Map map) {
    // The driver D runs over this plane, so each map receives D's position as p[0] with z = 0. The
    // names are fixed, which is why a test that needs two surfaces uses two constructions.
    KynPlane* plane = c.Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    KynPoint* driver = c.PointOn("D", &KynPoint::DefineOnPlane, plane, {0, 0, 0});
    return c.LocusOf("O", driver, c.Mapped("P", {driver}, std::move(map)));
}

} // namespace

// The samples lie 0.8 apart, from -10.1 to -10.1 + 24 · 0.8 = 9.1. The lowest z is at x = -10.1, y
// = 9.1: -5.05 - 2.275 + 1 = -6.325. The highest is at the opposite corner: 4.55 + 2.525 + 1 =
// 8.075. The expected terms are the surface's equation brought to one side: 1 - z - 0.25y + 0.5x =
// 0.
TEST(KynLocusFit, PlaneOfDegreeOne) {
    LocusConstruction c;
    KynLocus* plane = Surface(c, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>(
            {p[0].x(), p[0].y(), 0.5f * p[0].x() - 0.25f * p[0].y() + 1});
    });
    const wxString report = plane->FitPolynomial(1);
    const std::vector<wxString> lines = ReportLines(report);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Wertebereich: ");
    EXPECT_EQ(lines[1], "x = -10.1..9.1, y = -10.1..9.1, z = -6.325..8.075");
    EXPECT_EQ(lines[2], "Annaeherndes Polynom:");
    ExpectReportPolynomial(report, {{"1.0", 1}, {"z^1", -1}, {"y^1", -0.25}, {"x^1", 0.5}});
    EXPECT_LT(ReportDeviation(report), 1e-6);
}

TEST(KynLocusFit, SphereAndSaddleOfDegreeTwo) {
    LocusConstruction c;
    // Plane coordinates -10.1 .. 9.1 become the angles of a sphere of radius 2 about (1, 0, 0).
    KynLocus* sphere = Surface(c, [](const std::vector<osg::Vec3f>& p) {
        // 19.2 is the width of the sampled range, so y gives 0 to π from pole to pole and x gives
        // one full turn.
        const float theta = (p[0].y() + 10.1f) / 19.2f * osg::PI;
        const float phi = (p[0].x() + 10.1f) / 19.2f * 2 * osg::PI;
        return std::optional<osg::Vec3f>(
            osg::Vec3f(1, 0, 0) + osg::Vec3f(std::sin(theta) * std::cos(phi),
                                             std::sin(theta) * std::sin(phi), std::cos(theta)) *
                                      2.0f);
    });
    const wxString round = sphere->FitPolynomial(2);
    // (x - 1)² + y² + z² = 4 multiplied out is x² - 2x + y² + z² - 3 = 0.
    ExpectReportPolynomial(round, {{"1.0", -3}, {"z^2", 1}, {"y^2", 1}, {"x^1", -2}, {"x^2", 1}});
    EXPECT_LT(ReportDeviation(round), 1e-6);
    // The terms stand in the monomials' order: constant, z, z², y, yz, y², x, xz, xy, x².
    const wxString polynomial = ReportLines(round)[3];
    EXPECT_LT(polynomial.find("*z^2"), polynomial.find("*y^2"));
    EXPECT_LT(polynomial.find("*x^1"), polynomial.find("*x^2"));

    LocusConstruction d;
    KynLocus* saddle = Surface(d, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].y(), p[0].x() * p[0].y()});
    });
    // z = xy becomes -z + xy = 0, so a mixed term has to appear and no pure square.
    ExpectReportPolynomial(saddle->FitPolynomial(2), {{"z^1", -1}, {"x^1*y^1", 1}});
}

TEST(KynLocusFit, RangesStartAtTheOrigin) {
    LocusConstruction c;
    KynLocus* shifted = Surface(c, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x() + 20, p[0].y() + 20, 3});
    });
    // The samples themselves begin at 20 - 10.1 = 9.9 in x and y, and z is 3 throughout. The
    // reported ranges are widened to include 0.
    EXPECT_EQ(ReportLines(shifted->FitPolynomial(1))[1], "x = 0..29.1, y = 0..29.1, z = 0..3");

    // A locus that was never defined has no samples and still gives a complete report of five
    // lines, with ranges and deviation 0.
    KynLocus empty;
    const std::vector<wxString> lines = ReportLines(empty.FitPolynomial(2));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "x = 0..0, y = 0..0, z = 0..0");
    EXPECT_EQ(ReportDeviation(empty.FitPolynomial(2)), 0);
}

// Eight is the highest degree accepted, and nine already gives the message. A cancelled entry
// arrives as -1 and gives an empty text instead of a message.
TEST(KynLocusFit, DegreeLimitAndCancelledEntry) {
    LocusConstruction c;
    KynLocus* surface = Surface(c, [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].y(), 0.1f * p[0].x() * p[0].x()});
    });
    EXPECT_EQ(surface->FitPolynomial(9), "Zu hoher Grad!");
    EXPECT_EQ(surface->FitPolynomial(20), "Zu hoher Grad!");
    EXPECT_EQ(surface->FitPolynomial(-1), "");
    // Any multiple of z - 0.1x² up to degree 8 also vanishes on this surface, so the coefficients
    // are not unique. The test therefore checks only the form of the report.
    const wxString highest = surface->FitPolynomial(8);
    EXPECT_EQ(ReportLines(highest).size(), 5u);
    EXPECT_TRUE(highest.StartsWith("Wertebereich: \n"));
}
