// Construction order and duplicates: sorting parents before children, also for an object that
// names one parent twice, and finding an earlier object built the same way.
#include "support/DocumentFixture.h"
#include "support/TermFakes.h"

#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

struct KonstruktionOrder : DocumentTest {
    std::vector<wxString> Names() const { return document.GetObjectNames(); }

    template <typename T> std::unique_ptr<T> Make() { return std::make_unique<T>(); }

    KynPoint* AddPoint(const wxString& name) { return Add(Make<KynPoint>(), name); }
    KynLine* AddLine(const wxString& name, KynPoint* a, KynPoint* b) {
        auto line = Make<KynLine>();
        line->DefineByTwoPoints(a, b);
        return Add(std::move(line), name);
    }
    KynVector* AddVector(const wxString& name, KynPoint* a, KynPoint* b) {
        auto vector = Make<KynVector>();
        vector->DefineByTwoPoints(a, b);
        return Add(std::move(vector), name);
    }
    KynTerm* AddExpression(const wxString& name, const wxString& text) {
        auto term = Make<KynTerm>();
        term->DefineAsExpression(text);
        return Add(std::move(term), name);
    }
};

} // namespace

TEST_F(KonstruktionOrder, LaterPassesFollowAndEachPassKeepsTheListOrder) {
    auto parent = MakeProbe();
    AddProbe("C", {parent.get()});
    Add(std::move(parent), "P");
    AddProbe("X");
    ASSERT_TRUE(document.SortTopologically());
    EXPECT_EQ(Names(), (std::vector<wxString>{"P", "X", "C"}));
    // The lookups follow the new order.
    EXPECT_EQ(document.FindObjectIndexByName("C"), 2);
    EXPECT_EQ(document.PositionOf(document.FindObjectByName("P")), 0);

    // An order that already holds is kept.
    ASSERT_TRUE(document.SortTopologically());
    EXPECT_EQ(Names(), (std::vector<wxString>{"P", "X", "C"}));
}

// A parent named twice is placed once and releases its child once.
TEST_F(KonstruktionOrder, ObjectsWithTheSameParentTwiceAreSorted) {
    auto a = Make<KynPoint>();
    auto b = Make<KynPoint>();
    auto v = Make<KynVector>();
    v->DefineByTwoPoints(a.get(), b.get());
    auto product = Make<KynTerm>();
    product->DefineAsScalarProduct(v.get(), v.get());
    auto midpoint = Make<KynPoint>();
    midpoint->DefineAsMidpoint(a.get(), a.get());
    Add(std::move(product), "T");
    Add(std::move(midpoint), "M");
    Add(std::move(v), "V");
    Add(std::move(a), "A");
    Add(std::move(b), "B");

    ASSERT_TRUE(document.SortTopologically());
    EXPECT_EQ(Names(), (std::vector<wxString>{"A", "B", "M", "V", "T"}));
}

TEST_F(KonstruktionOrder, ALongChainInReverseOrderIsTurnedAround) {
    const int length = 10000;
    std::vector<std::unique_ptr<ProbeObject>> chain;
    for (int i = 0; i < length; ++i) {
        chain.push_back(MakeProbe());
        chain.back()->SetName(wxString::Format("P%d", i));
    }
    // Linked from the bottom up, so that no link walks the ancestors above it.
    for (int i = length - 1; i > 0; --i) {
        chain[i]->SetParents({chain[i - 1].get()});
        chain[i - 1]->AddChild(chain[i].get());
    }
    for (int i = length - 1; i >= 0; --i)
        document.AddObject(chain[i].release());

    ASSERT_TRUE(document.SortTopologically());
    for (int i = 0; i < length; ++i)
        ASSERT_EQ(document.GetObject(i)->GetName(), wxString::Format("P%d", i));
}

