// A construction mode running at its first step, for tests that feed it picks.
#pragma once

#include <vector>

#include "commands/ConstructionSteps.h"

inline ConstructionMode RunningMode(std::vector<int> kinds, std::vector<wxString> prompts,
                                    bool repeat = false) {
    ConstructionMode mode;
    mode.IsConstructing = true;
    mode.ExpectedTypes = std::move(kinds);
    mode.StepPrompts = std::move(prompts);
    mode.RepeatConstruction = repeat;
    return mode;
}
