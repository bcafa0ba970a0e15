// The real menu bar and popup menus, item by item, against their lists of ids and against what a
// user finds at start: titles, ids, labels without mnemonics, kinds, help texts, pictures, disabled
// and checked items, the menus the frame's members point at, and translated texts.
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/stockitem.h>

#include "FrameFixture.h"
#include "app/MenuTable.h"
#include "commands/CommandRecords.h"
#include "commands/KeyTable.h"
#include "support/MemoryCatalog.h"

namespace {

// The menu item by item as its rows list them: ids, separators and submenus. What each item shows
// is its record's (CommandRecordsTest).
void ExpectMenuAsRows(const wxMenu& menu, const std::vector<MenuRow>& rows) {
    // A fatal failure leaves only this function, so a wrong submenu does not stop the comparison
    // of the items after it. Equal counts also keep the positions below valid in both the menu and
    // the rows.
    ASSERT_EQ(menu.GetMenuItemCount(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        const wxMenuItem* item = menu.FindItemByPosition(i);
        SCOPED_TRACE(::testing::Message() << i << " " << RecordOf(row.id).label);
        // A separator is compared by kind alone, as it has neither a command id nor a submenu to
        // check.
        if (row.id == wxID_SEPARATOR) {
            EXPECT_TRUE(item->IsSeparator());
            continue;
        }
        EXPECT_EQ(item->GetId(), row.id);
        // This has to be fatal: the call below dereferences both the item's submenu and the row's.
        ASSERT_EQ(item->IsSubMenu(), row.submenu != nullptr);
        if (row.submenu)
            ExpectMenuAsRows(*item->GetSubMenu(), *row.submenu);
    }
}

// Every item of the menu and its submenus, depth first.
void CollectItems(const wxMenu& menu, std::vector<const wxMenuItem*>& items) {
    // An item comes before the contents of its submenu. Separators are collected too, so callers
    // have to filter them out.
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        items.push_back(item);
        if (item->IsSubMenu())
            CollectItems(*item->GetSubMenu(), items);
    }
}

// The fixed counts, and the check on the macro menu's last item, rely on a frame whose macro menu
// has no macro items.
struct MenuBarTest : NoMacrosFrameTest {
    // The pointers belong to the menus and are valid only as long as the frame's menu bar is.
    std::vector<const wxMenuItem*> BarItems() {
        std::vector<const wxMenuItem*> items;
        wxMenuBar* bar = frame->GetMenuBar();
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            CollectItems(*bar->GetMenu(i), items);
        return items;
    }
    // Separators are dropped before pick sees them. A set would hide an id used twice, so the
    // start test checks uniqueness separately.
    template <typename Pick> std::set<int> IdsWhere(Pick pick) {
        std::set<int> ids;
        for (const wxMenuItem* item : BarItems())
            if (!item->IsSeparator() && pick(*item))
                ids.insert(item->GetId());
        return ids;
    }
};

} // namespace

TEST_F(MenuBarTest, TheBarHoldsItsTablesItemByItem) {
    wxMenuBar* bar = frame->GetMenuBar();
    const std::vector<MenuBarRow>& rows = MenuBarRows();
    // Fatal, because the loop uses the same index for the bar and for the rows.
    ASSERT_EQ(bar->GetMenuCount(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].title);
        EXPECT_EQ(bar->GetMenuLabel(i), rows[i].title);
        ExpectMenuAsRows(*bar->GetMenu(i), *rows[i].rows);
    }
}

