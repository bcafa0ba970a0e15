// The construction-mode starters: for each menu entry or tool that starts a mode, the kinds of its
// steps, their prompts (German source texts, translated when the mode starts), the code the
// dispatcher builds and, for two entries, subtypes. Each is a column of its command's record
// (commands/CommandRecords.cpp).
#pragma once

#include <vector>

// The code of a record that starts no mode.
constexpr int NoStarterCode = -1;

struct ConstructionStarter {
    // How the starter is reached.
    enum class Entry {
        Menu,         // its menu entry or tool starts the mode
        Disabled,     // its menu entry is created disabled and nothing enables it
        AfterCommand, // a command that first looks at the selection starts it when that does not
                      // fit
    };

    int code = NoStarterCode;
    std::vector<int> kinds;
    std::vector<const char*> prompts;
    std::vector<int> subtypes = {}; // empty: no subtype test
    Entry entry = Entry::Menu;
};

// The starter of the command id; null for an id that starts no mode.
const ConstructionStarter* FindConstructionStarter(int id);
