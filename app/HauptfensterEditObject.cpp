// The object editor: which dialog an object opens, the modeless ones kept with their objects,
// and the term settings applied after OK.
#include <wx/log.h>

#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "commands/AppPrompter.h"
#include "commands/ObjectEditors.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "dialogs/WindowPlacement.h"
#include "dialogs/rules/TermInput.h"
#include "objects/KynModel.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "view/TestGLCanvas.h"

// Opens the editor that suits an object, reached by a double click in the list or from the popup
// menu. Both ways end in EditObject, which first reuses a dialog the object already has and
// otherwise lets EditorOf choose. Models, points, loci and animations get modeless dialogs that
// stay open beside the frame; sliders, terms and equations are edited modally, and a description
// is just a message. A double click with a negative row is ignored.
void Hauptfenster::OnObjectListDoubleClick(wxCommandEvent& event) {
    if (event.GetInt() < 0)
        return;
    if (KynObject* object = Document.GetObject(static_cast<size_t>(event.GetInt())))
        EditObject(object);
}

void Hauptfenster::OnPopupSettings(wxCommandEvent&) {
    // A term's dialog records its own step, with the parents its new text lets go.
    KynTerm* term = PopupObject ? PopupObject->AsTerm() : nullptr;
    // The step is recorded before the editor opens. A point is no term and is recorded; a slider
    // is a term but is recorded here as well; other terms are skipped. A null popup object records
    // nothing and EditObject logs it.
    if (PopupObject && !(term && !dynamic_cast<KynSchieberegler*>(term)))
        Document.RecordObjectSettingsChange(PopupObject);
    EditObject(PopupObject);
}

void Hauptfenster::EditObject(KynObject* object) {
    if (!object) {
        wxLogError(_("Kein zugehoeriges Objekt!"));
        return;
    }
    // An object that already has a dialog gets no second one: the existing one is refilled with
    // current values and brought up. The cast is needed because a PropertyWindow need not be a
    // wxDialog; one that is not has only its values refreshed.
    if (PropertyWindow* window = object->GetEditDialog()) {
        window->ShowObjectValues();
        if (auto* dialog = dynamic_cast<wxDialog*>(window))
            ShowCentredOn(*dialog, *this);
        return;
    }
    AppPrompter* prompter = GetAppPrompter();
    switch (EditorOf(*object)) {
    case ObjectEditor::Model: {
        // Created on the heap with the frame as parent, because the dialog is modeless and must
        // outlive this call. Attach comes before ShowObjectValues, which needs the object to read
        // from; the point and locus cases keep the same order.
        auto* dialog =
            new ModellDazuDialog(this, ModellDazuDialog::DialogId, _("ModellDazuDialog"));
        dialog->Attach(dynamic_cast<KynModel*>(object), Canvas);
        dialog->ShowObjectValues();
        ShowCentredOn(*dialog, *this);
        break;
    }
    case ObjectEditor::Point: {
        auto* dialog = new PunktDazuDialog(this, PunktDazuDialog::DialogId, _("PunktDazuDialog"));
        dialog->Attach(dynamic_cast<KynPoint*>(object), Canvas);
        dialog->ShowObjectValues();
        ShowCentredOn(*dialog, *this);
        break;
    }
    case ObjectEditor::Locus: {
        auto* dialog = new LocusEinstellungenDialog(this, LocusEinstellungenDialog::DialogId,
                                                    _("LocusEinstellungen"));
        dialog->Attach(dynamic_cast<KynLocus*>(object), Canvas);
        dialog->ShowObjectValues();
        ShowCentredOn(*dialog, *this);
        break;
    }
    case ObjectEditor::Animation: {
        // EditorOf must answer Animation for a KynAnimation only, since the title below is read
        // through the cast pointer.
        auto* animation = dynamic_cast<KynAnimation*>(object);
        auto* dialog = new DialogAnimationseinstellungen(
            this, DialogAnimationseinstellungen::DialogId, _("Dialog Animationseinstellungen"));
        dialog->SetAnimation(animation, Canvas);
        dialog->ShowObjectValues();
        dialog->SetTitle(animation->GetName());
        ShowCentredOn(*dialog, *this);
        break;
    }
    case ObjectEditor::Description:
        if (prompter)
            prompter->ShowMessage(object->Describe(), "Message");
        break;
    case ObjectEditor::Slider: {
        auto* slider = dynamic_cast<KynSchieberegler*>(object);
        // Lives on the stack, as RunModal returns only once the user has closed it. The result is
        // not looked at, so closing by any button ends the case alike.
        Schieberegler dialog(this, Schieberegler::DialogId, _("Schieberegler"));
        dialog.SetSlider(slider, Canvas);
        dialog.LoadFromSlider();
        dialog.SetTitle(slider->GetName());
        if (prompter)
            prompter->RunModal(dialog);
        break;
    }
    case ObjectEditor::Term:
        // Relies on EditorOf answering Term only for objects whose AsTerm is not null.
        EditTerm(*object->AsTerm());
        break;
    case ObjectEditor::Equation:
        // No redraw follows here, because EditEquation redraws by itself after a change is
        // applied.
        EditEquation(*object);
        break;
    case ObjectEditor::None:
        break;
    }
}

// Runs one round only: unlike EditEquation, it does not bring the dialog back when the input is
// refused.
void Hauptfenster::EditTerm(KynTerm& term) {
    AppPrompter* prompter = GetAppPrompter();
    TermEinstellungenDialog dialog(this, TermEinstellungenDialog::DialogId,
                                   _("TermEinstellungenDialog"));
    dialog.LoadFromTerm(&term);
    dialog.SetTitle(term.GetName());
    // Without a prompter, or on anything but OK, the term stays untouched.
    if (!prompter || prompter->RunModal(dialog) != wxID_OK)
        return;
    // The texts are read after the dialog has closed, which works because it still exists on the
    // stack. When they are not applied, list and view need no refresh.
    if (!ApplyTermInput(Document, term, dialog.Texts()))
        return;
    RefillObjectList();
    RenderView();
}
