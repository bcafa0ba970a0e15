// Objects rebuilt from their texts (undo, redo, loading, applying a macro) come back linked as
// they were: links mirrored on both sides, a term linked to what it read when it was made and
// not to objects made later, every place of a parent named twice, and a group's members in their
// own colours.
#include <algorithm>
#include <functional>
#include <limits>

#include "objects/KynGroup.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/LinkChecks.h"
#include "support/ScratchFiles.h"
#include "terms/KynTerm.h"

namespace {

struct RebuildFromText : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;

    RebuildFromText() {
        SettingsGuard::UseDefaults();
        document.SetClock([] { return wxString("12:00:00"); });
    }

    KynPoint* FreePoint(const wxString& name, const osg::Vec3f& position) {
        KynPoint* point = document.CreateFreePoint();
        document.RenameObject(point, name);
        point->SetPosition(position);
        point->UpdateDependents();
        return point;
    }
    KynObject* Named(const wxString& name) { return document.FindObjectByName(name); }
    KynTerm* Term(const wxString& name) { return Named(name)->AsTerm(); }
    int At(const wxString& name) { return document.FindObjectIndexByName(name); }
    std::vector<wxString> ParentNames(const wxString& name) {
        std::vector<wxString> names;
        for (KynObject* parent : Named(name)->GetParents())
            names.push_back(parent->GetName());
        return names;
    }
    void Undo() { document.Undo(removed, removedItems); }
    void Redo() { document.Redo(removed, removedItems); }
    // Saves and loads the construction; the second save writes the same text.
    void SaveAndLoad() {
        const wxString saved = document.BuildFileText();
        ASSERT_TRUE(document.LoadFileText(saved));
        EXPECT_EQ(document.BuildFileText().utf8_string(), saved.utf8_string());
    }
    // Deletes the object and checks that no other object keeps it among its links.
    void DeleteAndExpectForgotten(const wxString& name) {
        const KynObject* gone = Named(name);
        document.DeleteObjects({At(name)}, nullptr, false);
        for (KynObject* object : document.GetObjects()) {
            const KynObjectList& children = object->ChildList();
            EXPECT_EQ(std::find(children.begin(), children.end(), gone), children.end())
                << object->GetName() << " still holds " << name;
        }
    }
};

} // namespace

