// User tool-bar records without windows: the text form both ways, folder names a file may give,
// the texts a user gives read back or refused, the ids of a built bar, macro signatures read from
// the bar's folder and the fitting macro.
#include <algorithm>

#include <gtest/gtest.h>

#include "commands/CustomToolbar.h"
#include "support/FakeGui.h"
#include "support/ScratchFiles.h"

namespace {

// Command A with two macros, command B with one; A's second macro may take the preselection.
void FillTwoCommands(CustomToolbar& bar, std::int64_t code) {
    // The owner pointer given to both commands is the address of the record being filled, so the
    // checks work on this same bar and do not copy it afterwards.
    bar.name = "Kegel";
    bar.preselectionCode = code;
    bar.folder = "kegel";
    bar.fileName = "kegel.kyntoolbar";
    bar.commands.emplace_back("A", "a.png", "Hilfe A", &bar);
    // The last value of a macro is its usePreselection flag: false for A1, true for A2. One of
    // each in the same command lets a mixed-up or lost flag show when the record is read back.
    bar.commands.back().macros = {{"A1", "a1.kynsave", "a1.png", false},
                                  {"A2", "a2.kynsave", "a2.png", true}};
    bar.commands.emplace_back("B", "b.png", "Hilfe B", &bar);
    // B1 has an empty icon on purpose, so that an empty value also has to survive being written
    // and read.
    bar.commands.back().macros = {{"B1", "b1.kynsave", "", false}};
}

// Each text goes to its check with plain texts beside it; the record's field it is stored in.
struct GivenText {
    // Names the text in failure output, since many rows of the table share the same check.
    const char* what;
    // Returns whether the text is accepted. The reference lets the check shorten the text in
    // place, so the caller must afterwards store what is left in it and not the text it started
    // with.
    bool (*take)(wxString& text);
    // Gives a reference, so that one function serves both to store the text in the record to be
    // written and to look it up in the record read back.
    wxString& (*field)(CustomToolbar& bar);
};

// Builds the smallest macro file these tests need: the signature on a line of its own between its
// tags, then the help text block if one is given. With the default the file has no such block at
// all.
std::string ToolbarMacroText(long long signature, const std::string& helpTexts = "") {
    return "<KombinationMakro>\n" + std::to_string(signature) + "\n</KombinationMakro>\n" +
           helpTexts;
}

} // namespace

// Goes through the fields one by one, because the owner pointers of the two records must differ
// while everything else must match.
TEST(CustomToolbarTest, SerializeThenParseGivesTheRecordBack) {
    CustomToolbar bar;
    // The code lies far outside the 32-bit range and is negative, so a narrowing or a lost sign in
    // writing or reading would change it.
    FillTwoCommands(bar, -1234567890123LL);

    CustomToolbar read;
    ASSERT_TRUE(read.Parse(bar.Serialize()));
    EXPECT_EQ(read.name, bar.name);
    EXPECT_EQ(read.preselectionCode, bar.preselectionCode);
    EXPECT_EQ(read.folder, bar.folder);
    EXPECT_EQ(read.fileName, bar.fileName);
    // Stops the test when the count is wrong, since the loop below indexes the commands of both
    // records up to 2.
    ASSERT_EQ(read.commands.size(), 2u);
    for (size_t c = 0; c < 2; ++c) {
        const KommandoDefinition& command = read.commands[c];
        // The owner is no part of the text. Parse has to point the commands at the record it
        // fills; a pointer to the written bar would dangle once that bar is gone.
        EXPECT_EQ(command.owner, &read);
        EXPECT_EQ(command.icon, bar.commands[c].icon);
        EXPECT_EQ(command.helpText, bar.commands[c].helpText);
        // Equal counts are required before the inner loop uses one index for both macro lists.
        ASSERT_EQ(command.macros.size(), bar.commands[c].macros.size());
        for (size_t m = 0; m < command.macros.size(); ++m) {
            const MakroDefinition& macro = command.macros[m];
            const MakroDefinition& written = bar.commands[c].macros[m];
            EXPECT_EQ(macro.name, written.name);
            EXPECT_EQ(macro.file, written.file);
            EXPECT_EQ(macro.icon, written.icon);
            EXPECT_EQ(macro.usePreselection, written.usePreselection);
        }
    }
    // The loop leaves out the command names, so they are checked here, against plain literals and
    // in their order.
    EXPECT_EQ(read.commands[0].name, "A");
    EXPECT_EQ(read.commands[1].name, "B");
}

