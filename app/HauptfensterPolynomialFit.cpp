// Hauptfenster: "Ortsflaeche durch Polynom naehern", a polynomial surface fitted to one locus's
// samples or to the selected points, shown as text.
#include <vector>

#include <wx/intl.h>

#include "app/Hauptfenster.h"
#include "dialogs/KonstruktionsbeschreibungDialog.h"
#include "objects/GuiServices.h"
#include "objects/KynPoint.h"
#include "terms/KynLocus.h"
#include "terms/PolynomialFit.h"

// Fits either the one selected locus or the points among the selected objects, and shows the
// resulting report in a text window. A single selected object that is no locus is refused before
// the degree is asked for, even if it is a point.
void Hauptfenster::OnApproximateByPolynomial(wxCommandEvent&) {
    const KynObjectList selected = SelectedObjects();
    const KynLocus* locus =
        selected.size() == 1 ? dynamic_cast<const KynLocus*>(selected.front()) : nullptr;
    if (selected.size() == 1 && !locus) {
        ShowUserMessage(_("Das ausgewaehlte Objekt muss eine Ortsflaeche sein!"));
        return;
    }
    if (!Prompter)
        return;
    const long degree = Prompter->AskNumber(_("Bitte geben Sie den Grad an:"), _("Eingabe:"),
                                            _("Grad des Polynoms"), 2, 1, 15);
    // A cancelled question fits nothing.
    if (degree < 0)
        return;
    // A null locus here means that nothing or several objects are selected, since a single other
    // object has already returned.
    const wxString report =
        locus ? locus->FitPolynomial(int(degree)) : FitPolynomialThroughSelectedPoints(int(degree));
    ShowTextWindow(this, _("Konstruktionsbeschreibung"), report);
}

wxString Hauptfenster::FitPolynomialThroughSelectedPoints(int degree) {
    std::vector<osg::Vec3d> points;
    // Selected objects that are not points are skipped without a message, so the list may be
    // empty.
    for (KynObject* object : SelectedObjects())
        if (dynamic_cast<KynPoint*>(object))
            points.emplace_back(object->GetAnchorPoint());
    return FitPolynomialReport(points, degree);
}
