// The document's object list: lookups by position, name, tree item and scene node, the small
// queries over the list, appending and deleting.
#include "support/DocumentFixture.h"

#include <algorithm>
#include <set>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

// Fills a document with probes and real objects and checks that the list, the name and tree
// lookups and the scene graph agree after each change. Objects enter through the fixture's Add and
// AddProbe; the position, name, tree item and nodes they get are then looked up again. The later
// tests delete, undo and clear, because each of these shifts positions or unhooks nodes that the
// lookups have to follow. InScene and InHud look only at the direct children of their group, so a
// node on the heads-up camera does not count as in the scene, though the camera itself hangs
// there.
struct KonstruktionObjects : DocumentTest {
    bool InScene(const osg::ref_ptr<osg::Node>& node) const {
        return document.GetSceneGroup()->containsNode(node.get());
    }
    bool InHud(const osg::ref_ptr<osg::Node>& node) const {
        return document.GetHudCamera()->containsNode(node.get());
    }
};

} // namespace

TEST_F(KonstruktionObjects, LookupsByPositionAndName) {
    ProbeObject* p = AddProbe("P");
    ProbeObject* q = AddProbe("Q");
    EXPECT_EQ(document.GetObject(0), p);
    EXPECT_EQ(document.GetObject(1), q);
    EXPECT_EQ(document.GetObject(2), nullptr);
    // The cast turns -1 into the largest size_t, so the -1 of a failed index lookup can be passed
    // on and yields nullptr like any position past the end.
    EXPECT_EQ(document.GetObject(static_cast<size_t>(-1)), nullptr);

    EXPECT_EQ(document.FindObjectByName("Q"), q);
    EXPECT_EQ(document.FindObjectIndexByName("Q"), 1);
    // Names are compared with their case: "p" does not find "P".
    EXPECT_EQ(document.FindObjectByName("p"), nullptr);
    EXPECT_EQ(document.FindObjectIndexByName("R"), -1);
    // Appended after the last lookup, found at once.
    ProbeObject* r = AddProbe("R");
    EXPECT_EQ(document.FindObjectByName("R"), r);
    EXPECT_EQ(document.FindObjectIndexByName("R"), 2);
    // Two objects of one name: the earlier one.
    AddProbe("P");
    // The list is now P, Q, R, P, and the lookup gives position 0, not 3.
    EXPECT_EQ(document.FindObjectByName("P"), p);
    EXPECT_EQ(document.GetObjectNames(), (std::vector<wxString>{"P", "Q", "R", "P"}));
}

TEST_F(KonstruktionObjects, LookupsByTreeItem) {
    ProbeObject* a = AddProbe("A");
    ProbeObject* b = AddProbe("B");
    ProbeObject* c = AddProbe("C");
    EXPECT_EQ(document.FindObjectIndexByTreeItem(b->GetTreeItem()), 1);
    EXPECT_EQ(document.FindObjectIndexByTreeItem(tree.objectsRoot), -1);
    // The answer comes in list order, not in the order asked: the items of C and A give {0, 2},
    // and an item that belongs to no object is dropped.
    EXPECT_EQ(document.GetIndicesOfTreeItems({c->GetTreeItem(), a->GetTreeItem(), TreeItemId{999}}),
              (ObjectIndexList{0, 2}));
}

TEST_F(KonstruktionObjects, QueriesOverTheList) {
    ProbeObject* a = AddProbe("A");
    ProbeObject* b = AddProbe("B");
    ProbeObject* c = AddProbe("C");
    AddProbe("D");
    b->SetHidden(true);
    c->SetHidden(true);
    EXPECT_EQ(document.GetHiddenObjectIndices(), (ObjectIndexList{1, 2}));

    // Given objects by their number, equal numbers in list order.
    a->SetGivenNumber(2);
    b->SetGivenNumber(1);
    c->SetGivenNumber(2);
    // The numbers are A 2, B 1, C 2: B comes first, then A before C by position. D was given no
    // number and stays out.
    EXPECT_EQ(document.GetGivenObjectNames(), (std::vector<wxString>{"B", "A", "C"}));

    // Recursions by their objects' names, each name followed by ", ".
    EXPECT_TRUE(document.GetRecursionDescriptions().empty());
    // The positions keep the order given: {2, 0} reads "C, A, " and is not sorted.
    document.AddRecursion({2, 0});
    document.AddRecursion({3});
    EXPECT_EQ(document.GetRecursionDescriptions(), (std::vector<wxString>{"C, A, ", "D, "}));
}

