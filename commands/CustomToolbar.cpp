// The user tool-bar records: text form, id layout, macro signatures and the lookups of a click.
#include "commands/CustomToolbar.h"

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "commands/MacroPlayback.h"
#include "objects/StoredTexts.h"
#include "objects/TaggedText.h"

// Turns a user tool bar into tagged text and back, numbers its controls and finds the macro file a
// click should run. CustomToolbar::Parse builds the commands, each command parses its own macros,
// and Serialize walks the same tree to write them. Ids stay 0 until AssignIds and signatures stay
// 0 until ReadMacroSignatures, so both have to run before the lookups can give useful answers.
// SetRootFolder comes before any reading of macros, because their paths are built from that root.
MakroDefinition::MakroDefinition(const wxString& name, const wxString& file, const wxString& icon,
                                 bool usePreselection)
    : name(name), file(file), icon(icon), usePreselection(usePreselection) {}

wxString MakroDefinition::Serialize() const {
    return WriteTag("MakDefName", name) + WriteTag("MakDefDatei", file) +
           WriteTag("MakDefIcon", icon) +
           WriteTag("MakDefUsePreselection", IntToText(usePreselection ? 1 : 0));
}

// Any number but 0 turns the preselection on. The signature and menu id are not part of the text
// and keep the values they had.
void MakroDefinition::Parse(const wxString& text) {
    name = GetTagValue("MakDefName", text);
    file = GetTagValue("MakDefDatei", text);
    icon = GetTagValue("MakDefIcon", text);
    usePreselection = TextToInt(GetTagValue("MakDefUsePreselection", text)) != 0;
}

KommandoDefinition::KommandoDefinition(const wxString& name, const wxString& icon,
                                       const wxString& helpText, CustomToolbar* owner)
    : name(name), icon(icon), helpText(helpText), owner(owner) {}

wxString KommandoDefinition::Serialize() const {
    std::vector<wxString> macroTexts;
    for (const MakroDefinition& macro : macros)
        macroTexts.push_back(macro.Serialize());
    return WriteTag("KomDefName", name) + WriteTag("KomDefIcon", icon) +
           WriteTag("KomDefHelptext", helpText) + WriteTagList("KomDefMakros", macroTexts);
}

void KommandoDefinition::Parse(const wxString& text) {
    name = GetTagValue("KomDefName", text);
    icon = GetTagValue("KomDefIcon", text);
    helpText = GetTagValue("KomDefHelptext", text);
    macros.clear();
    for (const wxString& macroText : ReadTagList("KomDefMakros", text)) {
        macros.emplace_back();
        macros.back().Parse(macroText);
        // A macro is read from the bar's folder; a name leading elsewhere is not followed.
        if (!CustomToolbar::IsNameInFolder(macros.back().file)) {
            // The name is copied to the owner before pop_back destroys the macro that holds it.
            // Without an owner the macro is dropped with no record.
            if (owner)
                owner->refusedMacroFiles.push_back(macros.back().file);
            macros.pop_back();
        }
    }
}

// Needs a non-null owner, because the owner resolves the file against its folder and gathers the
// help texts found on the way.
void KommandoDefinition::ReadMacroSignatures() {
    for (MakroDefinition& macro : macros)
        macro.signature = owner->ReadMacroSignature(macro.file);
}

// Macros refused by Parse are no longer in the commands, so saving a bar after reading it writes
// the file without them. Ids, signatures and the stored preselection are not written either.
wxString CustomToolbar::Serialize() const {
    std::vector<wxString> commandTexts;
    for (const KommandoDefinition& command : commands)
        commandTexts.push_back(command.Serialize());
    return WriteTag("CustomTBName", name) +
           WriteTag("CustomTBPreselection", Int64ToText(preselectionCode)) +
           WriteTag("CustomTBVerzeichnis", folder) + WriteTag("CustomTBDateiname", fileName) +
           WriteTagList("CustomTBKommandos", commandTexts);
}

