// The construction file: the exact text of an empty construction, save-load-save giving the same
// bytes, a hand-written file loading and linking, the type words, the settings the writer and
// reader honour, and the files that must leave the construction as it was.
#include <algorithm>

#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "objects/MarkerBatch.h"
#include "objects/TaggedText.h"
#include "support/DocumentFixture.h"
#include "support/FileSyncs.h"
#include "support/ObjectLists.h"
#include "support/RefusedRenames.h"
#include "support/SceneCull.h"
#include "support/ScratchFiles.h"

namespace {

// Each test starts from a fresh document, default settings and a folder of its own. The prompter
// collects the messages a failed load or save would show, so that tests can count and read them.
struct ConstructionFile : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ScratchFolder folder;

    ConstructionFile() {
        SettingsGuard::UseDefaults();
        // A fixed time keeps whatever the document stamps by its clock the same in every run,
        // which the comparisons of whole files rely on.
        document.SetClock([] { return wxString("12:00:00"); });
    }

    // Gives A at (1,2,3), B at (4,6,3) and the line g through them, as objects 0, 1 and 2. A
    // failed ASSERT in here leaves only this helper, and the calling test goes on.
    void LoadPointsAndLine(Konstruktion& into) {
        ASSERT_TRUE(into.Load(TestDataFile("constructions/points-and-line.kynsave")));
    }
    // Null when the object of that name is not a KynPoint.
    KynPoint* Point(Konstruktion& in, const wxString& name) {
        return dynamic_cast<KynPoint*>(in.FindObjectByName(name));
    }
    // A construction with records of every kind, marks, a recursion and macro texts.
    void BuildRichConstruction() {
        LoadPointsAndLine(document);
        KynPoint* a = Point(document, "A");
        // Recording comes before the change: the record keeps the position the point has at this
        // moment, (1,2,3), which the save-load test looks for in the first undo record.
        document.RecordPointMove(a);
        a->SetPosition({1.5f, 2.25f, -3});
        document.RenameObject(Point(document, "B"), "C");
        document.BeginSequence();
        KynObject* g = document.FindObjectByName("g");
        document.RecordObjectSettingsChange(g);
        g->SetHidden(true);
        document.EndSequence("Verstecken");
        // Indices into the object list, numbered from 1 in the order given: A becomes given object
        // 1 and C, at index 1, given object 2.
        document.MarkAsGiven({0, 1});
        // Indices again: object 2 is g and object 0 is A, so the recursion reads g, A after
        // loading.
        document.AddRecursion({2, 0});
        // The line break has to survive the file, whose format is itself made of lines.
        document.SetMacroDescription("Zwei Punkte\nund eine Gerade");
        document.SetMacroHelpTexts({"erster Punkt", "zweiter Punkt"});
        document.GetCounters().Punktezaehler = 3;
    }
};

} // namespace

TEST_F(ConstructionFile, EmptyConstructionIsWrittenExactly) {
    const wxString path = folder.File("empty.kynsave");
    ASSERT_TRUE(document.Save(path));
    // The stored file fixes the format byte by byte, so any change to what the writer puts out for
    // an empty construction shows up here.
    EXPECT_EQ(ReadBytes(path), ReadBytes(TestDataFile("constructions/empty.kynsave")));

    Konstruktion loaded;
    // A value the file does not hold, so that the check for 1 below proves that loading sets the
    // counter rather than leaving it alone.
    loaded.GetCounters().Punktezaehler = 9;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_TRUE(loaded.GetObjects().empty());
    EXPECT_EQ(loaded.GetCounters().Punktezaehler, 1);
    EXPECT_EQ(loaded.GetCounters().Lichtzaehler, 0);
    EXPECT_TRUE(loaded.GetUndoStack().empty());
    EXPECT_EQ(loaded.GetProtocolText(), "");
}

