// Every construction file the program ships or the tests hold loads whole, and the examples are
// written again byte for byte as they were read; a file cut short anywhere, or holding a NUL,
// loads as incomplete or is refused.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "document/ConstructionFileText.h"

#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"

namespace {

struct StoredFiles : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ScratchFolder folder;
};

std::vector<std::filesystem::path> StoredConstructionFiles() {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& root : {TestDataDir(), ProgramDataDir()})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".kynsave")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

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
    const struct {
        const char* what;
        std::string text;
        bool incomplete;
        size_t objects;
    } cases[] = {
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
    std::set<std::string> contents;
    for (const std::filesystem::path& file : StoredConstructionFiles())
        contents.insert(ReadBytes(wxString::FromUTF8(file.string())));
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
