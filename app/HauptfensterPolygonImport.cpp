// Hauptfenster: "Mathematica Polygone importieren", the polygons of a Mathematica file rebuilt
// as points, triangles and edges.
#include <wx/intl.h>

#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "commands/AppPrompter.h"
#include "dialogs/MathematicaImportDialog.h"
#include "document/PolygonImport.h"
#include "objects/GuiServices.h"
#include "objects/KynObject.h"
#include "objects/TypedNumber.h"

namespace {

// The dialog's choices; false, after a message naming it, when a size does not read.
bool ReadImportOptions(const MathematicaImportDialog& dialog, PolygonImportOptions& options) {
    options.cornersVisible = dialog.EckenSichtbar;
    options.cornersFixed = dialog.EckenFixieren;
    options.createEdges = dialog.KantenErzeugen;
    const std::optional<std::vector<double>> sizes = ReadTypedNumbersOrTell(
        {{dialog.Punktgroesse, "Punktgroesse"}, {dialog.Kantendicke, "Kantendicke"}});
    if (!sizes)
        return false;
    options.pointSize = (*sizes)[0];
    options.edgeSize = (*sizes)[1];
    return true;
}

} // namespace

void Hauptfenster::OnMathematicaImport(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    MathematicaImportDialog dialog(this, MathematicaImportDialog::DialogId,
                                   _("Mathematica Import"));
    PolygonImportOptions options;
    if (prompter->RunModal(dialog) == wxID_OK && !dialog.Datei.empty() &&
        ReadImportOptions(dialog, options)) {
        // A file that cannot be read whole builds nothing.
        const PolygonReading reading = ReadMathematicaPolygons(dialog.Datei);
        if (reading.refusal) {
            ShowUserMessage(PolygonRefusalMessage(dialog.Datei, *reading.refusal));
        } else {
            for (KynObject* object : ImportPolygons(Document, reading.polygons, options))
                ObjectListBox->Append(object->GetName());
        }
    }
    RenderView();
}
