// Closing the main frame: the save question, then the timers stop, the help viewer closes and the
// frame goes. Nothing here runs the event loop: the frame is minimised at once and destroyed at
// the next idle time, so no close or timer handler runs inside another.
#include "app/Hauptfenster.h"

#include <wx/app.h>
#include <wx/intl.h>

void Hauptfenster::OnCloseWindow(wxCloseEvent& event) {
    // A second close before the frame is gone (the close box after "Ende") asks nothing again.
    if (wxTheApp->IsScheduledForDestruction(this))
        return;
    if (event.CanVeto() && !MaySaveBefore(_("Vor dem Beenden speichern?"))) {
        event.Veto();
        return;
    }
    AnimationTimer.Stop();
    BlinkTimer.Stop();
    SplashTimer.Stop();
    HelpController.Quit();
    Iconize();
    Destroy();
}
