// Damaged and hostile object texts: each fault once found gets a small construction file under
// tests/data/hostile that must load, update and save with a sound result; every input a fuzz
// run found is replayed through the fuzz target that found it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzBodies.h"
#include "objects/KynGroup.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/LinkCycles.h"
#include "objects/TaggedText.h"
#include "support/FakeGui.h"
#include "support/ObjectLists.h"
#include "support/ProbeObject.h"
#include "support/SourceTree.h"
#include "support/TextConstruction.h"
#include "terms/KynTerm.h"

namespace {

const std::filesystem::path DataDir = TestDataDir();

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the file, saves it, and loads the saved text again: both loads must agree.
struct HostileFile {
    explicit HostileFile(const char* name)
        : construction(wxString::FromUTF8(ReadFile(DataDir / "hostile" / name))),
          saved(construction.Save()), reloaded(saved) {}

    FakeObjectTree tree;
    TextConstruction construction;
    wxString saved;
    TextConstruction reloaded;
};

bool IsFinite(const osg::Vec3f& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

} // namespace

TEST(HostileText, LinkCyclesAreCutAtLoadingAndTheRestStaysLinked) {
    HostileFile file("link-cycle.txt");
    TextConstruction& c = file.construction;
    KynObject* a = c.Find("A");
    KynObject* m = c.Find("M");
    EXPECT_EQ(NamesOf(c.cutObjects), (std::vector<wxString>{"A", "M"}));
    EXPECT_EQ(a->GetChildren(), (KynObjectList{m}));
    EXPECT_EQ(m->GetChildren(), KynObjectList{});
    EXPECT_EQ(m->GetParents(), (KynObjectList{a}));
    // The midpoint lacks its second parent: undefined, and nothing depends on it any more.
    EXPECT_FALSE(m->IsDefined());
    EXPECT_TRUE(a->IsDefined());
    a->SetHidden(true);
    a->UpdateDependents();
    // The cut links are gone from the saved text too: it loads without cutting anything.
    EXPECT_TRUE(file.reloaded.cutObjects.empty());
    EXPECT_EQ(file.reloaded.Find("A")->GetChildNames(), (std::vector<wxString>{"M"}));
}

TEST(HostileText, GroupsThatAreTheirOwnMembersLoseThatMembership) {
    HostileFile file("group-cycle.txt");
    TextConstruction& c = file.construction;
    KynObject* p = c.Find("P");
    KynObject* g = c.Find("G");
    KynObject* h = c.Find("H");
    KynObject* k = c.Find("K");
    EXPECT_EQ(NamesOf(c.cutObjects), (std::vector<wxString>{"G", "H", "K"}));
    EXPECT_EQ(g->GetParents(), (KynObjectList{p}));
    EXPECT_EQ(g->GetChildren(), KynObjectList{});
    // H came first, so the link back from K to H is the one cut: K keeps H as its member.
    EXPECT_EQ(h->GetParents(), (KynObjectList{p}));
    EXPECT_EQ(h->GetChildren(), (KynObjectList{k}));
    EXPECT_EQ(k->GetParents(), (KynObjectList{h}));
    EXPECT_EQ(k->GetChildren(), KynObjectList{});
    // The member's item hangs below its group's, and a group's node never below itself.
    EXPECT_EQ(file.tree.ParentOf(h->GetTreeItem()), k->GetTreeItem());
    EXPECT_FALSE(g->GetRootGroup()->containsNode(g->GetRootGroup().get()));
    g->RemoveFromObjectTree();
    h->RemoveFromObjectTree();
    EXPECT_TRUE(file.reloaded.cutObjects.empty());
}

TEST(HostileText, OpenTagsWithoutCloseTagsEndNoValues) {
    HostileFile file("open-tags.txt");
    TextConstruction& c = file.construction;
    // The objects stop at the first open tag without a close tag; the one list element runs
    // from its first open tag to the close tag and names no object.
    ASSERT_EQ(c.document.objects.size(), 1u);
    EXPECT_TRUE(c.Find("A")->GetChildNames().empty());
    EXPECT_LT(file.saved.length(), 2000u);
    EXPECT_EQ(file.reloaded.document.objects.size(), 1u);
}

TEST(HostileText, OverflowingComputationsMakeTheirObjectsUndefined) {
    HostileFile file("far-coordinates.txt");
    TextConstruction& c = file.construction;
    EXPECT_TRUE(c.Find("X")->IsDefined());
    EXPECT_FALSE(c.Find("E")->IsDefined());
    EXPECT_FALSE(c.Find("S")->IsDefined());
    for (const wxString& value : ReadTagList("EbeneNormaleX", file.saved))
        EXPECT_TRUE(std::isfinite(TextToDouble(value))) << value;
    EXPECT_EQ(file.saved.Lower().find("nan"), wxString::npos);
    EXPECT_EQ(file.saved.Lower().find("inf"), wxString::npos);
    EXPECT_FALSE(file.reloaded.Find("E")->IsDefined());
}

TEST(HostileText, NumbersBeyondTheFloatRangeReadAsMissing) {
    HostileFile file("beyond-float.txt");
    TextConstruction& c = file.construction;
    auto* a = dynamic_cast<KynPoint*>(c.Find("A"));
    auto* e = dynamic_cast<KynPlane*>(c.Find("E"));
    ASSERT_TRUE(a && e);
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(a->GetColor().r(), 0.0f);
    EXPECT_FLOAT_EQ(a->GetSize(), 0.1f);
    EXPECT_EQ(e->GetSupportPoint(), osg::Vec3f());
    EXPECT_TRUE(IsFinite(e->GetNormal()));
    EXPECT_TRUE(e->IsDefined());
    EXPECT_EQ(file.saved.Lower().find("inf"), wxString::npos);
    EXPECT_EQ(dynamic_cast<KynPoint*>(file.reloaded.Find("A"))->GetPosition(),
              osg::Vec3f(0.0f, 0.0f, 5.0f));
}

// Whatever a fuzz run found stays here as a case of its own.
TEST(HostileText, InputsFoundByFuzzingRunCleanly) {
    const std::pair<const char*, void (*)(const std::string&)> targets[] = {
        {"tagged_text", RunTaggedText},
        {"object_texts", RunObjectTexts},
        {"construction_file", RunConstructionFile},
        {"macro_file", RunMacroFile},
        {"term_text", RunTermText},
        {"settings_text", RunSettingsText},
        {"command_history", RunCommandHistory},
        {"typed_inputs", RunTypedInputs}};
    for (const auto& [name, run] : targets) {
        const std::filesystem::path folder = DataDir / "fuzz" / name;
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            run(ReadFile(entry.path()));
        }
    }
}

