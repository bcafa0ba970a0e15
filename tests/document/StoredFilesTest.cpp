// Every construction file the program ships or the tests hold loads whole, and the examples are
// written again byte for byte as they were read; a file cut short anywhere, or holding a NUL,
// loads as incomplete or is refused.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <wx/log.h>

#include "document/ConstructionFileText.h"

#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"
#include "support/StoredConstructions.h"
#include "support/TextEncodings.h"

namespace {

struct StoredFiles : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ScratchFolder folder;
};

// A stored file's text, as it was written or damaged, and how it must load.
struct DamagedText {
    const char* what;
    std::string text;
    bool incomplete;
    size_t objects;
};

} // namespace

TEST_F(StoredFiles, LoadWholeAndTheExamplesSaveAsTheyWereWritten) {
    const std::vector<std::filesystem::path> files = StoredConstructionFiles();
    ASSERT_GT(files.size(), 20u);
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        SettingsGuard::UseDefaults();
        const wxString path = wxString::FromUTF8(file.string());
        Konstruktion loaded;
        ASSERT_TRUE(loaded.Load(path));
        EXPECT_FALSE(loaded.LoadedIncomplete());
        if (file.parent_path().filename() != "Beispiele")
            continue;
        const wxString saved = folder.File("saved.kynsave");
        ASSERT_TRUE(loaded.Save(saved));
        EXPECT_EQ(ReadBytes(saved), ReadBytes(path));
    }
}