TEST_F(MenuBarTest, AtStartTheBarIsAsAUserFindsIt) {
    wxMenuBar* bar = frame->GetMenuBar();
    const std::vector<wxString> titles = {
        "Datei",  "Bearbeiten", "Neues Objekt", "Makro", "Messen und Rechnen", "Typische Aufgaben",
        "Extras", "Hilfe"};
    ASSERT_EQ(bar->GetMenuCount(), titles.size());
    for (size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);

    const std::vector<const wxMenuItem*> items = BarItems();
    // A multiset keeps repeated ids, so its size differs from that of a plain set as soon as two
    // items share one.
    std::multiset<int> ids;
    for (const wxMenuItem* item : items)
        if (!item->IsSeparator()) {
            ids.insert(item->GetId());
            // GetItemLabel keeps the mnemonic marks and the key behind the tab, while
            // GetItemLabelText drops both. With the key cut off, the two are equal only if the
            // label has no mnemonic.
            EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), item->GetItemLabelText())
                << "mnemonic";
        }
    EXPECT_EQ(ids.size(), std::set<int>(ids.begin(), ids.end()).size()) << "an id used twice";
    // The number includes the 15 items that open submenus, but no separators.
    EXPECT_EQ(ids.size(), 160u);

    EXPECT_EQ(
        IdsWhere([](const wxMenuItem& item) { return !item.IsEnabled(); }),
        (std::set<int>{CircleFromCentreBoundaryAxisId, CircleFromCentreBoundaryPlaneId,
                       LocusLineOnCircleId, LocusSurfaceOnSphereId, OptimizeId, HelpKeywordId}));
    EXPECT_EQ(IdsWhere([](const wxMenuItem& item) { return item.IsCheck(); }),
              (std::set<int>{RepeatConstructionId, StereoId, TwoDDisplayId, TwoDModeId}));
    EXPECT_EQ(IdsWhere([](const wxMenuItem& item) { return item.IsRadio(); }),
              (std::set<int>{StereoAnaglyphId, StereoQuadBufferId, StereoHorizontalSplitId,
                             StereoVerticalSplitId, ParallelProjectionId, CentralProjectionId}));
    // IsCheckable holds for check and radio items alike and is asked first, since a checked state
    // has a meaning only for those. Neither Stereo nor the two 2D items are checked at start.
    EXPECT_EQ(
        IdsWhere([](const wxMenuItem& item) { return item.IsCheckable() && item.IsChecked(); }),
        (std::set<int>{StereoAnaglyphId, CentralProjectionId}))
        << "Anaglyphen and Zentral, nothing else";
    EXPECT_EQ(IdsWhere([](const wxMenuItem& item) { return item.IsSubMenu(); }),
              (std::set<int>{PointSubmenuId, LineSubmenuId, PlaneSubmenuId, CircleSubmenuId,
                             SphereSubmenuId, LocusLineSubmenuId, LocusSurfaceSubmenuId,
                             VectorSubmenuId, TransformSubmenuId, GeneralIntersectionSubmenuId,
                             PlaneFormSubmenuId, StereoModeSubmenuId, ProjectionSubmenuId,
                             ImportExportSubmenuId, TutorialsSubmenuId}));
    EXPECT_EQ(IdsWhere([](const wxMenuItem& item) { return !item.GetHelp().empty(); }),
              (std::set<int>{OpenId, SaveAsId, SaveAsModelId, MarkAsGivenId, PlayMacroId,
                             ChooseMacroDirId}));
    EXPECT_EQ(IdsWhere([](const wxMenuItem& item) { return item.GetBitmap().IsOk(); }).size(), 35u);
    const wxMenu* macro = bar->GetMenu(3);
    // Macro items are added behind the fixed ones, so the refresh command is last only while there
    // are none.
    EXPECT_EQ(macro->FindItemByPosition(macro->GetMenuItemCount() - 1)->GetId(),
              RefreshMacroMenuId);
}

