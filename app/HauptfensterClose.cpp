// Closing the main frame: the save question, then the timers stop and the frame goes.
#include "app/Hauptfenster.h"

#include <wx/intl.h>

#include "app/AppPrompter.h"

bool Hauptfenster::MaySaveBeforeQuit() {
    if (!Document.IsModified())
        return true;
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return true;
    switch (prompter->AskYesNoCancel(_("Vor dem Beenden speichern?"), _("Frage:"))) {
    case AppPrompter::No:
        return true;
    case AppPrompter::Yes:
        // Construction files are written by a later version: keep the program open rather
        // than lose the construction.
        prompter->ShowMessage(_("Die Konstruktion kann noch nicht gespeichert werden."),
                              _("Message"));
        return false;
    case AppPrompter::Cancel:
    default:
        return false;
    }
}

void Hauptfenster::OnCloseWindow(wxCloseEvent& event) {
    if (event.CanVeto() && !MaySaveBeforeQuit()) {
        event.Veto();
        return;
    }
    AnimationTimer.Stop();
    BlinkTimer.Stop();
    SplashTimer.Stop();
    Destroy();
}
