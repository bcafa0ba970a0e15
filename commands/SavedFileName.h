// The name a save chooser's answer gives the file: a name typed without an extension gets the one
// of the filter the user chose, since the pictures, scenes and tool bars are written in the format
// their extension names.
#pragma once

#include <wx/string.h>

// The chosen name, with the extension of the wildcard's filter at the index appended when the name
// has none; where that filter names no single extension ("*.*", "*"), the default extension.
wxString SavedFileName(const wxString& chosen, const wxString& wildcard, int filter,
                       const wxString& defaultExtension);
