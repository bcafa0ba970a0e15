// Figures for a construction file whose one point shows a label of N MB: opening it, the label's
// scene pieces made as the view's first frame makes them, as time and as the most heap memory the
// step held beyond what was in use before it, both per MB of file. Flat figures per MB from 1 to
// 16 MB mean that such a file opens in time and memory in proportion to its size.
#include <algorithm>
#include <cstddef>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "TimedLoads.h"
#include "objects/KynPoint.h"

namespace {

constexpr size_t Megabyte = size_t(1) << 20;

// The file of one free point whose shown label has the length; answers the file's size.
size_t WriteLongLabelFile(const wxString& path, size_t length) {
    Konstruktion document;
    KynPoint* point = document.CreateFreePoint();
    wxString label;
    label.reserve(length);
    for (size_t i = 0; i < length; ++i)
        label += wxUniChar('a' + i % 26);
    point->SetLabelString(label);
    point->GetLabel().show = true;
    document.Save(path);
    FILE* file = std::fopen(path.utf8_string().c_str(), "rb");
    if (!file)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    return size_t(std::max(0L, size));
}

void BM_OpenFileWithLongLabel(benchmark::State& state) {
    const wxString path =
        wxString::Format("/tmp/zentrik-bench-%d-long-label.kynsave", int(getpid()));
    const size_t bytes = WriteLongLabelFile(path, size_t(state.range(0)) * Megabyte);
    const std::ptrdiff_t peak = TimeLoads(state, path, 1, [](Konstruktion& document) {
        for (KynObject* object : document.GetObjects())
            object->UpdateLabel();
    });
    std::remove(path.utf8_string().c_str());
    const double megabytes = double(bytes) / Megabyte;
    state.counters["s per MB"] = benchmark::Counter(
        megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak MB per MB"] = double(peak) / Megabyte / megabytes;
}

} // namespace

BENCHMARK(BM_OpenFileWithLongLabel)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
