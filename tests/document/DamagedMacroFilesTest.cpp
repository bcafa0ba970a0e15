// Macro files that a load would find incomplete are not applied: one message names the file, and
// nothing is built, recorded or counted, nor is the depth of the recursions asked. So are files
// with an object built on one they do not hold, even where the construction holds one of that
// name. Whole files, also in the Windows-1252 of older programs, are applied.
#include <string>

#include "support/DocumentFixture.h"
#include "support/DocumentSteps.h"
#include "support/ScratchFiles.h"
#include "support/TextEncodings.h"

using namespace std::string_literals;

namespace {

// The name of the midpoint the macro builds: an umlaut, so that the file holds UTF-8 letters
// beside which a stray byte reads as damage.
const std::string MiddleName = "M\xc3\xbc";

struct DamagedMacroFiles : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ScratchFolder folder;

    DamagedMacroFiles() {
        DocumentSteps steps(document);
        steps.Point(0, 0, 0);
        steps.Point(8, 4, 0);
        steps.Point(0, 6, 0);
        document.SetModified(false);
    }

    // The midpoint of two points with a recursion on the first point and the midpoint, recorded
    // as a user records a macro and saved by the program.
    std::string MacroText() {
        Konstruktion recorded;
        DocumentSteps steps(recorded);
        KynPoint* a = steps.Point(0, 0, 0);
        KynPoint* b = steps.Point(4, 2, 0);
        KynObject* middle = steps.Make(CreationCommand::CreateMidpoint, {a, b});
        recorded.RenameObject(middle, wxString::FromUTF8(MiddleName));
        recorded.MarkAsGiven(steps.Positions({a, b}));
        recorded.AddRecursion(steps.Positions({a, middle}));
        const wxString path = folder.File("aufgenommen.kynsave");
        EXPECT_TRUE(recorded.Save(path));
        return ReadBytes(path);
    }
};

// The text with the first occurrence of what replaced, which must be there.
std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), by);
}

} // namespace

TEST_F(DamagedMacroFiles, AreRefusedWithOneMessageWhileWholeOnesApply) {
    const std::string whole = MacroText();
    // The midpoint's own text, behind the two given points.
    const size_t middle = whole.find("<Name>\n" + MiddleName + "\n</Name>");
    ASSERT_NE(middle, std::string::npos);
    const std::string before = whole.substr(0, middle);
    const std::string own = whole.substr(middle);
    const struct {
        const char* what;
        std::string bytes;
        bool applies;
    } cases[] = {
        {"whole", whole, true},
        {"Windows-1252", Encode(whole, Windows1252), true},
        {"a stray byte in a name", before + Replaced(own, MiddleName, "M\xe9"), false},
        {"cut in the middle", whole.substr(0, whole.size() / 2), false},
        {"a NUL inside", Replaced(whole, "</objekte>", "</objekte>\n\0"s), false},
        {"a damaged close tag at the top level", Replaced(whole, "</objekte>", "</objekt>"), false},
        {"a damaged tag inside an object's text",
         before + Replaced(own, "<objekttyp>", "<objekttyp"), false},
        {"a damaged tag inside an undo record", Replaced(whole, "</UndoTyp>", "</UndoTy>"), false},
        {"an object of no known kind",
         before + Replaced(own, "<objekttyp>\nPunkt\n", "<objekttyp>\nPunktt\n"), false},
        {"a parent no object bears",
         before + Replaced(own, "<NamenParents>\nP\n", "<NamenParents>\nQ\n"), false},
        {"a parent only the construction holds",
         before + Replaced(own, "<NamenParents>\nP2\n", "<NamenParents>\nP3\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = folder.File("Mitte.kynsave");
        WriteBytes(path, c.bytes);
        prompter.messages.clear();
        prompter.numberAnswers = {0};
        const int macrosBefore = document.GetCounters().Makrozaehler;
        const size_t stepsBefore = document.GetUndoStack().size();
        document.ApplyMacro(path, {0, 1});
        ASSERT_EQ(prompter.messages.size(), 1u);
        if (!c.applies) {
            EXPECT_EQ(prompter.messages[0],
                      "Die Makrodatei " + path +
                          " ist beschaedigt; das Makro wird nicht angewandt.");
            EXPECT_EQ(document.GetObjects().size(), 3u);
            EXPECT_EQ(document.GetUndoStack().size(), stepsBefore);
            EXPECT_EQ(document.GetCounters().Makrozaehler, macrosBefore);
            EXPECT_FALSE(document.IsModified());
            continue;
        }
        EXPECT_EQ(prompter.messages[0], "Gib die Anzahl der Rekursionen ein: ");
        ASSERT_EQ(document.GetObjects().size(), 4u);
        EXPECT_EQ(document.GetObjects()[3]->GetName().utf8_string(), MiddleName);
        EXPECT_TRUE(document.GetObjects()[3]->IsDefined());
        EXPECT_EQ(document.GetUndoStack().size(), stepsBefore + 1);
        EXPECT_EQ(document.GetCounters().Makrozaehler, macrosBefore + 1);
        ObjectIndexList removed;
        std::vector<TreeItemId> items;
        document.Undo(removed, items);
        document.SetModified(false);
    }
}
