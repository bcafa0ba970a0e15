// Figures for term texts: a first parse against a re-run of the recorded program.
#include <benchmark/benchmark.h>

#include "terms/TermDiagnostics.h"
#include "terms/TermParser.h"

namespace {

const char* const Text = "a = 3; b = sqrt(a^2 + 4^2)*sin(pi/6); vec(a, b, 1) ^ vec(1, 0, 0) * 2";

void FirstParse(benchmark::State& state) {
    const SilentTerms silent;
    TermParser parser;
    parser.SetText(Text);
    for (auto _ : state) {
        parser.Reset();
        benchmark::DoNotOptimize(parser.Compile());
    }
}
BENCHMARK(FirstParse);

void Reevaluation(benchmark::State& state) {
    const SilentTerms silent;
    TermParser parser;
    parser.SetText(Text);
    parser.Compile();
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Compile());
}
BENCHMARK(Reevaluation);

} // namespace