// Shows that Parse finds values by their tags and not by lines, and that it passes over an element
// it does not know.
TEST(CustomToolbarTest, ReadingAFileJoinedToOneLineTakesEveryValueTrimmed) {
    CustomToolbar bar;
    FillTwoCommands(bar, 21);
    wxString joined = bar.Serialize();
    // Two blanks replace each line break, so values that stood on lines of their own now have
    // blanks around them. Without trimming, the macro file below would come back as "a2.kynsave"
    // with blanks and name no existing file.
    joined.Replace("\n", "  ");
    joined = "<Fremd>x</Fremd>" + joined;

    CustomToolbar read;
    ASSERT_TRUE(read.Parse(joined));
    EXPECT_EQ(read.name, "Kegel");
    EXPECT_EQ(read.preselectionCode, 21);
    ASSERT_EQ(read.commands.size(), 2u);
    EXPECT_EQ(read.commands[0].macros[1].file, "a2.kynsave");
    EXPECT_TRUE(read.commands[0].macros[1].usePreselection);

    CustomToolbar empty;
    // A command name outside any command is still a readable text: Parse succeeds, makes no
    // command from it and leaves name and code at their empty values.
    ASSERT_TRUE(empty.Parse("<KomDefName>lose</KomDefName>"));
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.preselectionCode, 0);
    EXPECT_TRUE(empty.commands.empty());
}

// The empty folder and one with a blank inside are accepted. Dots alone and anything with a slash
// or backslash are refused, so the folder stays a single step below the root.
TEST(CustomToolbarTest, TheFolderMustBeOnePlainFolderName) {
    const struct {
        const char* folder;
        bool taken;
    } cases[] = {
        {"kegel", true}, {"", true},      {"zwei worte", true}, {"..", false},   {".", false},
        {"a/b", false},  {"a\\b", false}, {"/etc", false},      {"../x", false}, {"..\\x", false},
    };
    for (const auto& c : cases) {
        CustomToolbar bar;
        FillTwoCommands(bar, 21);
        // Set directly on the record and not through TakesBarTexts, so it is Parse itself that has
        // to refuse the name, as it must for a file written elsewhere.
        bar.folder = c.folder;
        CustomToolbar read;
        EXPECT_EQ(read.Parse(bar.Serialize()), c.taken) << c.folder;
        // A refused folder leaves no commands behind, although the text describes two complete
        // ones; a caller cannot end up with a half-read bar.
        EXPECT_EQ(read.commands.size(), c.taken ? 2u : 0u) << c.folder;
    }
}

