// Figures for the command line: a long script of typed inputs run into one document (sliders,
// terms, points by number and by term, vectors, lines and planes), each parsed, checked, built
// and renamed as typed. The time per input should stay flat as the script grows tenfold.
#include <string>
#include <vector>

#include "DocumentBuildTiming.h"
#include "commands/CommandLine.h"
#include "terms/TermDiagnostics.h"

namespace {

// The script's inputs in turn; each group of nine refers only to its own objects.
std::vector<wxString> CommandScript(int count) {
    const char* const forms[] = {
        "s%d=SR(1,0,2)",       "T%d=Term(s%d*2)",        "A%d=(%d,0,0)",
        "B%d=(s%d,1,0)",       "C%d=Punkt(0,%d,1)",      "v%d=Vektor(A%d,B%d)",
        "g%d=Gerade(A%d,C%d)", "E%d=Ebene(A%d,B%d,C%d)", "w%d=Vektor(1,2,3,A%d)",
    };
    const int kinds = static_cast<int>(std::size(forms));
    std::vector<wxString> script;
    for (int i = 0; i < count; ++i) {
        const int group = i / kinds;
        script.push_back(wxString::Format(forms[i % kinds], group, group, group, group));
    }
    return script;
}

void BM_CommandLineScript(benchmark::State& state) {
    const SilentTerms silent;
    const std::vector<wxString> script = CommandScript(static_cast<int>(state.range(0)));
    TimeBuildingDocuments(state, [&script, &state](Konstruktion& document, int) {
        CommandLineExecutor executor(document, [](const wxString&) {});
        for (const wxString& input : script)
            executor.Execute(input);
        state.PauseTiming();
        if (!document.FindObjectByName(wxString::Format("C%d", (int(script.size()) - 5) / 9)))
            state.SkipWithError("the script did not build its points");
        state.ResumeTiming();
    });
    state.counters.erase("per object");
    state.counters["per input"] = PerObject(static_cast<int>(script.size()));
}

} // namespace

BENCHMARK(BM_CommandLineScript)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
