// The state of a construction mode and its step rules: each step expects an object of one kind;
// picking it advances, picking an already picked object of the step before steps back, and the
// last step finishes (or starts over when repeating). List picks and view picks share the rules
// and differ only in which objects fit a step.
#pragma once

#include <vector>

#include <wx/string.h>

struct ConstructionMode {
    bool IsConstructing = false;
    // Per step: the type number (or pick filter kind) expected, and the prompt shown meanwhile.
    std::vector<int> ExpectedTypes;
    std::vector<wxString> StepPrompts;
    int CurrentStep = 0;
    // The mode starts again after its last step instead of ending.
    bool RepeatConstruction = false;
    // What the dispatcher builds once the last step is picked (0 to 78).
    int Code = 0;
    // While set, a step of a plain type also tests the construction kind against its subtype.
    bool CheckSubtypes = false;
    std::vector<int> Subtypes;
};

class ConstructionSteps {
public:
    enum class Outcome {
        Ignored,     // not the type the step expects: nothing changes
        Deselected,  // already picked: its row is deselected, the step stays
        SteppedBack, // already picked for the step before: deselected and one step back
        Advanced,    // picked; the next step's prompt shows
        Finished,    // the last pick: build the object (the mode goes on when repeating)
    };

    ConstructionMode Mode;

    // The prompt of the current step; empty when there is none.
    wxString CurrentPrompt() const;
    bool StepExpects(int step, int type) const;

    // The step rules for an object of type `type` that fits the current step or not;
    // `alreadyPicked` when its row is selected.
    Outcome TakeStep(bool fits, int type, bool alreadyPicked);
};
