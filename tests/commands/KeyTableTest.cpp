// The keyboard shortcuts' decisions, without windows: which table the modifiers choose, what each
// key does, which keys need the focus in the main frame or outside its command line, and the
// modifier value the command receives.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "commands/CommandIds.h"
#include "commands/KeyTable.h"

namespace {

using A = KeyAction;
using F = FocusOwner;

// One row of a decision table: name labels failures, alt to focus are the arguments of DecideKey,
// and action to skip are the four fields expected back. Rows are filled by position, so reordering
// members changes the meaning of every row, and swapping two of the same type, such as alt and
// ctrl, would still compile.
struct KeyCase {
    const char* name;
    bool alt, ctrl;
    int key;
    FocusOwner focus;
    KeyAction action;
    // Set only for actions that carry a command or button id (Button, YieldThenButton, Command);
    // the rows expect 0 for the others, such as CopyView or ViewAll.
    int id;
    // 1 whenever Alt is held, even together with Ctrl, 2 for Ctrl alone and 5 for neither. It
    // follows the keys held and not the outcome, so rows with A::None expect it too.
    int modifier;
    // True where the key goes on to be handled elsewhere. That holds for each A::None row, but
    // also for two keys that do act: Tab with NextCandidate and Ctrl+Alt+T with WriteStrings.
    bool skip;
};

// Runs each row through DecideKey and compares all four result fields. EXPECT rather than ASSERT
// lets one run report every wrong field and still reach the later rows.
void ExpectDecisions(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        // Failures in this shared loop all point at the same few lines, so the trace adds the
        // row's name to them; it lasts until the end of the iteration.
        SCOPED_TRACE(c.name);
        const KeyDecision decision = DecideKey(c.alt, c.ctrl, c.key, c.focus);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.id, c.id);
        EXPECT_EQ(decision.modifier, c.modifier);
        EXPECT_EQ(decision.skip, c.skip);
    }
}

} // namespace

// The same key is tried under different modifiers. 'C' gives the circle with modifier 1 for Alt
// and for Ctrl+Alt, CopyView with 2 for Ctrl, and nothing with 5 when plain. A key missing from
// the chosen table does not fall through to the next one: Alt+Del stays without action although
// Del alone deletes, and so does Alt+Z although Ctrl+Z undoes.
TEST(KeyTable, AltComesBeforeCtrlAndCtrlBeforeThePlainKeys) {
    ExpectDecisions({
        {"Alt+C builds a circle", true, false, 'C', F::Frame, A::Button, CircleButtonId, 1, false},
        {"Ctrl+Alt+C is still Alt's", true, true, 'C', F::Frame, A::Button, CircleButtonId, 1,
         false},
        {"Ctrl+C copies the view", false, true, 'C', F::Frame, A::CopyView, 0, 2, false},
        {"plain C is no shortcut", false, false, 'C', F::Frame, A::None, 0, 5, true},
        {"Ctrl+Del deletes", false, true, WXK_DELETE, F::Frame, A::Button, DeleteSelectedId, 2,
         false},
        {"Del deletes with 5", false, false, WXK_DELETE, F::Frame, A::Button, DeleteSelectedId, 5,
         false},
        {"Alt+Del is no shortcut", true, false, WXK_DELETE, F::Frame, A::None, 0, 1, true},
        {"Alt+Z is no shortcut", true, false, 'Z', F::Frame, A::None, 0, 1, true},
    });
}

// All rows have the focus in the main frame, where no shortcut is held back, so they show the
// plain mapping from key to action. The keypad's plus has a key code of its own and needs its own
// row beside '+'. Alt+P is the one construction key expecting YieldThenButton instead of Button.
TEST(KeyTable, EveryShortcutDoesItsOwnThing) {
    ExpectDecisions({
        {"Alt++ vector sum", true, false, '+', F::Frame, A::Button, VectorSumButtonId, 1, false},
        {"Alt+keypad + vector sum", true, false, WXK_NUMPAD_ADD, F::Frame, A::Button,
         VectorSumButtonId, 1, false},
        {"Alt+- vector difference", true, false, '-', F::Frame, A::Button, VectorDifferenceButtonId,
         1, false},
        {"Alt+A mapping", true, false, 'A', F::Frame, A::Button, TransformButtonId, 1, false},
        {"Alt+D triangle", true, false, 'D', F::Frame, A::Button, TriangleButtonId, 1, false},
        {"Alt+E plane", true, false, 'E', F::Frame, A::Button, PlaneButtonId, 1, false},
        {"Alt+F colour", true, false, 'F', F::Frame, A::Button, ColourButtonId, 1, false},
        {"Alt+G line", true, false, 'G', F::Frame, A::Button, LineButtonId, 1, false},
        {"Alt+K sphere", true, false, 'K', F::Frame, A::Button, SphereButtonId, 1, false},
        {"Alt+M model", true, false, 'M', F::Frame, A::Button, ModelButtonId, 1, false},
        {"Alt+N normal", true, false, 'N', F::Frame, A::Button, NormalButtonId, 1, false},
        {"Alt+O locus", true, false, 'O', F::Frame, A::Button, LocusButtonId, 1, false},
        {"Alt+P dependent objects after the pending events", true, false, 'P', F::Frame,
         A::YieldThenButton, DependentObjectsId, 1, false},
        {"Alt+R parallelogram", true, false, 'R', F::Frame, A::Button, ParallelogramButtonId, 1,
         false},
        {"Alt+S segments", true, false, 'S', F::Frame, A::Button, SegmentsButtonId, 1, false},
        {"Alt+V vector", true, false, 'V', F::Frame, A::Button, VectorButtonId, 1, false},
        {"Alt+X texture", true, false, 'X', F::Frame, A::Button, TextureButtonId, 1, false},
        {"Ctrl+E animations", false, true, 'E', F::Frame, A::Command, ToggleAnimationsId, 2, false},
        {"Ctrl+F full screen", false, true, 'F', F::Frame, A::ToggleFullScreen, 0, 2, false},
        {"Ctrl+H hides", false, true, 'H', F::Frame, A::Button, HideSelectedButtonId, 2, false},
        {"Ctrl+M small GIF", false, true, 'M', F::Frame, A::SmallGif, 0, 2, false},
        {"Ctrl+Q records", false, true, 'Q', F::Frame, A::StartRecording, 0, 2, false},
        {"Ctrl+R redoes", false, true, 'R', F::Frame, A::Command, RedoId, 2, false},
        {"Ctrl+W ends the recording", false, true, 'W', F::Frame, A::FinishRecording, 0, 2, false},
        {"Ctrl+X deletes", false, true, 'X', F::Frame, A::Button, DeleteSelectedId, 2, false},
        {"Ctrl+Z undoes", false, true, 'Z', F::Frame, A::Command, UndoId, 2, false},
        {"Tab picks the next candidate and goes on", false, false, WXK_TAB, F::Frame,
         A::NextCandidate, 0, 5, true},
        {"Esc cancels the construction", false, false, WXK_ESCAPE, F::Frame, A::CancelConstruction,
         0, 5, false},
        {"Space shows everything", false, false, WXK_SPACE, F::Frame, A::ViewAll, 0, 5, false},
    });
}

