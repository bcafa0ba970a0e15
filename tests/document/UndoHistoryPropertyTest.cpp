// Random command histories, and the construction files a user meets, checked after every step:
// names unique, parent and child links mirrored, parents before children, no defined object at a
// coordinate that is not finite, save, load and save giving the same bytes, every undo and redo
// giving back exactly the object texts from before, and loading the texts that were saved.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "support/CommandHistory.h"
#include "support/DocumentFixture.h"
#include "support/ExampleConstructions.h"
#include "support/ScratchFiles.h"

namespace {

struct UndoHistory : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    // Unknown type words and objects without a scene in damaged files are logged.
    wxLogNull quiet;
};

// The example constructions, the test constructions and the damaged files.
std::vector<std::filesystem::path> ConstructionFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : {ProgramDataDir() / "Beispiele", TestDataDir() / "constructions",
                               TestDataDir() / "hostile"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// One seed or file a test, so that they run side by side.
struct RandomHistory : UndoHistory, ::testing::WithParamInterface<unsigned> {};
struct FileUnderRandomSteps : UndoHistory, ::testing::WithParamInterface<std::filesystem::path> {};

} // namespace

TEST_P(RandomHistory, KeepsTheConstructionSoundAndUndoExact) {
    ASSERT_TRUE(document.Load(TestDataFile("constructions/points-and-line.kynsave")));
    RandomChoices choices(GetParam());
    CommandHistory history(document, choices);
    const Faults faults = history.Run(150);
    EXPECT_TRUE(faults.empty()) << FaultText(faults);
}

// Beyond the first six: 113 and 132 rename a point that a term names and that has a child made
// after the term, and undo the rename; 8 and 221 make a point on a line whose points lie so far
// out that its place overflows.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 8u, 68u, 113u, 132u, 221u));

TEST_P(FileUnderRandomSteps, IsSoundAndStaysSound) {
    if (!document.Load(wxString::FromUTF8(GetParam().string())))
        GTEST_SKIP() << "refused";
    EXPECT_TRUE(ConstructionFaults(document).empty()) << FaultText(ConstructionFaults(document));
    RandomChoices choices(7);
    CommandHistory history(document, choices, 64);
    const Faults faults = history.Run(24);
    EXPECT_TRUE(faults.empty()) << FaultText(faults);
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndFixtures, FileUnderRandomSteps,
                         ::testing::ValuesIn(ConstructionFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.parent_path().filename().string() + "_" +
                                                info.param.filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(UndoHistory, ExamplesBuiltByTheirCommandsAreSound) {
    for (const ExampleConstruction& example : ExampleConstructions()) {
        SCOPED_TRACE(example.fileName);
        BuildExample(example, document);
        const Faults faults = ConstructionFaults(document);
        EXPECT_TRUE(faults.empty()) << FaultText(faults);
    }
}
