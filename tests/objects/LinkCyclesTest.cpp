// Link cycles from damaged files: cutting them when the objects are linked, and the walks that
// must end even where a cycle was left in place.
#include <gtest/gtest.h>

#include "objects/KynGroup.h"
#include "objects/LinkCycles.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"
#include "terms/KynTerm.h"

namespace {

// The starting point is the chain A, B, C, in which each object is the parent of the next. The
// tests close it into a cycle themselves.
struct Cycles : ::testing::Test {
    FakeObjectTree tree;
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* b = document.Add(MakeProbe(), "B", {a});
    ProbeObject* c = document.Add(MakeProbe(), "C", {b});

    void SetUp() override {
        for (KynObject* object : document.objects)
            object->Realize();
    }
};

} // namespace

// D is reached from A directly and again through B and C. Meeting an object twice on different
// paths is no cycle, so nothing may be cut.
TEST_F(Cycles, AGraphWithoutCyclesKeepsEveryLink) {
    ProbeObject* d = document.Add(MakeProbe(), "D", {a, c});
    EXPECT_TRUE(CutLinkCycles(document.objects).empty());
    EXPECT_EQ(a->GetChildren(), (KynObjectList{b, d}));
    EXPECT_EQ(d->GetParents(), (KynObjectList{a, c}));
}

// A child link, a parent link or both may close the cycle; the link back to the object met
// earlier goes, from both lists, with its name.
TEST_F(Cycles, TheLinkBackToAnEarlierObjectIsCutFromBothLists) {
    c->AddChild(a);
    a->SetParents({c});
    // The walk goes from A through B to C and meets A again, so the link from C to A goes and the
    // one from A to B stays. The result names both ends of the cut link.
    EXPECT_EQ(CutLinkCycles(document.objects), (KynObjectList{a, c}));
    EXPECT_EQ(c->GetChildren(), KynObjectList{});
    EXPECT_EQ(c->GetChildNames(), std::vector<wxString>{});
    EXPECT_EQ(a->GetParents(), KynObjectList{});
    EXPECT_EQ(a->GetChildren(), KynObjectList{b});

    // B is its own parent here, a cycle of one object. It appears once in the result, and its link
    // to A survives.
    b->SetParents({a, b});
    EXPECT_EQ(CutLinkCycles(document.objects), KynObjectList{b});
    EXPECT_EQ(b->GetParents(), KynObjectList{a});
    EXPECT_TRUE(CutLinkCycles(document.objects).empty());
}

TEST_F(Cycles, DefinedStateAndDeletionMarksPassRoundACycleOnce) {
    c->AddChild(a);
    // The state runs from A to B to C and back to A, where it has to stop.
    a->SetDefined(false, false);
    for (KynObject* object : document.objects)
        EXPECT_FALSE(object->IsDefined()) << object->GetName();
    EXPECT_EQ(b->GetSceneNode()->getNodeMask(), 0u);
    a->SetDefined(true, false);
    for (KynObject* object : document.objects)
        EXPECT_TRUE(object->IsDefined()) << object->GetName();

    KynTerm* term = document.Add(std::make_unique<KynTerm>(), "T", {c});
    // T hangs below C and gets itself and A as children, so it lies on a loop of one and on a loop
    // through A, B and C.
    term->AddChild(term);
    term->AddChild(a);
    term->SetDefined(false, false);
    EXPECT_FALSE(a->IsDefined());
    EXPECT_FALSE(term->IsInheritedDefined());

    // A stands above B in the chain and is reached only over the link from C back to A.
    b->MarkForDeletion();
    for (KynObject* object : document.objects)
        EXPECT_TRUE(object->IsMarkedForDeletion()) << object->GetName();
}

TEST_F(Cycles, GroupsThatHoldThemselvesWalkTheirMembersOnce) {
    KynGroup* g = document.Add(std::make_unique<KynGroup>(), "G", {a});
    KynGroup* h = document.Add(std::make_unique<KynGroup>(), "H", {g});
    // G now holds H and H holds G. The size set on H reaches A only by way of G, while the colour
    // set on G must not circle between the two.
    g->SetParents({a, h});
    h->AddChild(g);
    g->Realize();
    h->Realize();
    g->SetColor(1, 0, 0, 1);
    h->SetSize(0.5f);
    EXPECT_EQ(a->GetColor(), osg::Vec4f(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(a->GetSize(), 0.5f);
    g->RemoveFromObjectTree();
    h->RemoveFromObjectTree();
    EXPECT_FALSE(tree.Exists(a->GetTreeItem()));
    EXPECT_FALSE(g->GetRootGroup()->containsNode(g->GetRootGroup().get()));
}
