// UpdatePlan: compiling the dependents into steps and running them.
#include "objects/UpdatePlan.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "geometry/Geometry.h"
#include "objects/KynCircle.h"
#include "objects/KynPlane.h"

UpdatePlan::UpdatePlan(const KynObjectList& dependents, KynObjectList drivenLoci)
    : m_drivenLoci(std::move(drivenLoci)), m_generation(Generation()) {
    m_steps.reserve(dependents.size());
    m_stateSteps.reserve(dependents.size());
    for (KynObject* object : dependents) {
        // Classes built on the point (terms, models, lights, sliders) have updates of their own.
        KynPoint* point =
            typeid(*object) == typeid(KynPoint) ? dynamic_cast<KynPoint*>(object) : nullptr;
        KynPoint::Computation compute = point ? point->PlannedComputation() : nullptr;
        m_steps.push_back({object, compute ? point : nullptr, compute});
        m_stateSteps.push_back(StateStepOf(*object, compute ? point : nullptr));
    }
}

size_t UpdatePlan::GetDirectStepCount() const {
    return std::count_if(m_steps.begin(), m_steps.end(),
                         [](const Step& step) { return step.compute != nullptr; });
}

UpdatePlan::StateStep UpdatePlan::StateStepOf(KynObject& object, KynPoint* point) {
    StateStep step{StateFormula::None, object.m_state.get(), {nullptr}, {nullptr}, {nullptr}};
    if (point) {
        step.formula = point->PlannedFormula();
        step.own.place = point->m_place.get();
        KynObject* carrier = point->m_parents.empty() ? nullptr : point->m_parents.front();
        switch (step.formula) {
        case StateFormula::Midpoint:
            step.first.point = point->m_firstPoint->m_state.get();
            step.second.point = point->m_secondPoint->m_state.get();
            break;
        case StateFormula::LineLineIntersection:
            step.first.line = point->m_firstLine->m_line.get();
            step.second.line = point->m_secondLine->m_line.get();
            break;
        case StateFormula::OnLine:
            step.first.line = dynamic_cast<KynLine*>(carrier)->m_line.get();
            step.second.point = carrier->m_state.get();
            break;
        case StateFormula::OnCircle:
            step.first.circle = dynamic_cast<KynCircle*>(carrier);
            step.second.point = carrier->m_state.get();
            break;
        case StateFormula::OnPlane:
            step.first.plane = point->m_carrierPlane;
            step.second.point = point->m_carrierPlane->m_state.get();
            break;
        case StateFormula::LinePlaneIntersection:
            step.first.line = point->m_carrierLine->m_line.get();
            step.second.plane = point->m_carrierPlane;
            break;
        default:
            break;
        }
    } else if (typeid(object) == typeid(KynLine)) {
        auto& line = dynamic_cast<KynLine&>(object);
        step.formula = line.PlannedFormula();
        if (step.formula == StateFormula::LineThroughPoints) {
            step.own.line = line.m_line.get();
            step.first.point = line.template ParentAs<KynPoint>(0)->m_state.get();
            step.second.point = line.template ParentAs<KynPoint>(1)->m_state.get();
        }
    }
    return step;
}

namespace {

// False for every vector with a coordinate that is not finite, and also for the rare finite one
// whose coordinates add up beyond the float range; that one merely takes the object's own update.
bool IsFinite(const osg::Vec3f& v) { return std::isfinite(v.x() + v.y() + v.z()); }

bool SetIfFinite(const osg::Vec3f& position, osg::Vec3f& place) {
    if (!IsFinite(position))
        return false;
    place = position;
    return true;
}

} // namespace

bool UpdatePlan::RunLineCrossing(const StateStep& step) {
    osg::Vec3f position;
    return KynPoint::IntersectLines(*step.first.line, *step.second.line, position) &&
           SetIfFinite(position, step.state->position);
}

bool UpdatePlan::RunLineThroughPoints(const StateStep& step) {
    LineState line;
    line.Through(step.first.point->position, step.second.point->position);
    if (!IsFinite(line.first) || !IsFinite(line.second) || !IsFinite(line.direction))
        return false;
    *step.own.line = line;
    return true;
}

// A point on a defined carrier follows its place there, as its own update does while it is not
// being moved itself (the caller has checked that).
inline bool UpdatePlan::RunOnCarrier(const StateStep& step) {
    const ObjectState& carrier = *step.second.point;
    if (!carrier.ownDefined || !carrier.inheritedDefined)
        return false;
    const BoundPlace& place = *step.own.place;
    double parameter = place.curveParameter;
    const osg::Vec3f position =
        step.formula == StateFormula::OnLine ? KynLine::PointAt(*step.first.line, parameter)
        : step.formula == StateFormula::OnCircle
            ? step.first.circle->KynCircle::GetPointAt(parameter)
            : step.first.plane->PointFromPlaneCoordinates(place.surfaceCoordinates.x(),
                                                          place.surfaceCoordinates.y());
    return SetIfFinite(position, step.state->position);
}

// What the object's own update does to a defined object whose changed mark is clear: count the
// update and take the new place. The export points are brought along when they are read; the
// caller marks the object for the refresh where it is not marked yet.
inline bool UpdatePlan::RunOnStates(const StateStep& step) {
    ObjectState& state = *step.state;
    if (!state.ownDefined || !state.inheritedDefined || state.batchMode || state.changed)
        return false;
    osg::Vec3f crossing;
    const bool ran =
        step.formula == StateFormula::Midpoint
            ? SetIfFinite(MidpointOf(step.first.point->position, step.second.point->position),
                          state.position)
        : step.formula == StateFormula::LineLineIntersection ? RunLineCrossing(step)
        : step.formula == StateFormula::LineThroughPoints    ? RunLineThroughPoints(step)
        : step.formula == StateFormula::LinePlaneIntersection
            ? KynPoint::IntersectLineAndPlane(*step.first.line, *step.second.plane, crossing) &&
                  SetIfFinite(crossing, state.position)
            : RunOnCarrier(step);
    if (!ran)
        return false;
    ++state.updateCounter;
    state.exportPointsBehind = true;
    return true;
}

// A step on the states reads its step's object only to mark it, which a drag does once per frame.
void UpdatePlan::Run() const {
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const StateStep& stateStep = m_stateSteps[i];
        if (stateStep.formula != StateFormula::None && RunOnStates(stateStep)) {
            if (!stateStep.state->PlaceMarked())
                KynObject::MarkPlaceForRefresh(*m_steps[i].object, *stateStep.state);
            continue;
        }
        const Step& step = m_steps[i];
        if (step.compute)
            step.point->UpdateByComputation(step.compute);
        else
            step.object->Update();
    }
}
