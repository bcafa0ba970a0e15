// The user tool bars in a real frame: bars from the files of the two folders with their id
// blocks, the hidden "2D" bar, refused folders, tools playing the fitting macro or popping up
// their macros, and the check box that stores a preselection.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "FrameFixture.h"
#include "commands/CustomToolbar.h"
#include "objects/Einstellungen.h"
#include "support/ScratchFiles.h"
#include "support/SourceTree.h"

namespace {

struct UserToolbarsTest : FrameTest {
    SettingsGuard settings;
    ScratchFolder system, user;

    void SetUp() override {}
    void Start() {
        GlobalSettings().StringValues["SystemToolbars"] = system.Path();
        GlobalSettings().StringValues["UserToolbars"] = user.Path();
        FrameTest::SetUp();
    }

    // A bar file in the folder: one command "Ebene" whose macros are the given (file, flag)
    // pairs, the plane between two points copied in as "mitte.kynsave".
    void WriteBar(const ScratchFolder& into, const std::string& file, const wxString& name,
                  std::int64_t code, std::vector<std::pair<wxString, bool>> macros,
                  const wxString& folder = "ebenen") {
        CustomToolbar bar;
        bar.name = name;
        bar.preselectionCode = code;
        bar.folder = folder;
        bar.fileName = file;
        bar.commands.emplace_back("Ebene", "ebene.png", "Mittelebene", &bar);
        for (const auto& [macroFile, flag] : macros)
            bar.commands[0].macros.emplace_back(macroFile, macroFile, "", flag);
        WriteBytes(into.File(file), std::string(bar.Serialize().utf8_str()));
        user.Make("ebenen");
        WriteBytes(user.File("ebenen/mitte.kynsave"),
                   ReadBytes(wxString::FromUTF8(
                       (ProgramDataDir() / "StandardMakros" / "Mittelebene.kynsave").string())));
        WriteBytes(user.File("ebenen/punkt.kynsave"),
                   "<KombinationMakro>\n1\n</KombinationMakro>\n");
    }

    CustomToolbar& Bar(size_t index) { return *frame->CustomToolbars.at(index); }
    void Click(int id, bool checked = false) {
        wxCommandEvent event(id == Bar(0).checkBoxId && id != 0 ? wxEVT_CHECKBOX : wxEVT_MENU, id);
        event.SetInt(checked);
        frame->ProcessWindowEvent(event);
    }
};

} // namespace

TEST_F(UserToolbarsTest, BarsTakeIdBlocksInNameOrderAndTheTwoDBarStartsHidden) {
    // b needs 32 ids: its check box, the tool and 30 macros; the next block starts behind it.
    WriteBar(system, "b.kyntoolbar", "Gross", 21,
             std::vector<std::pair<wxString, bool>>(30, {"mitte.kynsave", false}));
    WriteBar(system, "a.kyntoolbar", "Klein", 0, {{"mitte.kynsave", false}});
    WriteBar(user, "c.kyntoolbar", "2D", 0, {{"mitte.kynsave", false}});
    WriteBar(user, "d.kyntoolbar", "Fremd", 0, {{"mitte.kynsave", false}}, "../anderswo");
    Start();

    ASSERT_EQ(frame->CustomToolbars.size(), 3u);
    const struct {
        const char* name;
        int first, last;
    } bars[] = {{"Klein", 17000, 17001}, {"Gross", 17030, 17061}, {"2D", 17062, 17063}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Bar(k).GetName(), bars[k].name);
        EXPECT_EQ(frame->ToolbarOfId.at(bars[k].first), &Bar(k)) << bars[k].name;
        EXPECT_EQ(frame->ToolbarOfId.at(bars[k].last), &Bar(k)) << bars[k].name;
    }
    EXPECT_EQ(frame->ToolbarOfId.size(), 2u + 32u + 2u);
    EXPECT_EQ(Bar(1).checkBoxId, 17030);
    EXPECT_EQ(Bar(1).commands[0].toolId, 17031);
    EXPECT_EQ(Bar(0).commands[0].macros[0].signature, 21);

    EXPECT_TRUE(Bar(0).window->IsShown());
    EXPECT_FALSE(Bar(2).window->IsShown());
    // Each bar is followed by its separator, which stays for the hidden bar.
    const wxSizerItemList& items = frame->UserToolBarSizer->GetChildren();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[5]->GetWindow()->GetName(), "staticLine");
    EXPECT_TRUE(items[5]->IsShown());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].Contains("d.kyntoolbar")) << prompter.asked[0];
}

