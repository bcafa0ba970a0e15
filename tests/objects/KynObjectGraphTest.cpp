// The dependency graph: links, update order, the defined state, batch updates, marks, sorting
// and relinking by name.
#include <functional>

#include <gtest/gtest.h>

#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"
#include "terms/KynTerm.h"

namespace {

// A -> B, A -> C, (B, C) -> D, with every update logged.
struct Diamond : ::testing::Test {
    // Each probe holds a pointer to this log and adds its name at every update. Declared before
    // the document, the log outlives the probes stored there.
    std::vector<wxString> log;
    FakeObjectTree tree;
    FakePrompter prompter;
    FakeDocument document;
    // Initialisers run in declaration order: the document has to exist before the first Add, and
    // each parent before its child. This order is also the update order the tests expect.
    ProbeObject* a = document.Add(MakeProbe(&log), "A");
    ProbeObject* b = document.Add(MakeProbe(&log), "B", {a});
    ProbeObject* c = document.Add(MakeProbe(&log), "C", {a});
    ProbeObject* d = document.Add(MakeProbe(&log), "D", {b, c});

    // Realize creates the scene node and the tree item that MaskOf and TreeText read. It adds
    // nothing to the log, so each test starts with an empty one.
    void SetUp() override {
        for (KynObject* object : document.objects)
            object->Realize();
    }
    // A mask of 0 hides the node from every traversal, 0xFFFFFFFF shows it.
    unsigned MaskOf(KynObject* object) { return object->GetSceneNode()->getNodeMask(); }
    wxString TreeText(KynObject* object) { return tree.GetItemText(object->GetTreeItem()); }
};

} // namespace

TEST_F(Diamond, ChangeUpdatesEveryDependentOnceInConstructionOrder) {
    a->UpdateDependents();
    EXPECT_EQ(log, (std::vector<wxString>{"A", "B", "C", "D"}));
    // The object itself is updated first but is not part of its own list of dependents. D is
    // reached through both B and C and still appears once.
    EXPECT_EQ(a->GetDependents(), (KynObjectList{b, c, d}));
    // The busy count goes up by one for each run that has to rebuild a list, which lets the tests
    // tell a rebuild from a reuse.
    EXPECT_EQ(prompter.busyCount, 1);

    log.clear();
    b->UpdateDependents();
    EXPECT_EQ(log, (std::vector<wxString>{"B", "D"}));
}

TEST_F(Diamond, DependentsCacheIsRebuiltOnlyWhenDirty) {
    a->UpdateDependents();
    EXPECT_FALSE(a->IsDependentsDirty());
    a->UpdateDependents();
    EXPECT_EQ(prompter.busyCount, 1);

    ProbeObject* e = document.Add(MakeProbe(&log), "E", {d});
    EXPECT_TRUE(a->IsDependentsDirty()) << "a new link below invalidates every ancestor";
    // A dirty list reads as empty rather than as outdated. Asking for it does not rebuild it; the
    // next UpdateDependents does.
    EXPECT_TRUE(a->GetDependents().empty());
    a->UpdateDependents();
    EXPECT_EQ(a->GetDependents(), (KynObjectList{b, c, d, e}));
    EXPECT_EQ(prompter.busyCount, 2);
}

TEST_F(Diamond, ObjectOutsideTheListOnlyUpdatesItself) {
    // The stray never joins the document and so has no place in its order. Its link to D is
    // therefore not followed by the update run.
    ProbeObject stray(&log);
    stray.SetName("X");
    stray.AddChild(d);
    stray.UpdateDependents();
    EXPECT_EQ(log, std::vector<wxString>{"X"});
    EXPECT_TRUE(stray.GetDependents().empty());
}