TEST_F(KonstruktionOrder, AnUnplaceableObjectLeavesTheListAsItWas) {
    ProbeObject outside;
    ProbeObject* a = AddProbe("A");
    AddProbe("B", {&outside});
    // A cycle: C and D are each other's parent.
    auto d = MakeProbe();
    ProbeObject* c = AddProbe("C", {d.get(), a});
    d->SetParents({c});
    Add(std::move(d), "D");
    for (const char* orphan : {"B", "C"}) {
        SCOPED_TRACE(orphan);
        const KynObjectList before = document.GetObjects();
        EXPECT_FALSE(document.SortTopologically());
        EXPECT_EQ(document.GetObjects(), before);
        EXPECT_EQ(document.FindObjectIndexByName("D"), 3);
        // Mend the first fault; the second still refuses.
        document.FindObjectByName("B")->SetParents({a});
    }
}

TEST_F(KonstruktionOrder, SortingLeavesEveryCachedDependentsListOutOfDate) {
    ProbeObject* a = AddProbe("A");
    ProbeObject* b = AddProbe("B", {a});
    AddProbe("C", {b});
    a->UpdateDependents();
    ASSERT_FALSE(a->IsDependentsDirty());
    ASSERT_TRUE(document.SortTopologically());
    EXPECT_TRUE(a->IsDependentsDirty());
}

TEST_F(KonstruktionOrder, DuplicatesAreBuiltTheSameWayFromTheSameParentsInTheSameOrder) {
    KynPoint* a = AddPoint("A");
    KynPoint* b = AddPoint("B");
    KynLine* ab = AddLine("G", a, b);
    EXPECT_EQ(document.FindEqualObject(AddLine("G2", a, b)), ab);
    EXPECT_EQ(document.FindEqualObject(AddLine("G3", b, a)), nullptr);

    // Free and bound points stand where they were put: never duplicates.
    EXPECT_EQ(document.FindEqualObject(AddPoint("P")), nullptr);
    auto pointOnLine = [&](const wxString& name) {
        auto p = Make<KynPoint>();
        p->DefineOnLine(ab);
        return Add(std::move(p), name);
    };
    pointOnLine("Q");
    EXPECT_EQ(document.FindEqualObject(pointOnLine("R")), nullptr);

    auto midpoint = [&](const wxString& name) {
        auto m = Make<KynPoint>();
        m->DefineAsMidpoint(a, a);
        return Add(std::move(m), name);
    };
    KynPoint* m = midpoint("M");
    EXPECT_EQ(document.FindEqualObject(midpoint("M2")), m);
}

TEST_F(KonstruktionOrder, TermDuplicates) {
    TermErrorLog quiet;
    KynTerm* first = AddExpression("T", "2*3");
    EXPECT_EQ(document.FindEqualObject(AddExpression("T2", "2*3")), first);
    EXPECT_EQ(document.FindEqualObject(AddExpression("T3", "2 * 3")), nullptr);
    Add(Make<KynSchieberegler>(), "SR");
    EXPECT_EQ(document.FindEqualObject(Add(Make<KynSchieberegler>(), "SR2")), nullptr);

    // What a term measures is part of how it is built: the angle between u and v is no
    // duplicate of their scalar product.
    KynPoint* a = AddPoint("A");
    KynPoint* b = AddPoint("B");
    KynVector* u = AddVector("U", a, b);
    KynVector* v = AddVector("V", b, a);
    auto product = Make<KynTerm>();
    product->DefineAsScalarProduct(u, v);
    KynTerm* firstProduct = Add(std::move(product), "S");
    auto angle = Make<KynTerm>();
    angle->DefineAsAngleBetweenObjects(u, v);
    EXPECT_EQ(document.FindEqualObject(Add(std::move(angle), "W")), nullptr);
    auto again = Make<KynTerm>();
    again->DefineAsScalarProduct(u, v);
    EXPECT_EQ(document.FindEqualObject(Add(std::move(again), "S2")), firstProduct);
}
