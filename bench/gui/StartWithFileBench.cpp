// Figures for the start with a construction file in the real frame (run under Xvfb): a fresh main
// frame shown, the file loaded with its object list and tree filled, and its first full frame
// drawn, next to the headless load of the same file into a bare document in the same run. The
// files hold N objects, a chain of midpoints or points on one line, and are written at run time.
// Memory is what the C library's allocator holds in use (the graphics driver's blocks included),
// after the first frame against after the headless load, each beyond what was held before.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <wx/app.h>

#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "document/Konstruktion.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"

namespace {

enum class StartShape { MidpointChain, PointsOnLine };

KynPoint* AddNamedPoint(Konstruktion& document, KynPoint* point) {
    point->SetName(document.MakeUniqueName("P"));
    document.AddObject(point);
    return point;
}

// Two free points, then either a chain of midpoints, each of the one before and the second
// point, or a line through the two points with the other objects on it.
void BuildStartFile(Konstruktion& document, StartShape shape, int count) {
    KynPoint* first = AddNamedPoint(document, new KynPoint);
    first->SetPosition({-6, 0, 0});
    KynPoint* far = AddNamedPoint(document, new KynPoint);
    far->SetPosition({6, 0, 0});
    if (shape == StartShape::MidpointChain) {
        KynPoint* previous = first;
        for (int i = 2; i < count; ++i) {
            auto* point = new KynPoint;
            point->DefineAsMidpoint(previous, far);
            previous->AddChild(point);
            far->AddChild(point);
            previous = AddNamedPoint(document, point);
        }
        return;
    }
    auto* line = new KynLine;
    line->DefineByTwoPoints(first, far);
    first->AddChild(line);
    far->AddChild(line);
    line->SetName(document.MakeUniqueName("g"));
    document.AddObject(line);
    for (int i = 3; i < count; ++i) {
        auto* point = new KynPoint;
        point->DefineOnLine(line);
        line->AddChild(point);
        AddNamedPoint(document, point);
    }
}

// The bytes the allocator holds in use, in its arenas and in blocks of their own.
double MallocBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartWithFile(benchmark::State& state, StartShape shape) {
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("zentrik-start-bench-" + std::to_string(::getpid()) + ".kynsave");
    const wxString path = wxString::FromUTF8(file.string());
    {
        Konstruktion source;
        BuildStartFile(source, shape, count);
        if (!source.Save(path)) {
            state.SkipWithError("the construction could not be saved");
            return;
        }
    }
    GlobalSettings().BoolValues["ZeigeListe"] = true;
    double headlessSeconds = 0, startSeconds = 0, documentBytes = 0, startBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const double before = MallocBytesInUse();
            const auto start = std::chrono::steady_clock::now();
            auto document = std::make_unique<Konstruktion>();
            if (!document->Load(path) || document->GetObjects().size() != size_t(count))
                state.SkipWithError("the headless load failed");
            headlessSeconds += SecondsSince(start);
            documentBytes += MallocBytesInUse() - before;
        }
        const double before = MallocBytesInUse();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        // As the program starts: the frame shown and drawn once, then the file.
        auto* frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster", wxDefaultPosition,
                                       wxSize(500, 300), wxDEFAULT_FRAME_STYLE | wxMAXIMIZE);
        frame->Show();
        frame->Update();
        frame->LoadConstructionFile(path);
        wxTheApp->Yield();

        state.PauseTiming();
        startSeconds += SecondsSince(start);
        startBytes += MallocBytesInUse() - before;
        if (frame->Document.GetObjects().size() != size_t(count))
            state.SkipWithError("the frame did not load the construction");
        frame->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
    const double rounds = double(state.iterations());
    state.counters["headless_load_ms"] = 1000 * headlessSeconds / rounds;
    state.counters["start_over_headless"] = startSeconds / headlessSeconds;
    state.counters["document_KB_per_object"] = documentBytes / rounds / count / 1024;
    state.counters["start_KB_per_object"] = startBytes / rounds / count / 1024;
    state.counters["memory_over_document"] = startBytes / documentBytes;
}

// 100,000 objects take a minute a start: one iteration there.
void StartSizes(benchmark::internal::Benchmark* run) {
    run->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
}
void LargeStartSize(benchmark::internal::Benchmark* run) {
    run->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
}

} // namespace

BENCHMARK_CAPTURE(BM_StartWithFile, midpoint_chain, StartShape::MidpointChain)->Apply(StartSizes);
BENCHMARK_CAPTURE(BM_StartWithFile, points_on_line, StartShape::PointsOnLine)->Apply(StartSizes);
BENCHMARK_CAPTURE(BM_StartWithFile, midpoint_chain, StartShape::MidpointChain)
    ->Apply(LargeStartSize);
BENCHMARK_CAPTURE(BM_StartWithFile, points_on_line, StartShape::PointsOnLine)
    ->Apply(LargeStartSize);
