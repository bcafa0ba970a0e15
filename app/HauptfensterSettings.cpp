// The settings command: the settings dialog over the frame, its settings taken over on OK.
#include <wx/intl.h>
#include <wx/treectrl.h>

#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "dialogs/EinstellungenDialog.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"

void Hauptfenster::OnSettings(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    EinstellungenDialog dialog(this, EinstellungenDialog::DialogId, _("EinstellungenDialog"));
    if (prompter->RunModal(dialog) != EinstellungenDialog::OkId)
        return;
    GlobalSettings() = dialog.Settings();
    // A view key typed as 0 gets its default, as when it is read; a size or the decimals typed as 0
    // stay 0.
    GlobalSettings().ReplaceZeroValues();
    ApplyViewSettings();
    if (dialog.TreeFontChosen())
        ObjectTreeCtrl->SetFont(dialog.TreeFont());
    RenderView();
}
