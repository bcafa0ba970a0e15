// The program-wide keyboard shortcuts as data: which key, under which modifiers and with the
// focus where, does what. The decision needs no window, so the table is tested on its own; the
// application's key handler (VornixAppKeys.cpp) carries the decisions out.
#pragma once

// Where the keyboard focus is when a key arrives.
enum class FocusOwner {
    CommandLine, // the main frame's command line
    Frame,       // any other window of the main frame
    Outside,     // a dialog, another top-level window, or no window of the program
};

enum class KeyAction {
    None,               // not a shortcut: the key goes on to the focused window
    Consume,            // taken so that it does nothing (Alt+H would open a menu)
    Command,            // the frame's menu command with the row's id
    Button,             // the frame's side-panel button with the row's id
    YieldThenButton,    // pending events first, then the button
    WriteStrings,       // the strings file for translators
    CopyView,           // the view's picture to the clipboard
    SmallGif,           // a small GIF picture of the view
    StartRecording,     // recording of the view's frames from frame 1 (with Shift: animations
                        // restarted first)
    FinishRecording,    // animations stopped, frames joined into an animation file
    ToggleFullScreen,   // full screen on or off, with the side panel and tool-bar strip
    NextCandidate,      // the view's next pick candidate under the mouse
    CancelConstruction, // the running construction mode ends
    ViewAll,            // the view shows the whole construction
};

struct KeyDecision {
    KeyAction action = KeyAction::None;
    int id = 0;       // the command or button for Command, Button and YieldThenButton
    int modifier = 5; // handed to the command as its integer: 1 Alt, 2 Ctrl, 5 neither
    bool skip = true; // whether the key goes on to the focused window afterwards
};

// The letter that runs the frame's menu command with Ctrl, or 0 when no Ctrl key runs it.
int CtrlKeyOfCommand(int id);

// The shortcut for a key pressed with these modifiers (Shift plays no part in the choice) and
// the focus where it is. Alt chooses the Alt table whatever else is down, else Ctrl the Ctrl
// table, else the plain keys.
KeyDecision DecideKey(bool alt, bool ctrl, int keyCode, FocusOwner focus);
