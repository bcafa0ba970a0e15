// KynAnimation: the step, taking the point and the curve from the parents, and the object text.
#include "terms/KynAnimation.h"

#include "objects/Globals.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"

void KynAnimation::DefineByPointAndPath(KynObject* point, KynObject* curve) {
    m_parents = {point, curve};
    m_state->changed = true;
}

// The test for the end follows the placement: a pass shows the first parameter beyond the end
// and not the start itself again.
void KynAnimation::Step() {
    if (!m_point || !m_curve)
        return;
    m_parameter += m_step;
    m_point->SetPosition(m_curve->GetPointAt(m_parameter));
    m_point->UpdateDependents();
    if ((m_end < m_parameter && m_step > 0.0) || (m_end > m_parameter && m_step < 0.0))
        m_parameter = m_start;
}

bool KynAnimation::Load(const TagText& text) {
    KynObject::Load(text);
    m_start = TextToDouble(GetTagValue("AnimationStart", text));
    m_end = TextToDouble(GetTagValue("AnimationEnd", text));
    m_step = TextToDouble(GetTagValue("AnimationStep", text));
    m_state->changed = true;
    return true;
}

wxString KynAnimation::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Animation") +
           WriteTag("AnimationStart", DoubleToText(m_start)) +
           WriteTag("AnimationEnd", DoubleToText(m_end)) +
           WriteTag("AnimationStep", DoubleToText(m_step));
}

// A parent list that does not hold a point and a curve (the command found no fitting objects,
// or a damaged file) leaves the animation without them, and its steps do nothing.
void KynAnimation::Realize() {
    m_point = nullptr;
    m_curve = nullptr;
    if (m_parents.size() >= 2) {
        m_point = dynamic_cast<KynPoint*>(m_parents[0]);
        m_curve = m_parents[1] ? m_parents[1]->AsLinear() : nullptr;
    }
    m_sceneNode = OwnGroup();
    // Listed under "Objekte" even when it is an auxiliary object.
    if (ObjectTree)
        m_treeItem = ObjectTree->AppendItem(ObjectsRootItem, m_name, this);
}
