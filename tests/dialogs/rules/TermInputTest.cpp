// The term dialog's texts applied to an existing term as one step: undoing it gives the term its
// text and the parents it had, in their children's order, and leaves those parents as they are
// now otherwise.
#include <gtest/gtest.h>

#include "dialogs/rules/TermInput.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "terms/KynTerm.h"

namespace {

struct TermInputTest : DocumentTest {
    FakePrompter prompter;
    KynTerm* term = nullptr;

    TermInputTest() {
        document.Load(TestDataFile("constructions/points-and-line.kynsave"));
        term = document.CreateTerm("x(A)");
    }
    KynPoint* Point(const wxString& name) {
        return dynamic_cast<KynPoint*>(document.FindObjectByName(name));
    }
    void Undo() {
        ObjectIndexList removed;
        std::vector<TreeItemId> removedItems;
        document.Undo(removed, removedItems);
    }
    // What a dialog opened from the list changes, without a step of its own.
    static void EditWithoutStep(KynPoint& point) {
        point.SetColor(0.3f, 0.6f, 0.9f, 1);
        point.SetPosition({9.1234567f, 1.0000001f, -2.7182818f});
        point.UpdateDependents();
    }
};

} // namespace

TEST_F(TermInputTest, UndoingANewTextGivesTheOldParentsTheirChildAndKeepsTheirLaterChanges) {
    ASSERT_EQ(Point("A")->GetChildNames(), (std::vector<wxString>{"g", term->GetName()}));
    ASSERT_TRUE(ApplyTermInput(document, *term, {"x(B)", wxString(), wxString(), true, 22}));
    EXPECT_EQ(document.GetUndoStack().back().changedObjects.size(), 2u);
    EditWithoutStep(*Point("A"));
    const osg::Vec3f place = Point("A")->GetPosition();

    Undo();
    EXPECT_EQ(term->GetTermString(), "x(A)");
    EXPECT_EQ(term->ParentList(), KynObjectList{Point("A")});
    Point("A")->Save();
    EXPECT_EQ(Point("A")->GetChildNames(), (std::vector<wxString>{"g", term->GetName()}));
    EXPECT_EQ(Point("A")->GetPosition(), place);
    EXPECT_EQ(Point("A")->GetColor(), osg::Vec4f(0.3f, 0.6f, 0.9f, 1));
    EXPECT_DOUBLE_EQ(term->GetValue().GetNumber(), place.x());
}

// The same text with another display: the step keeps the term alone, and its undo gives the
// display back without touching the parent.
TEST_F(TermInputTest, TheSameTextLeavesTheParentsOutOfTheStep) {
    ASSERT_TRUE(ApplyTermInput(document, *term, {"x(A)", wxString(), wxString(), false, 30}));
    EXPECT_EQ(document.GetUndoStack().back().changedObjects.size(), 1u);
    EditWithoutStep(*Point("A"));
    const osg::Vec3f place = Point("A")->GetPosition();

    Undo();
    EXPECT_TRUE(term->IsDisplayHUD());
    EXPECT_EQ(Point("A")->GetPosition(), place);
    EXPECT_EQ(Point("A")->GetColor(), osg::Vec4f(0.3f, 0.6f, 0.9f, 1));
}
