// Konstruktion: the pictures and models the construction names, by its objects and by the object
// texts its undo and redo records keep, and pointing those names at other files.
#include <set>

#include "document/Konstruktion.h"
#include "objects/KynModel.h"
#include "objects/ObjectFiles.h"

std::vector<wxString> Konstruktion::GetNamedFiles() const {
    std::vector<wxString> files;
    std::set<wxString> seen;
    const auto add = [&files, &seen](const wxString& file) {
        if (!file.empty() && seen.insert(file).second)
            files.push_back(file);
    };
    for (const KynObject* object : m_objects) {
        add(object->GetTextureFile());
        if (const auto* model = dynamic_cast<const KynModel*>(object))
            add(model->GetFileName());
    }
    const auto addNamedInText = [&add](const wxString& text) {
        for (const wxString& file : FilesNamedInText(text))
            add(file);
    };
    for (const std::vector<UndoEvent>* records : {&m_undoStack, &m_redoStack})
        for (const UndoEvent& record : *records)
            record.VisitObjectTexts(addNamedInText);
    return files;
}

void Konstruktion::RenameNamedFiles(const RenameMap& renames) {
    if (renames.empty())
        return;
    const auto renamed = [&renames](const wxString& name) {
        const auto found = renames.find(name);
        return found == renames.end() ? name : found->second;
    };
    // Only the names change: each object keeps the picture or model it shows.
    for (KynObject* object : m_objects) {
        object->GetTexture().file = renamed(object->GetTextureFile());
        if (auto* model = dynamic_cast<KynModel*>(object))
            model->SetFileName(renamed(model->GetFileName()));
    }
    const auto renameInText = [&renames](wxString& text) {
        return RenameFilesInText(text, renames);
    };
    for (std::vector<UndoEvent>* records : {&m_undoStack, &m_redoStack})
        for (UndoEvent& record : *records)
            record.EditObjectTexts(renameInText);
}
