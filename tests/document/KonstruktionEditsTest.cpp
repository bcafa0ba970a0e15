// Undoable edits: the records each edit pushes, the protocol entries it writes (with a fixed or a
// ticking clock), renaming with its warnings and refusals, deletion with all descendants, and the
// modified flag.
#include <algorithm>
#include <functional>

#include "support/DocumentFixture.h"

#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"
#include "terms/KynTerm.h"

namespace {

// With this fixed time the tests can compare whole protocol texts, as each entry begins with the
// time and a tab.
const wxString ClockTime = "12:00:00";

struct KonstruktionEdits : DocumentTest {
    FakePrompter prompter;

    KonstruktionEdits() {
        document.SetClock([] { return ClockTime; });
    }

    // A creation as the commands make it: the parents' texts first, then the new object.
    ProbeObject* Create(const wxString& label, const ObjectIndexList& parents) {
        // The step has to begin before the probe is added: adding a child changes the parents'
        // saved texts, and the record must hold the earlier ones for undo.
        document.BeginUndoStep(parents, label);
        KynObjectList parentObjects;
        for (int position : parents)
            parentObjects.push_back(document.GetObject(position));
        // The first creation in a document is named g and the next one g2, because the name is
        // made unique before the object is added.
        ProbeObject* probe = AddProbe(document.MakeUniqueName("g"), parentObjects);
        // Completes the record begun above with the new object's name and writes the protocol
        // entry. This is also where an object equal to an existing one is reported.
        document.FinishCreationUndoStep(probe);
        return probe;
    }
    KynPoint* AddPoint(const wxString& name, const osg::Vec3f& position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPositionQuiet(position);
        return Add(std::move(point), name);
    }
    // Needs at least one record, since back on an empty container is undefined. Tests that may
    // find the stack empty check its size first.
    const UndoEvent& Top() const { return document.GetUndoStack().back(); }
    // Reduces the stack to its record types, oldest first, so that a whole series of edits can be
    // compared in one line.
    std::vector<int> StackTypes() const {
        std::vector<int> types;
        for (const UndoEvent& record : document.GetUndoStack())
            types.push_back(record.type);
        return types;
    }
};

} // namespace