// A term also passes as a point, and a slider as a point and as linear, so these tests overlap and
// must not be read as the one type of an object. The last column asks position 6 of a list of six,
// which has to answer false.
TEST_F(KonstruktionObjects, TypeTestsByPosition) {
    Add(std::make_unique<KynPoint>(), "P");
    Add(std::make_unique<KynPlane>(), "E");
    Add(std::make_unique<KynVector>(), "V");
    Add(std::make_unique<KynLine>(), "G");
    Add(std::make_unique<KynSchieberegler>(), "SR");
    Add(std::make_unique<KynTerm>(), "T");
    struct Row {
        // A pointer to a const member function lets one loop run the five tests over the same
        // positions.
        bool (Konstruktion::*test)(size_t) const;
        std::vector<bool> expected; // P, E, V, G, SR, T, past the end
    };
    const Row rows[] = {
        {&Konstruktion::IsPoint, {true, false, false, false, true, true, false}},
        {&Konstruktion::IsPlane, {false, true, false, false, false, false, false}},
        {&Konstruktion::IsVector, {false, false, true, false, false, false, false}},
        {&Konstruktion::IsLinear, {false, false, false, true, true, false, false}},
        {&Konstruktion::IsSlider, {false, false, false, false, true, false, false}},
    };
    for (const Row& row : rows)
        for (size_t i = 0; i < row.expected.size(); ++i)
            EXPECT_EQ((document.*row.test)(i), row.expected[i]) << "position " << i;
    EXPECT_EQ(document.CountSliders(), 1);
}

TEST_F(KonstruktionObjects, AppendingHangsEachNodeWhereItIsDrawn) {
    ProbeObject* probe = AddProbe("A");
    KynTerm* term = Add(std::make_unique<KynTerm>(), "T");
    KynSchieberegler* slider = Add(std::make_unique<KynSchieberegler>(), "SR");
    EXPECT_TRUE(InScene(probe->GetSceneNode()));
    EXPECT_TRUE(InScene(term->GetSceneNode()));
    EXPECT_TRUE(InHud(term->GetHudNode()));
    // A slider's only node is its overlay.
    EXPECT_TRUE(InHud(slider->GetHudNode()));
    // Nodes are compared by address, so this also holds if the slider has no scene node at all.
    EXPECT_FALSE(InScene(slider->GetSceneNode()));
}

// A term has two nodes, one in the scene and one on the camera, and both must lead back to it. The
// work plane's node has no owner as long as the plane has that role.
TEST_F(KonstruktionObjects, OwnersOfNodesNeverTheWorkPlane) {
    ProbeObject* a = AddProbe("A");
    KynTerm* term = Add(std::make_unique<KynTerm>(), "T");
    KynPlane* plane = Add(std::make_unique<KynPlane>(), "E");
    document.SetWorkPlane(plane);
    // An absent node would also give nullptr, and the work plane's row below would then prove
    // nothing.
    ASSERT_TRUE(plane->GetSceneNode().valid());
    osg::ref_ptr<osg::Node> stranger = new osg::Group;
    const std::pair<osg::Node*, KynObject*> cases[] = {
        {a->GetSceneNode().get(), a},     {term->GetSceneNode().get(), term},
        {term->GetHudNode().get(), term}, {plane->GetSceneNode().get(), nullptr},
        {stranger.get(), nullptr},        {nullptr, nullptr},
    };
    for (const auto& [node, owner] : cases)
        EXPECT_EQ(document.FindObjectOwningNode(node), owner) << (owner ? owner->GetName() : "-");
    // Once the role is taken away, the same node finds its plane again, without the plane being
    // added anew.
    document.SetWorkPlane(nullptr);
    EXPECT_EQ(document.FindObjectOwningNode(plane->GetSceneNode().get()), plane);
}

