// The menus and tool bars as lists of command ids in their order, with separators and submenus;
// each item's label, kind, help text, picture, state, tooltip come from its command record
// (commands/CommandRecords.h). The menu bar, the popup menus, the tool bars and their tests read
// these lists.
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/menuitem.h>

class wxMenu;
struct CommandRecord;

struct MenuRow {
    int id;                                        // wxID_SEPARATOR for a separator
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
// The tools of the main tool bar and of the side panel's tool bar, in their order.
const std::vector<int>& MainToolIds();
const std::vector<int>& SideToolIds();

// The record of a command the frame shows; a record with no texts for an id without one.
const CommandRecord& RecordOf(int id);
// A record's text translated now; empty for an empty text.
wxString TranslatedText(const char* text);
wxItemKind ItemKindOf(const CommandRecord& record);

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
