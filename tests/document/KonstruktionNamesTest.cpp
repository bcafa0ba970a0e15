// Unique names and renaming: the prefix when free, else the first free number from 2 on; names
// handed out, freed and taken by objects that arrive without asking.
#include "support/DocumentFixture.h"

namespace {

struct KonstruktionNames : DocumentTest {
    void AddNamed(const std::vector<wxString>& names) {
        for (const wxString& name : names)
            AddProbe(name);
    }
    // A creation as the commands make it: the name asked for, then the object appended.
    ProbeObject* Create(const wxString& prefix) {
        return AddProbe(document.MakeUniqueName(prefix));
    }
};

} // namespace

TEST_F(KonstruktionNames, UniqueNameIsThePrefixOrTheFirstFreeNumber) {
    struct Case {
        std::vector<wxString> existing;
        wxString expected;
    };
    const Case cases[] = {
        {{}, "P"},           {{"P"}, "P2"}, {{"P", "P2"}, "P3"},
        {{"P", "P3"}, "P2"}, {{"p"}, "P"},  {{"P2", "P3"}, "P"},
    };
    for (const Case& c : cases) {
        document.Clear();
        AddNamed(c.existing);
        EXPECT_EQ(document.MakeUniqueName("P"), c.expected) << c.existing.size() << " names";
    }
}

TEST_F(KonstruktionNames, CreationsCountOnAndFreedNamesComeBack) {
    EXPECT_EQ(Create("P")->GetName(), "P");
    ProbeObject* p2 = Create("P");
    EXPECT_EQ(p2->GetName(), "P2");
    EXPECT_EQ(Create("P")->GetName(), "P3");
    document.DeleteObjectsWithDependents({p2});
    EXPECT_EQ(Create("P")->GetName(), "P2");
    EXPECT_EQ(Create("P")->GetName(), "P4");
    EXPECT_EQ(Create("G")->GetName(), "G");
}

TEST_F(KonstruktionNames, ANameHandedOutForAFailedCreationIsHandedOutAgain) {
    EXPECT_EQ(document.MakeUniqueName("P"), "P");
    EXPECT_EQ(document.MakeUniqueName("P"), "P");
    AddProbe("P");
    EXPECT_EQ(document.MakeUniqueName("P"), "P2");
}

// The macro reader names every object of the file before any of them joins the list.
TEST_F(KonstruktionNames, ReservedNamesStayTakenUntilTheNextUniqueName) {
    AddNamed({"A"});
    EXPECT_EQ(document.ReserveUniqueName("A"), "A2");
    EXPECT_EQ(document.ReserveUniqueName("A"), "A3");
    EXPECT_EQ(document.ReserveUniqueName("B"), "B");
    AddNamed({"A2"});
    EXPECT_EQ(document.MakeUniqueName("A"), "A3");
}

// An object appended under a name nobody handed out takes that name all the same.
TEST_F(KonstruktionNames, NeverHandsOutANameAnObjectBears) {
    EXPECT_EQ(document.MakeUniqueName("X"), "X"); // its creation fails
    AddNamed({"Q"});
    EXPECT_EQ(document.MakeUniqueName("Q"), "Q2");
    for (int i = 0; i < 5; ++i)
        Create("Q");
    AddNamed({"Q7"});
    EXPECT_EQ(document.MakeUniqueName("Q"), "Q8");

    // An object renamed directly, behind the document's back, counts once the caller reindexes.
    document.FindObjectByName("Q")->SetName("Z");
    document.RebuildNameIndex();
    EXPECT_EQ(document.FindObjectByName("Z"), document.GetObject(0));
    EXPECT_EQ(document.MakeUniqueName("Z"), "Z2");
    EXPECT_EQ(document.MakeUniqueName("Q"), "Q");
}

TEST_F(KonstruktionNames, RenameMakesTheWantedNameUnique) {
    ProbeObject* p = AddProbe("P");
    ProbeObject* a = AddProbe("A");
    AddProbe("P2");

    EXPECT_EQ(document.RenameObject(a, "P"), "P3");
    EXPECT_EQ(a->GetName(), "P3");
    EXPECT_EQ(document.FindObjectByName("P3"), a);
    EXPECT_EQ(document.FindObjectByName("A"), nullptr);
    EXPECT_EQ(document.MakeUniqueName("A"), "A");

    EXPECT_EQ(document.RenameObject(p, "Q"), "Q");
    EXPECT_EQ(document.FindObjectByName("Q"), p);
    EXPECT_EQ(document.FindObjectIndexByName("Q"), 0);
    EXPECT_EQ(document.MakeUniqueName("P"), "P");

    // Nothing changes for an empty name or the object's own.
    EXPECT_EQ(document.RenameObject(p, ""), "");
    EXPECT_EQ(document.RenameObject(p, "Q"), "Q");
    EXPECT_EQ(p->GetName(), "Q");
}

TEST_F(KonstruktionNames, ALabelThatShowedTheNameFollowsTheRename) {
    ProbeObject* named = AddProbe("B");
    named->SetLabelString("B");
    ProbeObject* labelled = AddProbe("C");
    labelled->SetLabelString("Kante");
    EXPECT_EQ(document.RenameObject(named, "X"), "X");
    EXPECT_EQ(named->GetLabelString(), "X");
    EXPECT_EQ(document.RenameObject(labelled, "Y"), "Y");
    EXPECT_EQ(labelled->GetLabelString(), "Kante");
}