// Deleting, undoing the deletion and New give and take scene nodes; a pick must find only the
// nodes that hang in the scene now, each with the object that holds it.
TEST_F(KonstruktionObjects, NodeOwnersFollowDeletionUndoAndNew) {
    KynPoint* point = document.CreateFreePoint();
    document.CreateFreePoint();
    ASSERT_NE(document.Create(CreationCommand::CreateLineThroughTwoPoints, {0, 1}), nullptr);
    // The reference keeps the node alive after its object is gone, so no new node can get the same
    // address and be mistaken for it.
    osg::ref_ptr<osg::Node> deletedNode = point->GetSceneNode();
    EXPECT_EQ(document.FindObjectOwningNode(deletedNode.get()), point);

    // The line through points 0 and 1 goes along with point 0; the undo below has to bring both
    // back.
    document.DeleteObjects({0}, nullptr, false);
    EXPECT_EQ(document.FindObjectOwningNode(deletedNode.get()), nullptr);

    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    document.Undo(removed, removedItems);
    ASSERT_EQ(document.GetObjects().size(), 3u);
    // The restored objects are fetched by position, since the pointer to the deleted point must
    // not be used any more.
    KynObject* restored = document.GetObject(0);
    KynObject* dependent = document.GetObject(2);
    osg::ref_ptr<osg::Node> restoredNode = restored->GetSceneNode();
    osg::ref_ptr<osg::Node> dependentNode = dependent->GetSceneNode();
    EXPECT_EQ(document.FindObjectOwningNode(restoredNode.get()), restored);
    EXPECT_EQ(document.FindObjectOwningNode(dependentNode.get()), dependent);

    document.Clear();
    EXPECT_EQ(document.FindObjectOwningNode(restoredNode.get()), nullptr);
    EXPECT_EQ(document.FindObjectOwningNode(dependentNode.get()), nullptr);
}

// The chain is A, B, C, E, with K as a second parent of B. Deleting A takes B, C and the plane E,
// while K, only a parent, stays.
TEST_F(KonstruktionObjects, DeletingTakesTheDependentsAlongAndLeavesNoTrace) {
    ProbeObject* a = AddProbe("A");
    ProbeObject* keep = AddProbe("K");
    ProbeObject* b = AddProbe("B", {a, keep});
    ProbeObject* c = AddProbe("C", {b});
    KynPlane* plane = Add(std::make_unique<KynPlane>(), "E");
    plane->SetParents({c});
    // A link has two sides: the child's parents and the parent's children. Both are set here by
    // hand, as Add takes no parents.
    c->AddChild(plane);
    document.SetWorkPlane(plane);
    // Node and tree item are taken now, because b must not be touched after the deletion.
    osg::ref_ptr<osg::Node> bNode = b->GetSceneNode();
    const TreeItemId bItem = b->GetTreeItem();

    document.DeleteObjectsWithDependents({a});

    EXPECT_EQ(document.GetObjects(), (KynObjectList{keep}));
    // K must forget B, or its list of children would keep a pointer to a deleted object.
    EXPECT_TRUE(keep->GetChildren().empty());
    EXPECT_EQ(document.GetWorkPlane(), nullptr);
    EXPECT_FALSE(InScene(bNode));
    EXPECT_FALSE(tree.Exists(bItem));
    EXPECT_EQ(document.FindObjectByName("B"), nullptr);
    // K moves from position 1 to 0, and the name lookup has to follow.
    EXPECT_EQ(document.FindObjectIndexByName("K"), 0);
    EXPECT_EQ(document.MakeUniqueName("A"), "A");
}