// The order comes from the object's own document, even while another construction is open (one
// being loaded, say), and follows that document when it re-sorts.
TEST_F(Diamond, DependentsFollowTheOrderOfTheObjectsOwnDocument) {
    // The second document is opened later and holds an object of the same name. A single A in the
    // log shows that it is neither updated nor used for the order.
    FakeDocument other;
    other.Add(MakeProbe(&log), "A");
    a->UpdateDependents();
    EXPECT_EQ(log, (std::vector<wxString>{"A", "B", "C", "D"}));

    // The swap goes past the document, so NoteGraphChanged has to report it, or A would keep its
    // cached order. C before B is just as valid, since both still follow A and precede D.
    std::swap(document.objects[1], document.objects[2]);
    document.NoteGraphChanged();
    log.clear();
    a->UpdateDependents();
    EXPECT_EQ(log, (std::vector<wxString>{"A", "C", "B", "D"}));
}

TEST_F(Diamond, EveryChangeOfTheGraphMakesTheCachedListsStale) {
    ProbeObject joining;
    // The changes run one after another on the same graph and add up: E, added by the third, is
    // still there in the check after the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a sort", [&] { document.NoteGraphChanged(); }},
        {"a link removed", [&] { c->RemoveChild(d, true); }},
        {"a link added far below", [&] { document.Add(MakeProbe(&log), "E", {d}); }},
        {"relinking by names", [&] { b->ResolveChildLinks(document); }},
        {"an object joining", [&] { joining.SetDocument(&document); }},
    };
    for (const auto& [what, change] : changes) {
        // Each round first makes the list clean again. Otherwise the dirty flag left by the
        // previous change would hide a change that sets none.
        a->UpdateDependents();
        ASSERT_FALSE(a->IsDependentsDirty()) << what;
        change();
        EXPECT_TRUE(a->IsDependentsDirty()) << what;
        EXPECT_TRUE(a->GetDependents().empty()) << what;
    }
    a->UpdateDependents();
    // D stays in the list although C no longer links to it, because B still does. Index 4 is E,
    // added after the four objects of the fixture.
    EXPECT_EQ(a->GetDependents(), (KynObjectList{b, c, d, document.objects[4]}));

    // An object leaving its document keeps no list and only updates itself.
    b->SetDocument(nullptr);
    log.clear();
    b->UpdateDependents();
    EXPECT_EQ(log, std::vector<wxString>{"B"});
    // Without a document there is no order to build a list from, so the object stays dirty even
    // after its update.
    EXPECT_TRUE(b->IsDependentsDirty());
}

TEST_F(Diamond, UndefinednessSpreadsAndIsLifted) {
    b->failUpdate = true;
    a->UpdateDependents();
    // An object keeps two states: its own, lost when its update fails, and the inherited one, lost
    // when something above it is undefined. B loses the first, D the second, and either is enough
    // to hide the object and mark its tree text.
    EXPECT_FALSE(b->IsOwnDefined());
    EXPECT_FALSE(d->IsInheritedDefined());
    EXPECT_TRUE(c->IsDefined());
    EXPECT_EQ(MaskOf(b), 0u);
    EXPECT_EQ(MaskOf(d), 0u);
    EXPECT_EQ(MaskOf(c), 0xFFFFFFFFu);
    EXPECT_EQ(TreeText(b), "B (undefiniert)");
    EXPECT_EQ(TreeText(d), "D (undefiniert)");
    EXPECT_EQ(log, (std::vector<wxString>{"A", "B", "C", "D"})) << "no stop on an undefined object";

    b->failUpdate = false;
    a->UpdateDependents();
    EXPECT_TRUE(b->IsDefined());
    EXPECT_TRUE(d->IsDefined());
    EXPECT_EQ(MaskOf(d), 0xFFFFFFFFu);
    EXPECT_EQ(TreeText(d), "D");
}

TEST_F(Diamond, HiddenObjectStaysHiddenWhenDefinedAgain) {
    // Being hidden and being undefined both set the mask to 0, so becoming defined again must not
    // simply restore the full mask.
    d->SetHidden(true);
    b->failUpdate = true;
    a->UpdateDependents();
    b->failUpdate = false;
    a->UpdateDependents();
    EXPECT_TRUE(d->IsDefined());
    EXPECT_EQ(MaskOf(d), 0u);
}

