// ObjectState: the pool, in blocks that never move, with freed states taken again first.
#include "objects/ObjectState.h"

#include <memory>
#include <vector>

namespace {

class ObjectStatePool {
public:
    ObjectState* Acquire() {
        if (!m_free.empty()) {
            ObjectState* state = m_free.back();
            m_free.pop_back();
            return state;
        }
        if (m_blocks.empty() || m_usedInLastBlock == BlockSize) {
            m_blocks.push_back(std::make_unique<ObjectState[]>(BlockSize));
            m_usedInLastBlock = 0;
        }
        return &m_blocks.back()[m_usedInLastBlock++];
    }

    void Release(ObjectState* state) {
        *state = ObjectState();
        m_free.push_back(state);
    }

private:
    static constexpr size_t BlockSize = 4096;
    std::vector<std::unique_ptr<ObjectState[]>> m_blocks;
    size_t m_usedInLastBlock = 0;
    std::vector<ObjectState*> m_free;
};

// Objects may outlive every other static (a document held by a static of a test), so the pool
// is never destroyed.
ObjectStatePool& Pool() {
    static auto* pool = new ObjectStatePool;
    return *pool;
}

} // namespace

ObjectStateHandle::ObjectStateHandle() : m_state(Pool().Acquire()) {}

ObjectStateHandle::~ObjectStateHandle() { Pool().Release(m_state); }