// Runs a text through its check, then through Serialize and Parse, to show that whatever the check
// lets through comes back unchanged. The eight entries differ just in which argument is under test
// and which field holds it.
TEST(CustomToolbarTest, TextsTheUserGivesReadBackOrAreRefusedOrCutWithAMessage) {
    const GivenText barName{
        "bar name", [](wxString& text) { return CustomToolbar::TakesBarTexts(text, "kegel"); },
        [](CustomToolbar& bar) -> wxString& { return bar.name; }};
    const GivenText folder{
        "folder", [](wxString& text) { return CustomToolbar::TakesBarTexts("Kegel", text); },
        [](CustomToolbar& bar) -> wxString& { return bar.folder; }};
    const GivenText commandName{
        "command name",
        [](wxString& text) {
            // The help text goes in as a variable because the check may shorten it. Here it is a
            // harmless companion, and what becomes of it is not looked at.
            wxString help = "Hilfe A";
            return CustomToolbar::TakesCommandTexts(text, "a.png", help);
        },
        [](CustomToolbar& bar) -> wxString& { return bar.commands[0].name; }};
    const GivenText commandIcon{
        "command icon",
        [](wxString& text) {
            wxString help = "Hilfe A";
            return CustomToolbar::TakesCommandTexts("A", text, help);
        },
        [](CustomToolbar& bar) -> wxString& { return bar.commands[0].icon; }};
    // Here the text under test is itself the help text, so a cut made by the check reaches the
    // caller through the reference.
    const GivenText helpText{
        "help text",
        [](wxString& text) { return CustomToolbar::TakesCommandTexts("A", "a.png", text); },
        [](CustomToolbar& bar) -> wxString& { return bar.commands[0].helpText; }};
    const GivenText macroName{
        "macro name",
        [](wxString& text) { return CustomToolbar::TakesMacroTexts(text, "a1.kynsave", "a1.png"); },
        [](CustomToolbar& bar) -> wxString& { return bar.commands[0].macros[0].name; }};
    const GivenText macroFile{
        "macro file",
        [](wxString& text) { return CustomToolbar::TakesMacroTexts("A1", text, "a1.png"); },
        [](CustomToolbar& bar) -> wxString& { return bar.commands[0].macros[0].file; }};
    const GivenText macroIcon{
        "macro icon",
        [](wxString& text) { return CustomToolbar::TakesMacroTexts("A1", "a1.kynsave", text); },
        [](CustomToolbar& bar) -> wxString& { return bar.commands[0].macros[0].icon; }};
    // stored: what the record keeps, null when the text is refused.
    const struct {
        // Refers to the entries above, which live until the end of the test and so outlast the
        // table.
        const GivenText& given;
        wxString text;
        // Tells three outcomes apart. Null means refused, the same text means kept, and a
        // different text means accepted but cut: "Spitze</KomDefHelptext>und mehr" becomes
        // "Spitze", and "<KomDefMakros>" becomes empty because nothing stands before the tag.
        const char* stored;
    } cases[] = {
        // Each of these ended its element or the one around it early, or led a later read astray.
        {barName, "Kegel</CustomTBName>", nullptr},
        {folder, "k<CustomTBDateiname>", nullptr},
        {commandName, "A</KomDefName>", nullptr},
        {commandIcon, "a<KomDefHelptext>.png", nullptr},
        {helpText, "Spitze</KomDefHelptext>und mehr", "Spitze"},
        {helpText, "<KomDefMakros>", ""},
        {macroName, "A1</MakDefName>", nullptr},
        {macroFile, "a<MakDefIcon>1.kynsave", nullptr},
        {macroFile, "x</KomDefMakros>/a1.kynsave", nullptr},
        {macroIcon, "a1</MakDefIcon>.png", nullptr},
        // Names and labels of objects hold no "<", ">" or line break either.
        {barName, "x<y>z", nullptr},
        {commandName, "A\nB", nullptr},
        {macroName, "A > B", nullptr},
        // What holds no tag is kept as given.
        {barName, "Kegel & Kugel", "Kegel & Kugel"},
        {folder, "a<b", "a<b"},
        {commandIcon, "a < b.png", "a < b.png"},
        {helpText, "a < b und c > d", "a < b und c > d"},
        {macroFile, "sub/a>1.kynsave", "sub/a>1.kynsave"},
    };
    for (const auto& c : cases) {
        const wxString where = wxString(c.given.what) + ": " + c.text;
        FakePrompter prompter;
        // A copy, because the check may change it while the original is still needed to tell a cut
        // text from one that was kept.
        wxString given = c.text;
        // A cut text still counts as accepted, so the return value is true for it; the message
        // count below is what sets it apart from a text kept whole.
        EXPECT_EQ(c.given.take(given), c.stored != nullptr) << where;
        // A text refused or cut is never changed without a word.
        EXPECT_EQ(prompter.messages.size(), c.stored && c.text == c.stored ? 0u : 1u) << where;
        // A refused text is never stored, so there is nothing to write and read for it.
        if (!c.stored)
            continue;
        EXPECT_EQ(given, c.stored) << where;
        CustomToolbar bar;
        FillTwoCommands(bar, 21);
        // Stores the text as the check left it. For the cut help text this is "Spitze", not what
        // was typed.
        c.given.field(bar) = given;
        CustomToolbar read;
        ASSERT_TRUE(read.Parse(bar.Serialize())) << where;
        // Most of the field functions use the first command, which must exist before they are
        // called on the record read back.
        ASSERT_FALSE(read.commands.empty()) << where;
        EXPECT_EQ(c.given.field(read), c.stored) << where;
        // Comparing the whole texts shows that the value did not spill into a neighbouring field,
        // which the check of the one field above would miss.
        EXPECT_EQ(read.Serialize(), bar.Serialize()) << where;
    }
}

