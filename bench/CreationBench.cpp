// Figures for the creation commands: building a construction of N objects through the commands
// themselves, each one undo step with its duplicate test and protocol entry. A chain (each point
// the midpoint of the one before and itself, so that no object has more than one child) and a fan
// (every point a point on the same line, whose text each undo step keeps, with the names of all the
// line's children so far). Per-object times that stay flat as the size grows tenfold mean linear
// growth; the fan's grow with its size, since each step copies the line's text.
#include "BenchConstructions.h"
#include "DocumentBuildTiming.h"
#include "objects/KynPoint.h"

namespace {

void BuildThroughCommands(Konstruktion& document, Shape shape, int count) {
    document.SetClock([] { return wxString("12:00:00"); });
    document.CreateFreePoint()->SetPosition({1.0f, 0.0f, 0.0f});
    document.CreateFreePoint();
    document.Create(CreationCommand::CreateLineThroughTwoPoints, {0, 1});
    int last = 0;
    for (int i = 3; i < count; ++i) {
        if (shape == Shape::Chain)
            document.Create(CreationCommand::CreateMidpoint, {last, last});
        else
            document.Create(CreationCommand::CreatePointOnLine, {2});
        last = i;
    }
}

void BM_CreateConstruction(benchmark::State& state, Shape shape) {
    TimeBuildingDocuments(
        state, [shape](Konstruktion& document, int count) { BuildThroughCommands(document, shape, count); });
}

// Ten times smaller: a fan of 10,000 takes minutes.
void FanSizes(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(10)->Range(100, 1000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_CreateConstruction, chain, Shape::Chain)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_CreateConstruction, fan, Shape::Fan)->Apply(FanSizes);
