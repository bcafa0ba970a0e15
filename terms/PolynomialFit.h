// The implicit polynomial surface P(x, y, z) = 0 of a given total degree that fits points best
// in the algebraic least-squares sense (unit coefficient vector, least sum of squared values),
// as the short report the user reads.
#pragma once

#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

// The value range (each axis from at most 0 to at least 0), the polynomial's terms whose
// coefficients exceed 0.00001 in size, and the sum of squared deviations. "Zu hoher Grad!" for a
// degree with more than 200 monomials; empty for a negative degree (a cancelled question).
wxString FitPolynomialReport(const std::vector<osg::Vec3d>& points, int degree);