TEST_F(KonstruktionEdits, CreationStepKeepsTheParentsAsTheyWereAndNamesTheNewObject) {
    AddProbe("A");
    AddProbe("B");
    const wxString textOfA = document.GetObject(0)->Save();
    // Adding objects directly leaves the flag alone; it is the undo step that sets it, as the
    // check after the creation shows.
    EXPECT_FALSE(document.IsModified());

    // The positions are given as B, then A, and the record keeps that order: changedObjects[0] is
    // B's text and changedObjects[1] is A's.
    ProbeObject* g = Create("Gerade erstellen", {1, 0});
    ASSERT_EQ(document.GetUndoStack().size(), 1u);
    EXPECT_EQ(Top().type, UndoEvent::OBJECT_CHANGE);
    EXPECT_EQ(Top().label, "Gerade erstellen");
    EXPECT_EQ(Top().addedObjects, std::vector<wxString>{"g"});
    ASSERT_EQ(Top().changedObjects.size(), 2u);
    EXPECT_EQ(GetTagValue("Name", Top().changedObjects[0]), "B");
    // Taken before the step: the parent does not list its new child yet.
    EXPECT_EQ(Top().changedObjects[1], textOfA);
    // The step did change A's saved text, so the equality above really shows that the record was
    // taken earlier.
    EXPECT_NE(document.GetObject(0)->Save(), textOfA);
    EXPECT_EQ(g->GetParents().size(), 2u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetProtocolText(), ClockTime + "\tGerade erstellen\nErstellt: g\n");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(KonstruktionEdits, DuplicateCreationIsReportedAndStillRecorded) {
    AddProbe("A");
    ProbeObject* g = Create("Gerade erstellen", {0});
    ProbeObject* g2 = Create("Gerade erstellen", {0});
    // The field widths of the message pad a one-character name.
    EXPECT_EQ(prompter.messages,
              std::vector<wxString>{"Das Objekt g2 gibt es schon unter dem Namen  g"});
    EXPECT_EQ(prompter.captions, std::vector<wxString>{"Message"});
    // The message is just a notice: the duplicate keeps its place in the document and its own undo
    // record, so it can be undone like any other creation.
    EXPECT_EQ(document.PositionOf(g), 1);
    EXPECT_EQ(document.PositionOf(g2), 2);
    EXPECT_EQ(document.GetUndoStack().size(), 2u);
    EXPECT_EQ(Top().addedObjects, std::vector<wxString>{"g2"});
}

TEST_F(KonstruktionEdits, StepForSeveralObjectsNamesThemAll) {
    AddProbe("A");
    // Only A is recorded as a parent. B is a parent too, but it is created within the step, so
    // there is no earlier text of it to keep.
    document.BeginUndoStep({0}, "Makro anwenden");
    ProbeObject* b = AddProbe("B", {document.GetObject(0)});
    ProbeObject* c = AddProbe("C", {b});
    document.FinishUndoStepForObjects({b, c});
    EXPECT_EQ(Top().addedObjects, (std::vector<wxString>{"B", "C"}));
    EXPECT_EQ(document.GetProtocolText(), ClockTime + "\tMakro anwenden\nErstellt: B, C\n");
}

TEST_F(KonstruktionEdits, SettingsRecordsHoldTheTextsBeforeTheChange) {
    ProbeObject* a = AddProbe("A");
    AddProbe("B");
    const wxString before = a->Save();
    // Recording comes before the change. The other way round, the record would hold the hidden
    // state and undo would bring nothing back.
    document.RecordObjectSettingsChange(a);
    a->SetHidden(true);
    EXPECT_EQ(Top().label, "Einstellungen A");
    EXPECT_EQ(Top().changedObjects, std::vector<wxString>{before});

    // The record follows the order of the given positions, not the document order, so B's text
    // comes before A's.
    document.RecordObjectsSettingsChange({1, 0});
    EXPECT_EQ(Top().label, "Einstellungen mehrere Objekte");
    ASSERT_EQ(Top().changedObjects.size(), 2u);
    EXPECT_EQ(GetTagValue("Name", Top().changedObjects[0]), "B");
    EXPECT_EQ(GetTagValue("Name", Top().changedObjects[1]), "A");
    EXPECT_EQ(document.GetProtocolText(),
              ClockTime + "\tEinstellungen A\n" + ClockTime + "\tEinstellungen mehrere Objekte\n");
}

// The clock ticks at every reading: a drag still logs once, since each comparison of two
// descriptions makes both with one time of day.
TEST_F(KonstruktionEdits, DragOfTwentyStepsPushesTwentyRecordsAndLogsOnce) {
    int seconds = 0;
    // The clock refers to the local counter, so it may be read only while this test body runs.
    document.SetClock([&seconds] { return wxString::Format("12:00:%02d", seconds++); });
    KynPoint* p = AddPoint("P", {0, 0, 0});
    KynPoint* q = AddPoint("Q", {5, 5, 5});
    for (int step = 0; step < 20; ++step) {
        // The position is recorded before the point moves. Record 0 therefore holds (0, 0, 0) and
        // record 19 holds (19, 0, 0), while the point itself ends at (20, 0, 0).
        document.RecordPointMove(p);
        p->SetPosition(osg::Vec3f(step + 1.0f, 0, 0));
    }
    ASSERT_EQ(StackTypes(), std::vector<int>(20, UndoEvent::POINT_MOVE));
    for (int step = 0; step < 20; ++step) {
        const UndoEvent& record = document.GetUndoStack()[step];
        EXPECT_EQ(record.label, "Bewegung von P");
        EXPECT_EQ(record.movedNames, std::vector<wxString>{"P"});
        EXPECT_EQ(record.positions, std::vector<osg::Vec3f>{osg::Vec3f(step, 0, 0)});
    }
    // A single entry stands for the twenty moves, and it carries the first clock reading. A
    // comparison that took in differing times would have logged a new entry at each step.
    EXPECT_EQ(document.GetProtocolText(), "12:00:00\tBewegung von P\nBewegt: P\n");

    // Another point, then both together: each a new entry.
    document.RecordPointMove(q);
    document.RecordPointsMove({q, p});
    EXPECT_EQ(Top().label, "Bewegung ");
    EXPECT_EQ(Top().movedNames, (std::vector<wxString>{"Q", "P"}));
    EXPECT_EQ(Top().positions, (std::vector<osg::Vec3f>{{5, 5, 5}, {20, 0, 0}}));
    EXPECT_EQ(document.GetUndoStack().size(), 22u);
    // One tab per entry makes the tabs a count of the entries: the drag of P, the move of Q and
    // the move of both.
    EXPECT_EQ(document.GetProtocolText().Freq('\t'), 3);
    EXPECT_TRUE(document.GetProtocolText().EndsWith("\tBewegung \nBewegt: Q, P\n"));
}

TEST_F(KonstruktionEdits, SequenceLogsOnlyItsEndAndTheMovesWithin) {
    AddProbe("A");
    KynPoint* p = AddPoint("P", {0, 0, 0});
    document.BeginSequence();
    EXPECT_TRUE(document.IsSequenceOpen());
    Create("Gerade erstellen", {0});
    document.RecordObjectSettingsChange(p);
    // The created object is at position 2, after A and P.
    document.RenameObject(document.GetObject(2), "h");
    document.RecordPointMove(p);
    ProbeObject* doomed = AddProbe("X");
    // The probe is added directly and pushes no record, so this deletion accounts for a single
    // entry in the type list below.
    document.DeleteObjects({document.PositionOf(doomed)}, nullptr, false);
    document.EndSequence("Achsen");
    EXPECT_FALSE(document.IsSequenceOpen());
    // In order: the sequence begins (2), the creation and the settings change (0, 0), the rename
    // (1), the move (4), the deletion (0), and the sequence ends (3). The edits keep their own
    // records; the sequence only brackets them.
    EXPECT_EQ(StackTypes(), (std::vector<int>{2, 0, 0, 1, 4, 0, 3}));
    EXPECT_EQ(document.GetUndoStack().front().label, "");
    EXPECT_EQ(Top().label, "Achsen");
    // Creation, settings, rename and deletion leave no protocol entry while the sequence is open.
    // The move does, and the closing label stands for the rest.
    EXPECT_EQ(document.GetProtocolText(),
              ClockTime + "\tBewegung von P\nBewegt: P\n" + ClockTime + "\tAchsen\n");
}

TEST_F(KonstruktionEdits, RenameIsRecordedUnderTheUniqueName) {
    ProbeObject* a = AddProbe("A");
    AddProbe("P");
    // Nothing happens for an empty name or the object's own.
    EXPECT_EQ(document.RenameObject(a, ""), "");
    EXPECT_EQ(document.RenameObject(a, "A"), "A");
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_FALSE(document.IsModified());

    // P is taken, so the object becomes P2. The record and the return value both carry the name
    // really given, not the one asked for, because undo has to find the object under it.
    EXPECT_EQ(document.RenameObject(a, "P"), "P2");
    EXPECT_EQ(Top().type, UndoEvent::RENAME);
    EXPECT_EQ(Top().label, "Name aendern");
    EXPECT_EQ(Top().oldName, "A");
    EXPECT_EQ(Top().newName, "P2");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetProtocolText(),
              ClockTime + "\tName aendern\nAlter Name: ANeuer Name: P2\n");
}

