// The term language's quiet syntax check.
#include "terms/TermSyntax.h"

#include "terms/TermDiagnostics.h"
#include "terms/TermParser.h"

namespace {

class QuietDiagnostics : public TermDiagnostics {
public:
    QuietDiagnostics() : m_previous(SetTermDiagnostics(this)) {}
    ~QuietDiagnostics() override { SetTermDiagnostics(m_previous); }
    QuietDiagnostics(const QuietDiagnostics&) = delete;
    QuietDiagnostics& operator=(const QuietDiagnostics&) = delete;
    void Error(const wxString&) override {}
    void Trace(const std::string&) override {}

private:
    TermDiagnostics* m_previous;
};

} // namespace

bool TermTextParses(const wxString& text) {
    const QuietDiagnostics quiet;
    TermParser parser;
    parser.SetText(text);
    parser.Reset();
    parser.Compile();
    return parser.GetErrorCount() == 0;
}
