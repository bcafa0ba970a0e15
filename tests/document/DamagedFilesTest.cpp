// One tag lost or damaged anywhere in a construction file, at its top level or deep inside the
// settings, an undo record's object texts, a recursion or an object's own text, makes the file
// load as incomplete, so that saving asks for a name instead of writing what was read over it.
// Whole files, stored or saved by the program, load whole, folders named like tags included.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <wx/log.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/TagElements.h"
#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"
#include "support/StoredConstructions.h"

namespace {

const wxString CutMessage = "In den Texten dieser Objekte standen Tags, wo keine hingehoeren; ihre "
                            "Werte enden vor dem ersten Tag: ";

// A piece of the first element of the key (at the file's top level) whose value holds it, replaced.
struct InnerDamage {
    const char* what;
    const char* key;
    const char* piece;
    const char* by;
    // Whether the load names the objects whose texts it cut.
    bool namesCutObjects;
};

const InnerDamage InnerDamages[] = {
    {"a setting's close tag lost", "Einstellungen", "</Projektion>", "", false},
    {"the < of a setting's open tag deleted", "Einstellungen", "<UseDegree>", "UseDegree>", false},
    {"a folder's close tag lost", "Einstellungen", "</SavePicture>", "", false},
    {"a section's close tag damaged", "Einstellungen", "</Boolvalues>", "</Boolvalue>", false},
    {"the name tag of an object a record keeps lost", "UndoEvents", "<Name>", "", false},
    {"a colour's close tag lost in an object a record keeps", "UndoEvents", "</Rot>", "", false},
    {"a record's type tag damaged", "UndoEvents", "<UndoTyp>", "<UndoTyp", false},
    {"a recursion's name close tag lost", "Rekursion", "</RName>", "", false},
    {"the > of a recursion's name tag deleted", "Rekursion", "<RName>", "<RName", false},
    {"an object's name tag lost", "objekte", "<Name>", "", true},
    {"an object's colour close tag lost", "objekte", "</Rot>", "", true},
    {"the < of an object's colour tag replaced", "objekte", "<Rot>", "xRot>", true},
};

// The elements each file has once (the object and the record: the first of several), whose open
// tag is damaged.
const char* const SingleKeys[] = {
    "objekte",          "UndoEvents",
    "Rekursion",        "Punktezaehler",
    "KombinationMakro", "Animationenzaehler",
    "Einstellungen",    "MakroBeschreibung",
    "MakroHilfetexte",  "Konstruktionsprotokoll",
};

struct OpenTagDamage {
    const char* what;
    // The open tag of the key as it is damaged.
    std::string (*damaged)(const std::string& key);
};

const OpenTagDamage OpenTagDamages[] = {
    {"removed", [](const std::string&) { return std::string(); }},
    {"its < deleted", [](const std::string& key) { return key + ">"; }},
    {"its > deleted", [](const std::string& key) { return "<" + key; }},
    {"its < replaced", [](const std::string& key) { return "(" + key + ">"; }},
};

std::optional<std::string> WithInnerDamage(const std::string& text, const InnerDamage& damage) {
    for (const ByteElement& element : ReadTopLevelByteElements(text)) {
        const size_t at = element.value.find(damage.piece);
        if (element.key != damage.key || at == std::string_view::npos)
            continue;
        const size_t begin = size_t(element.value.data() - text.data()) + at;
        return std::string(text).replace(begin, std::string_view(damage.piece).size(), damage.by);
    }
    return std::nullopt;
}

std::optional<std::string> WithOpenTagDamage(const std::string& text, const std::string& key,
                                             const OpenTagDamage& damage) {
    for (const ByteElement& element : ReadTopLevelByteElements(text)) {
        if (element.key != key)
            continue;
        const size_t begin = size_t(element.value.data() - text.data()) - key.size() - 2;
        return std::string(text).replace(begin, key.size() + 2, damage.damaged(key));
    }
    return std::nullopt;
}

struct DamagedFiles : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;

    DamagedFiles() {
        SettingsGuard::UseDefaults();
        document.SetClock([] { return wxString("12:00:00"); });
    }

