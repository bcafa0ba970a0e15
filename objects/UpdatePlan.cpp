// UpdatePlan: compiling the dependents into steps and running them.
#include "objects/UpdatePlan.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

UpdatePlan::UpdatePlan(const KynObjectList& dependents, KynObjectList drivenLoci)
    : m_drivenLoci(std::move(drivenLoci)), m_generation(Generation()) {
    m_steps.reserve(dependents.size());
    for (KynObject* object : dependents) {
        // Classes built on the point (terms, models, lights, sliders) have updates of their own.
        KynPoint* point =
            typeid(*object) == typeid(KynPoint) ? dynamic_cast<KynPoint*>(object) : nullptr;
        KynPoint::Computation compute = point ? point->PlannedComputation() : nullptr;
        KynPoint::PointFormula formula = compute ? point->PlannedFormula() : nullptr;
        m_steps.push_back({object, compute ? point : nullptr, compute, formula,
                           object->m_state.get(),
                           formula ? point->m_firstPoint->m_state.get() : nullptr,
                           formula ? point->m_secondPoint->m_state.get() : nullptr});
    }
}

size_t UpdatePlan::GetDirectStepCount() const {
    return std::count_if(m_steps.begin(), m_steps.end(),
                         [](const Step& step) { return step.compute != nullptr; });
}

// What the object's own update would do for a defined point marked for the refresh: count the
// update, take the position and clear the changed mark; the export point is brought along when
// it is read.
bool UpdatePlan::RunOnStates(const Step& step) {
    ObjectState& state = *step.state;
    if (!state.ownDefined || !state.inheritedDefined || state.batchMode || !state.fullyMarked)
        return false;
    const osg::Vec3f position = step.formula(step.first->position, step.second->position);
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()) ||
        !std::isfinite(position.z()))
        return false;
    ++state.updateCounter;
    state.position = position;
    state.changed = false;
    state.exportPointBehind = true;
    return true;
}

void UpdatePlan::Run() const {
    for (const Step& step : m_steps) {
        if (step.formula && RunOnStates(step))
            continue;
        if (step.compute)
            step.point->UpdateByComputation(step.compute);
        else
            step.object->Update();
    }
}
