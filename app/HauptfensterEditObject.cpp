// The object editor: which dialog an object opens, the modeless ones kept with their objects,
// and the term settings applied after OK.
#include <wx/log.h>

#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "dialogs/rules/TermInput.h"
#include "objects/KynModel.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "view/TestGLCanvas.h"

void Hauptfenster::OnObjectListDoubleClick(wxCommandEvent& event) {
    if (event.GetInt() < 0)
        return;
    if (KynObject* object = Document.GetObject(static_cast<size_t>(event.GetInt())))
        EditObject(object);
}

void Hauptfenster::OnPopupSettings(wxCommandEvent&) {
    // A term's dialog records its own step, with the parents its new text lets go.
    KynTerm* term = PopupObject ? PopupObject->AsTerm() : nullptr;
    if (PopupObject && !(term && !dynamic_cast<KynSchieberegler*>(term)))
        Document.RecordObjectSettingsChange(PopupObject);
    EditObject(PopupObject);
}

void Hauptfenster::EditObject(KynObject* object) {
    if (!object) {
        wxLogError(_("Kein zugehoeriges Objekt!"));
        return;
    }
    if (PropertyWindow* window = object->GetEditDialog()) {
        if (auto* point = dynamic_cast<PunktDazuDialog*>(window))
            point->LoadFromPoint();
        else if (auto* locus = dynamic_cast<LocusEinstellungenDialog*>(window))
            locus->LoadFromLocus();
        if (auto* dialog = dynamic_cast<wxDialog*>(window))
            dialog->Show();
        return;
    }
    AppPrompter* prompter = GetAppPrompter();
    const int type = object->GetType();
    if ((type == KYN_POINT && object->IsModel()) || type == KYN_MODEL) {
        auto* model = dynamic_cast<KynModel*>(object);
        if (!model)
            return;
        auto* dialog =
            new ModellDazuDialog(this, ModellDazuDialog::DialogId, _("ModellDazuDialog"));
        dialog->Attach(model, Canvas);
        dialog->LoadFromModel();
        dialog->Show();
    } else if (type == KYN_POINT) {
        auto* point = dynamic_cast<KynPoint*>(object);
        if (!point)
            return;
        auto* dialog = new PunktDazuDialog(this, PunktDazuDialog::DialogId, _("PunktDazuDialog"));
        dialog->Attach(point, Canvas);
        dialog->LoadFromPoint();
        dialog->Show();
    } else if (type == KYN_LOCUS) {
        auto* locus = dynamic_cast<KynLocus*>(object);
        if (!locus)
            return;
        auto* dialog = new LocusEinstellungenDialog(this, LocusEinstellungenDialog::DialogId,
                                                    _("LocusEinstellungen"));
        dialog->Attach(locus, Canvas);
        dialog->LoadFromLocus();
        dialog->Show();
    } else if (type == KYN_ANIMATION) {
        auto* animation = dynamic_cast<KynAnimation*>(object);
        if (!animation)
            return;
        auto* dialog = new DialogAnimationseinstellungen(
            this, DialogAnimationseinstellungen::DialogId, _("Dialog Animationseinstellungen"));
        dialog->SetAnimation(animation, Canvas);
        dialog->LoadFromAnimation();
        dialog->SetTitle(animation->GetName());
        dialog->Show();
    } else if (type == KYN_TRANSFORM) {
        if (prompter)
            prompter->ShowMessage(object->Describe(), "Message");
    } else if (type == KYN_TERM) {
        if (auto* slider = dynamic_cast<KynSchieberegler*>(object)) {
            Schieberegler dialog(this, Schieberegler::DialogId, _("Schieberegler"));
            dialog.SetSlider(slider, Canvas);
            dialog.LoadFromSlider();
            dialog.SetTitle(slider->GetName());
            if (prompter)
                prompter->RunModal(dialog);
        } else if (KynTerm* term = object->AsTerm()) {
            EditTerm(*term);
        }
    } else if (type == KYN_LINE || type == KYN_PLANE) {
        EditEquation(*object);
    }
}

void Hauptfenster::EditTerm(KynTerm& term) {
    AppPrompter* prompter = GetAppPrompter();
    TermEinstellungenDialog dialog(this, TermEinstellungenDialog::DialogId,
                                   _("TermEinstellungenDialog"));
    dialog.LoadFromTerm(&term);
    dialog.SetTitle(term.GetName());
    if (!prompter || prompter->RunModal(dialog) != wxID_OK)
        return;
    if (!ApplyTermInput(Document, term, dialog.Texts()))
        return;
    RefillObjectList();
    RenderView();
}
