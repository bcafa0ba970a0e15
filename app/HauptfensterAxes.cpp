// The frame's typed name lookups and the commands that put the coordinate axes and the base
// planes into the construction as ordinary objects.
#include "app/Hauptfenster.h"

#include "app/ObjectListView.h"
#include "document/NamedObjects.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "terms/KynSchieberegler.h"
#include "view/TestGLCanvas.h"

// Two groups of thin frame methods. Each lookup fixes the class searched for and forwards the
// name, the exists pointer and the kind unchanged to one template that works on the frame's
// construction. The two command handlers differ only in the set and the label they hand to
// InsertNamedObjectSet, which changes the document, then the list, then the picture.
KynSchieberegler* Hauptfenster::FindSliderByName(wxString name, bool* exists, int kind) {
    return FindObjectOfClassByName<KynSchieberegler>(Document, name, exists, kind);
}

KynPoint* Hauptfenster::FindPointByName(wxString name, bool* exists, int kind) {
    return FindObjectOfClassByName<KynPoint>(Document, name, exists, kind);
}

KynVector* Hauptfenster::FindVectorByName(wxString name, bool* exists, int kind) {
    return FindObjectOfClassByName<KynVector>(Document, name, exists, kind);
}

KynLine* Hauptfenster::FindLineByName(wxString name, bool* exists, int kind) {
    return FindObjectOfClassByName<KynLine>(Document, name, exists, kind);
}

KynPlane* Hauptfenster::FindPlaneByName(wxString name, bool* exists, int kind) {
    return FindObjectOfClassByName<KynPlane>(Document, name, exists, kind);
}

// Rows come from result.created, not from the set asked for, so the list gains a name only for an
// object reported as made. One RenderView after the loop draws the whole set.
NamedObjectsResult Hauptfenster::InsertNamedObjectSet(unsigned set, const wxString& label) {
    NamedObjectsResult result =
        InsertNamedObjects(Document, set, label, DataFilePath("Texturen/gitter.png"));
    for (KynObject* made : result.created)
        ObjectListBox->Append(made->GetName());
    RenderView();
    return result;
}

void Hauptfenster::OnInsertAxes(wxCommandEvent&) {
    InsertNamedObjectSet(CoordinateAxesSet, _("Koordinatenachsen einfuegen"));
}

void Hauptfenster::OnInsertBasePlanes(wxCommandEvent&) {
    InsertNamedObjectSet(BasePlanesSet, _("Koordinatenebenen einfuegen"));
}
