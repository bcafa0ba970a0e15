// The construction-mode starters as data: for each menu entry or tool that starts a mode, the
// kinds of its steps, their prompts (German source texts, translated when the mode starts), the
// code the dispatcher builds and, for two rows, subtypes.
#pragma once

#include <vector>

struct ConstructionStarter {
    // How the row is reached.
    enum class Entry {
        Menu,         // its menu entry or tool starts the mode
        Disabled,     // its menu entry is created disabled and nothing enables it
        AfterCommand, // a command that first looks at the selection starts it when that does not
                      // fit
    };

    int id;
    int code;
    std::vector<int> kinds;
    std::vector<const char*> prompts;
    std::vector<int> subtypes = {}; // empty: no subtype test
    Entry entry = Entry::Menu;
};

const std::vector<ConstructionStarter>& ConstructionStarters();
// The row of the command id; null for an id that starts no mode.
const ConstructionStarter* FindConstructionStarter(int id);
