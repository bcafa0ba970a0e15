// Closing the main frame: the save question, then the timers stop, the help viewer closes and the
// frame goes. Nothing here runs the event loop: the frame is minimised at once and destroyed at
// the next idle time, so no close or timer handler runs inside another.
#include "app/Hauptfenster.h"

#include <wx/app.h>
#include <wx/intl.h>

#include "commands/AppPrompter.h"

void Hauptfenster::OnCloseWindow(wxCloseEvent& event) {
    // A second close before the frame is gone (the close box after "Ende") asks nothing again.
    if (wxTheApp->IsScheduledForDestruction(this))
        return;
    const wxString question = _("Vor dem Beenden speichern?");
    if (!event.CanVeto()) {
        // The close cannot be refused (the session ends): the construction is still offered for
        // saving, with no way to stay.
        AppPrompter* prompter = GetAppPrompter();
        if (Document.IsModified() && prompter && prompter->AskYesNo(question, _("Frage:")))
            SaveConstruction();
    } else if (!MaySaveBefore(question)) {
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
