// The per-type counters a construction file stores, under the names it stores them by; a new
// construction starts from the values given here.
#pragma once

#include <cstdint>

struct ConstructionCounters {
    std::int32_t Punktezaehler = 1;
    std::int32_t Ebenenzaehler = 1;
    std::int32_t Vektorenzaehler = 1;
    std::int32_t Parallelzaehler = 1;
    std::int32_t Modellzaehler = 1;
    std::int32_t Dreieckszaehler = 1;
    std::int32_t Kugelzaehler = 1;
    std::int32_t Geradenzaehler = 1;
    std::int32_t Kreiszaehler = 1;
    std::int32_t Locuszaehler = 1;
    std::int32_t Abbildungenzaehler = 1;
    std::int32_t Makrozaehler = 1;
    std::int32_t Termzaehler = 1;
    std::int32_t Lichtzaehler = 0;
    std::int32_t Schattenzaehler = 1;
    std::int32_t Animationenzaehler = 1;
};