    // A file the program saved with every element it writes: objects, records of every kind
    // (with kept object texts), a recursion, macro texts, and settings other than the defaults,
    // folders named like tags among them.
    std::string SavedWithEveryElement() {
        EXPECT_TRUE(document.Load(TestDataFile("constructions/points-and-line.kynsave")));
        auto* a = dynamic_cast<KynPoint*>(document.FindObjectByName("A"));
        document.RecordPointMove(a);
        a->SetPosition({1.5f, 2.25f, -3});
        document.RenameObject(document.FindObjectByName("B"), "C");
        KynObject* g = document.FindObjectByName("g");
        document.RecordObjectSettingsChange(g);
        g->SetHidden(true);
        EXPECT_TRUE(document.Create(CreationCommand::CreateMidpoint, {0, 1}));
        document.DeleteObjects({3}, nullptr, false);
        document.MarkAsGiven({0, 1});
        document.AddRecursion({2, 0});
        document.SetMacroDescription("Zwei Punkte und eine Gerade");
        document.SetMacroHelpTexts({"erster Punkt", "zweiter Punkt"});
        Einstellungen& store = GlobalSettings();
        store.DoubleValues["Projektion"] = 2;
        store.DoubleValues["Nachkommastellen"] = 4;
        store.BoolValues["UseDegree"] = true;
        store.StringValues["SavePicture"] = "a<b>c";
        store.StringValues["LoadTexture"] = "<objekte>";
        store.StringValues["LoadModel"] = "<Einstellungen>x";
        return document.BuildFileText().utf8_string();
    }

    // Loads the text and expects it incomplete; answers the messages the load showed.
    std::vector<wxString> LoadsIncomplete(const std::string& text) {
        prompter.messages.clear();
        Konstruktion loaded;
        EXPECT_TRUE(loaded.LoadFileUtf8(text));
        EXPECT_TRUE(loaded.LoadedIncomplete());
        return prompter.messages;
    }

    void ExpectCutObjectsNamed(const std::vector<wxString>& messages, bool named) {
        const bool found = std::any_of(messages.begin(), messages.end(),
                                       [](const wxString& m) { return m.StartsWith(CutMessage); });
        EXPECT_EQ(found, named);
    }
};

} // namespace

TEST_F(DamagedFiles, AFileTheProgramSavedLoadsWholeAgainAndAgain) {
    const std::string saved = SavedWithEveryElement();
    for (const char* key : {"ChangedObjects", "DeletedObjects", "AddedObjects", "UndoPositionen",
                            "UndoNeuname", "RName", "MakroHilfetexte", "<objekte>\n</LoadTexture>"})
        EXPECT_NE(saved.find(key), std::string::npos) << key;
    Konstruktion loaded;
    ASSERT_TRUE(loaded.LoadFileUtf8(saved));
    EXPECT_FALSE(loaded.LoadedIncomplete());
    const std::string again = loaded.BuildFileText().utf8_string();
    EXPECT_EQ(again, saved);
    Konstruktion reloaded;
    ASSERT_TRUE(reloaded.LoadFileUtf8(again));
    EXPECT_FALSE(reloaded.LoadedIncomplete());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(DamagedFiles, ATagDamagedInsideAnElementLoadsAsIncomplete) {
    wxLogNull quiet;
    const std::string saved = SavedWithEveryElement();
    const std::set<std::string> stored = StoredConstructionTexts();
    for (const InnerDamage& damage : InnerDamages) {
        SCOPED_TRACE(damage.what);
        const std::optional<std::string> damagedSave = WithInnerDamage(saved, damage);
        ASSERT_TRUE(damagedSave);
        ExpectCutObjectsNamed(LoadsIncomplete(*damagedSave), damage.namesCutObjects);
        size_t storedFilesDamaged = 0;
        for (const std::string& text : stored)
            if (const std::optional<std::string> damaged = WithInnerDamage(text, damage)) {
                ++storedFilesDamaged;
                ExpectCutObjectsNamed(LoadsIncomplete(*damaged), damage.namesCutObjects);
            }
        EXPECT_GT(storedFilesDamaged, 0u);
    }
}

// Every element's open tag lost or damaged, also that of the only object of a file.
TEST_F(DamagedFiles, AnOpenTagDamagedAtTheTopLevelLoadsAsIncomplete) {
    wxLogNull quiet;
    const std::string saved = SavedWithEveryElement();
    const std::set<std::string> stored = StoredConstructionTexts();
    Konstruktion single;
    single.CreateFreePoint();
    const std::string onePoint = single.BuildFileText().utf8_string();
    for (const char* key : SingleKeys)
        for (const OpenTagDamage& damage : OpenTagDamages) {
            SCOPED_TRACE(std::string(key) + " " + damage.what);
            const std::optional<std::string> damagedSave = WithOpenTagDamage(saved, key, damage);
            ASSERT_TRUE(damagedSave);
            LoadsIncomplete(*damagedSave);
            size_t storedFilesDamaged = 0;
            for (const std::string& text : stored)
                if (const std::optional<std::string> damaged =
                        WithOpenTagDamage(text, key, damage)) {
                    ++storedFilesDamaged;
                    LoadsIncomplete(*damaged);
                }
            EXPECT_GT(storedFilesDamaged, 0u);
        }
    for (const OpenTagDamage& damage : OpenTagDamages) {
        SCOPED_TRACE(std::string("the only object's open tag ") + damage.what);
        LoadsIncomplete(*WithOpenTagDamage(onePoint, "objekte", damage));
    }
}
