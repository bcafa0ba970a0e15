// StatePool: the parts of objects that every update reads and writes, kept apart from the objects
// in pools. Objects made one after another get neighbouring states, so an update plan running
// over many of them reads a few contiguous pages instead of one scattered object each.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// States in blocks that never move; freed states are taken again first.
template <typename State> class StatePool {
public:
    State* Acquire() {
        if (!m_free.empty()) {
            State* state = m_free.back();
            m_free.pop_back();
            return state;
        }
        if (m_blocks.empty() || m_usedInLastBlock == BlockSize) {
            m_blocks.push_back(std::make_unique<State[]>(BlockSize));
            m_usedInLastBlock = 0;
        }
        return &m_blocks.back()[m_usedInLastBlock++];
    }

    void Release(State* state) {
        *state = State();
        m_free.push_back(state);
    }

private:
    static constexpr size_t BlockSize = 4096;
    std::vector<std::unique_ptr<State[]>> m_blocks;
    size_t m_usedInLastBlock = 0;
    std::vector<State*> m_free;
};

// Holds one state of its type's pool for the lifetime of its object.
template <typename State> class PooledState {
public:
    PooledState() : m_state(Pool().Acquire()) {}
    ~PooledState() { Pool().Release(m_state); }
    PooledState(const PooledState&) = delete;
    PooledState& operator=(const PooledState&) = delete;

    State* operator->() const { return m_state; }
    State& operator*() const { return *m_state; }
    State* get() const { return m_state; }

private:
    // Objects may outlive every other static (a document held by a static of a test), so the
    // pool is never destroyed.
    static StatePool<State>& Pool() {
        static auto* pool = new StatePool<State>;
        return *pool;
    }

    State* m_state;
};