// Replaces only what the text stores and the list of refused names. The root folder, the stored
// preselection, the collected texts and the check box id keep their values.
bool CustomToolbar::Parse(const wxString& text) {
    commands.clear();
    refusedMacroFiles.clear();
    name = GetTagValue("CustomTBName", text);
    preselectionCode = TextToInt64(GetTagValue("CustomTBPreselection", text));
    folder = GetTagValue("CustomTBVerzeichnis", text);
    fileName = GetTagValue("CustomTBDateiname", text);
    if (!IsPlainFolderName(folder)) {
        name.clear();
        preselectionCode = 0;
        folder.clear();
        fileName.clear();
        return false;
    }
    for (const wxString& commandText : ReadTagList("CustomTBKommandos", text)) {
        // The command gets this bar as its owner before it parses, so that the macro names it
        // refuses reach refusedMacroFiles.
        commands.emplace_back(wxString(), wxString(), wxString(), this);
        commands.back().Parse(commandText);
    }
    return true;
}

// Both separators count on every platform: "a/b" and "a\b" are refused alike, while "a.b" and the
// empty name pass.
bool CustomToolbar::IsPlainFolderName(const wxString& folder) {
    return folder != "." && folder != ".." && folder.find_first_of("/\\") == wxString::npos;
}

bool CustomToolbar::IsNameInFolder(const wxString& fileName) {
    wxString native = fileName;
    native.Replace("\\", "/");
    // The colon test is needed besides IsAbsolute: a name such as "C:x" carries a drive but is
    // relative to that drive's current folder, and other platforms do not know drives at all.
    if (native.StartsWith("/") || wxFileName(native).IsAbsolute() ||
        (native.length() > 1 && native[1] == ':'))
        return false;
    // Whole parts are compared, so "sub/../x" is refused but "a..b" passes. The zero escape
    // character turns off wxSplit's escaping.
    for (const wxString& part : wxSplit(native, '/', '\0'))
        if (part == "..")
            return false;
    return true;
}

bool CustomToolbar::TakesBarTexts(const wxString& barName, const wxString& folder) {
    return AcceptsStoredTexts({barName}) &&
           !RefusedForTag(folder,
                          wxTRANSLATE("Der Verzeichnisname %s enthaelt ein Tag und wird nicht "
                                      "uebernommen."));
}

// The help text is changed only after the name and icon are accepted; when the result is false,
// the caller's text is as it was.
bool CustomToolbar::TakesCommandTexts(const wxString& commandName, const wxString& icon,
                                      wxString& helpText) {
    if (!AcceptsStoredTexts({commandName}) ||
        RefusedForTag(
            icon,
            wxTRANSLATE("Der Dateiname %s enthaelt ein Tag; der Befehl wird nicht uebernommen.")))
        return false;
    helpText =
        StorableFreeText(helpText, wxTRANSLATE("Hilfetexte einer Werkzeugleiste duerfen keine Tags "
                                               "enthalten und enden daher vor dem ersten."));
    return true;
}

bool CustomToolbar::TakesMacroTexts(const wxString& macroName, const wxString& file,
                                    const wxString& icon) {
    const char* const refusal =
        wxTRANSLATE("Der Dateiname %s enthaelt ein Tag; das Makro wird nicht uebernommen.");
    return AcceptsStoredTexts({macroName}) && !RefusedForTag(file, refusal) &&
           !RefusedForTag(icon, refusal);
}

wxString CustomToolbar::RefusedMacrosMessage(const wxString& barFile) const {
    if (refusedMacroFiles.empty())
        return wxString();
    return wxString::Format(
        wxGetTranslation("Die Werkzeugleiste %s nennt Makros ausserhalb ihres Ordners; sie werden "
                         "nicht gelesen: %s"),
        barFile,
        wxJoin(wxArrayString(refusedMacroFiles.size(), refusedMacroFiles.data()), ',', '\0'));
}

wxString CustomToolbar::FolderPath() const {
    if (folder.empty())
        return m_root;
    return m_root + wxFileName::GetPathSeparator() + folder;
}

// With root R and folder F, "sub\a" becomes R/F/sub/a, with the platform's separator between root,
// folder and name. An empty name stays empty instead of turning into the folder's path.
wxString CustomToolbar::PathInFolder(const wxString& name) const {
    wxString native = name;
    native.Replace("\\", "/");
    if (native.empty() || wxFileName(native).IsAbsolute())
        return native;
    return FolderPath() + wxFileName::GetPathSeparator() + native;
}

bool CustomToolbar::HasPreselection() const {
    if (preselectionCode <= 0)
        return false;
    // Dividing by 20 drops the last digit each round. 42 is 2*20+2, with digits 2 and 2, and
    // passes; 40 is 2*20+0 and fails at its first digit.
    for (std::int64_t rest = preselectionCode; rest > 0; rest /= 20)
        if (rest % 20 == 0)
            return false;
    return true;
}

