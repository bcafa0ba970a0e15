// The construction-mode starters: for each menu entry or tool that starts a mode, the kinds of its
// steps, their prompts (German source texts, translated when the mode starts), the code the
// dispatcher builds and, for two entries, subtypes. Each is a column of its command's record
// (commands/CommandRecords.cpp); most take their step kinds from the creation their code ends in.
#pragma once

#include <vector>

// The code of a record that starts no mode.
constexpr int NoStarterCode = -1;

struct ConstructionStarter {
    // How the starter is reached.
    enum class Entry {
        Menu,         // its menu entry or tool starts the mode, unless its record's item is
                      // disabled at start (nothing enables it)
        AfterCommand, // a command that first looks at the selection starts it when that does not
                      // fit
    };

    int code = NoStarterCode;
    // Per step the type number or pick filter kind it takes. A record's row leaves it empty for
    // a starter that takes what its creation takes (StepKindsOfCreation).
    std::vector<int> kinds;
    std::vector<const char*> prompts;
    std::vector<int> subtypes = {}; // empty: no subtype test
    Entry entry = Entry::Menu;
};

// The type each parent place of the creation the code ends in takes, in the creation's order;
// empty for a code that ends in no creation or a creation with a place that takes more than one
// type or any number of parents.
std::vector<int> StepKindsOfCreation(int code);

// The starter of the command id; null for an id that starts no mode.
const ConstructionStarter* FindConstructionStarter(int id);
