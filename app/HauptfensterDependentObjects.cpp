// Hauptfenster: the dependent-object command and the intersection of two selected objects, run on
// the selection by commands/DependentObjectsRun; the frame lists what it makes and lends it the
// selection buttons, and the intersection tools that start a mode when the selection does not fit.
#include <wx/intl.h>

#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "commands/AppPrompter.h"
#include "view/TestGLCanvas.h"

// Turns the selection into dependent objects or intersections through a DependentObjectsRun, which
// gets the document and this frame. The run calls back into the frame to list each object made, to
// offer the point menu and to build a pair with the ordinary selection handlers. A successful
// Build clears the selection and redraws, while a failed one leaves both alone;
// IntersectSelectedPair deselects in either case. The tool handlers at the end choose between
// acting on the selection at once and starting a construction mode.
void Hauptfenster::CreateDependentObjectsFromSelection(int depth, const wxString& groupName) {
    DependentObjectsRun run(Document, *this);
    if (run.Build(Selection, depth, groupName)) {
        DeselectAll();
        RenderView();
    }
}

void Hauptfenster::IntersectSelectedPair(int flag) {
    DependentObjectsRun run(Document, *this);
    if (run.Intersect(Selection, flag != 0))
        RenderView();
    DeselectAll();
}

void Hauptfenster::ListMadeObject(KynObject& object) { ObjectListBox->Append(object.GetName()); }

void Hauptfenster::OfferPointMenu() { PopUpConstructionMenu(FreePointMenuId); }

// Overwrites Selection with the pair, because the handlers called below take no objects as
// arguments. The old selection is not put back, even for an action that builds nothing.
void Hauptfenster::BuildPair(PairAction action, const ObjectIndexList& pair) {
    Selection.Assign(pair);
    // A blank event that only satisfies the handlers' signature; they can draw nothing useful from
    // it.
    wxCommandEvent event(wxEVT_NULL, 0);
    switch (action) {
    case PairAction::IntersectionLine:
        return OnLineFromSelection(event);
    case PairAction::IntersectionCircle:
        return OnCircleFromSelection(event);
    case PairAction::IntersectionSegment:
        return OnSegmentsFromSelection(event);
    case PairAction::IntersectionCurve:
        return OnLocusFromSelection(event);
    default:
        break;
    }
}

void Hauptfenster::OnDependentPointButton(wxCommandEvent&) {
    CreateDependentObjectsFromSelection(0, wxString());
}

void Hauptfenster::OnIntersectObjectsTool(wxCommandEvent&) {
    if (Selection.size() != 2) {
        StartConstruction(IntersectObjectsId);
        return;
    }
    // Begun only after the count check, so the early return leaves no sequence open. Everything
    // the intersection makes then becomes one undo step under the name given at the end.
    Document.BeginSequence();
    IntersectSelectedPair(1);
    Document.EndSequence(_("Schnitt zweier Objekte"));
}

void Hauptfenster::OnGeneralIntersectionTool(wxCommandEvent& event) {
    if (ClickInToolCorner(GeneralIntersectionToolId)) {
        if (AppPrompter* prompter = GetAppPrompter())
            prompter->ShowPopupMenu(*this, *IntersectionPopupMenu);
        return;
    }
    // Only the object selected second decides. With any count other than two its type counts as 0,
    // which matches no case below, so the tool starts its mode. Under variant 0, a second object
    // of type 3 is intersected at once, while one of type 2 starts IntersectWithPlaneId.
    const KynObject* second =
        Selection.size() == 2 ? Document.GetObject(static_cast<size_t>(Selection[1])) : nullptr;
    const int secondType = second ? second->GetType() : 0;
    switch (IntersectionToolVariant) {
    case 0:
        if (secondType == 3)
            OnLocusFromSelection(event);
        else
            StartConstruction(IntersectWithPlaneId);
        break;
    case 1:
        if (secondType == 2 || secondType == 11)
            OnDependentPointButton(event);
        else
            StartConstruction(IntersectWithLineId);
        break;
    default:
        break;
    }
}
