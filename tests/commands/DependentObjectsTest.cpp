// The dependent-object and intersection tables on a real document: each dependent-point row
// builds from a selection of its signature, the image command of each type, which mappings give
// a point's image its auxiliary segment, and what each pair of types does when intersected.
#include <gtest/gtest.h>

#include "commands/DependentObjects.h"
#include "commands/SelectionBook.h"
#include "objects/KynGroup.h"
#include "support/CreationFixture.h"

namespace {

// The base class has already made the named objects when this constructor runs, so they are
// updated once more after the canvas is set.
struct DependentObjectsTest : CreationTest {
    FakeCanvas canvas;

    DependentObjectsTest() {
        document.SetCanvas(&canvas);
        document.UpdateAllObjects();
    }
};

} // namespace

// A selection leads to its row through its signature, and the row's commands are then run on the
// document, so a row that is found but cannot build also fails.
TEST_F(DependentObjectsTest, EachRowBuildsItsPointsFromItsSelection) {
    const struct {
        std::initializer_list<const char*> selection;
        // two tells whether the row has a second command, as for a line and a circle, which can
        // meet twice; atPick is the row's flag of the same name, set here for the single line,
        // plane, circle and sphere.
        bool two, atPick;
    } cases[] = {
        {{"g"}, false, true},       {{"e"}, false, true},       {{"c"}, false, true},
        {{"s"}, false, true},       {{"v"}, false, false},      {{"r"}, false, false},
        {{"A", "B"}, false, false}, {{"g", "h"}, false, false}, {{"e", "g"}, false, false},
        {{"g", "f"}, false, false}, {{"h", "c"}, true, false},  {{"c", "h"}, true, false},
        {{"h", "s"}, true, false},  {{"s2", "g"}, true, false}, {{"c", "f"}, true, false},
        {{"f", "c"}, true, false},  {{"c", "s2"}, true, false}, {{"s2", "c"}, true, false},
        {{"c", "c2"}, true, false}, {{"C", "m"}, false, false}, {{"e", "f", "k"}, false, false},
    };
    for (const auto& c : cases) {
        ObjectIndexList selection = Positions(c.selection);
        const DependentPointRow* row =
            FindDependentPointRow(SelectionSignatureAt(document, selection));
        ASSERT_NE(row, nullptr) << *c.selection.begin();
        // CreationCommand::Count stands for "no second command" and must not be passed to Create.
        EXPECT_EQ(row->second != CreationCommand::Count, c.two) << *c.selection.begin();
        EXPECT_EQ(row->atPick, c.atPick) << *c.selection.begin();
        // Both orders of a mixed pair, such as {"h", "c"} and {"c", "h"}, have a row. A swapped
        // row means that its commands expect the two objects the other way round, so the exchange
        // must come before Create.
        if (row->swapped)
            std::swap(selection[0], selection[1]);
        EXPECT_NE(document.Create(row->first, selection), nullptr) << *c.selection.begin();
        if (c.two) {
            EXPECT_NE(document.Create(row->second, selection), nullptr) << *c.selection.begin();
        }
    }
    // A point on a line and a point alone make no dependent point.
    EXPECT_EQ(FindDependentPointRow(SelectionSignatureAt(document, Positions({"A", "g"}))),
              nullptr);
    EXPECT_EQ(FindDependentPointRow(SelectionSignatureAt(document, Positions({"A"}))), nullptr);
}

TEST_F(DependentObjectsTest, ImagesAndTheirAuxiliarySegmentsFollowTypeAndMappingKind) {
    using C = CreationCommand;
    // Types 3 and 14 have no image command, which is again expressed by Count; a caller has to
    // test for it before creating anything.
    const std::pair<int, C> images[] = {{1, C::CreateImageOfPoint},
                                        {2, C::CreateImageOfLine},
                                        {8, C::CreateImageOfTriangle},
                                        {9, C::CreateImageOfParallelogram},
                                        {3, C::Count},
                                        {14, C::Count}};
    for (const auto& [type, command] : images)
        EXPECT_EQ(ImageCommandOf(type), command) << type;
    // With the second argument true, kinds 0 to 3, 8, 9 and 11 get the segment, while 4 to 7 and
    // 10 do not. With it false, none of the twelve does.
    for (int kind = 0; kind <= 11; ++kind) {
        const bool linearOrRotation = kind >= 4 && kind <= 7;
        EXPECT_EQ(ImageGetsAuxiliarySegment(kind, true), !linearOrRotation && kind != 10) << kind;
        EXPECT_FALSE(ImageGetsAuxiliarySegment(kind, false)) << kind;
    }
}

// The decision depends on the types of the two objects and builds nothing itself; the caller has
// to carry out the action it names.
TEST_F(DependentObjectsTest, PairsOfTypesChooseTheirIntersectionOrSayWhyNot) {
    // The group must exist before the table is run, because the row of "G" looks it up by name.
    document.RenameObject(document.CreateGroup(Positions({"A", "B"})), "G", false);
    const struct {
        const char* first;
        const char* second;
        PairAction action;
        // Separates the two ways of building nothing: Message comes with a text to show, Nothing
        // has none, so the user is told about "v" and "w" but not about "g" and "A".
        bool message;
    } cases[] = {
        {"g", "h", PairAction::DependentPoints, false},
        {"e", "g", PairAction::DependentPoints, false},
        {"e", "f", PairAction::IntersectionLine, false},
        {"c", "e", PairAction::DependentPoints, false},
        {"s", "g", PairAction::DependentPoints, false},
        {"s", "s2", PairAction::IntersectionCircle, false},
        {"t", "g", PairAction::DependentPoints, false},
        {"t", "t2", PairAction::IntersectionSegment, false},
        {"t", "c", PairAction::Message, true},
        {"q", "s", PairAction::Message, true},
        {"q", "t", PairAction::IntersectionSegment, false},
        {"G", "e", PairAction::GroupPass, false},
        {"v", "w", PairAction::Message, true},
        {"m", "n", PairAction::Message, true},
        {"r", "A", PairAction::Message, true},
        // Pairs no row names do nothing.
        {"g", "A", PairAction::Nothing, false},
        {"t", "v", PairAction::Nothing, false},
    };
    for (const auto& c : cases) {
        const PairDecision decision = DecideIntersectionPair(*Named(c.first), *Named(c.second));
        EXPECT_EQ(decision.action, c.action) << c.first << " " << c.second;
        // Checks just that a text is there or absent, so its wording can change without touching
        // this test.
        EXPECT_EQ(decision.message != nullptr, c.message) << c.first << " " << c.second;
    }
}
