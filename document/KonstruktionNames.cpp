// Konstruktion: names. Lookup by name, unique names and renaming.
#include "document/Konstruktion.h"

KynObject* Konstruktion::FindObjectByName(const wxString& name) { return Index().Find(name); }

int Konstruktion::FindObjectIndexByName(const wxString& name) {
    return Index().PositionOf(Index().Find(name));
}

// A name is taken while an object bears it or while it is handed out for one to come.
bool Konstruktion::IsTaken(const wxString& name) {
    return Index().IsBorne(name) || m_handedOutNames.count(name) > 0;
}

// Names are only ever taken between two calls of ForgetFreedNames, so the numbers below the one
// remembered for a base stay taken and need not be tried again: naming many objects from one
// prefix costs no more per name than naming the first.
wxString Konstruktion::FirstFreeName(const wxString& base) {
    if (!IsTaken(base))
        return base;
    long& number = m_firstFreeNumber.try_emplace(base, 2).first->second;
    while (IsTaken(base + wxString::Format("%ld", number)))
        ++number;
    return base + wxString::Format("%ld", number++);
}

void Konstruktion::ForgetFreedNames() { m_firstFreeNumber.clear(); }

wxString Konstruktion::MakeUniqueName(const wxString& prefix) {
    // A name handed out earlier whose object never joined the list (its creation failed) is
    // free again.
    if (!m_handedOutNames.empty()) {
        m_handedOutNames.clear();
        ForgetFreedNames();
    }
    return ReserveUniqueName(prefix);
}

wxString Konstruktion::ReserveUniqueName(const wxString& proposed) {
    const wxString name = FirstFreeName(proposed);
    m_handedOutNames.insert(name);
    return name;
}

wxString Konstruktion::RenameObject(KynObject* object, const wxString& wanted) {
    const wxString oldName = object->GetName();
    if (wanted.empty() || wanted == oldName)
        return wanted.empty() ? wxString() : oldName;
    const bool labelFollowsName = object->GetLabelString() == oldName;
    const wxString newName = MakeUniqueName(wanted);
    object->SetName(newName);
    if (labelFollowsName)
        object->SetLabelString(newName);
    object->UpdateLabel();
    object->Update();
    if (Index().PositionOf(object) >= 0)
        m_index.Rename(object, oldName);
    m_handedOutNames.erase(newName);
    ForgetFreedNames();
    return newName;
}

void Konstruktion::RebuildNameIndex() {
    m_index.Rebuild(m_objects);
    m_handedOutNames.clear();
    ForgetFreedNames();
}
