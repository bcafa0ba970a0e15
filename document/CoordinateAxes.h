// The coordinate system of the 3D view, built as one geode: three axis cylinders with arrow cones,
// the letters X, Y and Z, tick numbers and tick marks.
#pragma once

#include <osg/Geode>
#include <osg/Vec3d>

// The box the axes span, per axis from min to max.
struct AxesBox {
    osg::Vec3d min;
    osg::Vec3d max;
};

// A step finer than this many ticks per axis is widened to a multiple of itself that fits.
const int MaxTicksPerAxis = 1000;

// The system a new document starts with: axes from -10 to 10, numbers -10 to 9, no tick marks.
osg::ref_ptr<osg::Geode> BuildInitialAxes();

// A system sized to the box. Each axis is numbered and ticked every |step| (a step of 0 or no
// number counts as 1) from its minimum up to below its maximum, where the arrow stands; tick 0
// has a number but no mark. An axis whose minimum is not below its maximum has neither.
osg::ref_ptr<osg::Geode> BuildAxes(const AxesBox& box, double step);