// A key beside an item runs that item: the program's own Ctrl key for its command, or the
// toolkit's standard key for the standard ids (Neu Ctrl+N ...) where the program leaves that key
// to the menu. "Ende" shows no Ctrl+Q, which records the view's frames here.
TEST_F(MenuBarTest, EveryKeyBesideAnItemRunsThatItem) {
    for (const wxMenuItem* item : BarItems()) {
        if (item->IsSeparator() || item->IsSubMenu())
            continue;
        // GetAccel returns a new object that the caller owns, or null if the label names no key.
        const std::unique_ptr<wxAcceleratorEntry> own(item->GetAccel());
        // An item without a key of its own falls back to the toolkit's key for its id. For an id
        // that has none, that entry is not valid and the item is skipped.
        const wxAcceleratorEntry shown = own ? *own : wxGetStockAccelerator(item->GetId());
        if (!shown.IsOk())
            continue;
        const bool alt = shown.GetFlags() & wxACCEL_ALT;
        const bool ctrl = shown.GetFlags() & wxACCEL_CTRL;
        // The same key is put to the program's key table, as if it were pressed while the frame
        // has the focus.
        const KeyDecision decision = DecideKey(alt, ctrl, shown.GetKeyCode(), FocusOwner::Frame);
        const bool helpKey = shown.GetKeyCode() == WXK_F1 && !alt && !ctrl;
        // There are three ways to pass. A command must have the item's own id, copying the view
        // must belong to the copy item, and a key the program does not handle is left to the menu.
        // Plain F1 does not pass that last way.
        const bool runsItem = decision.action == KeyAction::Command ? decision.id == item->GetId()
                              : decision.action == KeyAction::CopyView
                                  ? item->GetId() == CopyPictureId // "Kopieren"
                                  : decision.action == KeyAction::None && !helpKey;
        EXPECT_TRUE(runsItem) << item->GetItemLabel() << " shows " << shown.ToString();
    }
    // The toolkit shows its own keys for its standard ids, whatever the framework knows of them:
    // Ctrl+Q for quitting, F1 for help. Those items have ids of their own.
    wxMenuBar* bar = frame->GetMenuBar();
    // Both items are looked up by title and label, because their ids are what is being checked.
    for (const char* label : {"Ende", "Anleitung"}) {
        const wxMenuItem* item =
            bar->FindItem(bar->FindMenuItem(label == wxString("Ende") ? "Datei" : "Hilfe", label));
        ASSERT_NE(item, nullptr) << label;
        // GetItemLabel would include a tab and the key, so equality with the bare label shows that
        // no key is displayed.
        EXPECT_EQ(item->GetItemLabel(), label);
        EXPECT_FALSE(wxIsStockID(item->GetId())) << label;
    }
    EXPECT_EQ(bar->FindItem(ToggleAnimationsId)->GetItemLabel().AfterFirst('\t'), "Ctrl+E");
    // Undo and Redo keep their keys when their texts change with the history.
    AddPoint("P");
    Menu(UndoId);
    // The texts change through update events, so these are sent here before the labels are read.
    frame->UpdateWindowUI();
    EXPECT_TRUE(bar->FindItem(UndoId)->GetItemLabel().EndsWith("\tCtrl+Z"));
    // The text after the colon depends on the undone step, so only the start and the key at the
    // end are compared.
    EXPECT_TRUE(bar->FindItem(RedoId)->GetItemLabel().StartsWith("Wiederherstellen: "));
    EXPECT_TRUE(bar->FindItem(RedoId)->GetItemLabel().EndsWith("\tCtrl+R"));
}

TEST_F(MenuBarTest, TheMenuMembersPointAtTheMenusThatHoldTheirItems) {
    wxMenuBar* bar = frame->GetMenuBar();
    // Yields null for an item that opens no submenu.
    const auto submenu = [bar](int id) { return bar->FindItem(id)->GetSubMenu(); };
    const std::pair<wxMenu*, wxMenu*> members[] = {
        {frame->MacroMenu, bar->GetMenu(3)},
        {frame->PointMenu, submenu(PointSubmenuId)},
        {frame->LineMenu, submenu(LineSubmenuId)},
        {frame->PlaneMenu, submenu(PlaneSubmenuId)},
        {frame->CircleMenu, submenu(CircleSubmenuId)},
        {frame->SphereMenu, submenu(SphereSubmenuId)},
        {frame->LocusLineMenu, submenu(LocusLineSubmenuId)},
        {frame->LocusSurfaceMenu, submenu(LocusSurfaceSubmenuId)},
        {frame->VectorMenu, submenu(VectorSubmenuId)},
        {frame->TransformMenu, submenu(TransformSubmenuId)},
    };
    for (const auto& [member, menu] : members) {
        // Two null pointers would compare equal, so the member is checked against null first.
        EXPECT_NE(member, nullptr);
        EXPECT_EQ(member, menu);
    }
    EXPECT_EQ(frame->PlaneMenu->FindItemByPosition(0)->GetItemLabel(),
              "1. Ebene durch drei Punkte");
    EXPECT_EQ(frame->TransformMenu->GetMenuItemCount(), 12u);
}