TEST_F(UserToolbarsTest, AToolPlaysTheFittingMacroOrPopsUpItsMacrosWhichTakeThePreselection) {
    WriteBar(user, "a.kyntoolbar", "Ebenen", 1,
             {{"mitte.kynsave", true}, {"punkt.kynsave", false}});
    Start();
    Build({"P", "P2", "P3"});
    const int tool = Bar(0).commands[0].toolId;
    const size_t before = frame->Document.GetObjects().size();

    // Two points fit the plane between them at once.
    Select({"P", "P2"});
    Click(tool);
    const size_t made = frame->Document.GetObjects().size() - before;
    EXPECT_GT(made, 0u);
    EXPECT_TRUE(frame->Selection.empty());

    // With P stored, the selected P2 plays the flagged macro on both.
    frame->SetBarPreselection(Bar(0), {0});
    Select({"P2"});
    Click(tool);
    EXPECT_EQ(frame->Document.GetObjects().size(), before + 2 * made);

    // Nothing selected fits neither macro: the popup offers them; the plane's item starts the
    // prompts with the stored P as the first pick.
    frame->DeselectAll();
    prompter.asked.clear();
    prompter.popupAnswers = {Bar(0).commands[0].macros[0].menuId};
    Click(tool);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"popup|"});
    const ConstructionMode& mode = frame->Construction.Mode;
    EXPECT_TRUE(mode.IsConstructing);
    EXPECT_EQ(mode.CurrentStep, 1);
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    Pick("P3");
    EXPECT_FALSE(mode.IsConstructing);
    EXPECT_EQ(frame->Document.GetObjects().size(), before + 3 * made);

    // A preselection whose positions name other objects after a new order is dropped, not
    // played; and so is one set without its objects.
    for (const ObjectIndexList& stale : {ObjectIndexList{0}, ObjectIndexList{99}}) {
        frame->SetBarPreselection(Bar(0), {1});
        Bar(0).SetPreselection(stale);
        frame->DeselectAll();
        Click(tool);
        EXPECT_TRUE(Bar(0).GetPreselection().empty());
    }
}

TEST_F(UserToolbarsTest, TheCheckBoxStoresAFittingSelectionOrAsksForEachObject) {
    WriteBar(user, "a.kyntoolbar", "Ebenen", 21, {{"mitte.kynsave", true}});
    Start();
    Build({"P", "P2"});
    CustomToolbar& bar = Bar(0);
    auto* box = static_cast<wxCheckBox*>(frame->FindWindow(bar.checkBoxId));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetLabel(), "Aktiviere Vorauswahl");

    Select({"P2", "P"});
    prompter.asked.clear();
    Click(bar.checkBoxId, true);
    EXPECT_EQ(bar.GetPreselection(), (ObjectIndexList{1, 0}));
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|Vorauswahl erfolgreich!"});
    Click(bar.checkBoxId, false);
    EXPECT_TRUE(bar.GetPreselection().empty());

    // Nothing selected: each point is asked for, and the picks are stored without a message.
    frame->DeselectAll();
    prompter.asked.clear();
    Click(bar.checkBoxId, true);
    const ConstructionMode& mode = frame->Construction.Mode;
    EXPECT_EQ(mode.Code, PreselectionPicksCode);
    EXPECT_EQ(mode.StepPrompts, std::vector<wxString>(2, "Waehle einen Punkt in der Zeichnung!"));
    Pick("P2");
    Pick("P");
    EXPECT_FALSE(mode.IsConstructing);
    EXPECT_EQ(bar.GetPreselection(), (ObjectIndexList{1, 0}));
    EXPECT_TRUE(prompter.asked.empty());

    // Deleting a preselected object drops the preselection and unchecks the box.
    box->SetValue(true);
    Select({"P"});
    Menu(DeleteSelectionMenuId);
    ASSERT_EQ(frame->Document.FindObjectByName("P"), nullptr);
    EXPECT_TRUE(bar.GetPreselection().empty());
    EXPECT_FALSE(box->GetValue());

    // ESC while picking empties it and unchecks the box.
    box->SetValue(true);
    Click(bar.checkBoxId, true);
    Pick("P2");
    frame->CancelConstructionMode();
    EXPECT_TRUE(bar.GetPreselection().empty());
    EXPECT_FALSE(box->GetValue());
}
