// Closing the main frame: the save question, then the timers stop and the frame goes. Nothing
// here runs the event loop: the frame is destroyed at the next idle time.
#include "app/Hauptfenster.h"

#include <wx/intl.h>

void Hauptfenster::OnCloseWindow(wxCloseEvent& event) {
    if (event.CanVeto() && !MaySaveBefore(_("Vor dem Beenden speichern?"))) {
        event.Veto();
        return;
    }
    AnimationTimer.Stop();
    BlinkTimer.Stop();
    SplashTimer.Stop();
    Destroy();
}