TEST_F(KonstruktionEdits, RenameWarningsAndRefusals) {
    const wxString notForTerms =
        "Achtung! Der Name enthaelt ungueltige Zeichen wie etwa Leerzeichen oder Sonderzeichen. "
        "Sie koennen daher dieses Objekt nicht in Termen verwenden! Falls Sie das Objekt in "
        "Termen verwenden moechten, muessen Sie den Namen aendern!";
    const wxString keptForTerms =
        "Das Objekt kommt bereits in Termen vor, der alte Name wird daher beibehalten!";
    const wxString unstorable = "Namen und Beschriftungen duerfen weder \"<\" noch \">\" noch "
                                "einen Zeilenumbruch enthalten. Die Eingabe fuer A wird nicht "
                                "uebernommen!";
    // One attempt to rename A: the name asked for, whether warnings are shown, whether a term uses
    // A, the messages expected and the name A should have afterwards.
    struct Row {
        wxString wanted;
        bool warn;
        bool usedByTerm;
        std::vector<wxString> messages;
        wxString result;
    };
    // Two rules meet here. A name unfit for terms is allowed with a warning unless a term already
    // uses the object, and then the old name stays. For 2P with a term, both messages appear and
    // the result is A; with warnings off, the refusal is silent. A name that can't be stored is
    // refused whether warnings are on or off.
    const Row rows[] = {
        {"Punkt_2", true, true, {}, "Punkt_2"},
        {"mit Blank", true, false, {notForTerms}, "mit Blank"},
        {"2P", true, true, {notForTerms, keptForTerms}, "A"},
        // Without the messages too: a term naming the object could not read the new name.
        {"mit Blank", false, true, {}, "A"},
        {"mit Blank", false, false, {}, "mit Blank"},
        {"a<b", false, false, {unstorable}, "A"},
        {"a>b", true, false, {unstorable}, "A"},
        {"a\nb", true, false, {unstorable}, "A"},
        {"a\rb", true, false, {unstorable}, "A"},
        // A file's reader stops at a NUL.
        {wxString("a\0b", 3), true, false, {unstorable}, "A"},
        // Readers trim names, so the name is taken as it will read back.
        {" B", true, true, {}, "B"},
        {"B\t", true, false, {}, "B"},
        {" A\n", true, false, {}, "A"},
        {"\ta\nb ", true, false, {unstorable}, "A"},
    };
    for (const Row& row : rows) {
        // Each row starts with a fresh document, so the name A is free again and the undo stack is
        // empty.
        document.Clear();
        prompter.messages.clear();
        ProbeObject* a = AddProbe("A");
        KynTerm term;
        term.SetTermKind(TermKind::STRINGTERM);
        // A term among the children is what makes the object count as used by a term.
        if (row.usedByTerm)
            a->AddChild(&term);
        EXPECT_EQ(document.RenameObject(a, row.wanted, row.warn), row.result) << row.wanted;
        EXPECT_EQ(a->GetName(), row.result);
        EXPECT_EQ(prompter.messages, row.messages) << row.wanted;
        // The result A means that nothing was renamed, so no record may exist. This includes the
        // name that turns into A once its blanks and line break are trimmed.
        EXPECT_EQ(document.GetUndoStack().size(), row.result == "A" ? 0u : 1u) << row.wanted;
        // The term is a local of this round. Left in the list, it would be a child pointer to an
        // object that no longer exists when the document is cleared.
        a->EraseChild(&term);
    }
}

