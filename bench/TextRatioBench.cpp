// Figures for turning objects into text and back, each as a ratio to the plain work on the same
// bytes in the same run, so that a loaded machine changes both sides alike: saving against
// writing the file's bytes, loading (objects, scene parts and links included) against reading
// them, deleting a point with all that depends on it (its undo record included) against writing
// those objects' texts, and undoing that against loading them. The plain reads and writes of a
// file, a few milliseconds, are the fastest of three. The constructions are those of
// BenchConstructions.h, whose first point carries every other object.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchConstructions.h"
#include "DocumentBuildTiming.h"
#include "FastestRun.h"

namespace {

std::string RatioScratchPath(const char* what, Shape shape, int count) {
    return "/tmp/zentrik-ratio-" + std::to_string(getpid()) + "-" + what + "-" + ShapeName(shape) +
           "-" + std::to_string(count) + ".kynsave";
}

// The construction of the shape and size saved to a scratch file of its own; answers its path.
std::string SavedScratchFile(const char* what, Shape shape, int count) {
    const std::string path = RatioScratchPath(what, shape, count);
    Konstruktion source;
    Build(source, shape, count);
    source.Save(wxString::FromUTF8(path));
    return path;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, read);
        std::fclose(file);
    }
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Smaller constructions are handled in more rounds, so that each figure sums some tens of
// milliseconds of work and a moment in which the shared machine runs slower weighs little in it.
int RoundsFor(int count) { return std::max(1, 20000 / count); }

// The work's time over the plain work's, summed over the rounds of all iterations, and the work's
// time per object. Each round times its parts itself; the benchmark's time is the work's.
struct Ratio {
    double work = 0, plain = 0;

    // Runs `round` as often as the size asks in each iteration.
    template <typename Round> void Run(benchmark::State& state, int count, Round round) {
        for (auto _ : state) {
            const double before = work;
            for (int i = 0; i < RoundsFor(count); ++i)
                round();
            state.SetIterationTime(work - before);
        }
    }

    void Report(benchmark::State& state, const char* name, int count) const {
        state.counters[name] = plain > 0 ? work / plain : 0.0;
        state.counters["per object"] = PerObject(count * RoundsFor(count));
    }
};

void BM_SaveAgainstPlainWrite(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    Konstruktion document;
    Build(document, shape, count);
    const std::string path = RatioScratchPath("save", shape, count);
    const std::string plainPath = path + ".plain";
    Ratio ratio;
    ratio.Run(state, count, [&] {
        ratio.work += SecondsTaken([&] { document.Save(wxString::FromUTF8(path)); });
        const std::string bytes = ReadBytes(path);
        // A new file each time, as saving writes a new file and renames it over the old one.
        ratio.plain += FastestSeconds(3, [&](int) {
            std::remove(plainPath.c_str());
            WriteBytes(plainPath, bytes);
        });
    });
    std::remove(path.c_str());
    std::remove(plainPath.c_str());
    ratio.Report(state, "x plain write", count);
}

void BM_LoadAgainstPlainRead(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = SavedScratchFile("load", shape, count);
    Ratio ratio;
    ratio.Run(state, count, [&] {
        auto document = std::make_unique<Konstruktion>();
        ratio.plain += FastestSeconds(3, [&](int) { benchmark::DoNotOptimize(ReadBytes(path)); });
        ratio.work += SecondsTaken([&] { document->Load(wxString::FromUTF8(path)); });
        if (document->GetObjects().size() != size_t(count))
            state.SkipWithError("the construction did not load");
    });
    std::remove(path.c_str());
    ratio.Report(state, "x plain read", count);
}

// Deleting the first point takes every object with it; the plain work writes their texts.
void BM_DeleteAgainstWritingTexts(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    Ratio ratio;
    ratio.Run(state, count, [&] {
        auto document = std::make_unique<Konstruktion>();
        Build(*document, shape, count);
        ratio.plain += SecondsTaken([&] {
            for (KynObject* object : document->GetObjects())
                benchmark::DoNotOptimize(object->Save());
        });
        ratio.work += SecondsTaken([&] { document->DeleteObjects({0}, nullptr, false); });
        if (!document->GetObjects().empty())
            state.SkipWithError("the objects were not deleted");
    });
    ratio.Report(state, "x writing texts", count);
}

// Undoing that deletion brings every object back; the plain work loads a file of them.
void BM_UndoDeleteAgainstLoading(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = SavedScratchFile("undo", shape, count);
    Ratio ratio;
    ratio.Run(state, count, [&] {
        auto loaded = std::make_unique<Konstruktion>();
        ratio.plain += SecondsTaken([&] { loaded->Load(wxString::FromUTF8(path)); });
        loaded.reset();
        auto document = std::make_unique<Konstruktion>();
        Build(*document, shape, count);
        document->DeleteObjects({0}, nullptr, false);
        ObjectIndexList removed;
        std::vector<TreeItemId> treeItems;
        ratio.work += SecondsTaken([&] { document->Undo(removed, treeItems); });
        if (document->GetObjects().size() != size_t(count))
            state.SkipWithError("the objects did not come back");
    });
    std::remove(path.c_str());
    ratio.Report(state, "x loading", count);
}

void RatioSizes(benchmark::internal::Benchmark* run) {
    run->Arg(1000)
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseManualTime();
}

} // namespace

BENCHMARK_CAPTURE(BM_SaveAgainstPlainWrite, chain, Shape::Chain)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_SaveAgainstPlainWrite, fan, Shape::Fan)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_LoadAgainstPlainRead, chain, Shape::Chain)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_LoadAgainstPlainRead, fan, Shape::Fan)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_DeleteAgainstWritingTexts, chain, Shape::Chain)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_DeleteAgainstWritingTexts, fan, Shape::Fan)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_UndoDeleteAgainstLoading, chain, Shape::Chain)->Apply(RatioSizes);
BENCHMARK_CAPTURE(BM_UndoDeleteAgainstLoading, fan, Shape::Fan)->Apply(RatioSizes);
