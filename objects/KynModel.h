// KynModel: a 3D model file shown at a point of the construction, scaled and turned about the
// z axis. It is a point in every other respect: it is dragged, bound and stored like one.
#pragma once

#include <osg/Matrixd>
#include <osg/PositionAttitudeTransform>
#include <osg/Quat>

#include "objects/KynPoint.h"

class KynModel : public KynPoint {
public:
    KynModel();

    bool IsModel() const override { return true; }
    bool Load(const TagText& text) override;
    wxString Save() override;
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    void ReleaseSceneGraph() override;

    // The name as the user gave it and as it is stored; read when the model is realized.
    void SetFileName(const wxString& name) { m_fileName = name; }
    wxString GetFileName() const { return m_fileName; }
    // Turns the model about the z axis by -step / 50 radians; the caller updates it then.
    void Rotate(int step);
    // Applies the model's placement (position, attitude, scale) to the matrix; nothing before
    // the model is realized.
    void ComputeLocalToWorldMatrix(osg::Matrixd& matrix) const;

    osg::Vec3f GetScale() const { return m_scale; }
    // The same factor on all three axes; the caller updates the model then.
    void SetUniformScale(float scale);
    float GetZAngle() const { return m_zAngle; }
    // The attitude becomes the turn by the angle (radians) about the z axis alone; the caller
    // updates the model then.
    void SetZAngle(float angle);
    osg::Quat GetAttitude() const { return m_attitude; }
    osg::PositionAttitudeTransform* GetTransform() const { return m_transform.get(); }

private:
    void PlaceTransform();

    wxString m_fileName;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_transform;
    osg::Vec3f m_scale{1.0f, 1.0f, 1.0f};
    osg::Quat m_attitude;
    float m_zAngle = 0.0f;
};