TEST_F(KonstruktionEdits, LabelThatWouldBreakTheFileIsRefused) {
    ProbeObject* a = AddProbe("A");
    a->SetLabelString("A");
    // The length 6 is given because the text holds a NUL; taken as a plain C string it would end
    // after Ecke.
    for (const wxString& label : {wxString("<b>fett</b>"), wxString("Ecke\0A", 6)}) {
        prompter.messages.clear();
        EXPECT_FALSE(document.ChangeLabel(a, label));
        EXPECT_EQ(a->GetLabelString(), "A");
        EXPECT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(document.GetUndoStack().empty());
    }

    EXPECT_TRUE(document.ChangeLabel(a, "Ecke A"));
    EXPECT_EQ(a->GetLabelString(), "Ecke A");
    EXPECT_EQ(Top().label, "Einstellungen A");
    EXPECT_EQ(GetTagValue("Name", Top().changedObjects.front()), "A");
    // The same label again is no step.
    EXPECT_TRUE(document.ChangeLabel(a, "Ecke A "));
    EXPECT_EQ(document.GetUndoStack().size(), 1u);
}

TEST_F(KonstruktionEdits, DeletionTakesTheDescendantsAlongInOneRecord) {
    ProbeObject* a = AddProbe("A");
    ProbeObject* d = AddProbe("D");
    ProbeObject* b = AddProbe("B", {a});
    ProbeObject* unrelated = AddProbe("U");
    ProbeObject* c = AddProbe("C", {b, d, a});
    // The tree items are read now because the objects are gone after the deletion. C comes first,
    // matching the order in which positions are returned.
    const std::vector<TreeItemId> expectedItems{c->GetTreeItem(), b->GetTreeItem()};

    std::vector<TreeItemId> items;
    // The positions are A 0, D 1, B 2, U 3 and C 4. Deleting B takes its child C along, and the
    // result runs from the highest position down, so that removing one object doesn't shift the
    // positions still to be removed.
    EXPECT_EQ(document.DeleteObjects({2}, &items, false), (ObjectIndexList{4, 2}));
    EXPECT_EQ(items, expectedItems);
    EXPECT_EQ(document.GetObjectNames(), (std::vector<wxString>{"A", "D", "U"}));
    EXPECT_TRUE(a->GetChildren().empty());
    EXPECT_TRUE(d->GetChildren().empty());
    EXPECT_TRUE(unrelated->GetChildren().empty());

    ASSERT_EQ(document.GetUndoStack().size(), 1u);
    EXPECT_EQ(Top().label, "Objekte loeschen");
    ASSERT_EQ(Top().deletedObjects.size(), 2u);
    // The record lists the deleted objects the other way round, parent before child, so B can
    // exist again before C needs it.
    EXPECT_EQ(GetTagValue("Name", Top().deletedObjects[0]), "B");
    EXPECT_EQ(GetTagValue("Name", Top().deletedObjects[1]), "C");
    // Each surviving parent once, as it was while its children still stood.
    ASSERT_EQ(Top().changedObjects.size(), 2u);
    std::vector<wxString> parents;
    for (const wxString& text : Top().changedObjects) {
        parents.push_back(GetTagValue("Name", text));
        EXPECT_FALSE(ReadTagList("NamenChildren", text).empty());
    }
    // The order of the surviving parents is not part of the check, so the names are sorted before
    // they are compared.
    std::sort(parents.begin(), parents.end());
    EXPECT_EQ(parents, (std::vector<wxString>{"A", "D"}));
    EXPECT_EQ(document.GetProtocolText(), ClockTime + "\tObjekte loeschen\nGeloescht: B, C\n");
}

