// The settings store: its default text, reading texts (known keys only, zero fallbacks, values
// kept from construction files), the configuration round trip and the applied display settings.
#include "objects/Einstellungen.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "objects/Globals.h"
#include "objects/GuiServices.h"
#include "objects/TaggedText.h"
#include "support/ScopedGlobal.h"
#include "support/SourceTree.h"

namespace {

// Runs the settings store through its text form, its configuration file and the globals it feeds,
// with dialogs replaced by a recorder. ToText writes the five value maps as tagged sections, and
// FromText reads them back into keys the store already holds; its second argument tells whether
// folders and LazyRendering are taken too. SaveToConfig and LoadFromConfig carry that same text in
// one configuration entry. The fixture sets the start directory and the prompter, which the
// default folders and the error message depend on.
class RecordingPrompter : public UserPrompter {
public:
    void ShowMessage(const wxString& text, const wxString& caption) override {
        messages.push_back(caption + ": " + text);
    }
    bool AskYesNo(const wxString&, const wxString&) override { return false; }
    long AskNumber(const wxString&, const wxString&, const wxString&, long, long, long) override {
        return -1;
    }
    void BeginBusy() override {}
    void EndBusy() override {}
    // Holds "caption: text" in the order shown, so a test can check both the wording and that
    // nothing was shown.
    std::vector<wxString> messages;
};

// The body goes in unchanged, so tests can place damaged elements inside a well-formed section.
wxString Section(const wxString& name, const wxString& body) {
    return "<" + name + ">\n" + body + "</" + name + ">\n";
}

class EinstellungenTest : public ::testing::Test {
protected:
    // Declared before m_prompter, which is given its address: members are destroyed in reverse
    // order, so the recorder outlives the object that refers to it.
    RecordingPrompter prompter;

private:
    // Default folders are built from this directory, which is why the tests expect paths such as
    // /opt/zentrik/Modelle whatever the machine.
    ScopedGlobal<wxString> m_startDirectory{StartDirectory, "/opt/zentrik"};
    // This global and the next are the ones ApplyDisplaySettings writes in the tests below.
    ScopedGlobal<int> m_decimals{DecimalPlaces};
    ScopedGlobal<bool> m_pointLabels{ShowPointLabels};
    ScopedGlobal<UserPrompter*> m_prompter{Prompter, &prompter};
};

// A configuration file of its own for each test, removed afterwards.
class TempConfigFile {
public:
    TempConfigFile() : path(wxFileName::CreateTempFileName("zentrik-settings")) {}
    ~TempConfigFile() { wxRemoveFile(path); }
    // Makes a new configuration object on the same path at each call, so a later one sees what
    // reached the disk. A wxFileConfig cannot be copied; returning the unnamed object works
    // because C++17 constructs it directly in the caller.
    wxFileConfig Open() const {
        return wxFileConfig("ZentrikTest", "", path, "", wxCONFIG_USE_LOCAL_FILE);
    }
    const wxString path;
};

} // namespace

TEST_F(EinstellungenTest, DefaultsWriteTheExpectedText) {
    std::ifstream file(TestDataDir() / "settings" / "defaults.txt");
    // Stops here when the file cannot be opened, rather than comparing the defaults with an empty
    // text.
    ASSERT_TRUE(file);
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(Einstellungen().ToText(), wxString(expected.str()));
}

TEST_F(EinstellungenTest, DefaultTextRestoresEveryValue) {
    const Einstellungen defaults;
    Einstellungen changed;
    // Values are moved away from the defaults first, so a key that ToText omits or FromText skips
    // stays visibly changed.
    for (auto& entry : changed.DoubleValues)
        entry.second = 7;
    for (auto& entry : changed.Vec3Values)
        entry.second = osg::Vec3f(7, 7, 7);
    for (auto& entry : changed.Vec4Values)
        entry.second = osg::Vec4f(7, 7, 7, 7);
    // Inverting makes a flag differ from its default whichever that is; one fixed value could
    // equal it and hide an unread key.
    for (auto& entry : changed.BoolValues)
        entry.second = !entry.second;
    for (auto& entry : changed.StringValues)
        entry.second = "/elsewhere";

    // The second argument must be true here, since the changed folders would otherwise be kept.
    EXPECT_TRUE(changed.FromText(defaults.ToText(), true));
    EXPECT_EQ(changed.DoubleValues, defaults.DoubleValues);
    EXPECT_EQ(changed.Vec3Values, defaults.Vec3Values);
    EXPECT_EQ(changed.Vec4Values, defaults.Vec4Values);
    EXPECT_EQ(changed.BoolValues, defaults.BoolValues);
    EXPECT_EQ(changed.StringValues, defaults.StringValues);
}

