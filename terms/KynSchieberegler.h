// KynSchieberegler: the slider, a term whose value the user sets by dragging a knob along a bar
// in the overlay, and a curve whose parameter sweeps the value from the minimum to the maximum.
// Value, bounds, text and dragging in KynSchieberegler.cpp; its overlay nodes in
// KynSchiebereglerScene.cpp.
#pragma once

#include <osg/Shape>
#include <osg/ShapeDrawable>

#include "objects/KynObjectMixins.h"
#include "terms/KynTerm.h"

class KynSchieberegler : public KynTerm, public KynLinear {
public:
    // Half the bar's usable length in overlay pixels: the knob runs from -70 to 70.
    static constexpr double KnobTravel = 70.0;

    KynSchieberegler();

    // The bounds may come in any order and may be equal; the knob stays where it is. A bound
    // beyond the float range is ignored.
    void SetMin(double minimum);
    void SetMax(double maximum);
    double GetMin() const { return m_minimum; }
    double GetMax() const { return m_maximum; }
    // Moves the knob so that the slider shows v; a value outside the bounds is ignored.
    void SetValue(double v);
    double GetKnobPosition() const { return m_knobPosition; }
    // The value the knob stands for.
    double KnobValue() const;

    // The curve: the parameter 0..2π sweeps the value over the bounds without moving the knob.
    osg::Vec3f GetPointAt(double& parameter) override;

    // Dragging in overlay pixels: the knob along the bar, anything else moves the slider.
    void SetPosition(const osg::Vec3f& position) override;

    bool Load(const TagText& text) override;
    wxString Save() override;
    void Update() override;
    void Realize() override;
    KynLinear* AsLinear() override { return this; }
    void SetHidden(bool hidden) override;
    wxString TreeItemText() const override;
    wxString GetKindName() override { return "SCHIEBEREGLER"; }

    // The pieces of the overlay, for the view's picking and for tests.
    osg::ref_ptr<osg::ShapeDrawable> GetKnobDrawable() const { return m_knobDrawable; }
    osg::ref_ptr<osg::Box> GetKnobShape() const { return m_knobShape; }
    osg::ref_ptr<osg::Cylinder> GetBarShape() const { return m_barShape; }
    osg::ref_ptr<osg::Geometry> GetPlateGeometry() const { return m_plateGeometry; }

protected:
    // (value, minimum, maximum).
    osg::Vec3f ExportPoint() const override;

private:
    void SetRange();
    // The value into m_value and, outside batch mode, its "%8.3f" text.
    void ComputeSliderValue();
    // Puts the plate, the bar, the knob and the value text where the slider and its knob stand.
    void PlacePieces();

    osg::ref_ptr<osg::Cylinder> m_barShape;
    osg::ref_ptr<osg::Box> m_knobShape;
    osg::ref_ptr<osg::Vec3Array> m_plateVertices;
    osg::ref_ptr<osg::ShapeDrawable> m_knobDrawable;
    osg::ref_ptr<osg::ShapeDrawable> m_barDrawable;
    osg::ref_ptr<osg::Geometry> m_plateGeometry;
    double m_knobPosition = 1.0;
    double m_minimum = -10.0;
    double m_maximum = 10.0;
    double m_rangePerRadian = 20.0 / 6.283185307179586;
    double m_range = 20.0;
};
