// Keeps the term language's trace and errors out of a benchmark's figures while it lives.
#pragma once

#include <string>

#include "terms/TermDiagnostics.h"

struct Silent : TermDiagnostics {
    void Error(const wxString&) override {}
    void Trace(const std::string&) override {}
};

class SilentTerms {
public:
    SilentTerms() : m_previous(SetTermDiagnostics(&m_silent)) {}
    ~SilentTerms() { SetTermDiagnostics(m_previous); }
    SilentTerms(const SilentTerms&) = delete;
    SilentTerms& operator=(const SilentTerms&) = delete;

private:
    Silent m_silent;
    TermDiagnostics* m_previous;
};