TEST_F(KonstruktionEdits, DeletionWithoutRecordOrWithoutObjects) {
    const size_t rootItems = tree.items.size();
    ProbeObject* a = AddProbe("A");
    AddProbe("B", {a});
    EXPECT_TRUE(document.DeleteObjects({}, nullptr, false).empty());
    // With true as the last argument the deletion leaves no undo record, no protocol entry and no
    // modified flag, yet it still takes the descendants along.
    EXPECT_EQ(document.DeleteObjects({0}, nullptr, true), (ObjectIndexList{1, 0}));
    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.GetProtocolText().empty());
    // Without a list to receive them, the document removes the tree items itself.
    EXPECT_EQ(tree.items.size(), rootItems);
}

TEST_F(KonstruktionEdits, DeletingTheWorkPlaneClearsIt) {
    KynPlane* plane = Add(std::make_unique<KynPlane>(), "E");
    AddProbe("P", {plane});
    document.SetWorkPlane(plane);
    // Deleting a child of the plane must not touch the work plane. Deleting the plane itself must
    // clear it, or the document would keep a pointer to a deleted object.
    document.DeleteObjects({1}, nullptr, false);
    EXPECT_EQ(document.GetWorkPlane(), plane);
    document.DeleteObjects({0}, nullptr, false);
    EXPECT_EQ(document.GetWorkPlane(), nullptr);
}

TEST(KonstruktionEditsModified, EveryEditMarksTheConstructionModified) {
    using Edit = std::function<void(Konstruktion&, KynPoint*)>;
    const std::pair<const char*, Edit> edits[] = {
        {"begin step", [](Konstruktion& d, KynPoint*) { d.BeginUndoStep({0}, "x"); }},
        {"finish step", [](Konstruktion& d, KynPoint* p) { d.FinishUndoStepForObjects({p}); }},
        {"settings", [](Konstruktion& d, KynPoint* p) { d.RecordObjectSettingsChange(p); }},
        {"settings of several",
         [](Konstruktion& d, KynPoint*) { d.RecordObjectsSettingsChange({0}); }},
        {"move", [](Konstruktion& d, KynPoint* p) { d.RecordPointMove(p); }},
        {"moves", [](Konstruktion& d, KynPoint* p) { d.RecordPointsMove({p}); }},
        {"rename record", [](Konstruktion& d, KynPoint* p) { d.RecordRename(p, "Q"); }},
        {"rename", [](Konstruktion& d, KynPoint* p) { d.RenameObject(p, "Q", true); }},
        {"sequence", [](Konstruktion& d, KynPoint*) { d.BeginSequence(); }},
        {"label", [](Konstruktion& d, KynPoint* p) { d.ChangeLabel(p, "Q"); }},
        {"delete", [](Konstruktion& d, KynPoint*) { d.DeleteObjects({0}, nullptr, false); }},
    };
    // Each edit gets its own document, as the flag set by one edit would hide that the next one
    // doesn't set it.
    for (const auto& [name, edit] : edits) {
        // The tree is declared before the document, so it is destroyed after it and is still there
        // while the document is torn down.
        FakeObjectTree tree;
        Konstruktion document;
        auto point = std::make_unique<KynPoint>();
        point->SetName("P");
        point->Realize();
        KynPoint* p = point.get();
        // The document takes over the point here, and p remains as a plain pointer for the edit.
        // The delete edit frees the point, so p isn't used after the edit.
        document.AddObject(point.release());
        edit(document, p);
        EXPECT_TRUE(document.IsModified()) << name;
    }
}
