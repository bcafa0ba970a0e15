// Applying macro files: the inputs standing for the given objects, renaming, one undo step for
// every level of recursion, and the macros that must be refused before anything is built.
#include <algorithm>

#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/ObjectLists.h"
#include "support/ScratchFiles.h"

namespace {

// Applies macro files from the test data to a small document and checks what was built, what the
// user was asked and what one undo takes back. The constructor puts P at index 0 and Q at index 1,
// which is why Apply takes {0, 1} as its default inputs and Added starts looking at index 2. The
// prompter hands out the answers queued in it and keeps each message and caption, so a test queues
// its answers before it calls Apply. Undo runs on the document itself, and its two output lists
// are dropped.
struct MacroApplication : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    KynPoint* p;
    KynPoint* q;

    MacroApplication() {
        SettingsGuard::UseDefaults();
        p = AddPoint("P", {0, 0, 0});
        q = AddPoint("Q", {8, 4, 0});
    }
    KynPoint* AddPoint(const wxString& name, const osg::Vec3f& position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPosition(position);
        return Add(std::move(point), name);
    }
    void Apply(const std::string& macro, ObjectIndexList inputs = {0, 1}) {
        document.ApplyMacro(TestDataFile("macros/" + macro), inputs);
    }
    // Picks by dynamic type from everything behind P and Q. Index 2 is right only while the two
    // inputs stay at the front and the test adds no objects of its own before the macro.
    template <typename T> std::vector<T*> Added() const {
        std::vector<T*> added;
        for (size_t i = 2; i < document.GetObjects().size(); ++i)
            if (T* object = dynamic_cast<T*>(document.GetObjects()[i]))
                added.push_back(object);
        return added;
    }
    // Sorted because the objects stand in the order they were built, which for nested recursions
    // is not the order of their x values.
    std::vector<float> AddedPointsX() const {
        std::vector<float> xs;
        for (KynPoint* point : Added<KynPoint>())
            xs.push_back(point->GetPosition().x());
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    void Undo() {
        ObjectIndexList removed;
        std::vector<TreeItemId> items;
        document.Undo(removed, items);
    }
};

} // namespace

TEST_F(MacroApplication, MidpointIsBuiltOnTheInputsAsOneUndoStep) {
    // An object's text also lists its children, so comparing these texts after the undo shows that
    // P and Q no longer refer to M.
    const wxString pBefore = p->Save(), qBefore = q->Save();
    Apply("midpoint.kynsave");

    ASSERT_EQ(document.GetObjects().size(), 3u);
    auto* m = dynamic_cast<KynPoint*>(document.GetObjects()[2]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetName(), "M");
    EXPECT_EQ(m->GetParents(), (KynObjectList{p, q}));
    EXPECT_TRUE(HasChild(p, m));
    EXPECT_TRUE(HasChild(q, m));
    // Half way between (0, 0, 0) and (8, 4, 0).
    EXPECT_EQ(m->GetPosition(), osg::Vec3f(4, 2, 0));
    EXPECT_EQ(m->GetGivenNumber(), 0);
    EXPECT_EQ(document.GetUndoStack().size(), 1u);
    EXPECT_EQ(document.GetUndoStack().back().label, "midpoint");
    // The counter starts at 1 and goes up by one for each application.
    EXPECT_EQ(document.GetCounters().Makrozaehler, 2);
    EXPECT_TRUE(prompter.messages.empty());

    // The midpoint follows its inputs.
    p->SetPosition({2, 2, 2});
    p->UpdateDependents();
    // (2 + 8) / 2 = 5, (2 + 4) / 2 = 3 and (2 + 0) / 2 = 1.
    EXPECT_EQ(m->GetPosition(), osg::Vec3f(5, 3, 1));
    // P has to stand at its first place again, or its text could not equal pBefore at the end.
    p->SetPosition({0, 0, 0});
    p->UpdateDependents();

    // The inputs are now Q and the first midpoint. The name M is taken by then, so the new point
    // becomes M2.
    Apply("midpoint.kynsave", {1, 2});
    ASSERT_EQ(document.GetObjects().size(), 4u);
    EXPECT_EQ(document.GetObjects()[3]->GetName(), "M2");
    EXPECT_EQ(document.GetObjects()[3]->GetParents(), (KynObjectList{q, m}));

    Undo();
    Undo();
    EXPECT_EQ(document.GetObjects().size(), 2u);
    EXPECT_EQ(document.FindObjectByName("P")->Save(), pBefore);
    EXPECT_EQ(document.FindObjectByName("Q")->Save(), qBefore);
}

