// The selection model's rules, on the signature and merge of SelectionBook.
#include "commands/SelectionModel.h"

#include "commands/SelectionBook.h"

SelectionModel::SelectionModel(const Konstruktion& document) : m_document(document) {}

void SelectionModel::Assign(ObjectIndexList positions) {
    if (positions == m_positions)
        return Refresh();
    m_positions = std::move(positions);
    Changed();
}

void SelectionModel::Clear() { Assign({}); }

ObjectIndexList SelectionModel::Follow(const ObjectIndexList& chosen) {
    const size_t before = m_positions.size();
    ObjectIndexList removed = MergeSelection(m_positions, chosen);
    // Nothing left and as many as before: nothing joined either.
    if (removed.empty() && m_positions.size() == before)
        Refresh();
    else
        Changed();
    return removed;
}

void SelectionModel::Refresh() { m_signature = SelectionSignatureAt(m_document, m_positions); }

void SelectionModel::Observe(Observer observer) { m_observers.push_back(std::move(observer)); }

void SelectionModel::Changed() {
    Refresh();
    for (const Observer& observer : m_observers)
        observer();
}