// The lookups are kept current, not rebuilt, when objects leave the middle of the list.
TEST_F(KonstruktionObjects, DeletingFromTheMiddleKeepsTheSurvivorsLookups) {
    ProbeObject* a = AddProbe("A");
    ProbeObject* b = AddProbe("B");
    ProbeObject* c = AddProbe("C", {b});
    ProbeObject* d = AddProbe("D");
    AddProbe("E", {c});
    ProbeObject* f = AddProbe("F");

    // Of A to F at positions 0 to 5, B takes C and E along. D moves from 3 to 1 and F from 5 to 2,
    // so the survivors shift by different amounts.
    document.DeleteObjects({1}, nullptr, false);
    ASSERT_EQ(document.GetObjects(), (KynObjectList{a, d, f}));
    for (int i = 0; i < 3; ++i) {
        KynObject* survivor = document.GetObject(i);
        EXPECT_EQ(document.PositionOf(survivor), i);
        EXPECT_EQ(document.FindObjectIndexByName(survivor->GetName()), i);
    }
    EXPECT_EQ(document.FindObjectByName("C"), nullptr);
    EXPECT_EQ(document.FindObjectByName("E"), nullptr);

    // Position 1 is now D. The second deletion starts from the lookups the first one left, so F
    // must go from 2 to 1.
    document.DeleteObjects({1}, nullptr, false);
    EXPECT_EQ(document.GetObjects(), (KynObjectList{a, f}));
    EXPECT_EQ(document.FindObjectIndexByName("F"), 1);
    EXPECT_EQ(document.FindObjectByName("D"), nullptr);
}

// Many objects leave the scene together: the nodes of the rest stay, in their order, wherever the
// deleted ones stood between them, in the scene and on the heads-up camera alike.
TEST_F(KonstruktionObjects, DeletingManyObjectsKeepsTheOtherNodesInTheirOrder) {
    const auto childrenOf = [](const osg::Group& group) {
        std::vector<const osg::Node*> children;
        for (unsigned i = 0; i < group.getNumChildren(); ++i)
            children.push_back(group.getChild(i));
        return children;
    };
    ProbeObject* root = AddProbe("A");
    // Collects the addresses of the nodes that will go: A's, and two for each term.
    std::set<const osg::Node*> going{root->GetSceneNode().get()};
    for (int i = 0; i < 100; ++i) {
        AddProbe(wxString::Format("K%d", i));
        KynTerm* term = Add(std::make_unique<KynTerm>(), wxString::Format("T%d", i));
        term->SetParents({root});
        root->AddChild(term);
        going.insert(term->GetSceneNode().get());
        going.insert(term->GetHudNode().get());
    }
    // Takes its list by value and filters the copy; remove_if keeps the order of the rest, which
    // is the order expected after the deletion.
    const auto withoutGoing = [&](std::vector<const osg::Node*> nodes) {
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                                   [&](const osg::Node* node) { return going.count(node) > 0; }),
                    nodes.end());
        return nodes;
    };
    // Both expectations have to be computed before the deletion, while the children still include
    // the nodes that go.
    const auto sceneAfter = withoutGoing(childrenOf(*document.GetSceneGroup()));
    const auto hudAfter = withoutGoing(childrenOf(*document.GetHudCamera()));

    document.DeleteObjects({0}, nullptr, false);

    ASSERT_EQ(document.GetObjects().size(), 100u);
    EXPECT_EQ(childrenOf(*document.GetSceneGroup()), sceneAfter);
    EXPECT_EQ(childrenOf(*document.GetHudCamera()), hudAfter);
    // One parent means the node was neither unhooked nor hung a second time.
    for (KynObject* survivor : document.GetObjects())
        EXPECT_EQ(survivor->GetSceneNode()->getNumParents(), 1u) << survivor->GetName();
}
