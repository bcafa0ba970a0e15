// Objects rebuilt from their texts (undo, redo, loading, applying a macro) come back linked as
// they were: links mirrored on both sides, and a term linked to what it read when it was made and
// not to objects made later.
#include <algorithm>
#include <functional>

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
        EXPECT_EQ(document.BuildFileText(), saved);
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
