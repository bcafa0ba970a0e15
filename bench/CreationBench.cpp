// Figures for the creation commands: building a construction of N objects through the commands
// themselves, each one undo step with its duplicate test and protocol entry. A chain (each point
// the midpoint of the one before and itself, so that no object has more than one child) and a fan
// (every point a point on the same line). For the fan also undoing and redoing every step, one at
// a time, and writing the file text with the whole history; besides the time, the bytes of the
// undo records and of the file per object. Per-object figures that stay flat as the size grows
// tenfold mean linear growth.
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

double RecordBytes(const Konstruktion& document) {
    double bytes = 0;
    for (const UndoEvent& record : document.GetUndoStack())
        bytes += double(record.ToText().length());
    return bytes;
}

// Builds and frees one construction of the size untimed, so that the timed runs of every size
// take their memory from the allocator rather than fresh from the system: a size run once would
// otherwise pay for first touching its pages, which one run of many does not.
void WarmHeap(Shape shape, int count) {
    Konstruktion document;
    BuildThroughCommands(document, shape, count);
}

void BM_CreateConstruction(benchmark::State& state, Shape shape) {
    WarmHeap(shape, static_cast<int>(state.range(0)));
    double recordBytes = 0;
    TimeBuildingDocuments(state, [shape, &state, &recordBytes](Konstruktion& document, int count) {
        BuildThroughCommands(document, shape, count);
        state.PauseTiming();
        recordBytes = RecordBytes(document);
        state.ResumeTiming();
    });
    state.counters["record bytes per object"] = recordBytes / double(state.range(0));
}

// Every step undone, one at a time, then every step redone.
void BM_UndoRedoEveryStep(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    WarmHeap(shape, count);
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Konstruktion>();
        BuildThroughCommands(*document, shape, count);
        state.ResumeTiming();
        ObjectIndexList removed;
        std::vector<TreeItemId> removedItems;
        while (!document->GetUndoStack().empty())
            document->Undo(removed, removedItems);
        while (!document->GetRedoStack().empty())
            document->Redo(removed, removedItems);
        state.PauseTiming();
        if (document->GetObjects().size() != size_t(count))
            state.SkipWithError("undo and redo did not give the construction back");
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(count);
}

// The file text of the construction and its history, as saving writes it.
void BM_FileTextWithHistory(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    Konstruktion document;
    BuildThroughCommands(document, shape, count);
    size_t bytes = document.BuildFileText().utf8_string().size();
    for (auto _ : state)
        bytes = document.BuildFileText().utf8_string().size();
    state.counters["per object"] = PerObject(count);
    state.counters["file bytes per object"] = double(bytes) / count;
}

} // namespace

BENCHMARK_CAPTURE(BM_CreateConstruction, chain, Shape::Chain)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_CreateConstruction, fan, Shape::Fan)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_UndoRedoEveryStep, fan, Shape::Fan)->Apply(ThreeSizes);
BENCHMARK_CAPTURE(BM_FileTextWithHistory, fan, Shape::Fan)->Apply(ThreeSizes);
