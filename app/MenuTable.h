// The menus as data: one row per item with its id, label, kind, help text, picture and state at
// start; a submenu row points to its own rows. The menu bar, the popup menus and their tests all
// read these tables.
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/menuitem.h>

class wxMenu;

enum class MenuItemState { Plain, Disabled, Checked };

struct MenuRow {
    int id;            // wxID_SEPARATOR for a separator
    const char* label; // German source text, translated when the menu is built
    wxItemKind kind;
    const char* help = "";    // shown in the status bar; empty for most
    const char* picture = ""; // file name of the item's picture; empty for none
    MenuItemState state = MenuItemState::Plain;
    const std::vector<MenuRow>* submenu = nullptr; // the submenu's rows for a submenu item
};

struct MenuBarRow {
    const char* title;
    const std::vector<MenuRow>* rows;
};

// The eight menus of the main frame's menu bar, in their order.
const std::vector<MenuBarRow>& MenuBarRows();
// The object popup menu, the vector tool's and the general-intersection tool's popup menus.
const std::vector<MenuRow>& ObjectPopupRows();
const std::vector<MenuRow>& VectorPopupRows();
const std::vector<MenuRow>& IntersectionPopupRows();

using BitmapLookup = wxBitmap (*)(const wxString& name);

// A new menu with the rows' items, texts translated now, pictures from the lookup; submenus are
// built first and appended whole. The caller owns the menu.
wxMenu* BuildMenu(const std::vector<MenuRow>& rows, BitmapLookup pictures);

// The three popup menus of the main frame; the caller owns each.
wxMenu* CreateObjectPopupMenu();
wxMenu* CreateVectorPopupMenu();
wxMenu* CreateIntersectionPopupMenu();

// The pictures of the popup menus, by their exact file name, from the data folder; a name it
// does not know gives the null bitmap, a file that cannot be read an empty one.
wxBitmap GetPopupBitmapResource(const wxString& name);
