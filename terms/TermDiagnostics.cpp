// The standard streams and the error log as the term language's diagnostics.
#include "terms/TermDiagnostics.h"

#include <iostream>
#include <wx/log.h>

namespace {

TermDiagnostics* installed = nullptr;

} // namespace

void ReportTermError(const wxString& message) {
    if (installed) {
        installed->Error(message);
        return;
    }
    std::cerr << "Fehler: " << message.utf8_str() << "\n";
    wxLogError("%s", message);
}

void TraceTerm(const std::string& text) {
    if (installed)
        installed->Trace(text);
    else
        std::cout << text;
}

TermDiagnostics* SetTermDiagnostics(TermDiagnostics* diagnostics) {
    TermDiagnostics* previous = installed;
    installed = diagnostics;
    return previous;
}
