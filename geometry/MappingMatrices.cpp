// The matrices of the mappings and the mapping of a point, all in single precision unless a step
// says otherwise.
#include "geometry/MappingMatrices.h"

#include <algorithm>
#include <cmath>

namespace {

const double TwoPi = 6.283185307179586;

// The linear part applied to v.
osg::Vec3f LinearPartTimes(const osg::Matrixf& m, const osg::Vec3f& v) {
    osg::Vec3f result;
    for (int r = 0; r < 3; ++r)
        result[r] = m(r, 0) * v.x() + m(r, 1) * v.y() + m(r, 2) * v.z();
    return result;
}

void SetTranslation(osg::Matrixf& m, const osg::Vec3f& t) {
    for (int r = 0; r < 3; ++r)
        m(r, 3) = t[r];
}

// Keeps fixed the point, so that X ↦ fixed + L·(X − fixed).
osg::Matrixf KeepingFixed(osg::Matrixf m, const osg::Vec3f& fixed) {
    SetTranslation(m, fixed - LinearPartTimes(m, fixed));
    return m;
}

osg::Vec3f Unit(osg::Vec3f v) {
    v.normalize();
    return v;
}

} // namespace

osg::Matrixf TranslationMatrix(const osg::Vec3f& shift) {
    osg::Matrixf m;
    SetTranslation(m, shift);
    return m;
}

osg::Matrixf PointReflectionMatrix(const osg::Vec3f& centre) {
    osg::Matrixf m;
    for (int i = 0; i < 3; ++i)
        m(i, i) = -1.0f;
    SetTranslation(m, centre * 2.0f);
    return m;
}

// Column i is the mirror image 2q − e of the unit vector e, q its foot on the axis through the
// origin.
osg::Matrixf LineReflectionMatrix(const osg::Vec3f& support, const osg::Vec3f& direction) {
    const osg::Vec3f& d = direction;
    const float dd = d * d;
    osg::Matrixf m;
    for (int c = 0; c < 3; ++c) {
        const osg::Vec3f foot = d * (d[c] / dd);
        for (int r = 0; r < 3; ++r)
            m(r, c) = 2.0f * foot[r] - (r == c ? 1.0f : 0.0f);
    }
    return KeepingFixed(m, support);
}

osg::Matrixf PlaneReflectionMatrix(const osg::Vec3f& point, const osg::Vec3f& normal) {
    const osg::Vec3f n = Unit(normal);
    osg::Matrixf m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = (r == c ? 1.0f : 0.0f) - 2.0f * n[r] * n[c];
    return KeepingFixed(m, point);
}

osg::Matrixf LinearMapMatrix(const osg::Vec3f& a1, const osg::Vec3f& a2, const osg::Vec3f& a3) {
    osg::Matrixf m;
    for (int r = 0; r < 3; ++r) {
        m(r, 0) = a1[r];
        m(r, 1) = a2[r];
        m(r, 2) = a3[r];
    }
    return m;
}

osg::Matrixf RotationMatrix(const osg::Vec3f& support, const osg::Vec3f& axis, float angle) {
    return KeepingFixed(osg::Matrixf::rotate(angle, axis), support);
}

double RotationAngleBetween(const osg::Vec3f& a1, const osg::Vec3f& a2, const osg::Vec3f& axis) {
    const float cosine = (a1 * a2) / (a1.length() * a2.length());
    // Parallel vectors may give a cosine just past ±1 through rounding; they still make an angle.
    // A cosine that is not a number (a vector without length) stays one.
    const double alpha = std::acos(std::clamp(static_cast<double>(cosine), -1.0, 1.0));
    // The clockwise sense of RotationMatrix turns a1 towards a2 by the larger angle when a1 × a2
    // points along the axis.
    return (a1 ^ a2) * axis > 0.0f ? TwoPi - alpha : alpha;
}

osg::Matrixf ParallelProjectionMatrix(const osg::Vec3f& point, const osg::Vec3f& normal,
                                      const osg::Vec3f& direction) {
    const osg::Vec3f n = Unit(normal);
    const osg::Vec3f v = Unit(direction);
    const float inverse = 1.0f / (v * n);
    osg::Matrixf m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = (r == c ? 1.0f : 0.0f) - v[r] * n[c] * inverse;
    SetTranslation(m, v * ((point * n) * inverse));
    return m;
}

osg::Matrixf CentralProjectionMatrix(const osg::Vec3f& point, const osg::Vec3f& normal,
                                     const osg::Vec3f& centre) {
    const osg::Vec3f n = Unit(normal);
    const osg::Vec3f& z = centre;
    const float s = n * (z - point);
    osg::Matrixf m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = (r == c ? s : 0.0f) - z[r] * n[c];
    SetTranslation(m, z * (point * n));
    for (int c = 0; c < 3; ++c)
        m(3, c) = -n[c];
    m(3, 3) = z * n;
    return m;
}

osg::Matrixf CentralDilationMatrix(const osg::Vec3f& centre, float factor) {
    osg::Matrixf m;
    for (int i = 0; i < 3; ++i)
        m(i, i) = factor;
    SetTranslation(m, centre * (1.0f - factor));
    return m;
}

osg::Matrixf CompositionMatrix(const osg::Matrixf& first, const osg::Matrixf& second) {
    osg::Matrixf m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += second(r, k) * first(k, c);
            m(r, c) = sum;
        }
    return m;
}

osg::Vec3f MapPointByMatrix(const osg::Matrixf& m, const osg::Vec3f& point) {
    float image[4];
    for (int r = 0; r < 4; ++r)
        image[r] = m(r, 0) * point.x() + m(r, 1) * point.y() + m(r, 2) * point.z() + m(r, 3);
    const osg::Vec3f undivided(image[0], image[1], image[2]);
    // Points that the mapping sends to infinity keep their undivided image.
    if (image[3] == 0.0f)
        return undivided;
    return undivided / image[3];
}

bool IsFiniteMatrix(const osg::Matrixf& matrix) {
    const float* entry = matrix.ptr();
    return std::all_of(entry, entry + 16, [](float value) { return std::isfinite(value); });
}
