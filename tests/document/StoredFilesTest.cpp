// Every construction file the program ships or the tests hold loads whole, and the examples are
// written again byte for byte as they were read; a file cut short loads as incomplete.
#include <algorithm>
#include <filesystem>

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

TEST_F(StoredFiles, AFileCutShortLoadsWhatStandsBeforeTheCutAsIncomplete) {
    const std::string whole =
        ReadBytes(wxString::FromUTF8((ProgramDataDir() / "Beispiele/Wuerfel.kynsave").string()));
    const size_t protocolEnd = whole.rfind("</Konstruktionsprotokoll>");
    ASSERT_NE(protocolEnd, std::string::npos);
    const struct {
        const char* what;
        std::string text;
        bool incomplete;
    } cases[] = {
        {"cut at a fifth", whole.substr(0, whole.size() / 5), true},
        {"cut in the middle", whole.substr(0, whole.size() / 2), true},
        {"cut inside the last close tag", whole.substr(0, protocolEnd + 10), true},
        {"cut before the last close tag", whole.substr(0, protocolEnd), true},
        {"whole", whole, false},
        {"whole without its last line break", whole.substr(0, whole.size() - 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = folder.File("cut.kynsave");
        WriteBytes(path, c.text);
        Konstruktion loaded;
        ASSERT_TRUE(loaded.Load(path));
        EXPECT_EQ(loaded.LoadedIncomplete(), c.incomplete);
        EXPECT_FALSE(loaded.GetObjects().empty());
    }
}
