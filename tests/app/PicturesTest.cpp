// The pictures of the menus and tool bars: each file is in the data folder, decodes and has its
// size, and the two lookups find exactly their own names, with case, without a frame.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "AppTestEnvironment.h"
#include "app/Hauptfenster.h"
#include "app/MenuTable.h"
#include "commands/CommandRecords.h"
#include "objects/Globals.h"
#include "support/ScopedGlobal.h"

namespace {

// The pictures the menu bar's rows name, submenus included.
void CollectPictures(const std::vector<MenuRow>& rows, std::vector<wxString>& names) {
    for (const MenuRow& row : rows) {
        // The dereference tests the first character, so a row whose record has an empty picture
        // name adds nothing; the pointer itself must not be null.
        if (*RecordOf(row.id).picture)
            names.push_back(RecordOf(row.id).picture);
        // A row's own picture comes before those of its submenu, and the recursion ends at rows
        // whose submenu pointer is null.
        if (row.submenu)
            CollectPictures(*row.submenu, names);
    }
}

// A name used by several rows is kept once per row, so the total checked below counts rows with a
// picture, not distinct files.
std::vector<wxString> MenuBarPictures() {
    std::vector<wxString> names;
    for (const MenuBarRow& menu : MenuBarRows())
        CollectPictures(*menu.rows, names);
    return names;
}

// The number beside each name is the expected width and height in pixels, as the pictures are
// square.
const std::pair<const char*, int> ToolIcons[] = {
    {"punkt.png", 64},          {"gerade.png", 64},        {"strecke.png", 64},
    {"ebene.png", 64},          {"dreieck.png", 64},       {"parallelogramm.png", 64},
    {"kreis.png", 64},          {"kugel.png", 64},         {"ortsflaeche.png", 64},
    {"ortslinie.png", 64},      {"vektor.png", 64},        {"SchnittAllgemein.png", 64},
    {"abbildung.png", 64},      {"modell.png", 64},        {"NormaleKlein.png", 32},
    {"ParalleleKlein.png", 32}, {"SchnittKlein.png", 32},  {"SchiebKlein.png", 32},
    {"AnbindenKlein.png", 32},  {"AbloesenKlein.png", 32}, {"GruppeKlein.png", 32},
};

// The vector tool's variants, shown in its popup and on the tool; the intersection tool's popup
// pictures and its second variant.
const std::pair<const char*, int> VariantPictures[] = {
    {"vektorsumme.png", 64},
    {"vektordifferenz.png", 64},
    {"Kreuzprodukt.png", 64},
    {"SchnittAllgemeinKlein.PNG", 32},
    {"SchnittAllgemeinGeradeKlein.PNG", 32},
    {"SchnittAllgemeinGerade.png", 64},
};

} // namespace

TEST(Pictures, EveryPictureFileIsThereDecodesAndHasItsSize) {
    std::vector<std::pair<wxString, int>> files;
    for (const wxString& name : MenuBarPictures())
        files.emplace_back(name, 24);
    for (const auto& [name, size] : ToolIcons)
        files.emplace_back(name, size);
    for (const auto& [name, size] : VariantPictures)
        files.emplace_back(name, size);
    // Guards the loop below, which would pass without checking anything if the menu tables yielded
    // no names. The sum is 62: 35 menu rows with a picture, 21 tool icons and 6 variants. A menu
    // row that gains or loses a picture changes the first number.
    EXPECT_EQ(files.size(), 35u + 21u + 6u);
    for (const auto& [name, size] : files) {
        SCOPED_TRACE(name);
        wxImage image;
        // A failed load ends the whole test, because an image that did not load has no size to
        // compare.
        ASSERT_TRUE(image.LoadFile(TestDataFolder() + "/" + name, wxBITMAP_TYPE_PNG));
        EXPECT_EQ(image.GetSize(), wxSize(size, size));
    }
}

TEST(Pictures, EachLookupFindsItsOwnNamesExactlyWithCase) {
    // The lookups read their files below StartDirectory, so it has to point at the data folder
    // before the first call.
    ScopedGlobal<wxString> start(StartDirectory, TestDataFolder());
    for (const wxString& name : MenuBarPictures())
        EXPECT_TRUE(Hauptfenster::GetBitmapResource(name).IsOk()) << name;
    for (const auto& [name, size] : ToolIcons) {
        const wxBitmap icon = Hauptfenster::GetBitmapResource(name);
        // Must hold before the size is read, since an invalid bitmap has none.
        ASSERT_TRUE(icon.IsOk()) << name;
        EXPECT_EQ(icon.GetSize(), wxSize(size, size)) << name;
    }
    // Each row gives the expected result of both lookups for one name: "vektor.png" is found by
    // both, "strecke2.png" by the frame's only, "vektorsumme.png" by the popup's only, and
    // "Vektor.png" by neither. The wrongly cased names matter most on a file system that ignores
    // case, where opening the file would succeed anyway.
    const struct {
        const char* name;
        bool frame, popup;
    } cases[] = {
        {"SchnittpunktGeradeGerade.png", true, true},
        {"Mittelpunkt.png", true, true},
        {"GeradeDurchZweiPunkte.png", true, false},
        {"strecke2.png", true, false},
        {"GruppeKlein.png", true, false},
        {"vektor.png", true, true},
        {"Vektor.png", false, false},
        {"vektorsumme.png", false, true},
        {"vektordifferenz.png", false, true},
        {"Kreuzprodukt.png", false, true},
        {"SchnittAllgemeinKlein.PNG", false, true},
        {"SchnittAllgemeinGeradeKlein.PNG", false, true},
        {"SchnittAllgemeinKlein.png", false, false},
        {"SchnittAllgemeinGerade.png", false, true}, // the tool picture of its popup choice
        {"about.png", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hauptfenster::GetBitmapResource(c.name).IsOk(), c.frame);
        EXPECT_EQ(GetPopupBitmapResource(c.name).IsOk(), c.popup);
    }
}

TEST(Pictures, AMissingFileGivesAnEmptyBitmapAndTheItemIsStillMade) {
    ScratchFolder empty;
    ScopedGlobal<wxString> start(StartDirectory, empty.Path());
    // Both names are known to their lookups, as the test above shows, so the empty bitmaps here
    // come from the missing files and not from unknown names.
    EXPECT_FALSE(Hauptfenster::GetBitmapResource("strecke2.png").IsOk());
    EXPECT_FALSE(GetPopupBitmapResource("vektorsumme.png").IsOk());

    // Index 2 is the third menu of the bar; reordering the bar so that another menu stands there
    // would make the search for SegmentId fail.
    const std::vector<MenuRow>& newObject = *MenuBarRows()[2].rows;
    // The menu is never attached to a menu bar or window, so the test owns it and must delete it.
    std::unique_ptr<wxMenu> menu(BuildMenu(newObject, &Hauptfenster::GetBitmapResource));
    wxMenuItem* segment = menu->FindItem(SegmentId);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->GetItemLabel(), "Strecke");
    EXPECT_FALSE(segment->GetBitmap().IsOk());
    std::unique_ptr<wxMenu> vectors(CreateVectorPopupMenu());
    EXPECT_EQ(vectors->GetMenuItemCount(), 4u);
    EXPECT_NE(vectors->FindItem(VectorSumVariantId), nullptr);
}