// A file cut between two elements or inside a tag, or holding a NUL (one, or a block of zeros
// as a crash leaves), loads what stands before the damage, as incomplete.
TEST_F(StoredFiles, AFileCutShortOrWithANulLoadsWhatStandsBeforeAsIncomplete) {
    const std::string whole =
        ReadBytes(wxString::FromUTF8((ProgramDataDir() / "Beispiele/Wuerfel.kynsave").string()));
    const size_t protocolEnd = whole.rfind("</Konstruktionsprotokoll>");
    const size_t protocolStart = whole.rfind("<Konstruktionsprotokoll>");
    const size_t firstObjectEnd = whole.find("</objekte>\n") + 11;
    ASSERT_NE(protocolEnd, std::string::npos);
    std::string zeroBlock = whole;
    std::fill_n(zeroBlock.begin() + std::ptrdiff_t(firstObjectEnd), 4096, '\0');
    const DamagedText cases[] = {
        {"cut at a fifth", whole.substr(0, whole.size() / 5), true, 0},
        {"cut in the middle", whole.substr(0, whole.size() / 2), true, 0},
        {"cut between two objects", whole.substr(0, firstObjectEnd), true, 1},
        {"cut inside an open tag", whole.substr(0, firstObjectEnd + 6), true, 1},
        {"cut before the protocol", whole.substr(0, protocolStart), true, 0},
        {"cut inside the last close tag", whole.substr(0, protocolEnd + 10), true, 0},
        {"cut before the last close tag", whole.substr(0, protocolEnd), true, 0},
        {"a NUL between two objects",
         whole.substr(0, firstObjectEnd) + '\0' + whole.substr(firstObjectEnd), true, 1},
        {"a block of zeros over the objects", zeroBlock, true, 1},
        {"zeros behind the end", whole + std::string(512, '\0'), true, 0},
        {"whole", whole, false, 0},
        {"whole without its last line break", whole.substr(0, whole.size() - 1), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = folder.File("cut.kynsave");
        WriteBytes(path, c.text);
        Konstruktion loaded;
        ASSERT_TRUE(loaded.Load(path));
        EXPECT_EQ(loaded.LoadedIncomplete(), c.incomplete);
        EXPECT_FALSE(loaded.GetObjects().empty());
        if (c.objects > 0) {
            EXPECT_EQ(loaded.GetObjects().size(), c.objects);
        }
    }
}

// Every cut a few bytes around the start and the end of each element of every stored file, inside
// its open and close tags too, is refused, or read as incomplete, or leaves out only white space
// and is whole. Read as Load reads it, without building the construction.
TEST_F(StoredFiles, EveryCutNearAnElementsEdgeIsRefusedIncompleteOrWhole) {
    const std::set<std::string> contents = StoredConstructionTexts();
    std::map<ConstructionTextState, size_t> counts;
    for (const std::string& bytes : contents) {
        std::set<size_t> cuts;
        for (const ByteElement& element : ReadTopLevelByteElements(bytes)) {
            const size_t valueBegin = size_t(element.value.data() - bytes.data());
            const size_t valueEnd = valueBegin + element.value.size();
            const size_t edges[] = {valueBegin - element.key.size() - 2, valueBegin, valueEnd,
                                    valueEnd + element.key.size() + 3};
            for (size_t edge : edges)
                for (size_t cut = edge > 3 ? edge - 3 : 0; cut <= edge + 3; ++cut)
                    cuts.insert(std::min(cut, bytes.size()));
        }
        for (size_t cut : cuts) {
            const ConstructionTextState state =
                ReadConstructionText(std::string_view(bytes).substr(0, cut)).state;
            ++counts[state];
            const bool onlyWhiteSpaceLeft =
                bytes.find_first_not_of(" \t\r\n", cut) == std::string::npos;
            if (onlyWhiteSpaceLeft != (state == ConstructionTextState::Whole))
                ADD_FAILURE() << "cut at " << cut << " of " << bytes.size()
                              << " bytes, ending in \""
                              << bytes.substr(cut > 40 ? cut - 40 : 0, std::min<size_t>(cut, 40))
                              << "\", reads as " << int(state);
        }
    }
    EXPECT_GT(counts[ConstructionTextState::NoConstruction], 0u);
    EXPECT_GT(counts[ConstructionTextState::Incomplete], 1000u);
    EXPECT_GE(counts[ConstructionTextState::Whole], contents.size());
}

// A top-level element whose close tag is lost or damaged runs on to the close tag of the next
// element of its key (the next object, undo record, recursion or help text), which is lost with
// it, or to the end of the file. Every such damage to every stored file is refused or loads as
// incomplete, never as whole.
TEST_F(StoredFiles, ALostOrDamagedCloseTagOfAnElementNeverLoadsAsWhole) {
    // The messages that name the damaged objects are not under test here, nor the log.
    wxLogNull quiet;
    std::map<std::string, size_t> damagesOfKey;
    for (const std::string& bytes : StoredConstructionTexts()) {
        for (const ByteElement& element : ReadTopLevelByteElements(bytes)) {
            const std::string key(element.key);
            const size_t close = size_t(element.value.data() - bytes.data()) + element.value.size();
            const size_t closeLength = key.size() + 3;
            // Lost, and with its key's last letter in the other case.
            std::string otherCase = "</" + key + ">";
            otherCase[key.size() + 1] ^= 0x20;
            for (const std::string& damagedTag : {std::string(), otherCase}) {
                const std::string damaged =
                    bytes.substr(0, close) + damagedTag + bytes.substr(close + closeLength);
                Konstruktion loaded;
                if (loaded.LoadFileUtf8(damaged) && !loaded.LoadedIncomplete())
                    ADD_FAILURE() << "the close tag of the " << key << " element at " << close
                                  << " of " << bytes.size() << " bytes "
                                  << (damagedTag.empty() ? "lost" : "damaged")
                                  << ", the file loads as whole with " << loaded.GetObjects().size()
                                  << " objects";
                ++damagesOfKey[key];
            }
        }
    }
    EXPECT_GT(damagesOfKey["objekte"], 300u);
    EXPECT_GT(damagesOfKey["UndoEvents"], 200u);
    EXPECT_GT(damagesOfKey["Rekursion"], 0u);
    EXPECT_GT(damagesOfKey["MakroHilfetexte"], 0u);
}

// Damage inside an element, which the file's top level does not show: an object of no kind the
// program knows, one built on an object the file does not hold, an undo record with a tag lost.
// What can be read loads, every object and record, as incomplete.
TEST_F(StoredFiles, DamageInsideAnObjectOrARecordLoadsWhatCanBeReadAsIncomplete) {
    wxLogNull quiet;
    const std::string whole =
        ReadBytes(TestDataFile("constructions/points-on-line-whole-parent-texts.kynsave"));
    const size_t firstRecord = whole.find("<UndoEvents>");
    const size_t firstObjectEnd = whole.find("</objekte>\n") + 11;
    // The text with the first piece behind the position replaced.
    const auto replaced = [&whole](size_t from, const std::string& piece, const std::string& by) {
        std::string text = whole;
        const size_t at = text.find(piece, from);
        EXPECT_NE(at, std::string::npos) << piece;
        return at == std::string::npos ? text : text.replace(at, piece.size(), by);
    };
    const DamagedText cases[] = {
        {"as it was written", whole, false, 6},
        {"a type word no class answers to",
         replaced(0, "<objekttyp>\nPunkt\n", "<objekttyp>\nPunkx\n"), true, 6},
        {"a parent's name damaged", replaced(0, "<NamenParents>\nP2\n", "<NamenParents>\nP9\n"),
         true, 6},
        {"the object others are built on left out", whole.substr(firstObjectEnd), true, 5},
        {"a record's element without its close tag", replaced(firstRecord, "</AddedObjects>\n", ""),
         true, 6},
        {"a record's element without its open tag", replaced(firstRecord, "<UndoTyp>\n", ""), true,
         6},
        {"a record's element run on over the next of its key",
         replaced(firstRecord, "</ChangedObjects>\n", ""), true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Konstruktion loaded;
        ASSERT_TRUE(loaded.LoadFileUtf8(c.text));
        EXPECT_EQ(loaded.LoadedIncomplete(), c.incomplete);
        EXPECT_EQ(loaded.GetObjects().size(), c.objects);
        EXPECT_EQ(loaded.GetUndoStack().size(), 6u);
    }
}

// A construction file in UTF-16 or UTF-32 has a NUL byte in nearly every character, the mark of
// UTF-32 big-endian in its first one: it is whole, and saved again it is the UTF-8 file it was
// made from. A NUL character in it ends its text.
TEST_F(StoredFiles, AFileInUtf16OrUtf32LoadsWholeUnlessItHoldsANulCharacter) {
    SettingsGuard::UseDefaults();
    const std::string whole =
        ReadBytes(wxString::FromUTF8((ProgramDataDir() / "Beispiele/Wuerfel.kynsave").string()));
    const size_t firstObjectEnd = whole.find("</objekte>\n") + 11;
    const std::string withNul =
        whole.substr(0, firstObjectEnd) + '\0' + whole.substr(firstObjectEnd);
    const TextEncoding forms[] = {{"UTF-16 little-endian", 2, false, true},
                                  {"UTF-16 big-endian", 2, true, true},
                                  {"UTF-32 little-endian", 4, false, true},
                                  {"UTF-32 big-endian", 4, true, true}};
    for (const TextEncoding& form : forms) {
        SCOPED_TRACE(form.what);
        const wxString path = folder.File("wide.kynsave");
        WriteBytes(path, Encode(whole, form));
        Konstruktion loaded;
        ASSERT_TRUE(loaded.Load(path));
        EXPECT_FALSE(loaded.LoadedIncomplete());
        const wxString saved = folder.File("saved.kynsave");
        ASSERT_TRUE(loaded.Save(saved));
        EXPECT_TRUE(ReadBytes(saved) == whole);

        WriteBytes(path, Encode(withNul, form));
        ASSERT_TRUE(loaded.Load(path));
        EXPECT_TRUE(loaded.LoadedIncomplete());
        EXPECT_EQ(loaded.GetObjects().size(), 1u);
    }
}
