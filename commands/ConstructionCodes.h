// What the creation dispatcher does for each construction code: one row per code that has an
// action here, naming the creation command (or two) that builds from the picked objects.
#pragma once

#include "document/CreationCommand.h"

struct ConstructionCode {
    enum class Action {
        Create, // the command; with a second one, both in turn (two intersection points)
        ChooseByFlatSecond, // the first command when the second picked object is flat, else the
                            // second
        CrossProduct,       // the command only for two vectors; the vector is not updated
        PlayMacro,          // the macro whose inputs were picked (no command)
        BindPoint,          // the first picked point to the second picked object (no command)
        ReleasePoint,       // the one picked point from its carrier (no command)
        StorePreselection,  // the picks become a user tool bar's preselection (no command)
        SelectionCommand,   // the window's command for the code, which reads the picks itself
    };

    int code;
    Action action;
    CreationCommand command;
    CreationCommand second = CreationCommand::Count; // Count: none
    // A new point starts where the user clicked on its carrier.
    bool startsAtClick = false;
    // The mode's subtype test ends with the code (the locus rows).
    bool endsSubtypeTest = false;
};

// The row of the code; null for a code without an action (including any number outside 0 to 78).
const ConstructionCode* FindConstructionCode(int code);
