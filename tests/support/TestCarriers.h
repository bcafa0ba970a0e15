// Curves for points to ride on while the line and circle classes are elsewhere: a line through
// its two parent points (or a given support point and direction) and a circle in a plane z = c.
// Their curve operations mean what the real ones mean: the line parameter and the angle.
#pragma once

#include <cmath>

#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"

class TestCarrier : public KynLinear {
public:
    KynLinear* AsLinear() override { return this; }
    void Realize() override {
        m_sceneNode = OwnGroup();
        AddToObjectTree();
    }
};

class TestLine : public TestCarrier {
public:
    TestLine(osg::Vec3f support = {}, osg::Vec3f direction = {1, 0, 0})
        : support(support), direction(direction) {}

    int GetType() const override { return KYN_LINE; }
    void Update() override {
        if (m_parents.size() != 2)
            return;
        support = dynamic_cast<KynPoint*>(m_parents[0])->GetPosition();
        direction = dynamic_cast<KynPoint*>(m_parents[1])->GetPosition() - support;
    }
    osg::Vec3f GetNearestPoint(osg::Vec3f& point) override {
        double t = GetParameterOf(point);
        return GetPointAt(t);
    }
    double GetParameterOf(osg::Vec3f& point) override {
        return (point - support) * direction / direction.length2();
    }
    osg::Vec3f GetPointAt(double& t) override { return support + direction * t; }

    osg::Vec3f support, direction;
};

class TestCircle : public TestCarrier {
public:
    TestCircle(osg::Vec3f centre, float radius) : centre(centre), radius(radius) {}

    int GetType() const override { return KYN_CIRCLE; }
    osg::Vec3f GetNearestPoint(osg::Vec3f& point) override {
        double angle = GetParameterOf(point);
        return GetPointAt(angle);
    }
    double GetParameterOf(osg::Vec3f& point) override {
        return std::atan2(point.y() - centre.y(), point.x() - centre.x());
    }
    osg::Vec3f GetPointAt(double& angle) override {
        return centre + osg::Vec3f(std::cos(angle), std::sin(angle), 0) * radius;
    }

    osg::Vec3f centre;
    float radius;
};
