// The standard streams and the error log as the term language's diagnostics.
#include "terms/TermDiagnostics.h"

#include <iostream>
#include <wx/log.h>

namespace {

// Reports pass through Current(), which asks for the installed diagnostics at every call and uses
// this object while the pointer is null.
StandardTermDiagnostics standardDiagnostics;
TermDiagnostics* installed = nullptr;

TermDiagnostics& Current() { return installed ? *installed : standardDiagnostics; }

} // namespace

void StandardTermDiagnostics::Error(const wxString& message) {
    std::cerr << "Fehler: " << message.utf8_str() << "\n";
    // Passing the message as an argument keeps percent signs in it from being read as format
    // specifiers.
    wxLogError("%s", message);
}

void StandardTermDiagnostics::Trace(const std::string& text) { std::cout << text; }

void ReportTermError(const wxString& message) { Current().Error(message); }

void TraceTerm(const std::string& text) { Current().Trace(text); }

TermDiagnostics* SetTermDiagnostics(TermDiagnostics* diagnostics) {
    TermDiagnostics* previous = installed;
    installed = diagnostics;
    return previous;
}
