// A user tool bar as a record: its commands and their macros, the ".kyntoolbar" text form and
// which of the user's texts it keeps, the ids a built bar gives out, the macros' input signatures
// and the lookups a tool click needs.
// Only CreateToolBar (CustomToolbarWindow.cpp) makes windows; the rest needs no display.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "document/ObjectIndexList.h"

// The frame gives its user tool bars the ids from here on.
constexpr int FirstUserToolbarId = 17000;
// The construction code of picking a bar's preselection object by object.
constexpr int PreselectionPicksCode = 76;

class CustomToolbar;
class wxMenu;
class wxToolBar;
class wxWindow;

// One macro of a command, shown as an item of the command's popup menu.
struct MakroDefinition {
    MakroDefinition() = default;
    MakroDefinition(const wxString& name, const wxString& file, const wxString& icon,
                    bool usePreselection);

    wxString Serialize() const;
    void Parse(const wxString& text);

    wxString name;
    wxString file;
    wxString icon;
    bool usePreselection = false;
    // Read from the macro file when the bar is built, never stored in the tool-bar file.
    std::int64_t signature = 0;
    int menuId = 0;
};

// One tool of a bar.
class KommandoDefinition {
public:
    KommandoDefinition(const wxString& name, const wxString& icon, const wxString& helpText,
                       CustomToolbar* owner);

    wxString Serialize() const;
    void Parse(const wxString& text);
    // Each macro's signature from its file, through the owner, which also collects help texts.
    void ReadMacroSignatures();
    // A new popup menu with one item per macro, for the caller to own (CustomToolbarWindow.cpp).
    wxMenu* CreatePopupMenu() const;

    wxString name;
    wxString icon;
    wxString helpText;
    CustomToolbar* owner = nullptr;
    std::vector<MakroDefinition> macros;
    int toolId = 0;
};

class CustomToolbar {
public:
    CustomToolbar() = default;
    // Commands point back at their bar, so a record stays where it was made.
    CustomToolbar(const CustomToolbar&) = delete;
    CustomToolbar& operator=(const CustomToolbar&) = delete;

    // Every bar owns a block of ids this long; a bar that needs more moves the next block on.
    static constexpr int IdBlock = 30;

    wxString Serialize() const;
    // Replaces the record's content with the text's. False when the text names a folder that is
    // not one plain folder name; the record is then left empty.
    bool Parse(const wxString& text);
    // Whether a folder named in a file or by the user is one folder name below the tool bars'
    // root: no separator, not "." or "..". Empty names the root itself.
    static bool IsPlainFolderName(const wxString& folder);
    // Whether a macro's file name stays in the bar's folder: relative, without "..".
    static bool IsNameInFolder(const wxString& fileName);
    // Whether the bar's file keeps the texts the user gives as they are, read back between its
    // tags; the user is told why not. A name holding "<", ">" or a line break and a file or folder
    // name holding a tag are refused; a help text is cut before its first tag.
    static bool TakesBarTexts(const wxString& barName, const wxString& folder);
    static bool TakesCommandTexts(const wxString& commandName, const wxString& icon,
                                  wxString& helpText);
    static bool TakesMacroTexts(const wxString& macroName, const wxString& file,
                                const wxString& icon);
    // The message naming the bar file and the macro names Parse refused; empty when it refused
    // none.
    wxString RefusedMacrosMessage(const wxString& barFile) const;

    // The "UserToolbars" path every bar's folder lies below.
    void SetRootFolder(const wxString& root) { m_root = root; }
    // The bar's folder, and the full path of a file name given relative to it (an absolute name
    // stays as it is).
    wxString FolderPath() const;
    wxString PathInFolder(const wxString& fileName) const;

    // A bar has a preselection when its code is a selection signature: above 0, with an object
    // type (1 to 19) in every base-20 digit; any other code means none.
    bool HasPreselection() const;
    // Gives ids from firstId on: the check box (when there is a preselection), then per command
    // its tool and one id per macro. Returns the last id given.
    int AssignIds(int firstId);
    // Reads each command's macro signatures and collects the texts for translators.
    void ReadMacroSignatures();
    std::int64_t ReadMacroSignature(const wxString& fileName);

    // Builds the bar on the parent with ids from firstId on (CustomToolbarWindow.cpp).
    wxToolBar* CreateToolBar(wxWindow* parent, int firstId, int& lastId);

    const KommandoDefinition* GetCommand(int toolId) const;
    // The first macro of the tool that fits: one whose signature is the selection's, or one that
    // may take the preselection and whose signature is the combined one; in that case the
    // stored preselection goes in front of the selection.
    bool FindFittingMacro(int toolId, std::int64_t selectionSignature,
                          std::int64_t combinedSignature, wxString& path,
                          ObjectIndexList& selection) const;
    bool FindMacroByMenuId(int itemId, wxString& path) const;
    wxString MacroPath(const MakroDefinition& macro) const;

    void SetPreselection(ObjectIndexList preselection) { m_preselection = std::move(preselection); }
    ObjectIndexList GetPreselection() const { return m_preselection; }
    // Empties the stored preselection and unchecks the bar's check box.
    void ClearPreselection();
    wxString GetName() const { return name; }

    // The editor's changes.
    void SetName(const wxString& text) { name = text; }
    void SetDirectory(const wxString& text) { folder = text; }
    wxString GetDirectory() const { return folder; }
    void AddCommand(const wxString& commandName, const wxString& icon, const wxString& helpText);
    void SetCommand(size_t position, const wxString& commandName, const wxString& icon,
                    const wxString& helpText);
    void AddMacro(size_t position, const wxString& macroName, const wxString& file,
                  const wxString& icon, bool usePreselection);

    std::vector<wxString> texts;
    wxString name;
    std::int64_t preselectionCode = 0;
    wxString folder;
    wxString fileName;
    std::vector<KommandoDefinition> commands;
    // Macro file names of the text that lead out of the bar's folder: their macros are left out.
    std::vector<wxString> refusedMacroFiles;
    wxToolBar* window = nullptr;
    int checkBoxId = 0;
    // Set by the built bar: unchecks its check box.
    std::function<void()> uncheckBox;

private:
    wxString m_root;
    ObjectIndexList m_preselection;
};
