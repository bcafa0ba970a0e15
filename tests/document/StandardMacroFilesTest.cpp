// The standard macros in data/StandardMakros: each file is exactly what its builder saves today,
// with its inputs' signature, and playing it on other points builds its result there as one
// undoable step. With ZENTRIK_WRITE_EXAMPLES set (scripts/make-examples) the files are written
// anew first.

#include <gtest/gtest.h>

#include "document/Konstruktion.h"
#include "support/DocumentSteps.h"
#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "support/SourceTree.h"
#include "support/StandardMacros.h"

TEST(StandardMacroFilesTest, EachFileIsWhatItsBuilderSavesAndPlaysOnOtherPoints) {
    SettingsGuard settings;
    FakeObjectTree tree;
    FakePrompter prompter;
    const wxString folder = wxString::FromUTF8((ProgramDataDir() / "StandardMakros/").string());
    for (const StandardMacro& macro : StandardMacros()) {
        SCOPED_TRACE(macro.fileName);
        Konstruktion built;
        ExpectShippedMacro(macro.build, folder + macro.fileName, built);
        // Points only: 1 + 1·20 (+ 1·400).
        EXPECT_EQ(built.GetMacroSignature(), macro.inputs.size() == 3 ? 421u : 21u);

        Konstruktion played;
        DocumentSteps steps(played);
        ObjectIndexList inputs;
        for (const osg::Vec3f& p : macro.inputs) {
            steps.Point(p.x(), p.y(), p.z());
            inputs.push_back(int(inputs.size()));
        }
        const size_t undoSteps = played.GetUndoStack().size();
        played.ApplyMacro(folder + macro.fileName, inputs);
        EXPECT_EQ(prompter.messages, std::vector<wxString>{});
        ASSERT_GT(played.GetObjects().size(), macro.inputs.size());
        EXPECT_EQ(played.GetUndoStack().size(), undoSteps + 1);
        for (KynObject* object : played.GetObjects())
            EXPECT_TRUE(object->IsDefined()) << object->GetName();
        EXPECT_TRUE(macro.fits(*played.GetObjects().back(), macro.inputs));
    }
}