// From 17000, a bar with a preselection and two commands holding two macros and none gives 17000
// to the check box, 17001 to the first tool, 17002 and 17003 to its macros and 17004 to the second
// tool, and returns 17004. A bar with nothing to number returns firstId - 1.
int CustomToolbar::AssignIds(int firstId) {
    int next = firstId;
    checkBoxId = HasPreselection() ? next++ : 0;
    for (KommandoDefinition& command : commands) {
        command.toolId = next++;
        for (MakroDefinition& macro : command.macros)
            macro.menuId = next++;
    }
    return next - 1;
}

// Appends to the texts without clearing them, so a second call adds the same entries again. Help
// texts from the macro files land between the command's help text and its macro names.
void CustomToolbar::ReadMacroSignatures() {
    for (KommandoDefinition& command : commands) {
        texts.push_back(command.name);
        texts.push_back(command.helpText);
        command.ReadMacroSignatures();
        for (const MakroDefinition& macro : command.macros)
            texts.push_back(macro.name);
    }
}

std::int64_t CustomToolbar::ReadMacroSignature(const wxString& file) {
    const MacroHeader header = ReadMacroHeader(ReadMacroFileText(PathInFolder(file)));
    texts.insert(texts.end(), header.helpTexts.begin(), header.helpTexts.end());
    return header.signature;
}

// The pointer leads into the commands vector and is valid only until a command is added or the bar
// is parsed again.
const KommandoDefinition* CustomToolbar::GetCommand(int toolId) const {
    for (const KommandoDefinition& command : commands)
        if (command.toolId == toolId)
            return &command;
    return nullptr;
}

// The order of the macros is their priority: an earlier macro that fits with the preselection wins
// over a later one that fits the selection alone. When nothing fits, path and selection stay
// unchanged.
bool CustomToolbar::FindFittingMacro(int toolId, std::int64_t selectionSignature,
                                     std::int64_t combinedSignature, wxString& path,
                                     ObjectIndexList& selection) const {
    const KommandoDefinition* command = GetCommand(toolId);
    if (!command)
        return false;
    for (const MakroDefinition& macro : command->macros) {
        if (macro.signature == selectionSignature) {
            path = MacroPath(macro);
            return true;
        }
        if (macro.usePreselection && macro.signature == combinedSignature) {
            // Only this match alters the caller's selection; the macro takes the combined input,
            // so the preselected objects have to be in the list it runs on.
            selection.insert(selection.begin(), m_preselection.begin(), m_preselection.end());
            path = MacroPath(macro);
            return true;
        }
    }
    return false;
}

// The user chose this macro by name from the popup menu, so no signature is compared here.
bool CustomToolbar::FindMacroByMenuId(int itemId, wxString& path) const {
    for (const KommandoDefinition& command : commands)
        for (const MakroDefinition& macro : command.macros)
            if (macro.menuId == itemId) {
                path = MacroPath(macro);
                return true;
            }
    return false;
}

wxString CustomToolbar::MacroPath(const MakroDefinition& macro) const {
    return PathInFolder(macro.file);
}

void CustomToolbar::ClearPreselection() {
    m_preselection.clear();
    // Only a built bar sets this function, and calling an empty std::function would throw.
    if (uncheckBox)
        uncheckBox();
}

void CustomToolbar::AddCommand(const wxString& commandName, const wxString& icon,
                               const wxString& helpText) {
    commands.emplace_back(commandName, icon, helpText, this);
}

void CustomToolbar::SetCommand(size_t position, const wxString& commandName, const wxString& icon,
                               const wxString& helpText) {
    // A position past the end throws std::out_of_range. The command's macros and tool id stay as
    // they are.
    KommandoDefinition& command = commands.at(position);
    command.name = commandName;
    command.icon = icon;
    command.helpText = helpText;
}

void CustomToolbar::AddMacro(size_t position, const wxString& macroName, const wxString& file,
                             const wxString& icon, bool usePreselection) {
    // The new macro has signature 0 and menu id 0, so it needs AssignIds and ReadMacroSignatures
    // before a click can find it.
    commands.at(position).macros.emplace_back(macroName, file, icon, usePreselection);
}
