// Seeded random draws for the property tests of the geometry routines: numbers spread over many
// orders of magnitude, unit vectors, places far from the origin, rounded to single precision as
// the objects hold them.
#pragma once

#include <cmath>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <random>

class RandomGeometry {
public:
    explicit RandomGeometry(unsigned seed) : m_engine(seed) {}

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_engine);
    }
    // Spread evenly over the orders of magnitude between low and high (both positive).
    double LogUniform(double low, double high) {
        return std::exp(Uniform(std::log(low), std::log(high)));
    }
    bool OneIn(int n) { return std::uniform_int_distribution<int>(1, n)(m_engine) == 1; }

    osg::Vec3d UnitVector() {
        std::normal_distribution<double> normal;
        osg::Vec3d v;
        do
            v = osg::Vec3d(normal(m_engine), normal(m_engine), normal(m_engine));
        while (v.length2() < 1e-6);
        v.normalize();
        return v;
    }
    // A unit vector perpendicular to the unit vector n.
    osg::Vec3d PerpendicularTo(const osg::Vec3d& n) {
        osg::Vec3d v = n ^ UnitVector();
        v.normalize();
        return v;
    }
    // A place whose coordinates reach up to a scale between 1 and maxScale.
    osg::Vec3d Place(double maxScale) {
        const double scale = LogUniform(1.0, maxScale);
        return osg::Vec3d(Uniform(-scale, scale), Uniform(-scale, scale), Uniform(-scale, scale));
    }

private:
    std::mt19937 m_engine;
};

// The single-precision vector the objects would hold, and back.
inline osg::Vec3f Narrow(const osg::Vec3d& v) { return osg::Vec3f(v); }
inline osg::Vec3d Wide(const osg::Vec3f& v) { return osg::Vec3d(v); }