TEST_F(ConstructionFile, SaveLoadSaveGivesTheSameBytesAndTheSameConstruction) {
    BuildRichConstruction();
    const wxString first = folder.File("first.kynsave");
    const wxString second = folder.File("second.kynsave");
    ASSERT_TRUE(document.Save(first));

    Konstruktion loaded;
    ASSERT_TRUE(loaded.Load(first));
    ASSERT_TRUE(loaded.Save(second));
    // Equal bytes show that the reader loses nothing the writer puts down. They cannot show what
    // the writer itself leaves out, which is why the loaded construction is checked piece by piece
    // below.
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));

    EXPECT_EQ(NamesOf(loaded.GetObjects()), (std::vector<wxString>{"A", "C", "g"}));
    KynObject* g = loaded.FindObjectByName("g");
    EXPECT_EQ(NamesOf(g->GetParents()), (std::vector<wxString>{"A", "C"}));
    EXPECT_EQ(NamesOf(loaded.FindObjectByName("A")->GetChildren()), std::vector<wxString>{"g"});
    EXPECT_TRUE(g->IsHidden());
    EXPECT_EQ(Point(loaded, "A")->GetPosition(), osg::Vec3f(1.5f, 2.25f, -3));
    std::vector<int> types;
    for (const UndoEvent& record : loaded.GetUndoStack())
        types.push_back(record.type);
    // The order of the records matters as much as their types, since undoing takes them from the
    // back.
    EXPECT_EQ(types, (std::vector<int>{4, 1, 2, 0, 3}));
    EXPECT_EQ(loaded.GetUndoStack()[0].positions, (std::vector<osg::Vec3f>{{1, 2, 3}}));
    EXPECT_EQ(loaded.GetProtocolText(), document.GetProtocolText());
    // One line of protocol for each of the five undo records.
    EXPECT_EQ(loaded.GetProtocolText().Freq('\n'), 5);
    EXPECT_EQ(loaded.GetMacroDescription(), "Zwei Punkte\nund eine Gerade");
    EXPECT_EQ(loaded.GetMacroHelpTexts(), document.GetMacroHelpTexts());
    ASSERT_EQ(loaded.GetRecursions().size(), 1u);
    EXPECT_EQ(NamesOf(loaded.GetRecursions()[0]), (std::vector<wxString>{"g", "A"}));
    EXPECT_EQ(loaded.GetCounters().Punktezaehler, 3);
    EXPECT_EQ(loaded.FindObjectByName("C")->GetGivenNumber(), 2);
}

TEST_F(ConstructionFile, HandWrittenPointsAndLineLoadLinkAndUpdate) {
    LoadPointsAndLine(document);
    auto* g = dynamic_cast<KynLine*>(document.FindObjectByName("g"));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsDefined());
    // The coordinates of A and B: the line has been linked to its parents and computed during the
    // load, without a further call.
    EXPECT_EQ(g->GetFirstPoint(), osg::Vec3f(1, 2, 3));
    EXPECT_EQ(g->GetSecondPoint(), osg::Vec3f(4, 6, 3));
    EXPECT_EQ(NamesOf(document.FindObjectByName("B")->GetChildren()), std::vector<wxString>{"g"});
    ASSERT_TRUE(g->GetSceneNode().valid());
    EXPECT_EQ(g->GetSceneNode()->getParent(0), document.GetSceneGroup().get());

    KynPoint* b = Point(document, "B");
    b->SetPosition({0, 0, 0});
    b->UpdateDependents();
    EXPECT_EQ(g->GetSecondPoint(), osg::Vec3f(0, 0, 0));
    // Moving a point directly, without recording a step, does not mark the construction as
    // modified.
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(prompter.messages.empty());
}

// The objects read back draw in the scene state that the batches of the root stand in, so the
// batch draws their markers (a state of the scene's own, or the texturing that a point without a
// texture file switches off, would leave every marker to draw itself).
TEST_F(ConstructionFile, ReadBackPointsHaveTheirMarkersDrawnByTheBatch) {
    document.CreateFreePoint()->SetPosition({1, 2, 3});
    document.CreateFreePoint()->SetPosition({4, 6, 3});
    const wxString path = folder.File("points.kynsave");
    ASSERT_TRUE(document.Save(path));
    ASSERT_TRUE(document.Load(path));
    // The batch of markers is the second child of the root group; a changed order of the root's
    // children makes this cast fail.
    auto* markers = dynamic_cast<MarkerBatch*>(document.GetRootGroup()->getChild(1));
    ASSERT_NE(markers, nullptr);
    // The batch counts markers while the scene is culled, so a cull has to run before the count is
    // read. The camera looks from z = 40 at (2.5, 4, 3), the middle between the two points, so
    // that both are in view.
    CullScene(
        document.GetRootGroup().get(),
        osg::Matrixd::lookAt(osg::Vec3d(2.5, 4, 40), osg::Vec3d(2.5, 4, 3), osg::Vec3d(0, 1, 0)));
    EXPECT_EQ(markers->MarkerCount(), 2u);
    // The very same state set object, not merely an equal one.
    EXPECT_EQ(document.GetSceneStateSet(), document.GetRootGroup()->getStateSet());
}