// Ids are handed out in sequence from the given start. With 100 and code 0 there is no box, A
// takes 100, its macros 101 and 102, B 103 and its macro 104. With code 21 the box takes 100 first
// and the rest move up by one.
TEST(CustomToolbarTest, IdsGoToTheBoxThenEachToolFollowedByItsMacros) {
    const struct {
        std::int64_t code;
        int box;
        std::vector<int> tools;
        std::vector<int> items;
        int last;
    } cases[] = {
        {0, 0, {100, 103}, {101, 102, 104}, 104},
        {21, 100, {101, 104}, {102, 103, 105}, 105},
        // A negative code from a file counts as no preselection.
        {-21, 0, {100, 103}, {101, 102, 104}, 104},
        // So does one with a zero digit (401 = 1 + 0·20 + 1·400): no pick could meet it.
        {401, 0, {100, 103}, {101, 102, 104}, 104},
    };
    for (const auto& c : cases) {
        CustomToolbar bar;
        FillTwoCommands(bar, c.code);
        // The return value is the last id used and not the next free one, so a caller numbering
        // several bars has to go on at one more.
        EXPECT_EQ(bar.AssignIds(100), c.last) << c.code;
        // A box id of 0 means that the bar has no box.
        EXPECT_EQ(bar.checkBoxId, c.box) << c.code;
        EXPECT_EQ((std::vector<int>{bar.commands[0].toolId, bar.commands[1].toolId}), c.tools);
        EXPECT_EQ(
            (std::vector<int>{bar.commands[0].macros[0].menuId, bar.commands[0].macros[1].menuId,
                              bar.commands[1].macros[0].menuId}),
            c.items);
        // A tool id leads to its command, while the id of a macro's menu item gives null, although
        // both come from the same sequence.
        EXPECT_EQ(bar.GetCommand(c.tools[1]), &bar.commands[1]);
        EXPECT_EQ(bar.GetCommand(c.items[0]), nullptr);
    }
}

