// Tolerance checks of the tests: points and vectors in single precision, compared component by
// component or by their distance.
#pragma once

#include <cmath>

#include <gtest/gtest.h>
#include <osg/Vec3f>
#include <wx/string.h>

// What single-precision results of a few operations are checked to.
constexpr float DefaultTolerance = 1e-5f;

// Each component within the tolerance, with both vectors in the failure message.
inline ::testing::AssertionResult ComponentsNear(const osg::Vec3f& actual,
                                                 const osg::Vec3f& expected,
                                                 float tolerance = DefaultTolerance) {
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure()
                   << "(" << actual.x() << ", " << actual.y() << ", " << actual.z() << ") is not ("
                   << expected.x() << ", " << expected.y() << ", " << expected.z() << ") within "
                   << tolerance << " in component " << i;
    return ::testing::AssertionSuccess();
}

inline void ExpectNear(const osg::Vec3f& actual, const osg::Vec3f& expected,
                       const wxString& what = wxString(), float tolerance = DefaultTolerance) {
    EXPECT_TRUE(ComponentsNear(actual, expected, tolerance)) << what;
}

// The distance of the two points below the tolerance.
inline bool Near(const osg::Vec3f& a, const osg::Vec3f& b, float tolerance = DefaultTolerance) {
    return (a - b).length() < tolerance;
}
