// KynAnimation: moves a point along a curve in steps; every step recomputes what depends on the
// point, so the whole construction moves. It draws nothing.
#pragma once

#include "objects/KynObject.h"

class KynAnimation : public KynObject {
public:
    // The parents become the driven point and the curve (a line, circle or slider).
    void DefineByPointAndPath(KynObject* point, KynObject* curve);

    // Advances the parameter by the step, puts the point at the curve's point there and updates
    // its dependents; past the end the parameter goes back to the start.
    void Step();

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_ANIMATION; }
    void Realize() override;

    // Edited directly by the animation dialog; the document rewinds every animation to its
    // start when animations are started.
    double GetStart() const { return m_start; }
    void SetStart(double start) { m_start = start; }
    double GetStep() const { return m_step; }
    void SetStep(double step) { m_step = step; }
    double GetEnd() const { return m_end; }
    void SetEnd(double end) { m_end = end; }
    double GetParameter() const { return m_parameter; }
    void SetParameter(double parameter) { m_parameter = parameter; }
    void Rewind() { m_parameter = m_start; }

private:
    // Taken from the parents when realized; null when they are no point and curve.
    KynPoint* m_point = nullptr;
    KynLinear* m_curve = nullptr;
    double m_start = 0.0;
    double m_step = 0.1;
    double m_end = 10.0;
    double m_parameter = 0.0;
};