TEST_F(EinstellungenTest, KeysAddedByLookupTravelWithTheText) {
    Einstellungen source;
    // Looking up an absent key inserts it with 0, and ToText writes whatever keys the map holds.
    source.DoubleValues["Neu"];
    EXPECT_NE(source.ToText().find("<Neu>\n0\n</Neu>\n"), wxString::npos);
    source.DoubleValues["Neu"] = 1.0 / 3;

    Einstellungen unaware;
    unaware.FromText(source.ToText(), true);
    // Uses count because a lookup with brackets would itself insert the key.
    EXPECT_EQ(unaware.DoubleValues.count("Neu"), 0u);

    Einstellungen aware;
    aware.DoubleValues["Neu"];
    aware.FromText(source.ToText(), true);
    // The text carries six significant digits, so 1/3 comes back as 0.333333.
    EXPECT_DOUBLE_EQ(aware.DoubleValues["Neu"], 0.333333);
}

TEST_F(EinstellungenTest, MissingValuesReadAsZeroExceptTheSizeAndViewKeys) {
    // A text of zeros as older programs wrote it: there 0 means "not set" for the sizes, the
    // decimals and the eye separation, which get their defaults, as the view keys whose 0 would be
    // useless do.
    wxString zeros;
    // The loop's range refers to a member of the temporary store, which keeps the whole store
    // alive until the loop ends.
    for (const auto& entry : Einstellungen().DoubleValues)
        zeros += WriteTag(entry.first, "0");
    const Einstellungen defaults;
    std::map<wxString, double> replaced;
    for (const char* key : {"xmin", "xmax", "ymin", "ymax", "zmin", "zmax", "step",
                            "Nachkommastellen", "EyeSeparation", "Punktgr", "Geradengr", "Ebenengr",
                            "Streckengr", "Ortsliniengr", "Vektorgr", "Kreisgr"})
        replaced[key] = defaults.DoubleValues.at(key);

    // Zeros written out, and a text without any section, give the same numbers.
    for (const wxString& text : {Section("DoubleValues", zeros), wxString()}) {
        // The store starts with its defaults, so a 0 afterwards comes from the reading and not
        // from a value left alone.
        Einstellungen store;
        store.FromText(text, true);
        for (const auto& entry : store.DoubleValues) {
            auto fallback = replaced.find(entry.first);
            EXPECT_DOUBLE_EQ(entry.second, fallback == replaced.end() ? 0.0 : fallback->second)
                << entry.first;
        }
    }

    Einstellungen store;
    // Colours and flags without an element become zero and false, while the folder keeps its
    // constructed default because false leaves folders out.
    store.FromText("", false);
    EXPECT_EQ(store.Vec3Values["Hintergrundfarbe"], osg::Vec3f(0, 0, 0));
    EXPECT_EQ(store.Vec4Values["Punktfarbe"], osg::Vec4f(0, 0, 0, 0));
    EXPECT_FALSE(store.BoolValues["ZeigePunktlabel"]);
    EXPECT_EQ(store.StringValues["LoadModel"], "/opt/zentrik/Modelle");
}

TEST_F(EinstellungenTest, AZeroSetOnPurposeReadsBackWhereOnlyTheViewKeysReplaceIt) {
    Einstellungen zeros;
    for (auto& entry : zeros.DoubleValues)
        entry.second = 0;
    // ToText marks a deliberate zero as "-0" for keys whose plain "0" means not set. Punktgr 0 is
    // written "-0" and reads back as 0; xmin 0 still reads back as its default -10.
    const wxString text = zeros.ToText();
    // Older programs read "-0" as 0 and so as "not set", as they read the 0 they wrote.
    EXPECT_NE(text.find(WriteTag("Punktgr", "-0")), wxString::npos);
    EXPECT_NE(text.find(WriteTag("Projektion", "0")), wxString::npos);

    Einstellungen store;
    store.FromText(text, false);
    const Einstellungen defaults;
    for (const auto& [key, value] : store.DoubleValues) {
        // Contains looks for a substring, so a new key whose name occurs inside this list would be
        // taken for a view key.
        const bool view = wxString("xmin xmax ymin ymax zmin zmax step").Contains(key);
        EXPECT_EQ(value, view ? defaults.DoubleValues.at(key) : 0.0) << key;
        if (!view) {
            // Negative zero compares equal to zero, so the check above cannot notice a sign left
            // over from "-0".
            EXPECT_FALSE(std::signbit(value)) << key; // shown as "0", not "-0"
        }
    }
}

