// The main frame's three popup menus: the object menu of the view and the tree, and the variant
// menus under the vector and general-intersection tools.
#include "app/MenuTable.h"

#include <wx/menu.h>

namespace {

// clang-format off
const std::vector<MenuRow> ObjectPopupTable = {
    {PopupHideId, "Verstecken", wxITEM_CHECK},
    {PopupDeleteId, "Delete", wxITEM_NORMAL},
    {PopupNameId, "Name und Beschriftung", wxITEM_NORMAL},
    {PopupDescriptionId, "Beschreibung", wxITEM_NORMAL},
    {PopupAuxiliaryId, "Hilfsobjekt", wxITEM_CHECK},
    {PopupSettingsId, "Einstellungen", wxITEM_NORMAL},
    {PopupColourAndTextureId, "Farbe, Groesse und Textur", wxITEM_NORMAL},
};

const std::vector<MenuRow> VectorPopupTable = {
    {VectorFromPointsVariantId, "Verbindungsvektor zweier Punkte", wxITEM_NORMAL, "", "vektor.png"},
    {VectorSumVariantId, "Vektorsumme", wxITEM_NORMAL, "", "vektorsumme.png"},
    {VectorDifferenceVariantId, "Vektordifferenz", wxITEM_NORMAL, "", "vektordifferenz.png"},
    {CrossProductVariantId, "Kreuzprodukt", wxITEM_NORMAL, "", "Kreuzprodukt.png"},
};

const std::vector<MenuRow> IntersectionPopupTable = {
    {IntersectWithPlaneVariantId, "Schnitt eines beliebigen Objektes mit einer Ebene", wxITEM_NORMAL, "", "SchnittAllgemeinKlein.PNG"},
    {IntersectWithLineVariantId, "Schnitt eines beliebigen Objektes mit einer Geraden", wxITEM_NORMAL, "", "SchnittAllgemeinGeradeKlein.PNG"},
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