TEST_F(ConstructionFile, TypeWordIsTrimmedAndCaseSensitive) {
    const struct {
        const char* word;
        bool point;
    } cases[] = {{" Punkt ", true}, {"Punkt", true}, {"punkt", false}, {"Punktx", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        CapturedErrors log;
        const wxString text = "<objekte>\n<Name>\nP\n</Name>\n<objekttyp>" + wxString(c.word) +
                              "</objekttyp>\n</objekte>\n";
        // An unknown type word does not fail the load: the object is still made and keeps its
        // name, but is no KynPoint and has no scene node. Each round replaces the object of the
        // round before.
        ASSERT_TRUE(document.LoadFileText(text));
        ASSERT_EQ(document.GetObjects().size(), 1u);
        KynObject* object = document.GetObject(0);
        EXPECT_EQ(dynamic_cast<KynPoint*>(object) != nullptr, c.point);
        EXPECT_EQ(object->GetName(), "P");
        const std::vector<wxString>& errors = log.Errors();
        // The message quotes the word as it stands in the file and must come exactly once, so a
        // word reported twice fails too.
        const bool logged =
            std::count(errors.begin(), errors.end(), wxString(c.word) + " ist unbekannt!") == 1;
        EXPECT_EQ(logged, !c.point);
        if (!c.point) {
            EXPECT_FALSE(object->GetSceneNode().valid());
        }
    }
}

// An object of every kind the program writes loads as a whole file; only a type word no class
// answers to marks the file as damaged. (A shadow answers no kind of its own, as the factory's
// stand-in for an unknown word does.)
TEST_F(ConstructionFile, EveryTypeWordTheProgramWritesLoadsWhole) {
    const struct {
        const char* word;
        bool known;
    } cases[] = {{"KynGroup", true},       {"Schieberegler", true}, {"Term", true},
                 {"Punkt", true},          {"Ebene", true},         {"Vektor", true},
                 {"Parallelogramm", true}, {"Modell", true},        {"Dreieck", true},
                 {"Kugel", true},          {"Gerade", true},        {"Kreis", true},
                 {"Ortslinie", true},      {"Abbildung", true},     {"Licht", true},
                 {"Schatten", true},       {"Animation", true},     {"Schattenx", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        CapturedErrors log;
        // The text differs between rounds in the type word alone, so an incomplete load can only
        // be due to that word.
        ASSERT_TRUE(document.LoadFileText("<objekte>\n<Name>\nX\n</Name>\n<objekttyp>\n" +
                                          wxString(c.word) +
                                          "\n</objekttyp>\n</objekte>\n<Konstruktionsprotokoll>\n"
                                          "</Konstruktionsprotokoll>\n"));
        ASSERT_EQ(document.GetObjects().size(), 1u);
        EXPECT_EQ(document.LoadedIncomplete(), !c.known);
    }
}

TEST_F(ConstructionFile, ParentNamesMatchingNoObjectLeaveTheObjectUndefinedAndAreReported) {
    // g names the parent A, which exists, and Z, which does not. M in turn hangs on g. The tags
    // stand without line breaks here, which the reader must accept as well.
    const wxString text = "<objekte><Name>A</Name><objekttyp>Punkt</objekttyp></objekte>"
                          "<objekte><Name>g</Name><NamenParents>A</NamenParents>"
                          "<NamenParents>Z</NamenParents><NamenChildren>M</NamenChildren>"
                          "<objekttyp>Gerade</objekttyp></objekte>"
                          "<objekte><Name>M</Name><NamenParents>g</NamenParents>"
                          "<objekttyp>Punkt</objekttyp><PunktTyp>4</PunktTyp></objekte>";
    ASSERT_TRUE(document.LoadFileText(text));
    KynObject* g = document.FindObjectByName("g");
    EXPECT_FALSE(g->IsDefined());
    // One missing parent drops the whole list: g does not keep A, and A does not get g as a child,
    // so no half-linked pair remains.
    EXPECT_TRUE(g->GetParents().empty());
    EXPECT_TRUE(document.FindObjectByName("A")->GetChildren().empty());
    // M finds its parent g, but an undefined parent leaves it undefined too.
    EXPECT_FALSE(document.FindObjectByName("M")->IsDefined());
    // Only g is reported, not M, whose own parent name was found.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].EndsWith(": g"));
}

TEST_F(ConstructionFile, MacroSignatureSumsTypesByGivenNumberIn64Bits) {
    LoadPointsAndLine(document);
    const struct {
        ObjectIndexList given;
        std::uint64_t signature;
        const char* stored;
    } cases[] = {
        {{}, 0, "0"},
        // A point first, the line second.
        {{0, 2}, 41, "41"},
        // Sixteen places: 20^15 wraps past 2^64 and is stored as the same 64 bits.
        {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0},
         14321255926290448384u,
         "-4125488147419103232"},
    };
    for (const auto& c : cases) {
        // Marking replaces the earlier marks: the line from the second case no longer counts in
        // the third.
        document.MarkAsGiven(c.given);
        const wxString text = document.BuildFileText();
        EXPECT_EQ(document.GetMacroSignature(), c.signature);
        // The file holds the sum as a signed number: 14321255926290448384 - 2^64 =
        // -4125488147419103232.
        EXPECT_EQ(GetTagValue("KombinationMakro", text), c.stored);
    }
}

TEST_F(ConstructionFile, UndoRecordsAreLeftOutWhenTheSettingSaysSo) {
    BuildRichConstruction();
    GlobalSettings().BoolValues["UndoNichtSpeichern"] = true;
    const wxString path = folder.File("c.kynsave");
    ASSERT_TRUE(document.Save(path));
    // The whole block is missing, not just empty, and a file without it still loads with all three
    // objects.
    EXPECT_EQ(ReadBytes(path).find("<UndoEvents>"), std::string::npos);
    Konstruktion loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_TRUE(loaded.GetUndoStack().empty());
    EXPECT_EQ(loaded.GetObjects().size(), 3u);
}

TEST_F(ConstructionFile, SavingReplacesTheFileOnlyWhenEverythingIsWritten) {
    LoadPointsAndLine(document);
    // Recording the change is what sets the modified flag that the failed saves below must leave
    // set.
    document.RecordObjectSettingsChange(document.GetObject(0));
    ASSERT_TRUE(document.IsModified());

    // The folder is missing, or the target is a folder: nothing is replaced, the flag stays.
    for (const wxString& path : {folder.File("missing/c.kynsave"), folder.File("")}) {
        SCOPED_TRACE(path);
        // Emptied for each path, so that exactly one message per failed save can be asked for.
        prompter.messages.clear();
        EXPECT_FALSE(document.Save(path));
        EXPECT_TRUE(document.IsModified());
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].Contains(path));
    }
    // Neither a temporary file nor the folder "missing" may be left behind.
    EXPECT_TRUE(folder.Names().empty());

    const wxString path = folder.File("c.kynsave");
    // An older file whose content is plainly no construction, so that the check of the first bytes
    // tells a replaced file from a kept one.
    WriteBytes(path, "old");
    ASSERT_TRUE(document.Save(path));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"c.kynsave"});
    // A search allowed to match at position 0 only: the file begins with this tag.
    EXPECT_EQ(ReadBytes(path).rfind("<objekte>", 0), 0u);
}

