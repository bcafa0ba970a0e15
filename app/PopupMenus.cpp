// The main frame's three popup menus as the ids of their items: the object menu of the view and
// the tree, and the variant menus under the vector and general-intersection tools.
#include "app/FrameIds.h"
#include "app/MenuTable.h"

#include <wx/menu.h>

namespace {

const std::vector<MenuRow> ObjectPopupTable = {
    {PopupHideId},
    {PopupDeleteId},
    {PopupNameId},
    {PopupDescriptionId},
    {PopupAuxiliaryId},
    {PopupSettingsId},
    {PopupColourAndTextureId},
};

const std::vector<MenuRow> VectorPopupTable = {
    {VectorFromPointsVariantId},
    {VectorSumVariantId},
    {VectorDifferenceVariantId},
    {CrossProductVariantId},
};

const std::vector<MenuRow> IntersectionPopupTable = {
    {IntersectWithPlaneVariantId},
    {IntersectWithLineVariantId},
};

} // namespace

const std::vector<MenuRow>& ObjectPopupRows() { return ObjectPopupTable; }
const std::vector<MenuRow>& VectorPopupRows() { return VectorPopupTable; }
const std::vector<MenuRow>& IntersectionPopupRows() { return IntersectionPopupTable; }

wxMenu* CreateObjectPopupMenu() { return BuildMenu(ObjectPopupTable, GetPopupBitmapResource); }
wxMenu* CreateVectorPopupMenu() { return BuildMenu(VectorPopupTable, GetPopupBitmapResource); }
wxMenu* CreateIntersectionPopupMenu() {
    return BuildMenu(IntersectionPopupTable, GetPopupBitmapResource);
}