TEST_F(MacroApplication, PlaceholdersTakeTheInputNamesExceptInAuxiliaryObjects) {
    // This point occupies index 2 and the name that the macro's first object would get from the
    // input P, so that object stands at index 3 and is called Pm2.
    AddPoint("Pm", {1, 1, 1});
    Apply("placeholders.kynsave");
    ASSERT_EQ(document.GetObjects().size(), 5u);
    EXPECT_EQ(document.GetObjects()[3]->GetName(), "Pm2");
    EXPECT_EQ(document.GetObjects()[4]->GetName(), "%2%h");
    EXPECT_TRUE(document.GetObjects()[4]->IsAuxiliary());
}

// One answer to the depth question and what it must lead to. An answer of -1 stands for
// cancelling, midpointsX is in ascending order, and finalLines counts the lines, which only the
// deepest level adds: two recursions at depth 2 end in 4 applications and so in 4 lines.
struct RecursionCase {
    const char* macro;
    long depthAnswer;
    std::vector<float> midpointsX;
    size_t finalLines;
};

TEST_F(MacroApplication, RecursionsApplyTheMacroDepthFirstUpToTheChosenDepth) {
    const std::vector<RecursionCase> cases = {
        // Halving towards P: 4, 2, 1, 0.5.
        {"halving-one-recursion.kynsave", 3, {0.5f, 1, 2, 4}, 1},
        // Halving both halves: 1 + 2 + 4 applications.
        {"halving-two-recursions.kynsave", 2, {1, 2, 3, 4, 5, 6, 7}, 4},
        {"halving-one-recursion.kynsave", 0, {4}, 1},
        // Cancelling applies once and leaves the final objects out.
        {"halving-one-recursion.kynsave", -1, {4}, 0},
        // Recursions that could not run are not looked at without a depth.
        {"recursion-names-missing-object.kynsave", 0, {4}, 1},
    };
    for (const RecursionCase& c : cases) {
        SCOPED_TRACE(std::string(c.macro) + " depth " + std::to_string(c.depthAnswer));
        // With P at x = 0 and Q at x = 8 the first midpoint lies at 4, the next level gives 2 and
        // 6, and the one below it 1, 3, 5 and 7.
        q->SetPosition({8, 0, 0});
        prompter.messages.clear();
        prompter.numberAnswers = {c.depthAnswer};
        // All cases share one document, so the counter and the undo stack are measured against
        // their state before the case.
        const int macrosBefore = document.GetCounters().Makrozaehler;
        const size_t stepsBefore = document.GetUndoStack().size();
        Apply(c.macro);

        // The depth is asked for once, however many applications follow.
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0], "Gib die Anzahl der Rekursionen ein: ");
        EXPECT_EQ(prompter.captions[0], "Rekursionstiefe");
        EXPECT_EQ(AddedPointsX(), c.midpointsX);
        EXPECT_EQ(Added<KynLine>().size(), c.finalLines);
        // Each application makes exactly one midpoint, so the number of midpoints is also the
        // number of applications.
        EXPECT_EQ(document.GetCounters().Makrozaehler - macrosBefore, int(c.midpointsX.size()));
        for (KynLine* line : Added<KynLine>())
            EXPECT_TRUE(line->IsDefined());
        EXPECT_EQ(document.GetUndoStack().size(), stepsBefore + 1);
        Undo();
        EXPECT_EQ(document.GetObjects().size(), 2u);
    }
}

struct RefusalCase {
    const char* macro;
    ObjectIndexList inputs;
    long depthAnswer;
    const char* message;
};