// Where the file system refuses to rename the written file over the older one, the save fails
// and the older file stays whole: nothing is written into it in place.
TEST_F(ConstructionFile, ARefusedRenameFailsTheSaveAndKeepsTheOlderFileWhole) {
    LoadPointsAndLine(document);
    const wxString path = folder.File("c.kynsave");
    ASSERT_TRUE(document.Save(path));
    const std::string older = ReadBytes(path);
    document.RecordObjectSettingsChange(document.GetObject(0));
    // Makes the new text differ from the saved one; without it an overwritten file would look the
    // same as a kept one.
    document.GetObject(0)->SetHidden(true);
    {
        // Renames are refused only until the end of this block, so the last save in the test can
        // succeed.
        RefusedRenames refused;
        EXPECT_FALSE(document.Save(path));
    }
    EXPECT_TRUE(ReadBytes(path) == older);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"c.kynsave"});
    // The change is still unsaved, so the flag must stay set for the next attempt.
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(prompter.messages,
              std::vector<wxString>{"Die Datei " + path + " konnte nicht geschrieben werden."});
    ASSERT_TRUE(document.Save(path));
    EXPECT_FALSE(ReadBytes(path) == older);
}

// A save answers true only once the file's data and the folder's new entry are on the disk: the
// new file is flushed under its temporary name, before the rename, and the folder after it.
TEST_F(ConstructionFile, ASaveFlushesTheNewFileBeforeTheRenameAndTheFolderAfter) {
    LoadPointsAndLine(document);
    const wxString path = folder.File("c.kynsave");
    // The first round creates the file and the second replaces it; both must flush in the same
    // way. The recorder is new in each round, so its list holds one save.
    for (int round = 0; round < 2; ++round) {
        FileSyncs syncs;
        ASSERT_TRUE(document.Save(path));
        const std::vector<std::string> flushed = syncs.Paths();
        ASSERT_EQ(flushed.size(), 2u) << round;
        const std::filesystem::path file(flushed[0]);
        // The temporary file lies in the target's own folder, so the rename stays within one
        // folder.
        EXPECT_EQ(file.parent_path(), folder.path) << round;
        // That the file was flushed under a name beginning with ".c.kynsave" shows that the flush
        // came before the rename.
        EXPECT_EQ(file.filename().string().rfind(".c.kynsave", 0), 0u) << flushed[0];
        EXPECT_EQ(std::filesystem::path(flushed[1]), folder.path) << round;
    }
}

