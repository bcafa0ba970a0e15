// One record per command of the main frame: its texts, picture, item kind and state at start, help
// page and the construction mode it starts. The menus, tool bars and side-panel buttons are lists
// of ids that take what they show from here; the key table and the routes name the same ids.
#pragma once

#include <vector>

#include "commands/ConstructionStarters.h"

// How a command's menu item behaves; app/ maps it to the toolkit's item kind.
enum class CommandItemKind { Normal, Check, Radio, Submenu };

enum class CommandStartState { Plain, Disabled, Checked };

// The parts a record's row may name after its id and label, each by its own type.
struct StatusHelp {
    const char* text; // shown in the status bar while the menu item is highlighted
};
struct Picture {
    const char* file; // the menu item's picture or the tool's icon
};
struct Tooltip {
    const char* text;
};
struct HelpPage {
    const char* page; // the help book's page while the item is highlighted
};
using Starts = ConstructionStarter;

struct CommandRecord {
    int id;
    // German source texts (UTF-8), translated when shown; empty for none.
    const char* label = "";
    const char* help = "";
    const char* picture = "";
    const char* tooltip = "";
    const char* helpPage = "";
    CommandItemKind kind = CommandItemKind::Normal;
    CommandStartState state = CommandStartState::Plain;
    ConstructionStarter starter; // code NoStarterCode: the command starts no mode

    // Whether choosing the command starts its mode: a starter of entry Menu whose item is not
    // disabled at start.
    bool StartsItsMode() const {
        return starter.code != NoStarterCode && starter.entry == ConstructionStarter::Entry::Menu &&
               state != CommandStartState::Disabled;
    }

    template <typename... Parts>
    CommandRecord(int id, const char* label, Parts... parts) : id(id), label(label) {
        (Take(parts), ...);
    }

private:
    void Take(StatusHelp part) { help = part.text; }
    void Take(Picture part) { picture = part.file; }
    void Take(Tooltip part) { tooltip = part.text; }
    void Take(HelpPage part) { helpPage = part.page; }
    void Take(CommandItemKind part) { kind = part; }
    void Take(CommandStartState part) { state = part; }
    void Take(const ConstructionStarter& part) {
        starter = part;
        if (starter.kinds.empty())
            starter.kinds = StepKindsOfCreation(starter.code);
    }
};

// Every record: the menu bar's items menu by menu, the popup menus', the tools and the side
// panel's buttons.
const std::vector<CommandRecord>& CommandRecords();
// The record of the id, or null.
const CommandRecord* FindCommandRecord(int id);
