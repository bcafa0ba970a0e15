// The main frame's commands that create objects at once, from the selection or from nothing, and
// those that change many objects in one go: the free and double-click points, light, shadow,
// animation, slider, group, fixing, auxiliary objects, global shadows, optimising, length and
// scalar product, binding and releasing points. The decisions are in commands/CreationRules.h.
#include "app/Hauptfenster.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "app/ObjectListView.h"
#include "commands/AppPrompter.h"
#include "commands/CreationRules.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/WindowPlacement.h"
#include "objects/KynGroup.h"
#include "terms/KynAnimation.h"
#include "terms/KynLight.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"
#include "view/TestGLCanvas.h"

namespace {

// Creates objects and runs bulk changes from the frame's menu and buttons. A handler typically
// passes Selection, a list of object indexes, to Document, gets back the new object or null, adds
// its name to ObjectListBox and redraws. ShowCreated bundles that ending for most single objects,
// logging an error on null, while shadows and groups fail silently. Points and lights get their
// dialog before they are listed. Measurements and point binding first look up what fits the
// selection's signature and do nothing when there is no match.
const char* const PointNotCreated = "Fataler Fehler, Punkt konnte nicht erzeugt werden!";

} // namespace

// Takes a reference, so callers test for null first. Lights come through here too, as they are
// points.
void Hauptfenster::GivePointDialog(KynPoint& point) {
    // Hidden until the object editor shows it; it goes with the point or the frame.
    auto* dialog = new PunktDazuDialog(this, PunktDazuDialog::DialogId, _("PunktDazuDialog"));
    dialog->Attach(&point, Canvas);
}

// The failure text must arrive already translated. A null object is logged and leaves list and
// view alone; otherwise the object is updated before the redraw, so the frame drawn shows its
// current state.
void Hauptfenster::ShowCreated(KynObject* made, const wxString& failure) {
    if (!made) {
        wxLogError(failure);
        return;
    }
    ObjectListBox->Append(made->GetName());
    made->Update();
    RenderView();
}

void Hauptfenster::OnFreePointButton(wxCommandEvent&) {
    KynPoint* point = Document.CreateFreePoint();
    if (point)
        GivePointDialog(*point);
    // The constant holds the untranslated text and is looked up at each use, because a translation
    // made during static initialisation would come before the program has set its language.
    ShowCreated(point, wxGetTranslation(PointNotCreated));
}

void Hauptfenster::OnCanvasAddPoint(wxCommandEvent&) {
    // Selection and signature are copied up front, because the Shift branch below changes
    // Selection while the placement at the end still needs what was selected at the double click.
    const ObjectIndexList selection = Selection;
    const std::uint64_t signature = Selection.Signature();
    KynPoint* point = CreateDoubleClickPoint(Document, selection, signature);
    if (!point) {
        wxLogError(wxGetTranslation(PointNotCreated));
        return;
    }
    GivePointDialog(*point);
    ObjectListBox->Append(point->GetName());
    // With Shift held the new point becomes selected. Its row is the last one, so with 5 rows
    // after the append it is row 4; the sync then carries the list's state into Selection.
    if (ShiftDown) {
        ObjectListBox->SetSelection(static_cast<int>(ObjectListBox->GetCount()) - 1);
        SyncSelectionWithList(false);
    }
    // Placed last and from the saved copies, so the point is positioned by the objects selected
    // before it existed and by the canvas's pick point.
    PlaceDoubleClickPoint(Document, *point, selection, signature, Canvas->GetPickPoint());
    RenderView();
}

void Hauptfenster::OnNewLight(wxCommandEvent&) {
    KynLight* light = Document.CreateLight();
    if (light)
        GivePointDialog(*light);
    ShowCreated(light, wxGetTranslation(PointNotCreated));
}

void Hauptfenster::OnNewShadow(wxCommandEvent&) {
    // Null means no shadow was made: nothing is listed and no error is logged, but the view is
    // redrawn either way.
    if (KynObject* shadow = Document.CreateShadow(Selection))
        ObjectListBox->Append(shadow->GetName());
    RenderView();
}

void Hauptfenster::OnNewAnimation(wxCommandEvent&) {
    KynObject* animation = Document.Create(CreationCommand::CreateAnimation, Selection);
    if (!animation) {
        wxLogError(wxGetTranslation(PointNotCreated));
        return;
    }
    ObjectListBox->Append(animation->GetName());
    // Its settings dialog shows at once and lives with the animation; the view is not redrawn.
    auto* dialog = new DialogAnimationseinstellungen(this, DialogAnimationseinstellungen::DialogId,
                                                     _("Dialog Animationseinstellungen"));
    // Create returns a plain KynObject, so the cast recovers the type the dialog takes. The
    // animation is set before ShowObjectValues, which fills the dialog from it.
    dialog->SetAnimation(dynamic_cast<KynAnimation*>(animation), Canvas);
    dialog->SetTitle(animation->GetName());
    dialog->ShowObjectValues();
    ShowCentredOn(*dialog, *this);
}

