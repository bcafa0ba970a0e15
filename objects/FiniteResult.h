// The test every computed object passes before it counts as defined: coordinates near the end of
// the float range overflow in products and come out infinite or not a number.
#pragma once

#include <cmath>
#include <initializer_list>

#include <osg/Vec3f>

inline bool AllFinite(std::initializer_list<osg::Vec3f> vectors,
                      std::initializer_list<double> numbers = {}) {
    for (const osg::Vec3f& v : vectors)
        if (!std::isfinite(v.x()) || !std::isfinite(v.y()) || !std::isfinite(v.z()))
            return false;
    for (double n : numbers)
        if (!std::isfinite(n))
            return false;
    return true;
}
