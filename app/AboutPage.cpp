// The about page.
#include "app/AboutPage.h"

#include <wx/filesys.h>
#include <wx/intl.h>

#include "objects/Globals.h"

// Joins fixed markup and translated texts into one HTML string. The picture is named by a file URL
// made from its data folder path, and the texts are translated on each call.
wxString AboutPageHtml() {
    const wxString picture = wxFileSystem::FileNameToURL(DataFilePath("about.png"));
    return "<html><body><center><img src=\"" + picture + "\"><h2>" + _("Zentrik Toplex") +
           "</h2><p>" + _("Dynamische Geometrie im Raum") + "</p><p>" +
           _("Punkte, Geraden, Ebenen, Kreise, Kugeln, Ortslinien und Animationen in einer "
             "3D-Ansicht. Ziehen Sie einen freien Punkt, und alles, was von ihm abhaengt, "
             "folgt sofort.") +
           "</p></center></body></html>";
}
