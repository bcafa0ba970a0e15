// The bytes the program holds on the heap, counted by the benchmarks' own operator new and
// delete, and the most it held since the last reset.
#pragma once

#include <cstddef>

std::size_t HeapBytesInUse();
// Starts a new peak at the bytes in use now.
void ResetHeapPeak();
std::size_t HeapPeakBytes();
