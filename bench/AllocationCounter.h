// The heap's growth over a stretch of the benchmark program, counted by its own operator new and
// delete while a HeapGrowth lives. Outside such a stretch they add no more than the test of one
// flag to malloc and free, so that the timings elsewhere are those of the program's own heap.
#pragma once

#include <cstddef>

// One at a time: each starts counting from zero and stops when it goes.
class HeapGrowth {
public:
    HeapGrowth();
    ~HeapGrowth();
    HeapGrowth(const HeapGrowth&) = delete;
    HeapGrowth& operator=(const HeapGrowth&) = delete;

    // The bytes allocated since the start less those freed (blocks from before included), and the
    // most that was at any time.
    std::ptrdiff_t Now() const;
    std::ptrdiff_t Peak() const;
};
