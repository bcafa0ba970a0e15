// KynLocus: the algebraic surface of a chosen degree that fits the valid samples best in the
// least-squares sense, as a short report.
#include <cmath>
#include <vector>

#include "terms/KynLocus.h"
#include "terms/PolynomialFit.h"

// A cancelled degree entry (negative) gives no report.
wxString KynLocus::FitPolynomial(int degree) const {
    std::vector<osg::Vec3d> samples;
    for (size_t j = 0; j < m_Positions.size(); ++j)
        for (size_t i = 0; i < m_Positions[j].size(); ++i)
            if (m_Validity[j][i])
                samples.emplace_back(m_Positions[j][i]);
    return FitPolynomialReport(samples, degree);
}