void Hauptfenster::OnNewSlider(wxCommandEvent&) {
    ShowCreated(Document.CreateSlider(),
                _("Fataler Fehler, Schieberegler konnte nicht erzeugt werden!"));
}

void Hauptfenster::OnGroupObjects(wxCommandEvent&) {
    if (KynObject* group = Document.CreateGroup(Selection))
        ObjectListBox->Append(group->GetName());
    RenderView();
}

// Guards OnGroupObjects by the number of selected objects: 0 gives a message and stops, 1 asks
// first, and 2 or more are grouped without a question.
void Hauptfenster::OnGroupTool(wxCommandEvent& event) {
    if (Selection.empty()) {
        ShowUserMessage(
            _("Bitte markieren Sie zunaechst die Objekte, die gruppiert werden sollen!"));
        return;
    }
    AppPrompter* prompter = GetAppPrompter();
    // Without a prompter nobody can say yes, so a single object is then left ungrouped.
    if (Selection.size() == 1 &&
        !(prompter && prompter->AskYesNo(_("Soll wirklich ein einzelnes Objekt gruppiert werden?"),
                                         _("Frage:"))))
        return;
    OnGroupObjects(event);
}

void Hauptfenster::OnFixPoints(wxCommandEvent&) { Document.FixPoints(Selection); }

void Hauptfenster::OnHiddenToAuxiliary(wxCommandEvent&) {
    Document.MakeHiddenObjectsAuxiliary();
    Update();
    Refresh();
}

void Hauptfenster::OnGlobalShadows(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    // Switching on needs an explicit yes, since only a restart turns the shadows off again;
    // without a prompter they stay as they are.
    if (prompter &&
        prompter->AskYesNo(
            _("Die globale Schattenberechnung funktioniert nur mit Shadern. Die Szene muss genau "
              "eine Lichtquelle enthalten, und diese muss die Groesze 0 haben, da sonst die "
              "Lichtkugel die ganze Szene schattiert. Der Schatten laesst sich anschlieszend nur "
              "durch einen Neustart wieder abschalten. Moechten Sie fortfahren?"),
            _("Nachfrage")))
        Document.EnableGlobalShadows();
}

void Hauptfenster::OnOptimize(wxCommandEvent&) {
    // The guard lives until the handler returns and so spans the whole optimisation.
    BusyGuard busy;
    Document.OptimizeScene();
}

void Hauptfenster::CreateMeasurement(int itemId) {
    const CreationCommand command = MeasurementCreation(itemId, Selection.Signature());
    // Count serves as the answer for a selection that fits no measurement; the command then ends
    // without a message.
    if (command != CreationCommand::Count)
        ShowCreated(Document.Create(command, Selection), wxGetTranslation(PointNotCreated));
}

void Hauptfenster::OnLength(wxCommandEvent&) { CreateMeasurement(LengthId); }

void Hauptfenster::OnScalarProduct(wxCommandEvent&) { CreateMeasurement(ScalarProductId); }

// Update events arrive repeatedly while the program idles, so the item follows the current
// selection without being told of changes, and the rule behind it has to stay quick.
void Hauptfenster::OnUpdateCreationItem(wxUpdateUIEvent& event) {
    event.Enable(CreationItemEnabled(event.GetId(), Document, Selection, Selection.Signature()));
}

void Hauptfenster::BindPickedPoint() {
    const PointBinding* binding = FindPointBinding(Selection.Signature());
    if (!binding)
        return;
    // Binding may reorder the list: the selection follows its objects.
    const KynObjectList selected = SelectedObjects();
    // The table entry carries a pointer to the Document member that does the binding, together
    // with the text shown when it returns false. After a refusal neither list nor view is
    // refreshed.
    if (!(Document.*binding->bind)(Selection)) {
        ShowUserMessage(binding->refusal);
        return;
    }
    RefillListKeepingSelection(selected);
    RenderView();
}

void Hauptfenster::ReleasePickedPoint() {
    // This test comes before front(), which needs a selection that is not empty.
    if (Selection.Signature() != KYN_POINT)
        return;
    const KynObject* point = Document.GetObject(Selection.front());
    // The releasing member depends on the point's kind. A missing object or a kind without a
    // release gives null, and nothing happens.
    if (const PointCommand release = point ? FindPointRelease(point->GetKind()) : nullptr)
        (Document.*release)(Selection);
}

void Hauptfenster::OnBindPoint(wxCommandEvent&) { BindPickedPoint(); }

void Hauptfenster::OnUnbindPoint(wxCommandEvent&) { ReleasePickedPoint(); }
