// The main frame's one selection as a model: the picked objects' list positions in pick order
// and their signature, changed only through its rules (the picks replaced or cleared, the list's
// or tree's selected rows followed) and telling its observers after each change. The object list,
// the tree and the status bar show it; construction modes, the blinking and the commands read it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "document/ObjectIndexList.h"

class Konstruktion;

class SelectionModel {
public:
    using Observer = std::function<void()>;

    explicit SelectionModel(const Konstruktion& document);

    const ObjectIndexList& Positions() const { return m_positions; }
    operator const ObjectIndexList&() const { return m_positions; }
    // The picked objects' types in pick order as one number (SelectionSignatureAt), as of the
    // last change or Refresh.
    std::uint64_t Signature() const { return m_signature; }

    bool empty() const { return m_positions.empty(); }
    size_t size() const { return m_positions.size(); }
    int operator[](size_t i) const { return m_positions[i]; }
    int front() const { return m_positions.front(); }
    int back() const { return m_positions.back(); }
    ObjectIndexList::const_iterator begin() const { return m_positions.begin(); }
    ObjectIndexList::const_iterator end() const { return m_positions.end(); }

    // The picks become exactly these, in this order.
    void Assign(ObjectIndexList positions);
    void Clear();
    // The list's or tree's rule: picks no longer chosen leave, keeping the others' order; newly
    // chosen ones (`chosen` ascending) follow in ascending order. Answers the picks that left.
    ObjectIndexList Follow(const ObjectIndexList& chosen);
    // The signature summed anew from the objects now at the positions, after the document moved
    // objects under them.
    void Refresh();

    // Called after every change of the picks; a rule that leaves them as they were calls none.
    void Observe(Observer observer);

private:
    void Changed();

    const Konstruktion& m_document;
    ObjectIndexList m_positions;
    std::uint64_t m_signature = 0;
    std::vector<Observer> m_observers;
};

inline bool operator==(const SelectionModel& selection, const ObjectIndexList& positions) {
    return selection.Positions() == positions;
}
