// The benchmarks' entry point: they run on a heap that takes huge pages and size the scene's
// per-context buffers for one context, as the program does (see HugePageHeap.h and
// SceneBuffers.h), so that their figures are the program's.
#include <benchmark/benchmark.h>

#include "document/HugePageHeap.h"
#include "objects/SceneBuffers.h"

int main(int argc, char** argv) {
    RestartWithHugePageHeap(argv);
    SizeSceneBuffersForOneContext();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
