// Groups: members' nodes and tree items move below the group and come back when it goes.
#include <gtest/gtest.h>

#include "objects/KynGroup.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"

namespace {

// Terms live in the overlay; a group leaves their nodes where they are.
struct OverlayProbe : ProbeObject {
    OverlayProbe() : ProbeObject(nullptr, KYN_TERM) {}
    KynTerm* AsTerm() override { return reinterpret_cast<KynTerm*>(this); }
};

struct GroupFixture : ::testing::Test {
    FakeObjectTree tree;
    FakeDocument document;
    // Stands before the probes, because their initialisers call Realized, which already adds nodes
    // to the scene.
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    ProbeObject* p = Realized(document.Add(MakeProbe(), "P"));
    ProbeObject* q = Realized(document.Add(MakeProbe(), "Q"));
    OverlayProbe* term = Realized(document.Add(std::make_unique<OverlayProbe>(), "T"));
    KynGroup* group = nullptr;

    // Hangs the object's node directly below the scene, the place from which a group later takes
    // it and to which it returns.
    template <typename T> T* Realized(T* object) {
        object->Realize();
        scene->addChild(object->GetSceneNode().get());
        return object;
    }
    // Call it once per test, after the probes are realized. The group is entered as a child of
    // each member before Realize, and its pointer is released to the document's list, from which
    // TearDown takes it again.
    void MakeGroup() {
        auto made = std::make_unique<KynGroup>();
        group = made.get();
        group->SetName("Gruppe1");
        group->SetParents({p, q, term});
        for (KynObject* member : group->GetParents())
            member->AddChild(group);
        document.objects.push_back(made.release());
        group->Realize();
        scene->addChild(group->GetSceneNode().get());
    }
    void TearDown() override {
        // The test on group comes first: without MakeGroup it is null and the list's end is not
        // looked at. The group is deleted here while its members, the scene and the tree still
        // exist.
        if (group && document.objects.back() == group) {
            document.objects.pop_back();
            delete group;
        }
    }
};

} // namespace

TEST_F(GroupFixture, MembersMoveBelowTheGroup) {
    MakeGroup();
    EXPECT_TRUE(group->GetRootGroup()->containsNode(p->GetSceneNode().get()));
    EXPECT_TRUE(group->GetRootGroup()->containsNode(q->GetSceneNode().get()));
    EXPECT_FALSE(scene->containsNode(p->GetSceneNode().get()));
    EXPECT_TRUE(scene->containsNode(term->GetSceneNode().get())) << "overlay nodes stay";
    // The tree is stricter than the scene: the term's item moves below the group too, although its
    // node stayed.
    for (KynObject* member :
         {static_cast<KynObject*>(p), static_cast<KynObject*>(q), static_cast<KynObject*>(term)})
        EXPECT_EQ(tree.ParentOf(member->GetTreeItem()), group->GetTreeItem());
    EXPECT_EQ(tree.ParentOf(group->GetTreeItem()), tree.objectsRoot);
    EXPECT_EQ(group->GetType(), 14);
    EXPECT_EQ(group->GetColor(), osg::Vec4f(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(GroupFixture, ColourAndSizePassToEveryMember) {
    MakeGroup();
    // Each change updates every member once, so that it shows at once.
    group->SetColor(1, 0, 0, 1);
    EXPECT_EQ(p->GetColor(), osg::Vec4f(1, 0, 0, 1));
    EXPECT_EQ(q->updates, 1);
    group->SetSize(0.3f);
    EXPECT_FLOAT_EQ(q->GetSize(), 0.3f);
    EXPECT_EQ(q->updates, 2);
    // The group passes its colour on and holds no material of its own, which could otherwise
    // compete with those of the members.
    EXPECT_EQ(group->GetStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
}

TEST_F(GroupFixture, DetachingGivesTheMembersBack) {
    MakeGroup();
    // Undoes both moves, of nodes and of tree items, and also the child entries made in MakeGroup.
    group->DetachFromScene(scene.get(), true);
    EXPECT_TRUE(scene->containsNode(p->GetSceneNode().get()));
    EXPECT_TRUE(scene->containsNode(q->GetSceneNode().get()));
    EXPECT_FALSE(scene->containsNode(group->GetSceneNode().get()));
    EXPECT_TRUE(p->GetChildren().empty());
    EXPECT_EQ(tree.ParentOf(p->GetTreeItem()), tree.objectsRoot);
}

TEST_F(GroupFixture, GroupIsNeverUndefinedAndSavesItsWord) {
    MakeGroup();
    // The request is ignored, so the group stays defined.
    group->SetDefined(false, false);
    EXPECT_TRUE(group->IsDefined());
    EXPECT_EQ(GetTagValue("objekttyp", group->Save()), "KynGroup");
    EXPECT_EQ(group->Describe(), "Name: Gruppe1\nEltern: \n\tP\n\tQ\n\tT\n\n");
    // The members' items sit below the group's, so they go with it and must not be used
    // afterwards.
    group->RemoveFromObjectTree();
    EXPECT_FALSE(group->GetTreeItem().IsOk());
    EXPECT_FALSE(p->GetTreeItem().IsOk());
}
