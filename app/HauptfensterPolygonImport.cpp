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

void Hauptfenster::OnMathematicaImport(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    MathematicaImportDialog dialog(this, MathematicaImportDialog::DialogId,
                                   _("Mathematica Import"));
    if (prompter->RunModal(dialog) == wxID_OK && !dialog.Datei.empty()) {
        // A file that cannot be read whole builds nothing.
        const PolygonReading reading = ReadMathematicaPolygons(dialog.Datei);
        if (reading.refusal) {
            ShowUserMessage(PolygonRefusalMessage(dialog.Datei, *reading.refusal));
        } else {
            PolygonImportOptions options;
            options.cornersVisible = dialog.EckenSichtbar;
            options.cornersFixed = dialog.EckenFixieren;
            options.createEdges = dialog.KantenErzeugen;
            options.pointSize = ReadImportSize(dialog.Punktgroesse);
            options.edgeSize = ReadImportSize(dialog.Kantendicke);
            for (KynObject* object : ImportPolygons(Document, reading.polygons, options))
                ObjectListBox->Append(object->GetName());
        }
    }
    RenderView();
}
