// The macro menu's model on folders made for each test: the order of items and folder submenus
// and thus their ids, nested and dotted folders, signatures read from the files, unreadable files
// as macros without inputs, link cycles and many folders; and the prompts that pick a macro's
// inputs.
#include <filesystem>

#include <gtest/gtest.h>

#include "commands/MacroMenuModel.h"
#include "commands/MacroPlayback.h"
#include "support/ScratchFiles.h"

namespace {

std::string MacroText(long long signature) {
    return "<KombinationMakro>\n" + std::to_string(signature) + "\n</KombinationMakro>\n";
}

struct Shown {
    wxString name;
    int folder;
    long long signature;
    bool operator==(const Shown& other) const {
        return name == other.name && folder == other.folder && signature == other.signature;
    }
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.name << " in " << shown.folder << " (" << shown.signature << ")";
}

std::vector<Shown> Items(const MacroMenuModel& menu) {
    std::vector<Shown> items;
    for (const MacroMenuEntry& macro : menu.macros)
        items.push_back({macro.name, macro.folder, macro.signature});
    return items;
}

std::vector<wxString> FolderNames(const MacroMenuModel& menu) {
    std::vector<wxString> names;
    for (const MacroMenuFolder& folder : menu.folders)
        names.push_back(folder.name);
    return names;
}

} // namespace

TEST(MacroMenuModelTest, SubFolderFilesComeFirstAndNestedFilesGoToTheirTopFolder) {
    ScratchFolder root;
    WriteBytes(root.Touch("A.kynsave"), MacroText(421));
    WriteBytes(root.Touch("K/B.kynsave"), MacroText(21));
    WriteBytes(root.Touch("K/L/C.kynsave"), MacroText(3));
    WriteBytes(root.Touch("M.alt/D.kynsave"), MacroText(1));
    // Not a macro file, and a file without a signature (its bytes are no text at all).
    WriteBytes(root.Touch("notes.txt"), MacroText(1));
    WriteBytes(root.Touch("Z.kynsave"), std::string("\xff\xfe\x00\x01", 4));

    const MacroMenuModel menu = ReadMacroMenu(root.Path());
    EXPECT_EQ(FolderNames(menu), (std::vector<wxString>{"K", "L", "M"}));
    EXPECT_EQ(Items(menu), (std::vector<Shown>{
                               {"C", 0, 3}, // in K/L, shown in K's submenu; L's stays empty
                               {"B", 0, 21},
                               {"D", 2, 1},
                               {"A", -1, 421},
                               {"Z", -1, 0},
                           }));
    EXPECT_EQ(menu.macros[1].path, root.File("K/B.kynsave"));
    EXPECT_EQ(menu.translatableTexts.front(), "K");
    EXPECT_EQ(menu.translatableTexts.back(), "M");

    EXPECT_TRUE(ReadMacroMenu(root.File("missing")).macros.empty());
}

TEST(MacroMenuModelTest, LinkCyclesEndTheWalkAndManyFoldersAllGetSubmenus) {
    ScratchFolder root;
    WriteBytes(root.Touch("K/B.kynsave"), MacroText(1));
    std::filesystem::create_directory_symlink(root.path, root.path / "K" / "up");
    std::filesystem::create_directory_symlink(root.path / "K", root.path / "again");
    for (int k = 0; k < 120; ++k)
        root.Make("many/" + std::to_string(1000 + k));

    const MacroMenuModel menu = ReadMacroMenu(root.Path());
    // "again" leads to K, entered already; "up" to the macro folder itself.
    EXPECT_EQ(Items(menu), (std::vector<Shown>{{"B", 0, 1}}));
    EXPECT_EQ(menu.folders.size(), 2u + 120u);
    EXPECT_EQ(menu.folders.front().name, "K");
}

TEST(MacroPlaybackTest, EachInputIsPromptedByHelpTextOrKindWord) {
    KindWordList words;
    words[1] = "einen Punkt";
    words[2] = "eine Gerade";
    const wxString point = "Waehle einen Punkt in der Zeichnung!";
    const wxString line = "Waehle eine Gerade in der Zeichnung!";
    const wxString described = "<MakroBeschreibung>Mitte</MakroBeschreibung>";
    const wxString helped = "<MakroHilfetexte>Erster</MakroHilfetexte>";
    // Eight lines: 2·(20^8 - 1)/19, beyond 2^31.
    const std::int64_t eightLines = 2694736842LL;
    struct Case {
        const char* name;
        std::int64_t signature;
        wxString text;
        std::vector<int> types;
        std::vector<wxString> prompts;
    };
    const Case cases[] = {
        {"three points", 421, "", {1, 1, 1}, {point, point, point}},
        {"point then line", 41, "", {1, 2}, {point, line}},
        {"help text for the first", 21, helped, {1, 1}, {"Erster", point}},
        {"description first",
         21,
         described + helped,
         {1, 1},
         {"Mitte\n\nErster", "Mitte\n\n" + point}},
        {"empty help text", 21, "<MakroHilfetexte></MakroHilfetexte>", {1, 1}, {point, point}},
        {"no inputs", 0, helped, {}, {}},
        {"negative", -421, "", {}, {}},
        {"eight lines", eightLines, "", std::vector<int>(8, 2), std::vector<wxString>(8, line)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MacroInputSteps steps = MacroInputStepsOf(c.signature, c.text, words);
        EXPECT_EQ(steps.expectedTypes, c.types);
        EXPECT_EQ(steps.prompts, c.prompts);
    }
}
