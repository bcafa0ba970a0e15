// Dialogs opened on objects of a real document with the 3D view beside them, questions answered
// by a scripted prompter.
#pragma once

#include <wx/spinbutt.h>

#include "app/AppTestEnvironment.h"
#include "support/gui/ViewWindowFixture.h"

struct DialogTest : ViewWindowTest {
    ScriptedPrompter prompter;

    // Lets the display server's events arrive and be handled.
    static void Deliver() {
        for (int i = 0; i < 5; ++i)
            wxTheApp->Yield();
    }
};

// Moves the spin button to the position as its arrows do, with the event they send.
inline void ArrowTo(wxSpinButton& spin, int position) {
    spin.SetValue(position);
    wxSpinEvent event(wxEVT_SCROLL_THUMBTRACK, spin.GetId());
    event.SetPosition(position);
    event.SetEventObject(&spin);
    spin.ProcessWindowEvent(event);
}
