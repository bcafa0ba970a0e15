// Figures for reading construction files by their shape: a plain file of N points, and a hostile
// one whose single object holds N open tags of distinct keys without close tags. Time and the
// most heap memory the load held beyond what was in use before it, both per MB of file: figures
// that stay flat as the file grows mean the reader is linear in the file.
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchConstructions.h"
#include "TimedLoads.h"

namespace {

wxString ScratchPath(const char* what, int count) {
    return wxString::Format("/tmp/zentrik-bench-%d-%s-%d.kynsave", int(getpid()), what, count);
}

// A point, and inside its text the open tags "<k0>" to "<kN-1>", none of them closed.
size_t WriteUnclosedTags(const wxString& path, int count) {
    Konstruktion document;
    Build(document, Shape::Chain, 1);
    std::string text = document.BuildFileText().utf8_string();
    std::string tags;
    for (int i = 0; i < count; ++i)
        tags += "<k" + std::to_string(i) + ">\n";
    text.insert(text.find("</objekte>"), tags);
    std::ofstream(path.utf8_string(), std::ios::binary) << text;
    return 1;
}

size_t WritePlainFile(const wxString& path, int count) {
    Konstruktion document;
    Build(document, Shape::Chain, count);
    document.Save(path);
    return size_t(count);
}

// Writes the file of the size and answers the number of objects it holds.
using FileWriter = size_t (*)(const wxString& path, int count);

void BM_LoadFileShape(benchmark::State& state, const char* what, FileWriter write) {
    const int count = static_cast<int>(state.range(0));
    const wxString path = ScratchPath(what, count);
    const size_t objects = write(path, count);
    std::ifstream file(path.utf8_string(), std::ios::binary | std::ios::ate);
    const double megabytes = double(file.tellg()) / 1e6;
    const std::ptrdiff_t peak = TimeLoads(state, path, objects);
    std::remove(path.utf8_string().c_str());
    state.counters["MB"] = megabytes;
    state.counters["per MB"] = benchmark::Counter(
        megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak bytes per MB"] = double(peak) / megabytes;
}

} // namespace

BENCHMARK_CAPTURE(BM_LoadFileShape, unclosed_tags, "unclosed", WriteUnclosedTags)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFileShape, plain_points, "plain", WritePlainFile)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);
