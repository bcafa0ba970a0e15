// Dialogs opened on objects of a real document with the 3D view beside them, questions answered
// by a scripted prompter.
#pragma once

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
