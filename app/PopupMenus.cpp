// The main frame's three popup menus: the object menu of the view and the tree, and the variant
// menus under the vector and general-intersection tools.
#include "app/MenuTable.h"

#include <wx/menu.h>

namespace {

// clang-format off
const std::vector<MenuRow> ObjectPopupTable = {
    {10201, "Verstecken", wxITEM_CHECK},
    {10435, "Delete", wxITEM_NORMAL},
    {10202, "Name und Beschriftung", wxITEM_NORMAL},
    {10203, "Beschreibung", wxITEM_NORMAL},
    {10326, "Hilfsobjekt", wxITEM_CHECK},
    {10204, "Einstellungen", wxITEM_NORMAL},
    {10205, "Farbe, Groesse und Textur", wxITEM_NORMAL},
};

const std::vector<MenuRow> VectorPopupTable = {
    {10338, "Verbindungsvektor zweier Punkte", wxITEM_NORMAL, "", "vektor.png"},
    {10339, "Vektorsumme", wxITEM_NORMAL, "", "vektorsumme.png"},
    {10340, "Vektordifferenz", wxITEM_NORMAL, "", "vektordifferenz.png"},
    {10341, "Kreuzprodukt", wxITEM_NORMAL, "", "Kreuzprodukt.png"},
};

const std::vector<MenuRow> IntersectionPopupTable = {
    {10346, "Schnitt eines beliebigen Objektes mit einer Ebene", wxITEM_NORMAL, "", "SchnittAllgemeinKlein.PNG"},
    {10347, "Schnitt eines beliebigen Objektes mit einer Geraden", wxITEM_NORMAL, "", "SchnittAllgemeinGeradeKlein.PNG"},
};
// clang-format on

} // namespace

const std::vector<MenuRow>& ObjectPopupRows() { return ObjectPopupTable; }
const std::vector<MenuRow>& VectorPopupRows() { return VectorPopupTable; }
const std::vector<MenuRow>& IntersectionPopupRows() { return IntersectionPopupTable; }

wxMenu* CreateObjectPopupMenu() { return BuildMenu(ObjectPopupTable, GetPopupBitmapResource); }
wxMenu* CreateVectorPopupMenu() { return BuildMenu(VectorPopupTable, GetPopupBitmapResource); }
wxMenu* CreateIntersectionPopupMenu() {
    return BuildMenu(IntersectionPopupTable, GetPopupBitmapResource);
}
