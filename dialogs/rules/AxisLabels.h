// Whether the view box and step of the settings would put too many labels on an axis, which the
// settings dialog warns about before it ends with OK.
#pragma once

struct AxisBox {
    double xmin, xmax, ymin, ymax, zmin, zmax, step;
};

// Most labels on one axis without a warning.
constexpr double MaxAxisLabels = 200;

// True when (max - min) / step of any axis exceeds MaxAxisLabels in absolute value. A quotient
// that is not a number (equal bounds over a zero step) does not count; an infinite one does.
bool TooManyAxisLabels(const AxisBox& box);
