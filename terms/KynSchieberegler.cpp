// KynSchieberegler: bounds and value, the curve parameter, the update with its text, dragging the
// knob or the slider, and the object text.
#include "terms/KynSchieberegler.h"

#include <algorithm>
#include <cmath>

#include "objects/Globals.h"
#include "objects/TaggedText.h"
#include "objects/Trace.h"

namespace {

constexpr double FullTurn = 6.283185307179586;
const osg::Vec3f PlateMiddle(75.0f, 50.0f, 0.0f);

// The number as the construction file gives it back, so that a slider holds now what it holds
// once saved and opened again.
double AsStored(double value) { return TextToDouble(DoubleToText(value)); }

} // namespace

KynSchieberegler::KynSchieberegler() {
    m_displayHUD = true;
    m_sliderFlag = true;
}

void KynSchieberegler::SetRange() {
    m_range = m_maximum - m_minimum;
    m_rangePerRadian = m_range / FullTurn;
}

// A bound the file cannot hold is not taken: it would read back as 0, and the range between two
// such bounds could overflow.
void KynSchieberegler::SetMin(double minimum) {
    if (!IsStorableReal(minimum))
        return;
    m_minimum = AsStored(minimum);
    SetRange();
}

void KynSchieberegler::SetMax(double maximum) {
    if (!IsStorableReal(maximum))
        return;
    m_maximum = AsStored(maximum);
    SetRange();
}

// Equal bounds admit one value, which every knob position shows: the knob goes to the left end
// instead of dividing by a range of 0.
void KynSchieberegler::SetValue(double v) {
    const double low = std::min(m_minimum, m_maximum);
    const double high = std::max(m_minimum, m_maximum);
    if (!(low <= v && v <= high))
        return;
    if (m_maximum == m_minimum)
        m_knobPosition = -KnobTravel;
    else
        m_knobPosition =
            AsStored((v - m_minimum) / (m_maximum - m_minimum) * (2.0 * KnobTravel) - KnobTravel);
}

double KynSchieberegler::KnobValue() const {
    return m_minimum + (m_knobPosition + KnobTravel) / (2.0 * KnobTravel) * m_range;
}

osg::Vec3f KynSchieberegler::GetPointAt(double& parameter) {
    m_value = KynAlgObject(m_rangePerRadian * parameter + m_minimum);
    return osg::Vec3f(1.0f, 0.0f, 0.0f);
}

void KynSchieberegler::ComputeSliderValue() {
    const double value = KnobValue();
    m_value = KynAlgObject(value);
    if (!m_state->batchMode)
        m_displayText = wxString::Format("%8.3f", value);
}

// In batch mode (a locus driving the slider) only the value changes; the picture keeps the
// state from before the sampling.
void KynSchieberegler::Update() {
    m_state->changed = false;
    ComputeSliderValue();
    Trace("Schieberegler " + m_name + " updated!\n");
    if (!m_state->batchMode) {
        PlacePieces();
        if (GetTermKind() != TermKind::TEXT_DISPLAY)
            RefreshTreeItemText();
    }
    if (m_exportPoints.empty())
        m_exportPoints.push_back(ExportPoint());
    else
        m_exportPoints.front() = ExportPoint();
}

osg::Vec3f KynSchieberegler::ExportPoint() const {
    return osg::Vec3f(static_cast<float>(m_value.GetNumber()), static_cast<float>(m_minimum),
                      static_cast<float>(m_maximum));
}

void KynSchieberegler::SetPosition(const osg::Vec3f& position) {
    if (m_state->batchMode)
        return;
    if (m_knobDrawable.valid() && m_pickedDrawable == m_knobDrawable) {
        Trace("Set Position called for " + m_name + "\n");
        const float cornerX = OverlayPixel(m_state->position).x();
        const double knob =
            std::clamp(double(position.x()) - cornerX - PlateMiddle.x(), -KnobTravel, KnobTravel);
        if (knob != m_knobPosition) {
            m_knobPosition = knob;
            m_state->changed = true;
            UpdateDependents();
        }
    } else {
        // The plate's middle comes under the mouse.
        m_state->position = FromOverlayPixel(position - PlateMiddle, m_state->position.z());
    }
    m_state->changed = true;
}

void KynSchieberegler::SetHidden(bool hidden) {
    m_hidden = hidden;
    if (hidden) {
        SetNodeShown(m_hudNode.get(), false);
    } else if (m_state->ownDefined) {
        SetNodeShown(m_hudNode.get(), true);
        Update();
    }
}

wxString KynSchieberegler::TreeItemText() const { return m_name + ": " + m_displayText; }

wxString KynSchieberegler::Save() {
    wxString text = KynTerm::Save();
    text += WriteTag("SchiebWert", DoubleToText(m_knobPosition));
    text += WriteTag("SchiebMin", DoubleToText(m_minimum));
    text += WriteTag("SchiebMax", DoubleToText(m_maximum));
    return text;
}

// A knob position from a file is kept on the bar.
bool KynSchieberegler::Load(const TagText& text) {
    KynTerm::Load(text);
    m_kind = PointKind::TERM;
    m_knobPosition =
        std::clamp(TextToDouble(GetTagValue("SchiebWert", text)), -KnobTravel, KnobTravel);
    m_minimum = TextToDouble(GetTagValue("SchiebMin", text));
    m_maximum = TextToDouble(GetTagValue("SchiebMax", text));
    SetRange();
    return true;
}
