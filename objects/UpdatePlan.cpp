// UpdatePlan: compiling the dependents into steps and running them.
#include "objects/UpdatePlan.h"

#include <algorithm>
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
        m_steps.push_back({object, compute ? point : nullptr, compute});
    }
}

size_t UpdatePlan::GetDirectStepCount() const {
    return std::count_if(m_steps.begin(), m_steps.end(),
                         [](const Step& step) { return step.compute != nullptr; });
}

void UpdatePlan::Run() const {
    for (const Step& step : m_steps) {
        if (step.compute)
            step.point->UpdateByComputation(step.compute);
        else
            step.object->Update();
    }
}
