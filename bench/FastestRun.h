// The fastest of repeated runs of a piece of work: on a shared machine the steadiest figure.
#pragma once

#include <algorithm>
#include <chrono>

template <typename Run> double FastestSeconds(int repetitions, Run run) {
    double fastest = 1e30;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run(i);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
    }
    return fastest;
}
