// The example constructions in data/Beispiele: each file is exactly what its builder saves today,
// and it reads back into the same objects, every one of them defined. With ZENTRIK_WRITE_EXAMPLES
// set (scripts/make-examples) the files are written anew first.
#include <cstdlib>

#include <gtest/gtest.h>

#include "document/Konstruktion.h"
#include "support/ExampleConstructions.h"
#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "support/SourceTree.h"

TEST(ExampleFilesTest, EachFileIsWhatItsBuilderSavesAndReadsBackWhole) {
    SettingsGuard settings;
    FakeObjectTree tree;
    ScratchFolder scratch;
    const wxString folder = wxString::FromUTF8((ProgramDataDir() / "Beispiele/").string());
    const bool write = std::getenv("ZENTRIK_WRITE_EXAMPLES") != nullptr;
    for (const ExampleConstruction& example : ExampleConstructions()) {
        SCOPED_TRACE(example.fileName);
        SettingsGuard::UseDefaults();
        Konstruktion built;
        BuildExample(example, built);
        for (KynObject* object : built.GetObjects())
            EXPECT_TRUE(object->IsDefined()) << object->GetName();
        const wxString saved = scratch.File(example.fileName);
        ASSERT_TRUE(built.Save(saved));
        if (write) {
            ASSERT_TRUE(built.Save(folder + example.fileName));
        }
        EXPECT_EQ(ReadBytes(folder + example.fileName), ReadBytes(saved));

        Konstruktion read;
        ASSERT_TRUE(read.Load(folder + example.fileName));
        EXPECT_EQ(read.GetObjectNames(), built.GetObjectNames());
        for (KynObject* object : read.GetObjects())
            EXPECT_TRUE(object->IsDefined()) << object->GetName();
    }
}
