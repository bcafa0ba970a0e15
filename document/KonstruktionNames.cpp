// Konstruktion: names. Lookup by name, unique names, renaming and labels.
#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/StoredTexts.h"
#include "objects/TagElements.h"
#include "objects/TaggedText.h"
#include "terms/TermText.h"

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

namespace {

void ShowUnstorableTextMessage(const KynObject& object) {
    ShowUserMessage(wxString::Format(
        wxGetTranslation("Namen und Beschriftungen duerfen weder \"<\" noch \">\" noch einen "
                         "Zeilenumbruch enthalten. Die Eingabe fuer %s wird nicht uebernommen!"),
        object.GetName()));
}

} // namespace

wxString Konstruktion::RenameObject(KynObject* object, const wxString& wantedText, bool warn) {
    const wxString oldName = object->GetName();
    // Every reader trims a name: one stored with white space at an end would come back as
    // another, maybe one that another object bears.
    const wxString wanted = TrimWhitespace(wantedText);
    if (wanted.empty() || wanted == oldName)
        return wanted.empty() ? wxString() : oldName;
    if (!IsStorableAsTagValue(wanted)) {
        ShowUnstorableTextMessage(*object);
        return oldName;
    }
    const bool labelFollowsName = object->GetLabelString() == oldName;
    if (!IsIdentifier(wanted)) {
        if (warn)
            ShowUserMessage(wxGetTranslation(
                "Achtung! Der Name enthaelt ungueltige Zeichen wie etwa Leerzeichen oder "
                "Sonderzeichen. Sie koennen daher dieses Objekt nicht in Termen verwenden! Falls "
                "Sie das Objekt in Termen verwenden moechten, muessen Sie den Namen aendern!"));
        // A term could not read the new name, so its text would no longer parse and could not
        // be given back by undo: the old name stays, with or without the messages.
        if (object->IsUsedByTerm()) {
            if (warn)
                ShowUserMessage(wxGetTranslation(
                    "Das Objekt kommt bereits in Termen vor, der alte Name wird daher "
                    "beibehalten!"));
            return oldName;
        }
    }
    const wxString newName = MakeUniqueName(wanted);
    RecordRename(object, newName);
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

bool Konstruktion::AcceptsStoredTexts(const std::vector<wxString>& texts) {
    return ::AcceptsStoredTexts(texts);
}

bool Konstruktion::ChangeLabel(KynObject* object, const wxString& labelText) {
    // Stored as it will read back: trimmed, and an empty label reads back as the name.
    wxString label = TrimWhitespace(labelText);
    if (label.empty())
        label = object->GetName();
    if (label == object->GetLabelString())
        return true;
    if (!IsStorableAsTagValue(label)) {
        ShowUnstorableTextMessage(*object);
        return false;
    }
    RecordObjectSettingsChange(object);
    object->SetLabelString(label);
    object->UpdateLabel();
    return true;
}

void Konstruktion::RebuildNameIndex() {
    m_index.Rebuild(m_objects);
    ForgetHandedOutNames();
}

void Konstruktion::ForgetHandedOutNames() {
    m_handedOutNames.clear();
    ForgetFreedNames();
}
