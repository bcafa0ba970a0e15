// Reading and replacing whole text files.
#include "document/TextFile.h"

#include <sys/stat.h>

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

wxString WithNewlineLineEnds(const wxString& text) {
    wxString result;
    result.reserve(text.length());
    for (auto c = text.begin(); c != text.end(); ++c) {
        if (*c != '\r') {
            result += *c;
            continue;
        }
        result += '\n';
        auto next = c + 1;
        if (next != text.end() && *next == '\n')
            c = next;
    }
    return result;
}

// The temporary file is made for its owner alone; the file it replaces keeps the permissions it
// had, and a new one gets those of any new file.
int PermissionsFor(const wxString& path) {
    struct stat existing;
    if (stat(path.fn_str(), &existing) == 0)
        return int(existing.st_mode & 07777);
    const mode_t mask = umask(0);
    umask(mask);
    return int(0666 & ~mask);
}

} // namespace

TextFileContent ReadTextFile(const wxString& path) {
    TextFileContent content;
    if (!wxFileName::Exists(path))
        return content;
    content.state = TextFileState::Unreadable;
    // A folder or device opens but has no length to read.
    if (!wxFileName::FileExists(path))
        return content;
    // The framework's own complaints are replaced by the caller's message.
    wxLogNull quiet;
    wxFFile file;
    if (!file.Open(path, "rb"))
        return content;
    // The bytes are converted once, straight into the text: a whole construction is many
    // megabytes, and the framework's strings are copied, never moved.
    const wxFileOffset length = file.Length();
    if (length < 0)
        return content;
    wxCharBuffer bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), static_cast<size_t>(length)) != static_cast<size_t>(length))
        return content;
    wxConvAuto conversion(wxFONTENCODING_CP1252);
    // Up to the first NUL byte, as the framework's whole-file read takes it.
    wxString text(bytes.data(), conversion);
    if (text.find('\r') == wxString::npos)
        content.text.swap(text);
    else
        content.text = WithNewlineLineEnds(text);
    content.state = TextFileState::Read;
    return content;
}

bool WriteTextFileReplacing(const wxString& path, const wxString& text) {
    wxLogNull quiet;
    const wxFileName target(path);
    wxFile file;
    const wxString temporary = wxFileName::CreateTempFileName(
        target.GetPathWithSep() + "." + target.GetFullName() + ".", &file);
    if (temporary.empty())
        return false;
    const bool written = file.Write(text, wxConvUTF8) && file.Close();
    if (written && wxFileName(temporary).SetPermissions(PermissionsFor(path)) &&
        wxRenameFile(temporary, path, true))
        return true;
    file.Close();
    wxRemoveFile(temporary);
    return false;
}
