// The editor each object opens: its class's dialog, a mapping's description, a line's or plane's
// equation, or nothing for the classes without one.
#include <gtest/gtest.h>

#include "commands/ObjectEditors.h"
#include "objects/KynModel.h"
#include "support/CreationFixture.h"

TEST_F(CreationTest, EachObjectOpensTheEditorOfItsClass) {
    document.RenameObject(document.CreateTerm("1+1"), "T", false);
    Add(std::make_unique<KynModel>(), "M");
    const std::pair<const char*, ObjectEditor> cases[] = {
        {"A", ObjectEditor::Point},       {"M", ObjectEditor::Model},
        {"g", ObjectEditor::Equation},    {"e", ObjectEditor::Equation},
        {"m", ObjectEditor::Description}, {"r", ObjectEditor::Slider},
        {"T", ObjectEditor::Term},        {"c", ObjectEditor::None},
        {"s", ObjectEditor::None},        {"v", ObjectEditor::None},
        {"t", ObjectEditor::None},        {"q", ObjectEditor::None},
    };
    for (const auto& [name, editor] : cases)
        EXPECT_EQ(EditorOf(*Named(name)), editor) << name;
}
