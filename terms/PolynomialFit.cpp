// The algebraic least-squares fit of an implicit polynomial surface and its report. The moment
// matrix lives on the heap; its size follows the number of monomials.
#include "terms/PolynomialFit.h"

#include <algorithm>
#include <cmath>

#include <Eigen/Core>
#include <wx/intl.h>

#include "geometry/SymmetricEigen.h"

namespace {

// Fits beyond this many monomials (degree 9 and above) are refused.
constexpr size_t MaxMonomials = 200;

struct Monomial {
    int x, y, z;
};

// Every x^a·y^b·z^c with a + b + c ≤ degree, a outermost and c innermost.
std::vector<Monomial> MonomialsUpTo(int degree) {
    std::vector<Monomial> monomials;
    for (int a = 0; a <= degree; ++a)
        for (int b = 0; b <= degree; ++b)
            for (int c = 0; c <= degree; ++c)
                if (a + b + c <= degree)
                    monomials.push_back({a, b, c});
    return monomials;
}

wxString MonomialName(const Monomial& m) {
    if (m.x == 0 && m.y == 0 && m.z == 0)
        return "1.0";
    wxString name;
    const struct {
        const char* variable;
        int exponent;
    } parts[] = {{"x^", m.x}, {"y^", m.y}, {"z^", m.z}};
    for (const auto& part : parts)
        if (part.exponent > 0)
            name += (name.empty() ? "" : "*") + wxString(part.variable) +
                    wxString::Format("%d", part.exponent);
    return name;
}

double Power(double base, int exponent) {
    double value = 1.0;
    for (int k = 0; k < exponent; ++k)
        value *= base;
    return value;
}

} // namespace

wxString FitPolynomialReport(const std::vector<osg::Vec3d>& points, int degree) {
    if (degree < 0)
        return wxString();
    const std::vector<Monomial> monomials = MonomialsUpTo(degree);
    const size_t n = monomials.size();
    if (n > MaxMonomials)
        return wxGetTranslation("Zu hoher Grad!");

    Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd values(n);
    osg::Vec3d low, high;
    for (const osg::Vec3d& p : points) {
        // A point that is no number fits no polynomial and would spoil the whole matrix.
        if (!std::isfinite(p.length2()))
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
        for (size_t k = 0; k < n; ++k)
            values[k] = Power(p.z(), monomials[k].z) *
                        (Power(p.x(), monomials[k].x) * Power(p.y(), monomials[k].y));
        normal.noalias() += values * values.transpose();
    }

    Eigen::VectorXd eigenvalues;
    Eigen::MatrixXd eigenvectors;
    DecomposeSymmetric(normal, eigenvalues, eigenvectors);

    wxString report = wxGetTranslation("Wertebereich: \n");
    report += wxString::Format("x = %g..%g, y = %g..%g, z = %g..%g\n", low.x(), high.x(), low.y(),
                               high.y(), low.z(), high.z());
    report += wxGetTranslation("Annaeherndes Polynom:\n");
    for (size_t k = 0; k < n; ++k) {
        const double coefficient = eigenvectors(k, 0);
        if (std::fabs(coefficient) <= 1e-5)
            continue;
        if (k > 0 && coefficient > 0)
            report += "+";
        report += wxString::Format("%g*", coefficient) + MonomialName(monomials[k]);
    }
    report += "\n";
    report += wxGetTranslation("Summe der Abweichungsquadrate: ") +
              wxString::Format("%g", std::fabs(eigenvalues[0]));
    return report;
}
