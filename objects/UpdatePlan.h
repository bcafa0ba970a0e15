// UpdatePlan: the dependents of a dragged object compiled into one flat list of update steps, in
// update order, checked once when the list is built and run by every drag step after it.
#pragma once

#include <cstdint>
#include <vector>

#include "objects/KynLine.h"
#include "objects/KynPoint.h"

class UpdatePlan {
public:
    // The structure of the construction (links, kinds, names, the object list, the objects
    // themselves) moves on by one generation with every change. A plan knows the generation it
    // was built at and is built again before it would be run at a later one.
    static void StructureChanged() { ++Generation(); }
    static std::uint64_t CurrentGeneration() { return Generation(); }

    // Takes the dependents in update order. A plain point whose parents fit its kind gets its
    // kind's computation straight away; every other object updates itself.
    // The driven loci are the children of the dragged object that take note of its change.
    explicit UpdatePlan(const KynObjectList& dependents, KynObjectList drivenLoci = {});

    bool IsCurrent() const { return m_generation == Generation(); }
    size_t GetStepCount() const { return m_steps.size(); }
    const KynObjectList& GetDrivenLoci() const { return m_drivenLoci; }
    // How many steps run a point's computation without the object's own checks.
    size_t GetDirectStepCount() const;

    // One update of every dependent, in order; each is updated whatever the ones before did.
    void Run() const;

private:
    // The object's own update, for every step.
    struct Step {
        KynObject* object;
        // Set for a plain point whose parents were found to fit its kind.
        KynPoint* point;
        KynPoint::Computation compute;
    };
    // For an object whose place its parents' states alone give (StateFormula): while it is
    // defined, its step runs the formula on the states and reads the object only to mark it for
    // the refresh when it is not marked yet. Kept apart from the steps so that a run reads little.
    // A parent's state the formula reads: a point's or a line's, as the formula says, or the
    // carrier itself where it is not pooled (one object for the many points on it).
    union ParentState {
        const ObjectState* point;
        const LineState* line;
        KynCircle* circle;
        KynPlane* plane;
    };
    // The object's own state beside its ObjectState: a line's, or a bound point's place.
    union OwnState {
        LineState* line;
        const BoundPlace* place;
    };
    struct StateStep {
        StateFormula formula;
        ObjectState* state;
        OwnState own;
        // For a bound point: the carrier (first) and its ObjectState (second).
        ParentState first, second;
    };
    static StateStep StateStepOf(KynObject& object, KynPoint* point);
    // The formula on the states; false when the step has to update the object after all.
    static bool RunOnStates(const StateStep& step);
    static bool RunLineCrossing(const StateStep& step);
    static bool RunLineThroughPoints(const StateStep& step);
    static bool RunOnCarrier(const StateStep& step);
    static std::uint64_t& Generation() {
        static std::uint64_t generation = 1;
        return generation;
    }

    std::vector<Step> m_steps;
    // One per step, the formula null where there is none.
    std::vector<StateStep> m_stateSteps;
    KynObjectList m_drivenLoci;
    std::uint64_t m_generation;
};
