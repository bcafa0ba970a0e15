// What enters the construction as text, from a file, a macro, a command or the settings, is stored
// as it will read back: no value is taken from inside another element, none keeps a tag that would
// end its element early or start another, and names and labels lose white space at their ends.
#include <wx/fileconf.h>

#include "document/UndoEvent.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/ObjectLists.h"
#include "support/ScratchFiles.h"
#include "support/TextureFile.h"
#include "terms/KynTerm.h"

namespace {

const wxString CutMessage = "In den Texten dieser Objekte standen Tags, wo keine hingehoeren; ihre "
                            "Werte enden vor dem ersten Tag: ";

struct StoredTexts : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    Konstruktion reloaded;

    StoredTexts() {
        SettingsGuard::UseDefaults();
        document.SetClock([] { return wxString("12:00:00"); });
    }

    // Saves the construction and loads it whole into the second document, which saves the same
    // bytes.
    void Reload() {
        const wxString saved = document.BuildFileText();
        ASSERT_TRUE(reloaded.LoadFileText(saved));
        EXPECT_FALSE(reloaded.LoadedIncomplete());
        EXPECT_EQ(reloaded.BuildFileText(), saved);
    }
    static KynPoint* Point(Konstruktion& in, const wxString& name) {
        return dynamic_cast<KynPoint*>(in.FindObjectByName(name));
    }
};

} // namespace

// A name that runs into a position, a font that runs into a size and a term text that runs into a
// position: each value ends before the tag, and the object's own elements count.
TEST_F(StoredTexts, DamagedValuesOfAFileEndBeforeTheirFirstTag) {
    ASSERT_TRUE(document.Load(TestDataFile("hostile/tags-in-values.txt")));
    EXPECT_EQ(prompter.messages, std::vector<wxString>{CutMessage + "P, T"});
    KynPoint* p = Point(document, "P");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_EQ(p->GetLabel().font, "arial.ttf");
    EXPECT_FLOAT_EQ(p->GetSize(), 0.2f);
    KynTerm* t = document.FindObjectByName("T")->AsTerm();
    EXPECT_EQ(t->GetTermString(), "x(P)");
    EXPECT_EQ(t->GetParents(), KynObjectList{p});
    EXPECT_DOUBLE_EQ(t->GetValue().GetNumber(), 1.0);

    prompter.messages.clear();
    Reload();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(Point(reloaded, "P")->GetPosition(), osg::Vec3f(1, 2, 3));
}

// A macro object's name that runs into a position.
TEST_F(StoredTexts, MacroObjectsAreReadFromTheirOwnElements) {
    document.ApplyMacroText("<objekte>\n<Name>\nQ<PosX>9</PosX>\n</Name>\n<objekttyp>\nPunkt\n"
                            "</objekttyp>\n<PosX>\n1\n</PosX>\n</objekte>\n",
                            "Makro", {});
    ASSERT_EQ(document.GetObjects().size(), 1u);
    KynPoint* q = Point(document, "Q");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->GetPosition().x(), 1.0f);
    EXPECT_EQ(prompter.messages, std::vector<wxString>{CutMessage + "Q"});
}

TEST_F(StoredTexts, CommandsKeepTagsOutOfTheFile) {
    // The term text would close its element and the object, and add a point of its own.
    KynTerm* term = document.CreateTerm("1</TermString><PosX>7</PosX></objekte><objekte><Name>Q"
                                        "</Name><objekttyp>Punkt</objekttyp></objekte>");
    ASSERT_TRUE(term);
    EXPECT_EQ(term->GetTermString(), "1");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find(term->GetName()), wxString::npos);

    prompter.messages.clear();
    EXPECT_EQ(document.CreateModel("a<PosX>9</PosX>.osg"), nullptr);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(document.GetUndoStack().size(), 1u);

    // Free texts of the file hold nothing the file reader takes for its own elements.
    document.SetMacroDescription("Punkt<objekte><Name>R</Name><objekttyp>Punkt</objekttyp>"
                                 "</objekte>");
    document.SetMacroHelpTexts({"erster</MakroHilfetexte><objekte></objekte>"});
    EXPECT_EQ(document.GetMacroDescription(), "Punkt");
    EXPECT_EQ(document.GetMacroHelpTexts(), std::vector<wxString>{"erster"});

    Reload();
    EXPECT_EQ(NamesOf(reloaded.GetObjects()), std::vector<wxString>{term->GetName()});
    EXPECT_EQ(reloaded.GetObject(0)->AsTerm()->GetTermString(), "1");
}