TEST_F(Diamond, SetDefinedWithTheCurrentValueDoesNotSpread) {
    d->SetDefined(false, true);
    // The second argument selects the inherited state. B's own state is already true, so this call
    // changes nothing; if it spread all the same, D would inherit true and lose the false set just
    // before.
    b->SetDefined(true, false);
    EXPECT_FALSE(d->IsInheritedDefined());
}

TEST(KynObjectGraph, LocusNeverBecomesUndefined) {
    FakeObjectTree tree;
    FakeDocument document;
    ProbeObject* point = document.Add(MakeProbe(), "P");
    ProbeObject* locus = document.Add(MakeProbe(nullptr, KYN_LOCUS), "O", {point});
    locus->Realize();
    // The undefined state would normally spread to the children, but the locus keeps both of its
    // states, its node and its plain tree text.
    point->SetDefined(false, false);
    EXPECT_TRUE(locus->IsOwnDefined());
    EXPECT_TRUE(locus->IsInheritedDefined());
    EXPECT_EQ(locus->GetSceneNode()->getNodeMask(), 0xFFFFFFFFu);
    EXPECT_EQ(tree.GetItemText(locus->GetTreeItem()), "O");
}

TEST(KynObjectGraph, AddingAChildTwiceKeepsOneLinkAndClearsFinal) {
    FakePrompter prompter;
    ProbeObject parent, child;
    parent.SetName("A");
    child.SetName("B");
    parent.AddChild(&child);
    // Clearing a flag that is not set is silent, so the single message below comes from the
    // refused SetFinal(true).
    parent.SetFinal(false);
    parent.SetFinal(true);
    ASSERT_EQ(prompter.messages.size(), 1u) << "a parent with children cannot become final";
    EXPECT_EQ(prompter.messages[0],
              "Abschlieszende Objekte duerfen keine Kinder haben! A wird nicht als abschlieszend "
              "markiert.");
    EXPECT_FALSE(parent.IsFinal());

    ProbeObject finalParent;
    finalParent.SetName("F");
    finalParent.SetFinal(true);
    ASSERT_TRUE(finalParent.IsFinal());
    finalParent.AddChild(&child);
    finalParent.SetFinal(true);
    // The call above is refused with a message because the parent has a child by now. Clearing the
    // list leaves only what the repeated link might report.
    prompter.messages.clear();
    parent.AddChild(&child);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(parent.GetChildren().size(), 1u);
    EXPECT_EQ(parent.GetChildNames().size(), 1u);
}

// Past a few children the lookup goes through an index, which stays in step with every change.
TEST(KynObjectGraph, ManyChildrenAreEachLinkedOnce) {
    FakeDocument document;
    ProbeObject* parent = document.Add(MakeProbe(), "P");
    KynObjectList children;
    // Add links each new object into its parent's children, so both lists grow in the same order.
    for (int i = 0; i < 40; ++i)
        children.push_back(document.Add(MakeProbe(), wxString::Format("C%d", i), {parent}));
    parent->AddChild(children[3]);
    EXPECT_EQ(parent->GetChildren(), children);

    // Both calls cut the link but leave the name. Of the 40 links two go and one comes back, since
    // the second AddChild of C5 finds the first: 39, with C5 now at the end.
    parent->EraseChild(children[5]);
    parent->RemoveChild(children[6], true);
    parent->AddChild(children[5]);
    parent->AddChild(children[5]);
    EXPECT_EQ(parent->GetChildren().size(), 39u);
    EXPECT_EQ(parent->GetChildren().back(), children[5]);

    // The names still hold C6, and C5 twice; relinking links each once, in name order.
    parent->ResolveChildLinks(document);
    EXPECT_EQ(parent->GetChildren(), children);
    EXPECT_EQ(parent->GetChildNames().size(), 40u);
    // Relinking replaces all the links, so the index has to be rebuilt with them. If it missed C0,
    // this call would add a 41st child.
    parent->AddChild(children[0]);
    EXPECT_EQ(parent->GetChildren().size(), 40u);
}