// Links in a loop lead to no file: the save fails and both stay links, where the last link read
// was replaced by a plain file.
TEST_F(ConstructionFile, ASaveToALoopOfLinksFailsAndKeepsTheLinks) {
    LoadPointsAndLine(document);
    document.RecordObjectSettingsChange(document.GetObject(0));
    document.GetObject(0)->SetHidden(true);
    // Each link's target is read relative to the folder it stands in: k leads to l and l back to
    // k.
    std::filesystem::create_symlink("l.kynsave", folder.path / "k.kynsave");
    std::filesystem::create_symlink("k.kynsave", folder.path / "l.kynsave");
    const wxString path = folder.File("k.kynsave");
    EXPECT_FALSE(document.Save(path));
    EXPECT_EQ(prompter.messages,
              std::vector<wxString>{"Die Datei " + path + " konnte nicht geschrieben werden."});
    // read_symlink reads the link itself without following it, which would fail in a loop; it
    // would also fail on a plain file put in the link's place.
    EXPECT_EQ(std::filesystem::read_symlink(folder.path / "k.kynsave"), "l.kynsave");
    EXPECT_EQ(std::filesystem::read_symlink(folder.path / "l.kynsave"), "k.kynsave");
    // A folder lists its entries in no fixed order, so they are sorted before the comparison. A
    // leftover temporary file would be a third name.
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"k.kynsave", "l.kynsave"}));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ConstructionFile, FilesThatHoldNoConstructionLeaveTheConstructionUntouched) {
    LoadPointsAndLine(document);
    // An unsaved step, so that a refused load that clears the undo stack is noticed.
    document.RecordObjectSettingsChange(document.GetObject(0));
    const wxString before = document.BuildFileText();
    const wxString notes = folder.File("notes.txt");
    const wxString empty = folder.File("empty.kynsave");
    // Tags alone do not make a construction: this text has a pair of them, but none that the
    // format knows.
    WriteBytes(notes, "Einkaufsliste\n<b>Brot</b>\n");
    WriteBytes(empty, "");
    const struct {
        wxString path;
        const char* reason;
    } cases[] = {
        {folder.File("missing.kynsave"), nullptr},
        {notes, "enthaelt keine Konstruktion"},
        {empty, "enthaelt keine Konstruktion"},
        {folder.File(""), "kann nicht gelesen werden"},
    };
    // All four loads run against the same document, so damage done by one would show in the next
    // as well. A missing file is refused without a message, the others with one that gives the
    // reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        prompter.messages.clear();
        EXPECT_FALSE(document.Load(c.path));
        EXPECT_EQ(document.BuildFileText(), before);
        EXPECT_EQ(document.GetUndoStack().size(), 1u);
        if (c.reason) {
            ASSERT_EQ(prompter.messages.size(), 1u);
            EXPECT_TRUE(prompter.messages[0].Contains(c.reason));
        } else {
            EXPECT_TRUE(prompter.messages.empty());
        }
    }
}