// The fuzz targets' rule that saved numbers are finite reads the numbers: words that share letters
// with "inf" or "nan" are sound values.
TEST(HostileText, FuzzTargetsTellNonFiniteNumbersFromWords) {
    const struct {
        const char* value;
        bool nonFinite;
    } cases[] = {{"1e+006", false}, {"-0.5", false}, {"info", false},    {"Banane", false},
                 {"nano", false},   {"", false},     {"inf", true},      {"-inf", true},
                 {"nan", true},     {"-nan", true},  {"Infinity", true}, {"1e999", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SavesNonFiniteNumber(WriteTag("PosX", c.value)), c.nonFinite);
        EXPECT_EQ(SavesNonFiniteNumber("<objekte>\n" + WriteTag("Name", "P") +
                                       WriteTag("LabelFontSize", c.value) + "</objekte>\n"),
                  c.nonFinite);
    }
}

// The object text target's seeds: each a small whole construction, one object with the objects it
// is built on, within the 20 KiB that scripts/fuzz allows that target's inputs, and sound.
TEST(HostileText, ObjectTextSeedsAreSmallWholeConstructions) {
    FakeObjectTree tree;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir / ".." / ".." / "fuzz" /
                                                                 "corpus" / "object_texts")) {
        SCOPED_TRACE(entry.path().string());
        const std::string text = ReadFile(entry.path());
        EXPECT_LE(text.size(), 20480u);
        TextConstruction construction(wxString::FromUTF8(text));
        for (KynObject* object : construction.document.objects)
            for (const wxString& parent : object->GetParentNames())
                EXPECT_NE(construction.Find(parent), nullptr) << object->GetName();
        RunObjectTexts(text);
        ++seeds;
    }
    EXPECT_GT(seeds, 100);
}

// The damaged files, and the seeds of the construction file target, read by the document itself,
// their histories taken back and done again.
TEST(HostileText, DamagedFilesRunThroughTheDocument) {
    for (const auto& folder :
         {DataDir / "hostile", DataDir / ".." / ".." / "fuzz" / "corpus" / "construction_file"})
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            RunConstructionFile(ReadFile(entry.path()));
        }
}

// The macro fixtures (the macro target's seeds among them), applied through the document with
// their histories taken back and done again.
TEST(HostileText, MacroFilesRunThroughTheDocument) {
    for (const auto& entry : std::filesystem::directory_iterator(DataDir / "macros")) {
        SCOPED_TRACE(entry.path().string());
        RunMacroFile(ReadFile(entry.path()));
    }
}