// Consume and None both carry id 0 and differ in skip: Alt+H is swallowed, whatever the focus in
// these rows, while an unused key such as Alt+T goes on. For T, Ctrl decides within Alt's table,
// so the modifier stays 1 in both rows.
TEST(KeyTable, AltHIsConsumedAndAltTNeedsCtrl) {
    ExpectDecisions({
        {"Alt+H does nothing and opens no menu", true, false, 'H', F::Frame, A::Consume, 0, 1,
         false},
        {"Alt+H also from a dialog", true, false, 'H', F::Outside, A::Consume, 0, 1, false},
        {"Ctrl+Alt+T writes the strings and goes on", true, true, 'T', F::Frame, A::WriteStrings, 0,
         1, true},
        {"Alt+T alone goes on", true, false, 'T', F::Frame, A::None, 0, 1, true},
    });
}

// Keys that edit text must come back as None with skip true, or the command line would lose them
// and selected objects could be deleted while typing. The last two rows mark the limit: Ctrl+Z and
// Alt+G act here as they do in the frame.
TEST(KeyTable, TextKeysInTheCommandLineStayWithTheText) {
    ExpectDecisions({
        {"Del", false, false, WXK_DELETE, F::CommandLine, A::None, 0, 5, true},
        {"Space", false, false, WXK_SPACE, F::CommandLine, A::None, 0, 5, true},
        {"Ctrl+C", false, true, 'C', F::CommandLine, A::None, 0, 2, true},
        {"Ctrl+X", false, true, 'X', F::CommandLine, A::None, 0, 2, true},
        {"Ctrl+Del", false, true, WXK_DELETE, F::CommandLine, A::None, 0, 2, true},
        {"Ctrl+Z still undoes the construction", false, true, 'Z', F::CommandLine, A::Command,
         UndoId, 2, false},
        {"Alt+G still builds a line", true, false, 'G', F::CommandLine, A::Button, LineButtonId, 1,
         false},
    });
}

// Outside is stricter than CommandLine: Ctrl+Z, which still undoes from the command line, is left
// alone here. Ctrl+E and Ctrl+F show that the focus does not block the whole Ctrl table.
TEST(KeyTable, KeysThatChangeTheConstructionAreLeftAloneOutsideTheFrame) {
    std::vector<KeyCase> cases = {
        {"Ctrl+Z", false, true, 'Z', F::Outside, A::None, 0, 2, true},
        {"Ctrl+R", false, true, 'R', F::Outside, A::None, 0, 2, true},
        {"Ctrl+X", false, true, 'X', F::Outside, A::None, 0, 2, true},
        {"Ctrl+H", false, true, 'H', F::Outside, A::None, 0, 2, true},
        {"Ctrl+Del", false, true, WXK_DELETE, F::Outside, A::None, 0, 2, true},
        {"Del", false, false, WXK_DELETE, F::Outside, A::None, 0, 5, true},
        {"Ctrl+C", false, true, 'C', F::Outside, A::None, 0, 2, true},
        {"Space", false, false, WXK_SPACE, F::Outside, A::None, 0, 5, true},
        {"Ctrl+E keeps working", false, true, 'E', F::Outside, A::Command, ToggleAnimationsId, 2,
         false},
        {"Ctrl+F keeps working", false, true, 'F', F::Outside, A::ToggleFullScreen, 0, 2, false},
    };
    // These are the Alt keys that give Button or YieldThenButton in the frame. H is missing
    // because Alt+H is consumed outside as well and would fail the expected None with skip true. A
    // new Alt construction key belongs in this string too.
    for (const char key : std::string("+-ACDEFGKMNOPRSVX"))
        cases.push_back(
            {"an Alt construction key", true, false, key, F::Outside, A::None, 0, 1, true});
    ExpectDecisions(cases);
}
