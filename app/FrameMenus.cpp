// Building menus from their tables, the main frame's menu bar and the menus its members point
// at, and the menu commands the frame handles itself: quitting, the about window, the language,
// repeated construction and the texts of Undo and Redo.
#include "app/Hauptfenster.h"

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "app/FrameIds.h"
#include "app/Language.h"
#include "app/MenuTable.h"
#include "commands/AppPrompter.h"
#include "commands/CommandRecords.h"
#include "commands/KeyTable.h"

namespace {

// The item's label with the program's own Ctrl key for its command after it. An item of the
// toolkit's standard ids without a key of its own would show the toolkit's key for that id.
wxString WithProgramKey(int id, const wxString& label) {
    const int key = CtrlKeyOfCommand(id);
    return key ? label + wxString::Format("\tCtrl+%c", key) : label;
}

// An item keeps the help text it is given, also an empty one: with the framework's standard ids
// (Open, Save, Undo ...) it would otherwise show the framework's English help in the status bar.
class MenuItemWithOwnHelp : public wxMenuItem {
public:
    MenuItemWithOwnHelp(wxMenu* menu, int id, const wxString& label, const wxString& help,
                        wxItemKind kind)
        : wxMenuItem(menu, id, label, help, kind) {
        m_help = help;
    }
};

} // namespace

const CommandRecord& RecordOf(int id) {
    static const CommandRecord none(0, "");
    const CommandRecord* record = FindCommandRecord(id);
    return record ? *record : none;
}

wxString TranslatedText(const char* text) {
    return *text ? wxGetTranslation(wxString::FromUTF8(text)) : wxString();
}

wxItemKind ItemKindOf(const CommandRecord& record) {
    switch (record.kind) {
    case CommandItemKind::Check:
        return wxITEM_CHECK;
    case CommandItemKind::Radio:
        return wxITEM_RADIO;
    case CommandItemKind::Normal:
    case CommandItemKind::Submenu:
        break;
    }
    return wxITEM_NORMAL;
}

wxMenu* BuildMenu(const std::vector<MenuRow>& rows, BitmapLookup pictures) {
    auto* menu = new wxMenu;
    for (const MenuRow& row : rows) {
        if (row.id == wxID_SEPARATOR) {
            menu->AppendSeparator();
            continue;
        }
        const CommandRecord& record = RecordOf(row.id);
        const wxString label = TranslatedText(record.label);
        if (row.submenu) {
            menu->Append(row.id, label, BuildMenu(*row.submenu, pictures));
            continue;
        }
        auto* item = new MenuItemWithOwnHelp(menu, row.id, WithProgramKey(row.id, label),
                                             TranslatedText(record.help), ItemKindOf(record));
        if (*record.picture)
            item->SetBitmap(pictures(record.picture));
        menu->Append(item);
        if (record.state == CommandStartState::Disabled)
            menu->Enable(row.id, false);
        else if (record.state == CommandStartState::Checked)
            menu->Check(row.id, true);
    }
    return menu;
}

void Hauptfenster::CreateMenuBar() {
    auto* bar = new wxMenuBar;
    for (const MenuBarRow& row : MenuBarRows())
        bar->Append(BuildMenu(*row.rows, &Hauptfenster::GetBitmapResource),
                    wxGetTranslation(row.title));
    SetMenuBar(bar);
}

void Hauptfenster::FindMenuMembers() {
    const std::pair<wxMenu**, int> members[] = {
        {&MacroMenu, MarkAsGivenId},
        {&PointMenu, FreePointMenuId},
        {&LineMenu, LineThroughTwoPointsId},
        {&PlaneMenu, PlaneThroughThreePointsId},
        {&CircleMenu, CircleFromCentreBoundaryNormalId},
        {&SphereMenu, SphereFromCentreBoundaryId},
        {&LocusLineMenu, LocusLineOfDriverId},
        {&LocusSurfaceMenu, LocusSurfaceOnPlaneOrSphereId},
        {&VectorMenu, VectorFromPointsId},
        {&TransformMenu, PointReflectionId},
    };
    for (const auto& [member, id] : members) {
        wxMenu* menu = nullptr;
        GetMenuBar()->FindItem(id, &menu);
        *member = menu;
    }
}

void Hauptfenster::OnQuit(wxCommandEvent&) { Close(); }

void Hauptfenster::OnSwitchLanguage(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    wxConfigBase* config = wxConfigBase::Get(false);
    if (prompter && config && SwitchLanguage(*config, *prompter))
        Refresh();
}

void Hauptfenster::OnRepeatConstruction(wxCommandEvent&) {
    // The framework has ticked or cleared the item before the command arrives.
    Construction.Mode.RepeatConstruction = GetMenuBar()->IsChecked(RepeatConstructionId);
}

void Hauptfenster::OnUpdateUndo(wxUpdateUIEvent& event) {
    wxString label;
    const bool possible = Document.GetUndoLabel(label);
    event.Enable(possible);
    event.SetText(WithProgramKey(UndoId, possible ? _("Rueckgaengig: ") + label
                                                  : _("Rueckgaengig nicht moeglich")));
}

void Hauptfenster::OnUpdateRedo(wxUpdateUIEvent& event) {
    wxString label;
    const bool possible = Document.GetRedoLabel(label);
    event.Enable(possible);
    event.SetText(WithProgramKey(RedoId, possible ? _("Wiederherstellen: ") + label
                                                  : _("Wiederherstellen nicht moeglich")));
}