TEST_F(EinstellungenTest, MalformedNumbersAndFlags) {
    // A leading number is enough ("0.25xyz" gives 0.25), while text without one counts as missing.
    // So do numbers outside the float range: 1e999 gives Punktgr its 0.15 and 1e-50 gives Vektorgr
    // its 0.04. Negative sizes pass unchanged, and blanks around "-0" do not matter.
    struct DoubleCase {
        const char* key;
        const char* text;
        double value;
    } doubleCases[] = {
        {"Punktgr", "abc", 0.15},   {"Punktgr", "0.25xyz", 0.25}, {"Punktgr", "1e+006", 1e6},
        {"Punktgr", "1e+06", 1e6},  {"xmin", "abc", -10},         {"Nachkommastellen", "-0", 0},
        {"Punktgr", "1e999", 0.15}, {"Vektorgr", "1e-50", 0.04},  {"Geradengr", "-0.5", -0.5},
        {"xmin", "-0", -10},        {"Nachkommastellen", "0", 2}, {"Kreisgr", " -0 ", 0}};
    for (const DoubleCase& c : doubleCases) {
        Einstellungen store;
        store.FromText(Section("DoubleValues", WriteTag(c.key, c.text)), true);
        EXPECT_DOUBLE_EQ(store.DoubleValues[c.key], c.value) << c.key << " " << c.text;
    }

    // A flag is the number cut to an integer and compared with zero: 1.9 becomes 1 and is true,
    // 0.5 becomes 0 and is false. Words read as 0.
    struct BoolCase {
        const char* text;
        bool value;
    } boolCases[] = {{"1", true},  {"2", true},    {"-1", true},  {"1.9", true},
                     {"0", false}, {"0.5", false}, {"ja", false}, {"", false}};
    for (const BoolCase& c : boolCases) {
        Einstellungen store;
        // The section tag has a small v, unlike DoubleValues and Vec4Values. With a tag the store
        // does not know, the true cases would fail.
        store.FromText(Section("Boolvalues", WriteTag("ZeigeListe", c.text)), true);
        EXPECT_EQ(store.BoolValues["ZeigeListe"], c.value) << c.text;
    }

    // Any white space separates components, and a fifth is dropped. Reading ends at the first one
    // that is no number, so "0.5 x 1 1" leaves the other three at 0 although two numbers follow.
    struct ColourCase {
        const char* text;
        osg::Vec4f value;
    } colourCases[] = {{"0.5 0.25", {0.5f, 0.25f, 0, 0}},
                       {"0.5\n0.25\t1  1", {0.5f, 0.25f, 1, 1}},
                       {"0.5 x 1 1", {0.5f, 0, 0, 0}},
                       {"1 2 3 4 5", {1, 2, 3, 4}},
                       {"", {0, 0, 0, 0}}};
    for (const ColourCase& c : colourCases) {
        Einstellungen store;
        store.FromText(Section("Vec4Values", WriteTag("Punktfarbe", c.text)), true);
        EXPECT_EQ(store.Vec4Values["Punktfarbe"], c.value) << c.text;
    }
}

TEST_F(EinstellungenTest, FoldersAndLazyRenderingComeOnlyFromTheConfiguration) {
    Einstellungen source;
    source.StringValues["LoadModel"] = "/home/user/Meine Modelle";
    source.DoubleValues["LazyRendering"] = 1;
    source.DoubleValues["Punktgr"] = 0.3;

    Einstellungen fromFile;
    fromFile.StringValues["LoadModel"] = "/kept";
    // Read as a construction file: the point size is taken over, but the user's folder and
    // LazyRendering are not.
    fromFile.FromText(source.ToText(), false);
    EXPECT_EQ(fromFile.StringValues["LoadModel"], "/kept");
    EXPECT_DOUBLE_EQ(fromFile.DoubleValues["LazyRendering"], 0);
    EXPECT_DOUBLE_EQ(fromFile.DoubleValues["Punktgr"], 0.3);

    Einstellungen fromConfig;
    fromConfig.FromText(source.ToText(), true);
    EXPECT_EQ(fromConfig.StringValues["LoadModel"], "/home/user/Meine Modelle");
    EXPECT_DOUBLE_EQ(fromConfig.DoubleValues["LazyRendering"], 1);
}

