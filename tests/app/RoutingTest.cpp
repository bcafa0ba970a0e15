// Routing: every menu and popup id the frame handles reaches its handler, the ones whose commands
// are still to come and the submenu ids reach nothing; Undo and Redo follow the document's stacks;
// "Mehrmals konstruieren" follows its check mark.
#include <set>

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "FrameFixture.h"
#include "app/MenuTable.h"
#include "commands/CommandRecords.h"
#include "commands/MacroMenuModel.h"

namespace {

// Menu and popup items whose commands the program does not have yet; choosing them does nothing
// until their commands are built, and each such change takes its ids out of this list.
const std::set<int> UnboundIds = {
    // the disabled entries, terms, forms, curves and imports
    CircleFromCentreBoundaryAxisId,
    CircleFromCentreBoundaryPlaneId,
    LocusLineOnCircleId,
    LocusSurfaceOnSphereId,
};

void CollectIds(const std::vector<MenuRow>& rows, std::set<int>& commands,
                std::set<int>& submenus) {
    for (const MenuRow& row : rows) {
        if (row.submenu) {
            submenus.insert(row.id);
            CollectIds(*row.submenu, commands, submenus);
        } else if (row.id != wxID_SEPARATOR) {
            commands.insert(row.id);
        }
    }
}

struct RoutingTest : FrameTest {
    bool Handled(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }
    std::pair<wxString, bool> MenuState(int id) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
        return {item->GetItemLabelText(), item->IsEnabled()};
    }
};

} // namespace

TEST_F(RoutingTest, BoundIdsReachTheirHandlersAndTheOthersNothing) {
    std::set<int> commands, submenus;
    for (const MenuBarRow& menu : MenuBarRows())
        CollectIds(*menu.rows, commands, submenus);
    for (const auto* popup : {&ObjectPopupRows(), &VectorPopupRows(), &IntersectionPopupRows()})
        CollectIds(*popup, commands, submenus);
    for (int id : UnboundIds)
        EXPECT_EQ(commands.count(id), 1u) << id << " is no menu command";

    for (int id : submenus)
        EXPECT_FALSE(Handled(id)) << id;
    commands.erase(QuitId); // last: it closes the frame
    for (int id : commands)
        EXPECT_EQ(Handled(id), UnboundIds.count(id) == 0) << id;
    frame->Document.SetModified(false); // the creation commands made objects
    EXPECT_TRUE(Handled(QuitId));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

// The routes are the frame's table of handlers; the records are the commands. A record that opens
// no submenu is reached by a route or by its starter (the disabled ones and those a command starts
// after looking at the selection are not connected), one whose menu entry starts its mode by that
// alone, and no command route names an id without a record. The macro items come from the macro
// folder and have none.
TEST(Routes, EveryRecordIsReachedByARouteOrItsStarterAndEveryRouteNamesARecord) {
    const std::set<wxEventType> commandTypes = {wxEVT_MENU, wxEVT_BUTTON, wxEVT_UPDATE_UI};
    std::multiset<int> routed;
    for (const Hauptfenster::Route& route : Hauptfenster::Routes()) {
        if (!commandTypes.count(route.type))
            continue;
        if (route.id == FirstMacroItemId)
            continue;
        const int last = route.lastId == wxID_ANY ? route.id : route.lastId;
        for (int id = route.id; id <= last; ++id) {
            EXPECT_NE(FindCommandRecord(id), nullptr) << id;
            if (route.type != wxEVT_UPDATE_UI)
                routed.insert(id);
        }
    }
    for (const CommandRecord& record : CommandRecords()) {
        SCOPED_TRACE(::testing::Message() << record.id << " " << record.label);
        const bool starts = record.starter.code != NoStarterCode;
        if (record.kind == CommandItemKind::Submenu) {
            EXPECT_EQ(routed.count(record.id), 0u);
            EXPECT_FALSE(starts);
            continue;
        }
        EXPECT_TRUE(routed.count(record.id) > 0 || starts);
        if (record.StartsItsMode()) {
            EXPECT_EQ(routed.count(record.id), 1u) << "only its starter's route";
        }
    }
}

TEST_F(RoutingTest, RepeatedConstructionFollowsTheCheckMark) {
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_FALSE(frame->Construction.Mode.RepeatConstruction);
    for (bool ticked : {true, false, true}) {
        bar->Check(RepeatConstructionId, ticked); // as the framework does before the command
        Menu(RepeatConstructionId);
        EXPECT_EQ(frame->Construction.Mode.RepeatConstruction, ticked);
    }
}

TEST_F(RoutingTest, UndoAndRedoNameTheStepOrSayThereIsNone) {
    const auto update = [this] { frame->GetMenuBar()->GetMenu(1)->UpdateUI(frame); };
    update();
    EXPECT_EQ(MenuState(UndoId), std::make_pair(wxString("Rueckgaengig nicht moeglich"), false));
    EXPECT_EQ(MenuState(RedoId),
              std::make_pair(wxString("Wiederherstellen nicht moeglich"), false));

    AddPoint("P");
    update();
    EXPECT_EQ(MenuState(UndoId), std::make_pair(wxString("Rueckgaengig: Punkt"), true));
    EXPECT_EQ(MenuState(RedoId),
              std::make_pair(wxString("Wiederherstellen nicht moeglich"), false));

    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    frame->Document.Undo(removed, removedItems);
    update();
    EXPECT_EQ(MenuState(UndoId), std::make_pair(wxString("Rueckgaengig nicht moeglich"), false));
    EXPECT_EQ(MenuState(RedoId), std::make_pair(wxString("Wiederherstellen: Punkt"), true));
}