TEST(KynObjectGraph, FinalParentLosesTheFlagEvenForAnExistingChild) {
    FakePrompter prompter;
    ProbeObject parent, child;
    parent.SetName("A");
    parent.SetFinal(true);
    parent.AddChild(&child);
    EXPECT_FALSE(parent.IsFinal());
    parent.SetFinal(false);
    // Re-mark it by hand to show that a repeated link also clears the flag.
    parent.RemoveChild(&child, true);
    // Only a parent without children can be marked final, hence the removal just before. The next
    // AddChild takes the flag away a second time.
    parent.SetFinal(true);
    parent.AddChild(&child);
    parent.SetFinal(false);
    // One message for each AddChild that met a final parent. The check is fatal because the lines
    // below read the first entry.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0],
              "Das Objekt A war als abschlieszend markiert. Dieses Attribut wird aufgehoben");
    EXPECT_EQ(prompter.captions[0], "Message");
}

TEST(KynObjectGraph, DriversMarkOnlyTheLociTheyDrive) {
    FakeDocument document;
    ProbeObject* slider = document.Add(MakeProbe(nullptr, KYN_TERM), "S");
    slider->kindName = "SCHIEBEREGLER";
    ProbeObject* driven = document.Add(MakeProbe(nullptr, KYN_LOCUS), "O1", {slider});
    ProbeObject* other = document.Add(MakeProbe(nullptr, KYN_LOCUS), "O2", {slider});
    // Both loci are children of the slider, but only this one names it as its driver. Being a
    // child alone does not earn the mark.
    driven->driver = slider;

    bool markSeenDuringUpdate = false;
    // The mark lives only during the update run, so it cannot be read afterwards. The spy is a
    // child of the driven locus, is updated after it in the same run, and records the mark at that
    // moment.
    struct Spy : ProbeObject {
        bool* seen;
        KynObject* locus;
        Spy(bool* s, KynObject* l) : ProbeObject(nullptr, KYN_TERM), seen(s), locus(l) {}
        void Update() override { *seen = locus->IsDriverChanged(); }
    };
    document.Add(std::make_unique<Spy>(&markSeenDuringUpdate, driven), "T", {driven});

    slider->SetChanged(true);
    // Set by hand to show that the run also leaves no mark on a locus it does not drive.
    other->SetDriverChanged(true);
    slider->UpdateDependents();
    EXPECT_TRUE(markSeenDuringUpdate);
    EXPECT_FALSE(driven->IsDriverChanged()) << "cleared when the update run ends";
    EXPECT_FALSE(other->IsDriverChanged());

    // The spy runs again and overwrites its earlier result, so the false below belongs to this
    // second run.
    slider->SetChanged(false);
    slider->UpdateDependents();
    EXPECT_FALSE(markSeenDuringUpdate) << "only a changed driver marks its loci";
}

TEST(KynObjectGraph, ModelNeverMarksLoci) {
    struct Model : ProbeObject {
        Model() : ProbeObject(nullptr, KYN_POINT) {}
        bool IsModel() const override { return true; }
    };
    FakeDocument document;
    Model* model = document.Add(std::make_unique<Model>(), "M");
    ProbeObject* locus = document.Add(MakeProbe(nullptr, KYN_LOCUS), "O", {model});
    // The model is the locus's driver and is marked as changed below, which was enough for the
    // slider in the test before. Here the locus must stay unmarked all the same.
    locus->driver = model;
    bool seen = false;
    struct Spy : ProbeObject {
        bool* seen;
        KynObject* locus;
        Spy(bool* s, KynObject* l) : seen(s), locus(l) {}
        void Update() override { *seen = locus->IsDriverChanged(); }
    };
    document.Add(std::make_unique<Spy>(&seen, locus), "T", {locus});
    model->SetChanged(true);
    model->UpdateDependents();
    EXPECT_FALSE(seen);
}