// Files of Windows-1252 and of UTF-8, their line ends "\r\n", "\r" or "\n", and whatever stands
// behind a NUL, which ends the text, read as incomplete.
TEST_F(ConstructionFile, EightBitFilesAndWindowsLineEndsLoad) {
    using namespace std::string_literals;
    // The strings with a NUL carry the suffix s, without which they would end at their first NUL.
    // "\n\r\n" counts as two line ends, not three. The encoding is judged by the bytes before the
    // NUL: in the fourth case a lone \xfc behind it must not turn the name's UTF-8 into
    // Windows-1252.
    const struct {
        const char* what;
        std::string bytes;
        const char* name; // UTF-8
        const char* protocol;
    } cases[] = {
        {"Windows-1252, CR LF",
         "<objekte>\r\n<Name>\r\nM\xfc\r\n</Name>\r\n<objekttyp>\r\nPunkt\r\n"
         "</objekttyp>\r\n</objekte>\r\n<Konstruktionsprotokoll>\r\neins\r\nzwei\r\n"
         "</Konstruktionsprotokoll>\r\n",
         "M\xc3\xbc", "eins\nzwei\n"},
        {"UTF-8, CR",
         "<objekte>\r<Name>\rM\xc3\xbc\xe2\x82\xac\r</Name>\r<objekttyp>\rPunkt\r"
         "</objekttyp>\r</objekte>\r<Konstruktionsprotokoll>\reins\r\rzwei\r"
         "</Konstruktionsprotokoll>\r",
         "M\xc3\xbc\xe2\x82\xac", "eins\n\nzwei\n"},
        {"ASCII, mixed, a NUL before more",
         "<objekte>\r\n<Name>\nM\r</Name>\r\n<objekttyp>\nPunkt\r\n"
         "</objekttyp>\n</objekte>\r<Konstruktionsprotokoll>\r\neins\n\r\nzwei\n"
         "</Konstruktionsprotokoll>\n\0<objekte>\n<Name>\nN\n</Name>\n</objekte>\n"s,
         "M", "eins\n\nzwei\n"},
        {"UTF-8, a NUL before bytes that are no UTF-8",
         "<objekte>\n<Name>\nM\xc3\xbc\n</Name>\n<objekttyp>\nPunkt\n</objekttyp>\n</objekte>\n"
         "<Konstruktionsprotokoll>\neins\n</Konstruktionsprotokoll>\n\0<objekte>\n<Name>\nN\xfc\n"
         "</Name>\n</objekte>\n"s,
         "M\xc3\xbc", "eins\n"},
        {"Windows-1252, a NUL before more",
         "<objekte>\n<Name>\nM\xfc\n</Name>\n<objekttyp>\nPunkt\n</objekttyp>\n</objekte>\n"
         "<Konstruktionsprotokoll>\neins\n</Konstruktionsprotokoll>\n\0\0\0\xfc"s,
         "M\xc3\xbc", "eins\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = folder.File("alt.kynsave");
        WriteBytes(path, c.bytes);
        ASSERT_TRUE(document.Load(path));
        // An object behind the NUL, such as N, must not be read.
        ASSERT_EQ(document.GetObjects().size(), 1u);
        EXPECT_EQ(document.GetObject(0)->GetName(), wxString::FromUTF8(c.name));
        EXPECT_EQ(document.GetProtocolText(), c.protocol);
        // Incomplete exactly when the bytes hold a NUL, so neither the encoding nor the kind of
        // line end may set the flag.
        EXPECT_EQ(document.LoadedIncomplete(), c.bytes.find('\0') != std::string::npos);
    }
}
