// Step rules of a construction mode, shared by list and view picks.
#include "commands/ConstructionSteps.h"

// TakeStep moves Mode.CurrentStep forward or back and ends or restarts the mode after the last
// step; CurrentPrompt and StepExpects only read that state and answer empty or false for a step
// outside their lists.
bool ConstructionSteps::StepExpects(int step, int type) const {
    return step >= 0 && step < static_cast<int>(Mode.ExpectedTypes.size()) &&
           Mode.ExpectedTypes[step] == type;
}

wxString ConstructionSteps::CurrentPrompt() const {
    const int step = Mode.CurrentStep;
    return step >= 0 && step < static_cast<int>(Mode.StepPrompts.size()) ? Mode.StepPrompts[step]
                                                                         : wxString();
}

ConstructionSteps::Outcome ConstructionSteps::TakeStep(bool fits, int type, bool alreadyPicked) {
    if (!Mode.IsConstructing || !fits)
        return Outcome::Ignored;
    if (alreadyPicked) {
        // With expected types {1, 2} and step 1 current, an already picked object of type 1 leads
        // back to step 0. At step 0 there is no step before, so it is only deselected.
        if (Mode.CurrentStep > 0 && StepExpects(Mode.CurrentStep - 1, type)) {
            --Mode.CurrentStep;
            return Outcome::SteppedBack;
        }
        return Outcome::Deselected;
    }
    ++Mode.CurrentStep;
    if (Mode.CurrentStep < static_cast<int>(Mode.ExpectedTypes.size()))
        return Outcome::Advanced;
    if (Mode.RepeatConstruction)
        Mode.CurrentStep = 0;
    else
        Mode.IsConstructing = false;
    return Outcome::Finished;
}
