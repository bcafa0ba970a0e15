// The main frame's macro menu and macro playback: the menu's items from the macro folder,
// choosing and re-reading that folder, and playing a macro from the menu or from a chosen file,
// at once on a fitting selection or by picking its inputs in a construction mode.
#include "app/Hauptfenster.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "commands/AppPrompter.h"
#include "app/FrameIds.h"
#include "commands/MacroMenuModel.h"
#include "objects/Globals.h"
#include "objects/TaggedText.h"

namespace {

const char* const MacroFolderKey = "MakroDir";

void DestroyMenuChild(wxMenu& menu, int id) {
    if (wxMenuItem* item = menu.FindChildItem(id))
        menu.Destroy(item);
}

// A file name shown as it is: an ampersand is no mnemonic here.
wxString MenuLabel(const wxString& name) {
    wxString label = wxGetTranslation(name);
    label.Replace("&", "&&");
    return label;
}

std::int64_t SignatureInText(const wxString& macroText) {
    return ReadMacroHeader(macroText).signature;
}

} // namespace

wxString Hauptfenster::ConfiguredMacroFolder() const {
    wxString folder;
    if (wxConfigBase* config = wxConfigBase::Get(false))
        if (config->Read(MacroFolderKey, &folder))
            return folder;
    return StartDirectory + wxFileName::GetPathSeparator() + _("StandardMakros");
}

void Hauptfenster::BuildMacroMenu(wxString folder) {
    if (!MacroMenu)
        return;
    // Every item and submenu the last build made goes; a submenu takes its items with it.
    for (size_t i = 0; i < MacroFiles.size(); ++i)
        DestroyMenuChild(*MacroMenu, FirstMacroItemId + int(i));
    for (int k = 0; k < m_macroFolderCount; ++k)
        DestroyMenuChild(*MacroMenu, FirstMacroFolderId + k);
    MacroFiles.clear();
    MacroSignatures.clear();
    m_macroFolderCount = 0;

    const MacroMenuModel model = ReadMacroMenu(folder);
    std::vector<wxMenu*> submenus;
    for (size_t k = 0; k < model.folders.size(); ++k)
        submenus.push_back(new wxMenu);
    for (const MacroMenuEntry& macro : model.macros) {
        wxMenu* menu = macro.folder >= 0 ? submenus[size_t(macro.folder)] : MacroMenu;
        menu->Append(FirstMacroItemId + int(MacroFiles.size()), MenuLabel(macro.name),
                     wxEmptyString);
        MacroFiles.push_back(macro.path);
        MacroSignatures.push_back(macro.signature);
    }
    for (size_t k = 0; k < model.folders.size(); ++k)
        MacroMenu->Append(FirstMacroFolderId + int(k), MenuLabel(model.folders[k].name),
                          submenus[k], wxEmptyString);
    m_macroFolderCount = int(model.folders.size());
    TranslatableTexts.insert(TranslatableTexts.end(), model.translatableTexts.begin(),
                             model.translatableTexts.end());
}

void Hauptfenster::OnRefreshMacroMenu(wxCommandEvent&) { BuildMacroMenu(ConfiguredMacroFolder()); }

void Hauptfenster::OnChooseMacroDir(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    const wxString folder = prompter->ChooseFolder(_("Waehle ein Verzeichnis mit Makros aus!"));
    if (folder.empty())
        return;
    BuildMacroMenu(folder);
    if (wxConfigBase* config = wxConfigBase::Get(false)) {
        config->Write(MacroFolderKey, folder);
        config->Flush();
    }
}

void Hauptfenster::OnPlayMacro(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    // "*" and not "*.*": the file chooser then shows files without an extension too.
    const wxString path = prompter->ChooseFile(_("Waehle ein Makro:"), wxEmptyString, wxEmptyString,
                                               wxEmptyString, "*", false);
    if (path.empty())
        return;
    PlayMacro(path, SignatureInText(ReadMacroFileText(path)));
}

void Hauptfenster::OnMacroMenuItem(wxCommandEvent& event) {
    const int index = event.GetId() - FirstMacroItemId;
    if (index < 0 || index >= int(MacroFiles.size()) || MacroFiles[size_t(index)].empty())
        return;
    PlayMacro(MacroFiles[size_t(index)], MacroSignatures[size_t(index)]);
}

void Hauptfenster::PlayMacro(const wxString& path, std::int64_t signature) {
    // Signatures of many inputs wrap; the selection's wraps the same way.
    if (static_cast<std::uint64_t>(signature) == Selection.Signature()) {
        m_heldObjects = SelectedObjects();
        Document.ApplyMacro(path, Selection);
        const KynObjectList selected = std::move(m_heldObjects);
        m_heldObjects.clear();
        RefillListKeepingSelection(selected);
        RenderView();
        return;
    }
    StartMacroInputs(path);
}

bool Hauptfenster::StartMacroInputs(const wxString& path) {
    // The file as it is now tells the inputs, also when the menu was built from an older one.
    const wxString text = ReadMacroFileText(path);
    const std::int64_t inputs = SignatureInText(text);
    if (inputs < 0) {
        ShowUserMessage(wxString::Format(
            _("Das Makro %s ist ungueltig: seine Eingaben lassen sich nicht erfragen."),
            wxFileName(path).GetName()));
        return false;
    }
    CurrentMacroFile = path;
    if (inputs == 0) {
        BeginConstructionMode();
        Construction.Mode.Code = MacroInputsCode;
        Construction.Mode.IsConstructing = false;
        ExecuteConstruction();
        return false;
    }
    MacroInputSteps steps = MacroInputStepsOf(inputs, text, KindWords);
    Construction.Start(MacroInputsCode, std::move(steps.expectedTypes), std::move(steps.prompts));
    return true;
}

void Hauptfenster::ApplyMacroToPicks() {
    Document.ApplyMacro(CurrentMacroFile, Selection);
    RefillObjectList();
    DeselectAll();
    RenderView();
}
