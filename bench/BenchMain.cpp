// The benchmarks' entry point: they run on a heap that takes huge pages, as the program does
// (see HugePageHeap.h), so that their figures are the program's.
#include <benchmark/benchmark.h>

#include "document/HugePageHeap.h"

int main(int argc, char** argv) {
    RestartWithHugePageHeap(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