TEST_F(EinstellungenTest, ConfigurationFoldersLoseLineBreaksAndFallBackWhenEmpty) {
    // The tab, line feed and carriage return inside the second folder are removed and its blank
    // stays, giving "/a b/Modelle".
    const wxString strings =
        WriteTag("LoadModel", "") + WriteTag("SaveModel", "/a b/\tMo\ndelle\r");
    Einstellungen store;
    store.StringValues["LoadModel"] = "/kept";
    // Changed after the store was built, so the expected folders show that the fallback uses the
    // start directory at the time of reading, not the constructed default or "/kept". UserToolbars
    // has no element and falls back the same way.
    StartDirectory = "/usr/share/zentrik";
    store.FromText(Section("Stringvalues", strings), true);
    EXPECT_EQ(store.StringValues["LoadModel"], "/usr/share/zentrik/Modelle");
    EXPECT_EQ(store.StringValues["SaveModel"], "/a b/Modelle");
    EXPECT_EQ(store.StringValues["UserToolbars"], "/usr/share/zentrik/UserToolbars");
}

TEST_F(EinstellungenTest, ConfigurationFileRoundTrip) {
    TempConfigFile file;
    Einstellungen saved;
    saved.StringValues["LoadModel"] = "/home/user/Meine Modelle";
    saved.DoubleValues["Punktgr"] = 0.25;
    saved.Vec4Values["Punktfarbe"] = osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f);
    saved.BoolValues["UseDegree"] = true;
    {
        // The inner block destroys the writing configuration before the file is opened again, so
        // the two never hold it at once.
        wxFileConfig config = file.Open();
        EXPECT_TRUE(saved.SaveToConfig(config));
    }

    // A second configuration object reads the file from disk, so the flush must have happened.
    wxFileConfig config = file.Open();
    EXPECT_TRUE(config.HasEntry("AlleEinstellungen"));
    Einstellungen loaded;
    EXPECT_TRUE(loaded.LoadFromConfig(config));
    // Comparing texts covers all sections together and is not disturbed by digits that writing
    // drops.
    EXPECT_EQ(loaded.ToText(), saved.ToText());
    EXPECT_TRUE(prompter.messages.empty());
}

// Folders whose names hold tags read back as they were written, and a damaged configuration,
// values holding tags of other keys or of their own, settles after its first reading: written
// and read again and again it stays the same text.
TEST_F(EinstellungenTest, FoldersHoldingTagsReadBackAsWrittenAndADamagedConfigurationStays) {
    // The folders hold another key's open tag, a complete foreign element, and tags equal or close
    // to the section's own; none of them may end a value or start another.
    Einstellungen tagged;
    tagged.StringValues["LoadModel"] = "/m/<LoadTexture>x";
    tagged.StringValues["SaveModel"] = "/m/<b>c</b>/</Stringvalue>";
    tagged.StringValues["LoadTexture"] = "/t/<Stringvalues>";
    Einstellungen read;
    read.FromText(tagged.ToText(), true);
    EXPECT_EQ(read.StringValues, tagged.StringValues);

    // An open tag inside a value does not start a new element, but a key's own close tag ends it:
    // LoadTexture becomes "/b/" and the rest is lost.
    const wxString damaged =
        Section("Stringvalues", WriteTag("LoadModel", "/a/<LoadTexture>") +
                                    WriteTag("LoadTexture", "/b/</LoadTexture>/c\n</x>") +
                                    WriteTag("SaveModel", "<SaveModel>/d") +
                                    WriteTag("SavePicture", " \t/e</Stringvalues>f"));
    TempConfigFile file;
    // The temporary configuration is destroyed at the end of this statement, which writes the
    // entry to disk before the first round opens the file.
    file.Open().Write("AlleEinstellungen", damaged);
    wxString first;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        wxFileConfig config = file.Open();
        Einstellungen store;
        ASSERT_TRUE(store.LoadFromConfig(config));
        ASSERT_TRUE(store.SaveToConfig(config));
        // Round 0 repairs and saves the damaged text; the later rounds read that saved text and
        // must arrive at the same one.
        if (round == 0)
            first = store.ToText();
        EXPECT_EQ(store.ToText(), first);
        EXPECT_EQ(store.StringValues["LoadModel"], "/a/<LoadTexture>");
        EXPECT_EQ(store.StringValues["LoadTexture"], "/b/");
        EXPECT_EQ(store.StringValues["SaveModel"], "<SaveModel>/d");
        // Its element ends with the section, unclosed: the folder is the default.
        EXPECT_EQ(store.StringValues["SavePicture"], "/opt/zentrik/Texturen");
    }
}