TEST(KynObjectGraph, BatchListStopsAfterTheFirstUndefinedObject) {
    std::vector<wxString> log;
    ProbeObject locus, first(&log), second(&log), third(&log);
    first.SetName("1");
    second.SetName("2");
    third.SetName("3");
    second.failUpdate = true;
    KynObjectList batch{&first, &second, &third};
    // The call sets the batch flag on the locus and on each object of the list. UpdateBatchList
    // takes no argument and works through the list given here.
    locus.SetBatchUpdate(true, &batch);
    EXPECT_TRUE(first.IsBatchMode());
    EXPECT_TRUE(locus.IsBatchMode());
    locus.UpdateBatchList();
    // The second object logs its name, fails and ends the run before the third. UpdateDependents
    // differs: it carries on past an undefined object.
    EXPECT_EQ(log, (std::vector<wxString>{"1", "2"}));
    locus.SetBatchUpdate(false, &batch);
    EXPECT_FALSE(third.IsBatchMode());
}

TEST(KynObjectGraph, BatchModeSuppressesTreeTexts) {
    FakeObjectTree tree;
    ProbeObject object;
    object.SetName("P");
    object.Realize();
    object.SetBatchFlag(true);
    // The state changes, but in batch mode the tree text does not get its suffix for undefined
    // objects.
    object.SetDefined(false, false);
    EXPECT_EQ(tree.GetItemText(object.GetTreeItem()), "P");
}

TEST(KynObjectGraph, MarksForDeletionAndNeed) {
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* given = document.Add(MakeProbe(), "G", {a});
    ProbeObject* b = document.Add(MakeProbe(), "B", {given});
    ProbeObject* unrelated = document.Add(MakeProbe(), "U");
    given->SetGivenNumber(1);

    // The need spreads upwards through the parents. The given object is still marked, but the
    // search does not go on to A.
    b->MarkNeeded();
    EXPECT_TRUE(b->IsNeeded());
    EXPECT_TRUE(given->IsNeeded());
    EXPECT_FALSE(a->IsNeeded()) << "the search stops at given objects";

    // Deletion spreads downwards through the children, and unlike the search for needed objects it
    // passes through the given one.
    a->MarkForDeletion();
    EXPECT_TRUE(given->IsMarkedForDeletion());
    EXPECT_TRUE(b->IsMarkedForDeletion());
    EXPECT_FALSE(unrelated->IsMarkedForDeletion());

    KynObjectSet preorder;
    a->CollectDescendantsPreorder(preorder);
    // The starting object is not part of its own descendants.
    EXPECT_EQ(preorder, (KynObjectSet{given, b}));
    EXPECT_TRUE(a->HasDescendant(b));
    EXPECT_FALSE(b->HasDescendant(a));
}

TEST(KynObjectGraph, SortTakesObjectsAfterTheirParentsAndRefusesCycles) {
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* b = document.Add(MakeProbe(), "B", {a});
    ProbeObject* c = document.Add(MakeProbe(), "C", {a, b});
    auto sort = [](KynObjectList list) {
        // TakeIfReady relies on state kept in the objects, so all of them are reset before the
        // first pass, or an earlier sort would affect this one.
        for (KynObject* object : list)
            object->ResetSortState();
        KynObjectList sorted;
        // Passes repeat until one takes nothing, so the loop also ends on a cycle. For {c, b, a}
        // the first pass takes only A, the second B, the third C, and the fourth finds nothing.
        for (bool took = true; took;) {
            took = false;
            for (KynObject* object : list)
                took |= object->TakeIfReady(sorted);
        }
        return sorted;
    };
    EXPECT_EQ(sort({c, b, a}), (KynObjectList{a, b, c}));

    // The cycle is closed by hand in both directions, as parent of A and as child of C. Now each
    // object waits for another, and the sorted list stays incomplete.
    a->SetParents({c});
    c->AddChild(a);
    EXPECT_LT(sort({a, b, c}).size(), 3u);
}