TEST_F(MenuBarTest, ThePopupMenusHoldTheirTables) {
    // The popups hang on no menu bar, so BarItems does not reach them and they are compared with
    // their rows here.
    ExpectMenuAsRows(*frame->ObjectPopupMenu, ObjectPopupRows());
    ExpectMenuAsRows(*frame->VectorPopupMenu, VectorPopupRows());
    ExpectMenuAsRows(*frame->IntersectionPopupMenu, IntersectionPopupRows());

    const wxMenu& object = *frame->ObjectPopupMenu;
    ASSERT_EQ(object.GetMenuItemCount(), 7u);
    EXPECT_TRUE(object.FindItem(PopupHideId)->IsCheck());
    EXPECT_TRUE(object.FindItem(PopupAuxiliaryId)->IsCheck());
    // This source text is English among German ones. The catalog of the translation test uses the
    // same "Delete" as its key.
    EXPECT_EQ(object.FindItem(PopupDeleteId)->GetItemLabel(), "Delete");
    // The object popup shows no pictures, whereas the items of the two variant popups below each
    // need one.
    for (const wxMenuItem* item : object.GetMenuItems())
        EXPECT_FALSE(item->GetBitmap().IsOk());
    for (const wxMenu* popup : {frame->VectorPopupMenu.get(), frame->IntersectionPopupMenu.get()})
        for (const wxMenuItem* item : popup->GetMenuItems())
            EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetItemLabel();
    EXPECT_EQ(frame->VectorPopupMenu->FindItem(CrossProductVariantId)->GetItemLabel(),
              "Kreuzprodukt");
    EXPECT_EQ(frame->IntersectionPopupMenu->FindItemByPosition(1)->GetId(),
              IntersectWithLineVariantId);
}

TEST_F(MenuBarTest, TitlesLabelsAndHelpTextsAreTranslatedWhenBuilt) {
    // Labels are translated while the menus are built, so the frame made by the fixture is taken
    // down first and built again once the catalog exists.
    TearDown();
    // The keys are the exact source texts, German or English. "Load settings from file" is changed
    // by one word only, so the check fails if the source text is shown instead.
    MemoryCatalog english({
        {"Datei", "File"},
        {"Laden", "Open"},
        {"Laedt eine Datei, die mit dem Programm erstellt wurde.", "Opens a construction file."},
        {"Load settings from file", "Load settings from a file"},
        {"Punkt", "Point"},
        {"1. Freier Punkt", "1. Free point"},
        {"Verstecken", "Hide"},
        {"Delete", "Remove"},
        {"Vektorsumme", "Vector sum"},
    });
    // Builds the frame again, now with the catalog in place. Pointers into the first frame's menus
    // would no longer be valid.
    SetUp();
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), "File");
    // "Bearbeiten" is left out of the catalog on purpose, to cover a text without a translation.
    EXPECT_EQ(bar->GetMenuLabel(1), "Bearbeiten") << "a text the catalog lacks stays German";
    EXPECT_EQ(bar->FindItem(OpenId)->GetItemLabel(), "Open");
    EXPECT_EQ(bar->FindItem(OpenId)->GetHelp(), "Opens a construction file.");
    EXPECT_EQ(bar->FindItem(LoadSettingsFromFileId)->GetItemLabel(), "Load settings from a file");
    EXPECT_EQ(bar->FindItem(PointSubmenuId)->GetItemLabel(), "Point");
    EXPECT_EQ(bar->FindItem(FreePointMenuId)->GetItemLabel(), "1. Free point");
    EXPECT_EQ(frame->ObjectPopupMenu->FindItem(PopupHideId)->GetItemLabel(), "Hide");
    EXPECT_EQ(frame->ObjectPopupMenu->FindItem(PopupDeleteId)->GetItemLabel(), "Remove");
    EXPECT_EQ(frame->VectorPopupMenu->FindItem(VectorSumVariantId)->GetItemLabel(), "Vector sum");
    // Called here while the catalog is still in scope, so the translated frame is gone before the
    // catalog is.
    TearDown();
    // gtest calls TearDown once more after the test body. Null tells it that there is no frame
    // left.
    frame = nullptr;
}