// Macro files are looked up as root, then the bar's folder, then the file name, so the files are
// laid out under "kegel", the folder set by FillTwoCommands.
TEST(CustomToolbarTest, SignaturesComeFromTheMacroFilesInTheBarsFolder) {
    ScratchFolder root;
    WriteBytes(root.Touch("kegel/a1.kynsave"),
               ToolbarMacroText(1, "<MakroHilfetexte>\nSpitze\n</MakroHilfetexte>\n"));
    // This file has no help text block and a negative signature; both have to be read without
    // trouble.
    WriteBytes(root.Touch("kegel/a2.kynsave"), ToolbarMacroText(-5));
    // b1.kynsave is missing; one beside the root must not be taken instead.
    WriteBytes(root.Touch("b1.kynsave"), ToolbarMacroText(421));

    CustomToolbar bar;
    FillTwoCommands(bar, 0);
    // The root must be set before the signatures are read, because the paths of the macro files
    // are built from it.
    bar.SetRootFolder(root.Path());
    bar.ReadMacroSignatures();
    EXPECT_EQ(bar.commands[0].macros[0].signature, 1);
    EXPECT_EQ(bar.commands[0].macros[1].signature, -5);
    // A missing file leaves the signature at 0. A value of 421 here would mean that the file
    // beside the folder had been read.
    EXPECT_EQ(bar.commands[1].macros[0].signature, 0);
    // The bar gathers the texts from two sources: names and help texts of its commands and macros,
    // and "Spitze", which stands only in the macro file a1.kynsave.
    for (const char* text : {"A", "Hilfe A", "A1", "A2", "B", "B1", "Spitze"})
        EXPECT_NE(std::find(bar.texts.begin(), bar.texts.end(), wxString(text)), bar.texts.end())
            << text;
    EXPECT_EQ(bar.MacroPath(bar.commands[0].macros[1]), root.File("kegel/a2.kynsave"));
}

// A macro fits when its signature equals that of the selection, or when it is flagged and its
// signature equals the combined one. The macros are tried in list order, and the first that fits
// in either way is taken.
TEST(CustomToolbarTest, TheFirstFittingMacroWinsAndOnlyFlaggedOnesTakeThePreselection) {
    const int point = 1, line = 2;
    const struct {
        const char* what;
        std::vector<std::int64_t> signatures;
        std::vector<bool> flags;
        // selection is the signature of the picked objects alone, combined the one with the
        // preselection added. Here one point is 1, and two points are 1 + 1·20 = 21.
        std::int64_t selection, combined;
        const char* file;
        // The selection after the call. A fit through the preselection puts the preselected object
        // in front, so {7} becomes {4, 7}; a fit by the selection alone, or none, leaves {7}.
        ObjectIndexList after;
    } cases[] = {
        {"by the selection", {point, 21}, {false, true}, point, 21, "m0", {7}},
        {"through the preselection", {line, 21}, {false, true}, point, 21, "m1", {4, 7}},
        {"not without the flag", {line, 21}, {false, false}, point, 21, nullptr, {7}},
        {"a macro listed twice", {21, 21}, {true, true}, point, 21, "m0", {4, 7}},
        {"macro order before kind of fit", {21, point}, {true, false}, point, 21, "m0", {4, 7}},
        {"none fits", {line}, {true}, point, 21, nullptr, {7}},
    };
    for (const auto& c : cases) {
        CustomToolbar bar;
        bar.SetRootFolder("/r");
        bar.folder = "f";
        bar.commands.emplace_back("T", "", "", &bar);
        for (size_t m = 0; m < c.signatures.size(); ++m) {
            // Naming the files m0, m1 by position lets the path found tell which macro was chosen,
            // even when two have the same signature.
            bar.commands[0].macros.emplace_back("", wxString::Format("m%zu", m), "", c.flags[m]);
            bar.commands[0].macros.back().signature = c.signatures[m];
        }
        // Without a preselection code no id goes to a box, so the command's tool is 17000 and its
        // first macro 17001.
        bar.AssignIds(17000);
        bar.SetPreselection({4});
        // Made anew for each case because the call may extend it.
        ObjectIndexList selection{7};
        wxString path;
        EXPECT_EQ(bar.FindFittingMacro(17000, c.selection, c.combined, path, selection),
                  c.file != nullptr)
            << c.what;
        // The path is looked at only when a macro was found; after a failed search nothing is
        // expected of it.
        if (c.file) {
            EXPECT_EQ(path, wxString("/r/f/") + c.file) << c.what;
        }
        EXPECT_EQ(selection, c.after) << c.what;
        // An item id is no tool.
        EXPECT_FALSE(bar.FindFittingMacro(17001, c.selection, c.combined, path, selection));
    }
}

