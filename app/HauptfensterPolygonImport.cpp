// Hauptfenster: "Mathematica Polygone importieren", the polygons of a Mathematica file rebuilt
// as points, triangles and edges.
#include <wx/filefn.h>
#include <wx/intl.h>

#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "dialogs/MathematicaImportDialog.h"
#include "document/PolygonImport.h"
#include "objects/KynObject.h"

void Hauptfenster::OnMathematicaImport(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    MathematicaImportDialog dialog(this, MathematicaImportDialog::DialogId,
                                   _("Mathematica Import"));
    if (prompter->RunModal(dialog) == wxID_OK && !dialog.Datei.empty() &&
        wxFileExists(dialog.Datei)) {
        PolygonImportOptions options;
        options.cornersVisible = dialog.EckenSichtbar;
        options.cornersFixed = dialog.EckenFixieren;
        options.createEdges = dialog.KantenErzeugen;
        options.pointSize = ReadImportSize(dialog.Punktgroesse);
        options.edgeSize = ReadImportSize(dialog.Kantendicke);
        const std::vector<KynObject*> made = ImportPolygons(
            Document, ParseMathematicaPolygons(ReadMathematicaFile(dialog.Datei)), options);
        for (KynObject* object : made)
            ObjectListBox->Append(object->GetName());
    }
    RenderView();
}
