// A guard that gives a program-wide variable (decimals, label defaults, settings) a value for the
// length of a test and restores the old one however the test ends.
#pragma once

#include <utility>

template <typename T> class ScopedGlobal {
public:
    explicit ScopedGlobal(T& global) : m_global(global), m_saved(global) {}
    ScopedGlobal(T& global, T value) : ScopedGlobal(global) { global = std::move(value); }
    ~ScopedGlobal() { m_global = m_saved; }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;

private:
    T& m_global;
    T m_saved;
};