TEST_F(MacroApplication, UnfitMacrosAreRefusedBeforeAnythingIsBuilt) {
    const std::vector<RefusalCase> cases = {
        {"midpoint.kynsave", {0}, 1, "Das Makro braucht 2 Eingabeobjekte, gewaehlt sind 1."},
        {"midpoint.kynsave", {0, 7}, 1, "Fehlerhafte Eingabe!"},
        {"midpoint.kynsave", {-1, 0}, 1, "Fehlerhafte Eingabe!"},
        {"recursion-names-missing-object.kynsave",
         {0, 1},
         2,
         "Die Rekursion 1 nennt das Objekt X, das das Makro nicht erzeugt."},
        // Final objects join only the deepest application, so no further one can start there.
        {"recursion-names-final-object.kynsave",
         {0, 1},
         1,
         "Die Rekursion 1 nennt das Objekt F, das das Makro nicht erzeugt."},
        {"recursion-too-short.kynsave",
         {0, 1},
         1,
         "Die Rekursion 1 nennt 1 Objekte, das Makro braucht 2."},
        // 2^101 - 1 applications: refused at once rather than never ending.
        {"halving-two-recursions.kynsave",
         {0, 1},
         100,
         "Das Makro wuerde zu viele Objekte erzeugen (hoechstens 200000)."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.messages.clear();
        prompter.numberAnswers = {c.depthAnswer};
        Apply(c.macro, c.inputs);
        ASSERT_FALSE(prompter.messages.empty());
        // The last message is the refusal; the question for the depth may stand before it.
        EXPECT_EQ(prompter.messages.back().utf8_string(), c.message);
        EXPECT_EQ(document.GetObjects().size(), 2u);
        EXPECT_TRUE(document.GetUndoStack().empty());
        EXPECT_FALSE(document.IsModified());
        // Still the starting value after each case, so a refused macro does not use up a number.
        EXPECT_EQ(document.GetCounters().Makrozaehler, 1);
    }
}

TEST_F(MacroApplication, LargeWorkIsAppliedOnlyWhenTheUserAgrees) {
    // 2^13 - 1 applications of two objects each.
    prompter.numberAnswers = {12};
    prompter.yesNoAnswers = {false};
    Apply("halving-two-recursions.kynsave");
    ASSERT_EQ(prompter.messages.size(), 2u);
    // 8191 applications times 2 objects are 16382. That is below the limit of 200000, so the user
    // is asked instead of being refused. Message 0 was the question for the depth.
    EXPECT_EQ(prompter.messages[1], "Das Makro erzeugt 16382 Objekte. Trotzdem anwenden?");
    EXPECT_EQ(prompter.captions[1], "Frage:");
    EXPECT_EQ(document.GetObjects().size(), 2u);
    EXPECT_TRUE(document.GetUndoStack().empty());
}

TEST_F(MacroApplication, MissingFileAddsNothingAndSaysNothing) {
    Apply("no-such-macro.kynsave");
    EXPECT_EQ(document.GetObjects().size(), 2u);
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MacroApplication, RemovingARecursionBeyondTheListChangesNothing) {
    document.AddRecursion({0, 1});
    document.AddRecursion({});
    // Two recursions have the indices 0 and 1, so 2 is the first index behind the list.
    document.RemoveRecursion(2);
    ASSERT_EQ(document.GetRecursions().size(), 2u);
    document.RemoveRecursion(0);
    ASSERT_EQ(document.GetRecursions().size(), 1u);
    // The empty recursion, added second, has moved up to index 0.
    EXPECT_TRUE(document.GetRecursions()[0].empty());
}

TEST_F(MacroApplication, AMacroThatAddsNothingChangesNothing) {
    // The text of the whole file is compared, so a change to the inputs themselves would show as
    // well as an added object.
    const wxString before = document.BuildFileText();
    Apply("inputs-only.kynsave");
    EXPECT_EQ(document.GetObjects().size(), 2u);
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_EQ(document.GetCounters().Makrozaehler, 1);
    EXPECT_EQ(document.BuildFileText(), before);
}