TEST_F(EinstellungenTest, LoadingWithoutAValueChangesNothing) {
    TempConfigFile file;
    wxFileConfig config = file.Open();
    Einstellungen store;
    // Differs from the default 0.15, which reading an empty text would bring back; keeping 0.5
    // shows that a missing entry is not treated as an empty one.
    store.DoubleValues["Punktgr"] = 0.5;
    EXPECT_FALSE(store.LoadFromConfig(config));
    EXPECT_DOUBLE_EQ(store.DoubleValues["Punktgr"], 0.5);
    EXPECT_EQ(store.StringValues["LoadModel"], "/opt/zentrik/Modelle");
}

TEST_F(EinstellungenTest, FailedSaveTellsTheUser) {
    // Silences the library's own log about the unwritable file. Declared before the configuration,
    // it is still in force when that is destroyed and may try to write again.
    wxLogNull quiet;
    wxFileConfig config("ZentrikTest", "", "/nonexistent-folder/zentrik/settings.ini", "",
                        wxCONFIG_USE_LOCAL_FILE);
    EXPECT_FALSE(Einstellungen().SaveToConfig(config));
    // Comparing the whole list also proves that the user is told just once.
    EXPECT_EQ(prompter.messages,
              std::vector<wxString>{"Message: Fehler beim Schreiben der Einstellungen!"});
}

TEST_F(EinstellungenTest, DisplaySettingsReachTheGlobalsWithinSaneBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The setting is cut to an integer and held within 0 to 15: 2.9 gives 2, 15.9 gives 15, and
    // NaN gives 0. Converting a double that an int cannot hold is undefined in C++, so the huge
    // and infinite cases must be bounded before the conversion.
    struct Case {
        double setting;
        int decimals;
    } cases[] = {{2.9, 2},  {0, 0},      {-3, 0},     {15, 15},       {15.9, 15},
                 {1e9, 15}, {1e300, 15}, {-1e300, 0}, {infinity, 15}, {nan, 0}};
    for (const Case& c : cases) {
        Einstellungen store;
        store.DoubleValues["Nachkommastellen"] = c.setting;
        ApplyDisplaySettings(store);
        EXPECT_EQ(DecimalPlaces, c.decimals) << c.setting;
    }

    // What the clamp protects: number texts stay short whatever the setting says.
    Einstellungen store;
    store.DoubleValues["Nachkommastellen"] = 1e9;
    ApplyDisplaySettings(store);
    EXPECT_EQ(wxString::Format("%.*f", DecimalPlaces, 1.0 / 3), "0.333333333333333");

    // Both values are applied in turn, so one of the two checks fails if the global is never
    // written, whatever it held before.
    store.BoolValues["ZeigePunktlabel"] = false;
    ApplyDisplaySettings(store);
    EXPECT_FALSE(ShowPointLabels);
    store.BoolValues["ZeigePunktlabel"] = true;
    ApplyDisplaySettings(store);
    EXPECT_TRUE(ShowPointLabels);
}

TEST(TruncatedToInt, TruncatesTowardZeroAndClampsWhatAnIntCannotHold) {
    // The limits come from the int type itself. 2147483647.9 lies above the largest int but still
    // truncates to it, whereas 1e10 has to be clamped.
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int result;
    } cases[] = {{2.5, 2},          {-2.5, -2},          {1, 1},           {3.0, 3},
                 {1e10, most},      {-1e10, least},      {infinity, most}, {-infinity, least},
                 {std::nan(""), 0}, {2147483647.9, most}};
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedToInt(c.value), c.result) << c.value;
}
