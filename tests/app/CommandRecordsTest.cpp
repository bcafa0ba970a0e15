// Every command record against the real frame: the one widget that shows it (an item of the menu
// bar or of a popup menu, a tool, a side-panel button) shows its label, kind, help text, picture,
// state and tooltip; its Ctrl key runs it; its help page is the one the help finds; its menu entry
// starts its construction mode with its steps.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "FrameFixture.h"
#include "app/MenuTable.h"
#include "commands/CommandRecords.h"
#include "commands/ConstructionCodes.h"
#include "commands/HelpTables.h"
#include "commands/KeyTable.h"

namespace {

struct CommandRecordsTest : NoMacrosFrameTest {
    const wxMenuItem* MenuItem(int id) {
        for (const wxMenu* popup : {frame->ObjectPopupMenu.get(), frame->VectorPopupMenu.get(),
                                    frame->IntersectionPopupMenu.get()})
            if (const wxMenuItem* item = popup->FindItem(id))
                return item;
        return frame->GetMenuBar()->FindItem(id);
    }
    const wxToolBarToolBase* Tool(int id) {
        if (const wxToolBarToolBase* tool = frame->GetToolBar()->FindById(id))
            return tool;
        return wxDynamicCast(frame->FindWindow(SideToolBarId), wxToolBar)->FindById(id);
    }
};

void ExpectItemAsRecord(const wxMenuItem& item, const CommandRecord& record) {
    EXPECT_EQ(item.GetItemLabelText(), wxString::FromUTF8(record.label));
    EXPECT_EQ(item.GetHelp(), wxString::FromUTF8(record.help));
    EXPECT_EQ(item.GetBitmap().IsOk(), *record.picture != '\0');
    EXPECT_EQ(item.IsEnabled(), record.state != CommandStartState::Disabled);
    EXPECT_EQ(item.IsCheckable() && item.IsChecked(), record.state == CommandStartState::Checked);
    EXPECT_EQ(item.IsSubMenu(), record.kind == CommandItemKind::Submenu);
    if (!item.IsSubMenu()) {
        EXPECT_EQ(item.GetKind(), ItemKindOf(record));
    }
    EXPECT_TRUE(*record.tooltip == '\0');
}

void ExpectToolAsRecord(const wxToolBarToolBase& tool, const CommandRecord& record) {
    EXPECT_EQ(tool.GetLabel(), wxString::FromUTF8(record.label));
    EXPECT_EQ(tool.GetShortHelp(), wxString::FromUTF8(record.tooltip));
    EXPECT_TRUE(*record.picture) << "every tool has its icon";
    EXPECT_TRUE(tool.GetNormalBitmap().IsOk());
    EXPECT_TRUE(*record.help == '\0');
}

void ExpectButtonAsRecord(const wxButton& button, const CommandRecord& record) {
    EXPECT_EQ(button.GetLabel(), wxString::FromUTF8(record.label));
    EXPECT_EQ(button.GetToolTipText(), wxString::FromUTF8(record.tooltip));
    EXPECT_TRUE(*record.picture == '\0' && *record.help == '\0');
}

} // namespace

TEST_F(CommandRecordsTest, EachRecordIsShownByOneWidgetAsItSays) {
    for (const CommandRecord& record : CommandRecords()) {
        SCOPED_TRACE(::testing::Message() << record.id << " " << record.label);
        int widgets = 0;
        if (const wxMenuItem* item = MenuItem(record.id)) {
            ++widgets;
            ExpectItemAsRecord(*item, record);
            if (const int key = CtrlKeyOfCommand(record.id)) {
                EXPECT_EQ(item->GetItemLabel().AfterFirst('\t'), wxString::Format("Ctrl+%c", key));
                const KeyDecision decision = DecideKey(false, true, key, FocusOwner::Frame);
                EXPECT_EQ(decision.action, KeyAction::Command);
                EXPECT_EQ(decision.id, record.id);
            }
        }
        if (const wxToolBarToolBase* tool = Tool(record.id)) {
            ++widgets;
            ExpectToolAsRecord(*tool, record);
        }
        if (const auto* button = wxDynamicCast(frame->FindWindow(record.id), wxButton)) {
            ++widgets;
            ExpectButtonAsRecord(*button, record);
        }
        EXPECT_EQ(widgets, 1);
        if (*record.helpPage) {
            EXPECT_EQ(HelpPageFor(record.id), record.helpPage);
        }
    }
}

// A menu entry or tool that starts its mode by itself does so with its record's steps, prompts
// and code; a disabled one's entry starts nothing.
TEST_F(CommandRecordsTest, EachStarterEntryStartsItsModeWithItsSteps) {
    int started = 0;
    for (const CommandRecord& record : CommandRecords()) {
        const ConstructionStarter& starter = record.starter;
        if (starter.code == NoStarterCode ||
            starter.entry == ConstructionStarter::Entry::AfterCommand)
            continue;
        SCOPED_TRACE(::testing::Message() << record.id << " " << record.label);
        Menu(record.id);
        const ConstructionMode& mode = frame->Construction.Mode;
        const bool starts = record.StartsItsMode() && FindConstructionCode(starter.code) != nullptr;
        EXPECT_EQ(mode.IsConstructing, starts);
        if (starts) {
            EXPECT_EQ(mode.Code, starter.code);
            EXPECT_EQ(mode.ExpectedTypes, starter.kinds);
            ASSERT_EQ(mode.StepPrompts.size(), starter.prompts.size());
            for (size_t step = 0; step < starter.prompts.size(); ++step)
                EXPECT_EQ(mode.StepPrompts[step], starter.prompts[step]);
            ++started;
        }
        frame->Construction.Cancel();
    }
    EXPECT_GE(started, 60); // the walk reaches the entries, not a few of them
}
