// The keyboard shortcuts' table and the choice among its rows.
#include "commands/KeyTable.h"

#include <wx/defs.h>

#include "commands/CommandIds.h"

namespace {

// Looks a pressed key up in one constant table and answers what it triggers, without touching a
// window. DecideKey picks one of three sub-tables from Alt and Ctrl, finds the row of the key and
// lets Holds test the row's condition against Ctrl and the focus; a row that passes fills the
// decision, otherwise action, id and skip keep their defaults and the key goes on.
// CtrlKeyOfCommand reads the same rows the other way round, from a command id to its key, so both
// follow the table when a row is edited.
enum class KeyTable { Alt, Ctrl, Plain };

// What must hold for a row to act; otherwise the key goes on unchanged.
enum class KeyNeeds {
    Nothing,
    CtrlToo,              // Alt+Ctrl, for a developer's key that Alt alone must not trigger
    FocusInFrame,         // changes the construction: never from a dialog's field
    FocusInFrameNotInput, // also a text key in the command line (copy, cut, delete)
};

// A pair of table and key belongs in one row only, since DecideKey stops at the first match. Rows
// whose action needs no command or button carry id 0.
struct KeyRow {
    KeyTable table;
    int key;
    KeyNeeds needs;
    KeyAction action;
    int id;
    bool skip; // the key goes on to the focused window after the action
};

// clang-format off
const KeyRow KeyRows[] = {
    {KeyTable::Alt, '+',                  KeyNeeds::FocusInFrame, KeyAction::Button, VectorSumButtonId, false}, // vector sum
    {KeyTable::Alt, WXK_NUMPAD_ADD,       KeyNeeds::FocusInFrame, KeyAction::Button, VectorSumButtonId, false},
    {KeyTable::Alt, '-',                  KeyNeeds::FocusInFrame, KeyAction::Button, VectorDifferenceButtonId, false}, // vector difference
    {KeyTable::Alt, WXK_NUMPAD_SUBTRACT,  KeyNeeds::FocusInFrame, KeyAction::Button, VectorDifferenceButtonId, false},
    {KeyTable::Alt, 'A', KeyNeeds::FocusInFrame, KeyAction::Button, TransformButtonId, false}, // mapping
    {KeyTable::Alt, 'C', KeyNeeds::FocusInFrame, KeyAction::Button, CircleButtonId, false}, // circle
    {KeyTable::Alt, 'D', KeyNeeds::FocusInFrame, KeyAction::Button, TriangleButtonId, false}, // triangle
    {KeyTable::Alt, 'E', KeyNeeds::FocusInFrame, KeyAction::Button, PlaneButtonId, false}, // plane
    {KeyTable::Alt, 'F', KeyNeeds::FocusInFrame, KeyAction::Button, ColourButtonId, false}, // colour
    {KeyTable::Alt, 'G', KeyNeeds::FocusInFrame, KeyAction::Button, LineButtonId, false}, // line
    {KeyTable::Alt, 'H', KeyNeeds::Nothing, KeyAction::Consume, 0, false},
    {KeyTable::Alt, 'K', KeyNeeds::FocusInFrame, KeyAction::Button, SphereButtonId, false}, // sphere
    {KeyTable::Alt, 'M', KeyNeeds::FocusInFrame, KeyAction::Button, ModelButtonId, false}, // model
    {KeyTable::Alt, 'N', KeyNeeds::FocusInFrame, KeyAction::Button, NormalButtonId, false}, // normal
    {KeyTable::Alt, 'O', KeyNeeds::FocusInFrame, KeyAction::Button, LocusButtonId, false}, // locus
    {KeyTable::Alt, 'P', KeyNeeds::FocusInFrame, KeyAction::YieldThenButton, DependentObjectsId, false}, // dependent objects
    {KeyTable::Alt, 'R', KeyNeeds::FocusInFrame, KeyAction::Button, ParallelogramButtonId, false}, // parallelogram
    {KeyTable::Alt, 'S', KeyNeeds::FocusInFrame, KeyAction::Button, SegmentsButtonId, false}, // segments
    {KeyTable::Alt, 'T', KeyNeeds::CtrlToo, KeyAction::WriteStrings, 0, true},
    {KeyTable::Alt, 'V', KeyNeeds::FocusInFrame, KeyAction::Button, VectorButtonId, false}, // vector
    {KeyTable::Alt, 'X', KeyNeeds::FocusInFrame, KeyAction::Button, TextureButtonId, false}, // texture
    {KeyTable::Ctrl, 'C', KeyNeeds::FocusInFrameNotInput, KeyAction::CopyView, 0, false},
    {KeyTable::Ctrl, 'E', KeyNeeds::Nothing, KeyAction::Command, ToggleAnimationsId, false}, // animations
    {KeyTable::Ctrl, 'F', KeyNeeds::Nothing, KeyAction::ToggleFullScreen, 0, false},
    {KeyTable::Ctrl, 'H', KeyNeeds::FocusInFrame, KeyAction::Button, HideSelectedButtonId, false}, // hide
    {KeyTable::Ctrl, 'M', KeyNeeds::Nothing, KeyAction::SmallGif, 0, false},
    {KeyTable::Ctrl, 'Q', KeyNeeds::Nothing, KeyAction::StartRecording, 0, false},
    {KeyTable::Ctrl, 'R', KeyNeeds::FocusInFrame, KeyAction::Command, RedoId, false}, // redo
    {KeyTable::Ctrl, 'W', KeyNeeds::Nothing, KeyAction::FinishRecording, 0, false},
    {KeyTable::Ctrl, 'X', KeyNeeds::FocusInFrameNotInput, KeyAction::Button, DeleteSelectedId, false}, // delete
    {KeyTable::Ctrl, 'Z', KeyNeeds::FocusInFrame, KeyAction::Command, UndoId, false}, // undo
    {KeyTable::Ctrl, WXK_DELETE, KeyNeeds::FocusInFrameNotInput, KeyAction::Button, DeleteSelectedId, false},
    {KeyTable::Plain, WXK_TAB, KeyNeeds::Nothing, KeyAction::NextCandidate, 0, true},
    {KeyTable::Plain, WXK_ESCAPE, KeyNeeds::Nothing, KeyAction::CancelConstruction, 0, false},
    {KeyTable::Plain, WXK_SPACE, KeyNeeds::FocusInFrameNotInput, KeyAction::ViewAll, 0, false},
    {KeyTable::Plain, WXK_DELETE, KeyNeeds::FocusInFrameNotInput, KeyAction::Button, DeleteSelectedId, false},
};
// clang-format on

bool Holds(KeyNeeds needs, bool ctrl, FocusOwner focus) {
    switch (needs) {
    case KeyNeeds::Nothing:
        return true;
    case KeyNeeds::CtrlToo:
        return ctrl;
    case KeyNeeds::FocusInFrame:
        // The command line counts as part of the frame here, so Ctrl+Z pressed in it chooses the
        // undo command, while a dialog's field keeps the key.
        return focus != FocusOwner::Outside;
    case KeyNeeds::FocusInFrameNotInput:
        // Only Frame passes: with the focus in the command line, Ctrl+C, Ctrl+X, Space and Delete
        // go on to its text instead of acting on the view or the selection.
        return focus == FocusOwner::Frame;
    }
    return false;
}

} // namespace