TEST(KynObjectGraph, RelinkingByName) {
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* b = document.Add(MakeProbe(), "B");
    ProbeObject* c = document.Add(MakeProbe(), "C");

    ProbeObject loaded;
    loaded.Load(
        wxString("<Name>\nX\n</Name>\n"
                 "<NamenParents>\nA\n</NamenParents>\n<NamenParents>\nGone\n</NamenParents>\n"
                 "<NamenParents>\nA\n</NamenParents>\n<NamenParents>\nB\n</NamenParents>\n"
                 "<NamenChildren>\nC\n</NamenChildren>\n<NamenChildren>\nGone\n</NamenChildren>\n"
                 "<NamenChildren>\nC\n</NamenChildren>\n"));
    // Load only reads the names; the pointers come from these two calls, which look the names up
    // in the given document. The loaded object itself need not belong to it.
    loaded.ResolveParentLinks(document);
    loaded.ResolveChildLinks(document);
    // A parent named twice keeps both places; a name no object bears is left out.
    EXPECT_EQ(loaded.GetParents(), (KynObjectList{a, a, b}));
    // The parents' names stay as read, including the one not found, while the children's names are
    // cut down to the links really made.
    EXPECT_EQ(loaded.GetParentNames(), (std::vector<wxString>{"A", "Gone", "A", "B"}));
    EXPECT_EQ(loaded.GetChildren(), KynObjectList{c});
    EXPECT_EQ(loaded.GetChildNames(), std::vector<wxString>{"C"});
}

TEST(KynObjectGraph, RenamingTellsChildrenAndPropertyWindow) {
    struct Child : ProbeObject {
        std::vector<wxString> renames;
        void RenameReference(wxString oldName, wxString newName) override {
            renames.push_back(oldName + ">" + newName);
        }
    };
    struct Window : PropertyWindow {
        wxString title;
        bool gone = false;
        void SetTitle(const wxString& t) override { title = t; }
        void ObjectGone() override { gone = true; }
        void ShowObjectValues() override {}
    } window, colours;
    std::vector<wxString> log;
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(&log), "A");
    Child* child = document.Add(std::make_unique<Child>(), "B", {a});
    a->SetEditDialog(&window);
    a->SetColourDialog(&colours);
    // The root group whose name is checked below exists only after Realize, so this comes before
    // the renaming.
    a->Realize();
    a->SetName("Z");
    EXPECT_EQ(child->renames, std::vector<wxString>{"A>Z"});
    EXPECT_EQ(window.title, "Z");
    EXPECT_EQ(colours.title, "Z");
    EXPECT_EQ(a->GetRootGroup()->getName(), "Z");
    // The log holds just one entry because the child has no log; the parent is already updated
    // under its new name.
    EXPECT_EQ(log, std::vector<wxString>{"Z"}) << "a renamed parent updates its dependents";
    // Reading the object's text gives it the same name again: no reference changes.
    a->SetName("Z");
    EXPECT_EQ(child->renames, std::vector<wxString>{"A>Z"});
}

TEST(KynObjectGraph, UsedByTermOnlyThroughNamingTerms) {
    ProbeObject point;
    KynTerm measuring, naming;
    naming.DefineAsExpression("A");
    // A term without an expression that names the point does not count as a use, although it is
    // linked as a child just like the second one.
    point.AddChild(&measuring);
    EXPECT_FALSE(point.IsUsedByTerm());
    point.AddChild(&naming);
    EXPECT_TRUE(point.IsUsedByTerm());
}