// A file that an older writer let a free text with tags into: the text's tags start no elements.
TEST_F(StoredTexts, TagsInsideAFreeTextOfAFileStartNoElements) {
    ASSERT_TRUE(document.LoadFileText(
        "<objekte>\n<Name>\nA\n</Name>\n<objekttyp>\nPunkt\n</objekttyp>\n</objekte>\n"
        "<MakroBeschreibung>\nA<objekte><Name>R</Name><objekttyp>Punkt</objekttyp></objekte>"
        "<Punktezaehler>7</Punktezaehler>\n</MakroBeschreibung>\n"
        "<Punktezaehler>\n1\n</Punktezaehler>\n"));
    EXPECT_EQ(NamesOf(document.GetObjects()), std::vector<wxString>{"A"});
    EXPECT_EQ(document.GetCounters().Punktezaehler, 1);
    EXPECT_EQ(document.GetMacroDescription(), "A");
}

// Two points "X" and " X" became two "X" after a reload, and their midpoint lost a parent.
TEST_F(StoredTexts, NamesAndLabelsAreStoredAsTheyReadBack) {
    KynPoint* a = document.CreateFreePoint();
    KynPoint* b = document.CreateFreePoint();
    EXPECT_EQ(document.RenameObject(a, "X"), "X");
    EXPECT_EQ(document.RenameObject(b, " X"), "X2");
    EXPECT_EQ(document.RenameObject(b, "Z\t"), "Z");
    for (const wxString blanks : {" ", "\t", " \t\n"}) {
        EXPECT_EQ(document.RenameObject(b, blanks), "");
        EXPECT_EQ(b->GetName(), "Z");
    }
    // An empty label reads back as the name, so the name is what is stored.
    EXPECT_TRUE(document.ChangeLabel(b, "Ecke Z"));
    EXPECT_TRUE(document.ChangeLabel(b, " "));
    EXPECT_EQ(b->GetLabelString(), "Z");
    EXPECT_TRUE(document.ChangeLabel(a, " Ecke "));
    EXPECT_EQ(a->GetLabelString(), "Ecke");
    KynObject* m = document.Create(CreationCommand::CreateMidpoint, {0, 1});
    ASSERT_TRUE(m);
    document.RecordPointsMove({a, b});

    Reload();
    EXPECT_EQ(NamesOf(reloaded.FindObjectByName(m->GetName())->GetParents()),
              (std::vector<wxString>{"X", "Z"}));
    EXPECT_TRUE(reloaded.FindObjectByName(m->GetName())->IsDefined());
    EXPECT_EQ(reloaded.FindObjectByName("X")->GetLabelString(), "Ecke");
    EXPECT_EQ(reloaded.FindObjectByName("Z")->GetLabelString(), "Z");
    EXPECT_EQ(reloaded.GetUndoStack().back().label, "Bewegung ");
}

// A NUL in a term's text was saved into the file, where the reader stops: the next load found no
// construction at all. Every way a text reaches a term refuses it, and the file stays whole.
TEST_F(StoredTexts, TermTextsHoldingANulAreRefusedWithAMessage) {
    const wxString withNul = wxString("1+") + wxUniChar(0) + "2";
    const wxString refusal =
        "Der Text eines Terms darf kein Nullzeichen enthalten und wird nicht uebernommen!";
    EXPECT_EQ(document.CreateTerm(withNul), nullptr);
    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_TRUE(document.GetUndoStack().empty());

    KynTerm* term = document.CreateTerm("1+2");
    ASSERT_TRUE(term);
    EXPECT_FALSE(document.ChangeTermText(*term, withNul));
    EXPECT_EQ(term->GetTermString(), "1+2");

    KynPoint* centre = document.CreateFreePoint();
    prompter.radiusAnswers.push_back({RadiusAnswer::NewExpression, withNul, "r"});
    EXPECT_EQ(document.CreateSphereWithRadiusTerm({document.PositionOf(centre)}), nullptr);
    EXPECT_EQ(document.GetObjects().size(), 2u);
    EXPECT_EQ(prompter.messages, std::vector<wxString>(3, refusal));

    ScratchFolder folder;
    const wxString path = folder.File("terms.kynsave");
    ASSERT_TRUE(document.Save(path));
    ASSERT_TRUE(reloaded.Load(path));
    EXPECT_FALSE(reloaded.LoadedIncomplete());
    EXPECT_EQ(NamesOf(reloaded.GetObjects()), NamesOf(document.GetObjects()));
}

