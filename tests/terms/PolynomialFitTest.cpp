// The polynomial fit through a list of points: a plane and a sphere up to sign, the threshold
// below which coefficients are left out, the degree limit and a cancelled degree.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <osg/Math>

#include "support/PolynomialReport.h"
#include "terms/PolynomialFit.h"

TEST(PolynomialFit, PlaneThroughThreePoints) {
    const wxString report = FitPolynomialReport({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1);
    ExpectReportPolynomial(report, {{"z^1", 1.0}});
    EXPECT_NEAR(ReportDeviation(report), 0.0, 1e-12);
    EXPECT_EQ(ReportLines(report)[1], "x = 0..1, y = 0..1, z = 0..0");
}

TEST(PolynomialFit, SphereOfDegreeTwoWithEitherSign) {
    // Points on the sphere of radius 2 about (1, 0, 0): x² + y² + z² - 2x - 3 = 0.
    std::vector<osg::Vec3d> points;
    for (int i = 0; i < 12; ++i)
        for (int j = 1; j < 8; ++j) {
            const double phi = 2 * osg::PI * i / 12, theta = osg::PI * j / 8;
            points.emplace_back(1 + 2 * std::sin(theta) * std::cos(phi),
                                2 * std::sin(theta) * std::sin(phi), 2 * std::cos(theta));
        }
    const wxString report = FitPolynomialReport(points, 2);
    ExpectReportPolynomial(report, {{"1.0", -3}, {"x^1", -2}, {"x^2", 1}, {"y^2", 1}, {"z^2", 1}});
    EXPECT_NEAR(ReportDeviation(report), 0.0, 1e-9);
}

TEST(PolynomialFit, CoefficientsAtTheThresholdAreLeftOut) {
    // The plane z = s·x: the x coefficient is about -s.
    const struct {
        double slope;
        bool shown;
    } cases[] = {{1e-7, false}, {5e-6, false}, {1e-4, true}, {-1e-4, true}};
    for (const auto& c : cases) {
        const wxString report =
            FitPolynomialReport({{0, 0, 0}, {1, 0, c.slope}, {0, 1, 0}, {2, 3, 2 * c.slope}}, 1);
        EXPECT_EQ(ReportTerms(ReportLines(report).at(3)).count("x^1"), c.shown ? 1u : 0u)
            << c.slope << "\n"
            << report;
    }
}

TEST(PolynomialFit, DegreeLimitAndCancelledDegree) {
    const std::vector<osg::Vec3d> points{{0, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(FitPolynomialReport(points, 9), "Zu hoher Grad!");
    EXPECT_NE(FitPolynomialReport(points, 8), "Zu hoher Grad!");
    EXPECT_EQ(FitPolynomialReport(points, -1), "");
    // No point at all: a unit polynomial with no deviation.
    EXPECT_EQ(ReportDeviation(FitPolynomialReport({}, 1)), 0.0);
}
