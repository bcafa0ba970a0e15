// The time a piece of work takes, and the fastest of repeated runs of it: on a shared machine the
// steadiest figure.
#pragma once

#include <algorithm>
#include <chrono>

template <typename Work> double SecondsTaken(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Run> double FastestSeconds(int repetitions, Run run) {
    double fastest = 1e30;
    for (int i = 0; i < repetitions; ++i)
        fastest = std::min(fastest, SecondsTaken([&] { run(i); }));
    return fastest;
}