// Only rows of the Ctrl table with the Command action count: UndoId gives 'Z', but
// DeleteSelectedId gives 0, although Ctrl+X triggers it, because its rows are Button rows.
int CtrlKeyOfCommand(int id) {
    for (const KeyRow& row : KeyRows)
        if (row.table == KeyTable::Ctrl && row.action == KeyAction::Command && row.id == id)
            return row.key;
    return 0;
}

KeyDecision DecideKey(bool alt, bool ctrl, int keyCode, FocusOwner focus) {
    // Alt wins over Ctrl, so Alt+Ctrl+Z is looked up among the Alt rows, finds none there and does
    // not undo.
    const KeyTable table = alt ? KeyTable::Alt : ctrl ? KeyTable::Ctrl : KeyTable::Plain;
    KeyDecision decision;
    // Set before the search, so it is filled even when no row acts.
    decision.modifier = alt ? 1 : ctrl ? 2 : 5;
    for (const KeyRow& row : KeyRows) {
        if (row.table != table || row.key != keyCode)
            continue;
        if (Holds(row.needs, ctrl, focus)) {
            decision.action = row.action;
            decision.id = row.id;
            decision.skip = row.skip;
        }
        // The first row with the key ends the search, even when its condition failed: Alt+T
        // without Ctrl leaves action None and skip true, so the key goes on to the focused window.
        break;
    }
    return decision;
}