// The sequence from 17000 is A, A1, A2, B, B1, so 17004 is the item of B1, while 17003 is the tool
// of B and must find no macro.
TEST(CustomToolbarTest, MenuItemsFindTheirMacroAndClearingEmptiesThePreselection) {
    CustomToolbar bar;
    FillTwoCommands(bar, 0);
    bar.SetRootFolder("/r");
    bar.AssignIds(17000);
    wxString path;
    EXPECT_TRUE(bar.FindMacroByMenuId(17004, path));
    EXPECT_EQ(path, "/r/kegel/b1.kynsave");
    EXPECT_FALSE(bar.FindMacroByMenuId(17003, path));

    bar.SetPreselection({3, 1});
    // The order of the picks is kept and not sorted, since it decides the order in which a macro
    // receives the objects.
    EXPECT_EQ(bar.GetPreselection(), (ObjectIndexList{3, 1}));
    // Clearing must also work while no uncheckBox function is set, as for a bar that has no
    // window.
    bar.ClearPreselection();
    EXPECT_TRUE(bar.GetPreselection().empty());
    int unchecked = 0;
    bar.uncheckBox = [&] { ++unchecked; };
    // The preselection is already empty here, yet the box is unchecked all the same, exactly once
    // for this call.
    bar.ClearPreselection();
    EXPECT_EQ(unchecked, 1);
}

// Unlike a bad folder, a bad macro name does not make the file unreadable. The macro is dropped
// and its name kept for a message, while the rest of the bar stays usable.
TEST(CustomToolbarTest, MacroNamesLeadingOutOfTheBarsFolderAreLeftOutAndNamed) {
    CustomToolbar bar;
    FillTwoCommands(bar, 0);
    // Covers climbing out at once, climbing out after entering a folder, absolute paths, and the
    // same with backslashes and a drive letter.
    const char* const outside[] = {"../../../etc/passwd",   "/etc/passwd",
                                   "sub/../../x.kynsave",   "..\\geheim.kynsave",
                                   "C:\\Makros\\m.kynsave", ".."};
    for (const char* name : outside)
        bar.commands[1].macros.push_back({"X", name, "", false});
    // A subfolder inside the bar's folder is allowed. It comes after the refused names, to show
    // that reading goes on past them.
    bar.commands[1].macros.push_back({"In", "sub/drin.kynsave", "", false});

    CustomToolbar read;
    ASSERT_TRUE(read.Parse(bar.Serialize()));
    ASSERT_EQ(read.commands.size(), 2u);
    EXPECT_EQ(read.commands[0].macros.size(), 2u);
    // B was written with 1 + 6 + 1 = 8 macros. The two that stay keep their order, which matters
    // because the first fitting macro wins.
    ASSERT_EQ(read.commands[1].macros.size(), 2u);
    EXPECT_EQ(read.commands[1].macros[0].file, "b1.kynsave");
    EXPECT_EQ(read.commands[1].macros[1].file, "sub/drin.kynsave");
    EXPECT_EQ(read.refusedMacroFiles.size(), std::size(outside));
    const wxString message = read.RefusedMacrosMessage("kegel.kyntoolbar");
    EXPECT_TRUE(message.StartsWith("Die Werkzeugleiste kegel.kyntoolbar nennt Makros ausserhalb "
                                   "ihres Ordners"))
        << message;
    EXPECT_NE(message.find("../../../etc/passwd"), wxString::npos);
    // Parsing again starts the list afresh; a bar with none says nothing.
    CustomToolbar plain;
    FillTwoCommands(plain, 0);
    // The same record is used again on purpose: names left from the first reading would otherwise
    // be reported for a bar that has none.
    ASSERT_TRUE(read.Parse(plain.Serialize()));
    EXPECT_TRUE(read.refusedMacroFiles.empty());
    EXPECT_EQ(read.RefusedMacrosMessage("kegel.kyntoolbar"), "");
}
