// The dependent-object and intersection run without a window: a group's image under a mapping
// made whole with its members and undone in one step, a group cut member by member into a group
// of its own, pairs handed to the window's buttons in the larger type's order, and what is
// offered or said when the picks build nothing or a picked object has no image.
#include <gtest/gtest.h>

#include "commands/DependentObjectsRun.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynGroup.h"
#include "support/CreationFixture.h"

namespace {

struct RecordingHost : DependentObjectsHost {
    std::vector<wxString> listed;
    std::vector<std::pair<PairAction, ObjectIndexList>> pairs;
    int pointMenus = 0;

    void ListMadeObject(KynObject& object) override { listed.push_back(object.GetName()); }
    osg::Vec3f PickPoint() const override { return {}; }
    void OfferPointMenu() override { ++pointMenus; }
    void BuildPair(PairAction action, const ObjectIndexList& pair) override {
        pairs.push_back({action, pair});
    }
};

struct DependentObjectsRunTest : CreationTest {
    RecordingHost host;
    DependentObjectsRun run{document, host};

    DependentObjectsRunTest() {
        document.RenameObject(document.CreateGroup(Positions({"A", "B"})), "G", false);
        document.RenameObject(document.CreateGroup(Positions({"g", "h"})), "L", false);
    }
    size_t Count() const { return document.GetObjects().size(); }
};

} // namespace

TEST_F(DependentObjectsRunTest, AGroupsImageHoldsItsMembersImagesAndGoesInOneUndoStep) {
    GlobalSettings().BoolValues["ZeigeHilfslinien"] = true;
    const size_t before = Count();
    ASSERT_TRUE(run.Build(Positions({"G", "m"}))); // the reflection in D
    auto* image = dynamic_cast<KynGroup*>(Named("G'"));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetParents().size(), 2u);
    const osg::Vec3f mirrored[] = {{0, 0, 2}, {-1, 0, 2}};
    for (size_t i = 0; i < 2; ++i) {
        auto* point = dynamic_cast<KynPoint*>(image->GetParents()[i]);
        ASSERT_NE(point, nullptr);
        EXPECT_LT((point->GetPosition() - mirrored[i]).length(), 1e-5) << i;
    }
    // Each point's image with its auxiliary segment, then the group image, all listed in order.
    EXPECT_EQ(Count(), before + 5);
    ASSERT_EQ(host.listed.size(), 5u);
    EXPECT_EQ(host.listed.back(), "G'");
    EXPECT_EQ(host.pointMenus, 0);

    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    document.Undo(removed, removedItems);
    EXPECT_EQ(Named("G'"), nullptr);
    EXPECT_EQ(Count(), before + 4);
}

TEST_F(DependentObjectsRunTest, AGroupIsCutMemberByMemberIntoAGroupOfAuxiliaryPoints) {
    const size_t before = Count();
    EXPECT_TRUE(run.Intersect(Positions({"L", "f"}), true)); // g lies in f, h meets it in A
    KynObject* cut = Named("Schnitt_L_f");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetParents().size(), 2u);
    for (KynObject* point : cut->GetParents())
        EXPECT_TRUE(point->IsAuxiliary()) << point->GetName();
    EXPECT_EQ(Count(), before + 3);
    EXPECT_EQ(host.listed.back(), "Schnitt_L_f");
}

TEST_F(DependentObjectsRunTest, PairsGoToTheirBuilderInTheLargerTypesOrder) {
    EXPECT_FALSE(run.Intersect(Positions({"e", "f"}), true));
    EXPECT_FALSE(run.Intersect(Positions({"s2", "s"}), true));
    ASSERT_EQ(host.pairs.size(), 2u);
    EXPECT_EQ(host.pairs[0], (std::pair{PairAction::IntersectionLine, Positions({"e", "f"})}));
    EXPECT_EQ(host.pairs[1], (std::pair{PairAction::IntersectionCircle, Positions({"s2", "s"})}));

    // A line and a plane picked the other way round still make their point.
    const size_t before = Count();
    EXPECT_TRUE(run.Intersect(Positions({"g", "k"}), true));
    EXPECT_EQ(Count(), before + 1);
}

TEST_F(DependentObjectsRunTest, PicksThatBuildNothingOfferTheMenuOrSayWhyOnlyWhenAsked) {
    const size_t before = Count();
    EXPECT_FALSE(run.Build(Positions({"A"})));
    EXPECT_EQ(host.pointMenus, 1);
    EXPECT_FALSE(run.Intersect(Positions({"v", "w"}), false));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_FALSE(run.Intersect(Positions({"v", "w"}), true));
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(Count(), before);
}

TEST_F(DependentObjectsRunTest, ObjectsWithoutAnImageAreNamedInOneMessageBesideTheImagesMade) {
    // A group holding a plane and a point: the plane is named with the top-level picks.
    document.RenameObject(document.CreateGroup(Positions({"e", "A"})), "E", false);
    const struct {
        std::initializer_list<const char*> picks; // the mapping last
        const char* unmapped;                     // null: nothing said
        size_t images;                            // made, auxiliary segments aside
    } cases[] = {
        {{"e", "m"}, "e", 0},
        {{"c", "s", "B", "m"}, "c, s", 1},
        {{"B", "g", "t", "q", "n"}, nullptr, 4},
        {{"E", "f", "m"}, "e, f", 2}, // the point's image and the group's
    };
    for (const auto& c : cases) {
        prompter.messages.clear();
        prompter.captions.clear();
        host.listed.clear();
        EXPECT_TRUE(run.Build(Positions(c.picks))) << *c.picks.begin();
        size_t images = 0;
        for (const wxString& name : host.listed)
            images += Named(name)->IsAuxiliary() ? 0 : 1;
        EXPECT_EQ(images, c.images) << *c.picks.begin();
        if (c.unmapped) {
            EXPECT_EQ(prompter.messages,
                      std::vector<wxString>{
                          wxString("Fuer diese Objekte gibt es kein Bild unter der Abbildung: ") +
                          c.unmapped});
            EXPECT_EQ(prompter.captions, std::vector<wxString>{"Message"});
        } else {
            EXPECT_TRUE(prompter.messages.empty()) << *c.picks.begin();
        }
    }
}