// A texture picture is kept by its path. One whose name or folders hold a tag is refused with a
// message, the object keeping the texture it had; tag-like text that is no tag is kept.
TEST_F(StoredTexts, TexturePathsReadBackOrAreRefusedWithAMessage) {
    ScratchFolder pictures;
    const struct {
        const char* picture;
        bool refused;
    } chosen[] = {{"a<b/c>d.png", false},
                  {"a<b>c.png", true},
                  {"<objekte>/holz.png", true},
                  {"x</Rot>y/holz.png", true},
                  {"</objekte>/holz.png", true}};
    const TextureFile wood;
    KynPoint* point = document.CreateFreePoint();
    for (const auto& c : chosen) {
        SCOPED_TRACE(c.picture);
        prompter.messages.clear();
        const wxString before = point->GetTextureFile();
        const wxString path = pictures.Touch(c.picture);
        WriteBytes(path, ReadBytes(wood.path));
        point->LoadTexture(path);
        EXPECT_EQ(point->GetTextureFile(), c.refused ? before : path);
        EXPECT_EQ(prompter.messages,
                  c.refused ? std::vector<wxString>{wxString::Format(
                                  "Der Dateiname %s enthaelt ein Tag; die Textur wird nicht "
                                  "uebernommen.",
                                  path)}
                            : std::vector<wxString>{});
        Reload();
        const KynObject* again = reloaded.FindObjectByName(point->GetName());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetTextureFile(), point->GetTextureFile());
    }

    // A bare name not found is looked for in the texture folder, the folder the last picture was
    // chosen from; a tag in that folder's path stays out of the object's text.
    GlobalSettings().StringValues["LoadTexture"] = pictures.Make("<objekte>");
    point->LoadTexture("holz.png");
    EXPECT_EQ(point->GetTextureFile(), "holz.png");
    Reload();
    const KynObject* again = reloaded.FindObjectByName(point->GetName());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetTextureFile(), "holz.png");
}

// The step that applies a macro file is labelled with the file's name, which ends before its
// first tag as every label read from a file does.
TEST_F(StoredTexts, AMacroFileLabelsItsStepWithItsNameUpToTheFirstTag) {
    ScratchFolder macros;
    const struct {
        const char* name;
        const char* label;
    } files[] = {{"a<b>c", "a"}, {"Mitte<objekte>", "Mitte"}, {"a<b", "a<b"}, {"x>y<z", "x>y<z"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        document.Clear();
        document.CreateFreePoint();
        document.CreateFreePoint();
        const wxString path = macros.File(std::string(f.name) + ".kynsave");
        WriteBytes(path, ReadBytes(TestDataFile("macros/midpoint.kynsave")));
        document.ApplyMacro(path, {0, 1});
        EXPECT_EQ(document.GetUndoStack().back().label, f.label);
        Reload();
        ASSERT_FALSE(reloaded.GetUndoStack().empty());
        EXPECT_EQ(reloaded.GetUndoStack().back().label, f.label);
    }
    EXPECT_TRUE(prompter.messages.empty());
}

// A remembered folder is stored as it is named: the construction file saved with it loads whole,
// and the configuration gives it back whole, also where it holds the close tag of its own element
// or of one around it.
TEST_F(StoredTexts, RememberedFoldersReadBackFromTheFileAndTheConfiguration) {
    ScratchFolder scratch;
    const wxString configFile = scratch.File("settings.ini");
    const auto config = [&] {
        return wxFileConfig("ZentrikTest", "", configFile, "", wxCONFIG_USE_LOCAL_FILE);
    };
    for (const char* folder : {"/home/u/x</SavePicture>/y", "/t/</Stringvalues>",
                               "/e/</Einstellungen>x", "a<b>c", "<objekte>", "<Einstellungen>x"}) {
        SCOPED_TRACE(folder);
        GlobalSettings().StringValues["SavePicture"] = folder;
        Reload();
        {
            wxFileConfig written = config();
            ASSERT_TRUE(GlobalSettings().SaveToConfig(written));
        }
        wxFileConfig read = config();
        Einstellungen nextStart;
        ASSERT_TRUE(nextStart.LoadFromConfig(read));
        EXPECT_EQ(nextStart.StringValues["SavePicture"], folder);
    }
    EXPECT_TRUE(prompter.messages.empty());
}