TEST_F(RebuildFromText, UndoAndRedoLeaveATermsLinksMirrored) {
    const struct {
        const char* name;
        // Builds the term "T" and whatever it reads, then the step to undo.
        std::function<void(RebuildFromText&)> build, edit;
    } cases[] = {
        {"hiding a term made before the point it names",
         [](RebuildFromText& t) {
             t.document.RenameObject(t.document.CreateTerm("x(P)"), "T");
             t.FreePoint("P", {3, 0, 0});
         },
         [](RebuildFromText& t) {
             t.document.RecordObjectSettingsChange(t.Named("T"));
             t.Named("T")->SetHidden(true);
         }},
        {"changing the text of a term",
         [](RebuildFromText& t) {
             t.FreePoint("A", {1, 0, 0});
             t.FreePoint("B", {2, 0, 0});
             t.document.RenameObject(t.document.CreateTerm("x(A)"), "T");
         },
         [](RebuildFromText& t) {
             t.document.RecordObjectSettingsChange(t.Named("T"));
             t.Term("T")->SetTermString("x(B)");
             t.Term("T")->Update();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.Clear();
        c.build(*this);
        const Texts before = Snapshot();
        const wxString valueBefore = Term("T")->GetValue().ToText();
        c.edit(*this);
        const Texts after = Snapshot();

        Undo();
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(Term("T")->GetValue().ToText(), valueBefore);
        ExpectLinksMirroredInOrder(document.GetObjects());
        Redo();
        EXPECT_EQ(Snapshot(), after);
        ExpectLinksMirroredInOrder(document.GetObjects());
        Undo();
        DeleteAndExpectForgotten("T");
        // Saving would read the deleted term through a link left behind.
        if (HasFailure())
            return;
        SaveAndLoad();
        EXPECT_TRUE(prompter.messages.empty());
    }
}

TEST_F(RebuildFromText, LoadingLinksATermOnlyToWhatItReadWhenItWasMade) {
    document.RenameObject(document.CreateTerm("x(P)"), "Early");
    FreePoint("P", {3, 0, 0});
    document.RenameObject(document.CreateTerm("x(P) + 1"), "Late");
    ASSERT_TRUE(Term("Early")->GetValue().IsUndefined());

    SaveAndLoad();
    EXPECT_TRUE(Named("Early")->GetParents().empty());
    EXPECT_TRUE(Term("Early")->GetValue().IsUndefined());
    EXPECT_EQ(ParentNames("Late"), std::vector<wxString>{"P"});
    EXPECT_EQ(Term("Late")->GetValue().GetNumber(), 4.0);
    ExpectLinksMirroredInOrder(document.GetObjects());

    // A new text reads the objects there are now.
    Term("Early")->SetTermString("x(P)");
    Term("Early")->Update();
    EXPECT_EQ(Term("Early")->GetValue().GetNumber(), 3.0);
}

TEST_F(RebuildFromText, AMacroLinksItsObjectsAsTheMacroHadThem) {
    // The macro: the given point A, a term reading A and a point Q made after the term, and Q as
    // the midpoint of A and A.
    Konstruktion source;
    KynPoint* a = source.CreateFreePoint();
    source.RenameObject(a, "A");
    source.RenameObject(source.CreateTerm("x(Q) + x(A)"), "T");
    source.RenameObject(source.Create(CreationCommand::CreateMidpoint, {0, 0}), "Q");
    source.MarkAsGiven({0});
    const wxString macro = source.BuildFileText();

    FreePoint("X", {5, 0, 0});
    document.ApplyMacroText(macro, "m", {At("X")});
    ASSERT_EQ(document.GetObjects().size(), 3u);
    EXPECT_EQ(ParentNames("T"), std::vector<wxString>{"X"});
    EXPECT_EQ(ParentNames("Q"), (std::vector<wxString>{"X", "X"}));
    EXPECT_TRUE(Named("Q")->IsDefined());
    ExpectLinksMirroredInOrder(document.GetObjects());
}

namespace {

// An object that names one parent at two places, as a creation command makes it, or as files
// hold it that were written before such a line was refused.
struct RepeatedParentCase {
    const char* name;
    std::function<KynObject*(RebuildFromText&)> make;
    std::vector<wxString> parents;
};

void PrintTo(const RepeatedParentCase& c, std::ostream* out) { *out << c.name; }

const RepeatedParentCase RepeatedParentCases[] = {
    {"midpoint of A and A",
     [](RebuildFromText& t) {
         return t.document.Create(CreationCommand::CreateMidpoint, {t.At("A"), t.At("A")});
     },
     {"A", "A"}},
    {"scalar product v.v",
     [](RebuildFromText& t) {
         return t.document.Create(CreationCommand::CreateScalarProductTerm, {t.At("v"), t.At("v")});
     },
     {"v", "v"}},
    {"group with a repeated member",
     [](RebuildFromText& t) {
         return t.document.CreateGroup({t.At("A"), t.At("B"), t.At("A")});
     },
     {"A", "B", "A"}},
    {"line through A and A from an older file",
     [](RebuildFromText& t) {
         t.document.BeginUndoStep({t.At("A"), t.At("A")}, "Gerade erstellen");
         auto line = std::make_unique<KynLine>();
         auto* a = dynamic_cast<KynPoint*>(t.Named("A"));
         line->DefineByTwoPoints(a, a);
         KynLine* made = t.Add(std::move(line), "g");
         t.document.FinishCreationUndoStep(made);
         return made;
     },
     {"A", "A"}},
};

struct RepeatedParent : RebuildFromText, ::testing::WithParamInterface<RepeatedParentCase> {};

} // namespace

TEST_P(RepeatedParent, KeepsEveryPlaceThroughUndoRedoSaveAndLoad) {
    FreePoint("A", {0, 0, 0});
    FreePoint("B", {2, 0, 0});
    document.Create(CreationCommand::CreateVectorFromTwoPoints, {At("A"), At("B")});
    document.RenameObject(document.GetObjects().back(), "v");
    KynObject* made = GetParam().make(*this);
    ASSERT_NE(made, nullptr);
    const wxString name = made->GetName();
    ASSERT_EQ(ParentNames(name), GetParam().parents);
    const bool defined = made->IsDefined();
    const Texts after = Snapshot();

    Undo();
    Redo();
    EXPECT_EQ(ParentNames(name), GetParam().parents);
    EXPECT_EQ(Named(name)->IsDefined(), defined);
    EXPECT_EQ(Snapshot(), after);
    ExpectLinksMirroredInOrder(document.GetObjects());

    SaveAndLoad();
    EXPECT_EQ(ParentNames(name), GetParam().parents);
    EXPECT_EQ(Named(name)->IsDefined(), defined);
    ExpectLinksMirroredInOrder(document.GetObjects());
    if (KynTerm* term = Named(name)->AsTerm()) {
        EXPECT_EQ(term->GetValue().GetNumber(), 4.0) << "v.v with v of length 2";
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, RepeatedParent, ::testing::ValuesIn(RepeatedParentCases));

TEST_F(RebuildFromText, UndoLeavesAGroupsMembersTheirOwnColours) {
    const osg::Vec4f red(1, 0, 0, 1), blue(0, 0, 1, 1);
    const struct {
        const char* name;
        std::function<void(RebuildFromText&)> edit;
    } cases[] = {
        {"grouping the group", [](RebuildFromText& t) { t.document.CreateGroup({t.At("G")}); }},
        {"colouring the group",
         [&](RebuildFromText& t) {
             t.document.RecordObjectSettingsChange(t.Named("G"));
             t.Named("G")->SetColorVec4(blue);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.Clear();
        FreePoint("P", {0, 0, 0})->SetColorVec4(red);
        document.RenameObject(document.CreateGroup({At("P")}), "G");
        const osg::Vec4f groupColour = Named("G")->GetColor();
        const Texts before = Snapshot();
        c.edit(*this);
        const Texts after = Snapshot();

        Undo();
        EXPECT_EQ(Named("P")->GetColor(), red);
        EXPECT_EQ(Named("G")->GetColor(), groupColour);
        EXPECT_EQ(Snapshot(), before);
        Redo();
        EXPECT_EQ(Snapshot(), after);
    }
}

namespace {

// A point bound to each kind of carrier, built on free points A, B, C and the vector n from A.
struct BoundPointCase {
    const char* name;
    CreationCommand carrier, point;
    std::vector<const char*> carrierParents;
};

const BoundPointCase BoundPointCases[] = {
    {"line",
     CreationCommand::CreateLineThroughTwoPoints,
     CreationCommand::CreatePointOnLine,
     {"A", "B"}},
    {"circle",
     CreationCommand::CreateCircleFromCentreBoundaryPointAndNormal,
     CreationCommand::CreatePointOnCircle,
     {"A", "B", "n"}},
    {"plane",
     CreationCommand::CreatePlaneThroughThreePoints,
     CreationCommand::CreatePointOnPlane,
     {"A", "B", "C"}},
    {"sphere",
     CreationCommand::CreateSphereFromCentreAndBoundaryPoint,
     CreationCommand::CreatePointOnSphere,
     {"A", "B"}},
};

const osg::Vec3f BoundPointA(0.1f, 0.2f, 0.3f), BoundPointB(3.7f, -1.3f, 0.3f);

struct BoundPoint : RebuildFromText, ::testing::WithParamInterface<BoundPointCase> {
    // Builds the carrier and the point P on it, as the creation commands make them.
    KynPoint* MakePointOnCarrier() {
        FreePoint("A", BoundPointA);
        FreePoint("B", BoundPointB);
        FreePoint("C", {0.4f, 2.9f, 0.3f});
        FreePoint("D", {0.1f, 0.2f, 1.3f});
        document.RenameObject(
            document.Create(CreationCommand::CreateVectorFromTwoPoints, {At("A"), At("D")}), "n");
        ObjectIndexList carrierParents;
        for (const char* parent : GetParam().carrierParents)
            carrierParents.push_back(At(parent));
        KynObject* carrier = document.Create(GetParam().carrier, carrierParents);
        if (!carrier)
            return nullptr;
        auto* p = dynamic_cast<KynPoint*>(
            document.Create(GetParam().point, {document.PositionOf(carrier)}));
        if (p)
            document.RenameObject(p, "P");
        return p;
    }
    void Move(const wxString& name, const osg::Vec3f& place) {
        auto* moved = dynamic_cast<KynPoint*>(Named(name));
        document.RecordPointMove(moved);
        moved->SetPosition(place);
        moved->UpdateDependents();
    }
    osg::Vec3f PlaceOfP() { return dynamic_cast<KynPoint*>(Named("P"))->GetPosition(); }
};

void PrintTo(const BoundPointCase& c, std::ostream* out) { *out << c.name; }

} // namespace

// A point bound to a carrier is stored with its place on it: loading puts it back at that place,
// not at the place its stored position projects to, which differs by rounding or, on a carrier
// that has fallen together (a line through two equal points, a sphere of no radius), by all of it.
// A moved point stands where its place, as the file keeps it, puts it: saving the loaded
// construction writes the same text again.
TEST_P(BoundPoint, KeepsItsPlaceOnItsCarrierThroughSaveAndLoad) {
    ASSERT_NE(MakePointOnCarrier(), nullptr);
    Move("P", {1.37f, 0.61f, 0.93f});
    const osg::Vec3f placed = PlaceOfP();

    SaveAndLoad();
    EXPECT_EQ(PlaceOfP(), placed);

    // The carrier falls together while B stands on A, and comes back when B goes back.
    for (const osg::Vec3f& place : {BoundPointA, BoundPointB}) {
        Move("B", place);
        SaveAndLoad();
    }
    EXPECT_EQ(PlaceOfP(), placed);
}

// A new bound point follows its carrier from its first place on it, as one loaded or made again
// by redo does: undoing a move of the carrier gives it back that place.
TEST_P(BoundPoint, FollowsItsCarrierFromItsFirstPlace) {
    ASSERT_NE(MakePointOnCarrier(), nullptr);
    const Texts made = Snapshot();
    Move("B", BoundPointA);
    Undo();
    EXPECT_EQ(Snapshot(), made);
    Move("B", {2.9f, 1.7f, -0.4f});
    Undo();
    EXPECT_EQ(Snapshot(), made);
}

// A move however far leaves the point defined at a place the file keeps: where the place on the
// carrier overflows, the point keeps the place it had. It loads where it was saved.
TEST_P(BoundPoint, StaysAtAPlaceTheFileKeepsWhenMovedFarOff) {
    ASSERT_NE(MakePointOnCarrier(), nullptr);
    const float far = std::numeric_limits<float>::max();
    Move("P", {far, -far, far});
    const osg::Vec3f placed = PlaceOfP();
    EXPECT_TRUE(Named("P")->IsDefined());

    SaveAndLoad();
    EXPECT_EQ(PlaceOfP(), placed);
    EXPECT_TRUE(Named("P")->IsDefined());
}

INSTANTIATE_TEST_SUITE_P(Carriers, BoundPoint, ::testing::ValuesIn(BoundPointCases));
