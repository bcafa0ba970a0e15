// Where the term language reports: error lines go to standard error and the error log, trace
// lines to standard output. Tests install their own diagnostics to capture or silence both.
#pragma once

#include <string>
#include <wx/string.h>

class TermDiagnostics {
public:
    virtual ~TermDiagnostics() = default;
    virtual void Error(const wxString& message) = 0;
    virtual void Trace(const std::string& text) = 0;
};

// The standard streams: errors to standard error and the error log, the trace to standard output.
class StandardTermDiagnostics : public TermDiagnostics {
public:
    void Error(const wxString& message) override;
    void Trace(const std::string& text) override;
};

// Writes "Fehler: " and the message to standard error and the message to the error log.
void ReportTermError(const wxString& message);
// Writes the text to standard output as it is.
void TraceTerm(const std::string& text);

// Installs diagnostics in place of the standard streams (null restores them); answers the
// previous ones.
TermDiagnostics* SetTermDiagnostics(TermDiagnostics* diagnostics);

// Keeps the term language's errors and trace to itself while it lives: for a check of a text
// that must tell nobody, and for figures that printing would distort.
class SilentTerms : private TermDiagnostics {
public:
    SilentTerms() : m_previous(SetTermDiagnostics(this)) {}
    ~SilentTerms() override { SetTermDiagnostics(m_previous); }
    SilentTerms(const SilentTerms&) = delete;
    SilentTerms& operator=(const SilentTerms&) = delete;

private:
    void Error(const wxString&) override {}
    void Trace(const std::string&) override {}

    TermDiagnostics* m_previous;
};
