// The windows of a user tool bar: the bar with its check box and tools, and a command's popup
// menu of macros. Picture names resolve against the bar's folder.
#include "commands/CustomToolbar.h"

#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/ToolTile.h"

namespace {

constexpr int UserToolSize = 32;

// A missing or unreadable picture gives none; the bar is built on without a message per file.
wxBitmap LoadUserPicture(const wxString& path, wxBitmapType type) {
    wxLogNull quiet;
    wxImage image;
    if (path.empty() || !image.LoadFile(path, type))
        return wxBitmap();
    return wxBitmap(image);
}

} // namespace

wxToolBar* CustomToolbar::CreateToolBar(wxWindow* parent, int firstId, int& lastId) {
    lastId = AssignIds(firstId);
    window = new wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTB_HORIZONTAL | wxNO_BORDER, "toolbar");
    window->SetToolBitmapSize(wxSize(UserToolSize, UserToolSize));
    if (HasPreselection()) {
        auto* box = new wxCheckBox(window, checkBoxId, _("Aktiviere Vorauswahl"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, "check");
        window->AddControl(box);
        uncheckBox = [box] { box->SetValue(false); };
    }
    for (const KommandoDefinition& command : commands)
        window->AddTool(
            command.toolId, wxGetTranslation(command.name),
            BitmapOrEmptyTile(LoadUserPicture(PathInFolder(command.icon), wxBITMAP_TYPE_PNG),
                              UserToolSize),
            wxNullBitmap, wxITEM_NORMAL, wxGetTranslation(command.helpText), wxEmptyString);
    ReadMacroSignatures();
    window->Realize();
    return window;
}

wxMenu* KommandoDefinition::CreatePopupMenu() const {
    auto* menu = new wxMenu;
    for (const MakroDefinition& macro : macros) {
        auto* item =
            new wxMenuItem(menu, macro.menuId, wxGetTranslation(macro.name), wxEmptyString);
        const wxBitmap icon = LoadUserPicture(owner->PathInFolder(macro.icon), wxBITMAP_TYPE_ANY);
        if (icon.IsOk())
            item->SetBitmap(icon);
        menu->Append(item);
    }
    return menu;
}
