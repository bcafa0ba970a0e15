// The extension a save chooser's filter gives a name typed without one.
#include "commands/SavedFileName.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

// The extension of the filter's first pattern ("png" of "*.png;*.bmp"), or none when the pattern
// leaves it open.
wxString FilterExtension(const wxString& wildcard, int filter) {
    wxArrayString descriptions, patterns;
    const int count = wxParseCommonDialogsFilter(wildcard, descriptions, patterns);
    if (filter < 0 || filter >= count)
        return wxString();
    const wxString pattern = patterns[filter].BeforeFirst(';').Trim(true).Trim(false);
    if (!pattern.StartsWith("*."))
        return wxString();
    const wxString extension = pattern.Mid(2);
    return extension.find_first_of("*?") == wxString::npos ? extension : wxString();
}

} // namespace

wxString SavedFileName(const wxString& chosen, const wxString& wildcard, int filter,
                       const wxString& defaultExtension) {
    if (chosen.empty() || !wxFileName(chosen).GetExt().empty())
        return chosen;
    wxString extension = FilterExtension(wildcard, filter);
    if (extension.empty())
        extension = defaultExtension;
    if (extension.empty())
        return chosen;
    // A name typed with a bare dot at its end gets the extension after that dot.
    return (chosen.EndsWith(".") ? chosen : chosen + ".") + extension;
}
