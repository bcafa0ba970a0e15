// A construction keeps the pictures and models it names by their bare names: saving it under a
// name in another folder takes them along, those of deleted objects too, under free names where
// another lesson's files have theirs; a picture found nowhere keeps its name and is named to the
// user once for the file; the texture command replaces a different picture of the same name
// beside the construction only after the question; and the lesson's own files come before files
// of their names among the program's.
#include <osg/Geode>
#include <osg/ShapeDrawable>
#include <osg/Texture2D>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include <wx/filefn.h>
#include <wx/image.h>

#include "FrameFixture.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/TexCoordPicker.h"
#include "objects/Einstellungen.h"
#include "objects/KynModel.h"

namespace {

const wxString ReplaceQuestion =
    "Bestaetigung|" + wxString::FromUTF8("Die Datei existiert bereits im Zielverzeichnis. Soll "
                                         "sie \xc3\xbc"
                                         "berschrieben werden?");

struct LessonFilesTest : FrameTest {
    const wxString workingDirectory = wxGetCwd();
    ScratchFolder pictures, first, second, elsewhere;

    void TearDown() override {
        wxSetWorkingDirectory(workingDirectory);
        FrameTest::TearDown();
    }

    KynObject* Object(const char* name) { return frame->Document.FindObjectByName(name); }
    void SaveAs(const wxString& path) {
        prompter.fileAnswers = {path};
        Menu(SaveAsId);
    }
    void Open(const wxString& path) {
        prompter.fileAnswers = {path};
        Menu(OpenId);
    }
    // A picture of one colour, so that two pictures of one name tell apart.
    static void Picture(const wxString& path, unsigned char red) {
        wxImage image(4, 4);
        image.SetRGB(wxRect(0, 0, 4, 4), red, 40, 200);
        ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    }
    // The picture chosen with the button column's texture command for the selected object.
    void Texture(const char* name, const wxString& picture) {
        Select({name});
        prompter.fileAnswers = {picture};
        wxCommandEvent click(wxEVT_BUTTON, TextureButtonId);
        frame->ProcessWindowEvent(click);
    }
    bool Textured(const char* name) {
        return Object(name)->GetStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE);
    }
    // The red of the picture the object shows, which tells the pictures apart; -1 for none.
    int TextureRed(const char* name) {
        const auto* texture = dynamic_cast<const osg::Texture2D*>(
            Object(name)->GetStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
        return texture && texture->getImage() ? texture->getImage()->data()[0] : -1;
    }
    // The object's colour, size and texture dialog, opened from the view's popup menu.
    FarbeundTexturDialog* ColourDialog(const char* name) {
        prompter.popupAnswers = {PopupColourAndTextureId};
        wxCommandEvent request(wxEVT_CANVAS_POPUP, ViewId);
        request.SetString(name);
        frame->ProcessWindowEvent(request);
        return dynamic_cast<FarbeundTexturDialog*>(Object(name)->GetColourDialog());
    }
    static void Click(wxWindow& dialog, int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->ProcessWindowEvent(click);
    }
    // A box model of the edge length, written to the path.
    static void BoxModel(const wxString& path, float edge) {
        osg::ref_ptr<osg::Geode> box = new osg::Geode;
        box->addDrawable(new osg::ShapeDrawable(new osg::Box(osg::Vec3f(), edge)));
        ASSERT_TRUE(osgDB::writeNodeFile(*box, path.utf8_string()));
    }
    KynModel* Model() {
        for (KynObject* object : frame->Document.GetObjects())
            if (auto* model = dynamic_cast<KynModel*>(object))
                return model;
        return nullptr;
    }
    std::vector<wxString> Messages() const {
        std::vector<wxString> messages;
        for (const wxString& asked : prompter.asked)
            if (asked.StartsWith("Message|"))
                messages.push_back(asked.AfterFirst('|'));
        return messages;
    }
    size_t Asked(const wxString& question) const {
        return std::count(prompter.asked.begin(), prompter.asked.end(), question);
    }

    // A line G textured with wand.png and a model haus.osg, both beside the construction
    // k.kynsave in the first folder, as the texture and model commands put them there.
    void BuildLesson() {
        Build({"P", "P2", "G:P,P2"});
        SaveAs(first.File("k.kynsave"));
        Picture(pictures.File("wand.png"), 10);
        Texture("G", pictures.File("wand.png"));
        ASSERT_EQ(Object("G")->GetTextureFile(), "wand.png");
        BoxModel(pictures.File("haus.osg"), 1.0f);
        prompter.fileAnswers = {pictures.File("haus.osg")};
        Menu(InsertModelId);
        ASSERT_TRUE(wxFileExists(first.File("haus.osg")));
        Menu(SaveId);
        prompter.asked.clear();
    }
};

} // namespace

TEST_F(LessonFilesTest, SavingIntoAnotherFolderTakesThePicturesAndModelsAlong) {
    BuildLesson();
    SaveAs(second.File("k.kynsave"));
    EXPECT_EQ(ReadBytes(second.File("wand.png")), ReadBytes(first.File("wand.png")));
    EXPECT_EQ(ReadBytes(second.File("haus.osg")), ReadBytes(first.File("haus.osg")));
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Waehle einen Dateinamen zum Speichern:"});

    // Opened from a third folder with the first one gone, everything is found beside the file.
    std::filesystem::remove_all(first.path);
    std::filesystem::remove_all(pictures.path);
    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere.Path()));
    prompter.asked.clear();
    Open(second.File("k.kynsave"));
    EXPECT_EQ(Messages(), std::vector<wxString>{});
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand.png");
    EXPECT_TRUE(Textured("G"));

    // Saving into the folder the construction is in asks nothing and copies nothing.
    prompter.asked.clear();
    SaveAs(second.File("k2.kynsave"));
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Waehle einen Dateinamen zum Speichern:"});
    EXPECT_TRUE(wxFileExists(second.File("k2.kynsave")));
}

TEST_F(LessonFilesTest, APictureFoundNowhereKeepsItsNameAndTheFileNamesItOnce) {
    BuildLesson();
    Texture("P2", pictures.File("wand.png"));
    Menu(SaveId);
    // The construction alone, copied as a file manager would; the texture folder holds the
    // picture only in the first case.
    const wxString copy = second.File("k.kynsave");
    ASSERT_TRUE(wxCopyFile(first.File("k.kynsave"), copy));
    GlobalSettings().StringValues["LoadTexture"] = pictures.Path();
    prompter.asked.clear();
    Open(copy);
    EXPECT_EQ(Object("G")->GetTextureFile(), pictures.File("wand.png"));
    EXPECT_EQ(Messages(), std::vector<wxString>{"Diese Bilder und Modelle der Datei k.kynsave "
                                                "wurden nicht gefunden: haus.osg"});

    wxRemoveFile(pictures.File("wand.png"));
    ASSERT_TRUE(wxCopyFile(first.File("k.kynsave"), copy));
    prompter.asked.clear();
    Open(copy);
    EXPECT_EQ(Messages(), std::vector<wxString>{"Diese Bilder und Modelle der Datei k.kynsave "
                                                "wurden nicht gefunden: wand.png, haus.osg"});
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand.png");
    EXPECT_EQ(Object("P2")->GetTextureFile(), "wand.png");
    EXPECT_FALSE(Textured("G"));

    // Saved again, the file keeps the bare name: the picture put beside it later is found.
    Menu(SaveId);
    ASSERT_TRUE(wxCopyFile(first.File("wand.png"), second.File("wand.png")));
    ASSERT_TRUE(wxCopyFile(first.File("haus.osg"), second.File("haus.osg")));
    prompter.asked.clear();
    Open(copy);
    EXPECT_EQ(Messages(), std::vector<wxString>{});
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand.png");
    EXPECT_TRUE(Textured("G"));
}

// The texture command replaces another construction's picture of the same name only on Yes; No
// keeps it, and the object names the file that is there.
TEST_F(LessonFilesTest, TheTextureCommandReplacesADifferentPictureOnlyAfterTheQuestion) {
    BuildLesson();
    const std::string ours = ReadBytes(first.File("wand.png"));
    for (AppPrompter::Answer answer : {AppPrompter::No, AppPrompter::Yes}) {
        SCOPED_TRACE(answer == AppPrompter::Yes ? "Yes" : "No");
        Picture(pictures.File("wand.png"), 99);
        const std::string other = ReadBytes(pictures.File("wand.png"));
        prompter.asked.clear();
        prompter.yesNoCancelAnswers = {answer};
        Texture("G", pictures.File("wand.png"));
        EXPECT_EQ(Asked(ReplaceQuestion), 1u);
        EXPECT_EQ(ReadBytes(first.File("wand.png")), answer == AppPrompter::Yes ? other : ours);
        EXPECT_EQ(Object("G")->GetTextureFile(), "wand.png");
        Picture(first.File("wand.png"), 10);
    }
}

// Saved into a folder where another lesson keeps a different wand.png and haus.osg, the
// construction leaves them as they are whatever the prompter would answer, and takes its own
// files along under the first free names: the window, the file and a later opening all show its
// own picture and model. A save that fails copies nothing and renames nothing; a copy that fails
// is named in one message, and the construction is saved all the same.
TEST_F(LessonFilesTest, SavedBesideAnotherLessonItsFilesTakeFreeNamesWithoutAQuestion) {
    BuildLesson();
    const std::string ours = ReadBytes(first.File("wand.png"));
    const std::string ourModel = ReadBytes(first.File("haus.osg"));
    for (AppPrompter::Answer answer : {AppPrompter::Yes, AppPrompter::No, AppPrompter::Cancel}) {
        SCOPED_TRACE(int(answer));
        ScratchFolder shared;
        Picture(shared.File("wand.png"), 200);
        Picture(shared.File("wand-2.png"), 150);
        WriteBytes(shared.File("haus.osg"), "their model");
        const std::string theirs = ReadBytes(shared.File("wand.png"));
        // The colour dialog stays open over the save, and is cancelled after it.
        FarbeundTexturDialog* dialog = ColourDialog("G");
        ASSERT_TRUE(dialog);
        prompter.asked.clear();
        prompter.yesNoCancelAnswers = {answer, answer};
        SaveAs(shared.File("k.kynsave"));
        EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Waehle einen Dateinamen zum Speichern:"});
        EXPECT_EQ(ReadBytes(shared.File("wand.png")), theirs);
        EXPECT_EQ(ReadBytes(shared.File("wand-3.png")), ours);
        EXPECT_EQ(ReadBytes(shared.File("haus.osg")), "their model");
        EXPECT_EQ(ReadBytes(shared.File("haus-2.osg")), ourModel);
        EXPECT_EQ(Object("G")->GetTextureFile(), "wand-3.png");
        EXPECT_EQ(TextureRed("G"), 10);
        Click(*dialog, wxID_CANCEL);
        EXPECT_EQ(Object("G")->GetTextureFile(), "wand-3.png");
        EXPECT_EQ(TextureRed("G"), 10);
        Menu(SaveId);

        prompter.asked.clear();
        Open(shared.File("k.kynsave"));
        EXPECT_EQ(Messages(), std::vector<wxString>{});
        EXPECT_EQ(Object("G")->GetTextureFile(), "wand-3.png");
        EXPECT_EQ(TextureRed("G"), 10);
        ASSERT_TRUE(Model());
        EXPECT_EQ(Model()->GetFileName(), "haus-2.osg");
        // Back to the construction in the first folder for the next case.
        Open(first.File("k.kynsave"));
    }

    ScratchFolder unwritable;
    Picture(unwritable.File("wand.png"), 200);
    unwritable.Make("k.kynsave");
    prompter.asked.clear();
    SaveAs(unwritable.File("k.kynsave"));
    EXPECT_EQ(Messages(), std::vector<wxString>{"Die Datei " + unwritable.File("k.kynsave") +
                                                " konnte nicht geschrieben werden."});
    EXPECT_EQ(unwritable.Names().size(), 2u);
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand.png");
    EXPECT_EQ(frame->KonstruktionsDatei, first.File("k.kynsave"));
    Menu(SaveId);
    EXPECT_NE(ReadBytes(first.File("k.kynsave")).find("<Texturdatei>\nwand.png\n"),
              std::string::npos);

    // A folder where the copy would first be written blocks it.
    ScratchFolder blocked;
    blocked.Make("wand.png.partial");
    blocked.Make("haus.osg.partial");
    prompter.asked.clear();
    SaveAs(blocked.File("k.kynsave"));
    EXPECT_EQ(Messages(), std::vector<wxString>{"Diese Bilder und Modelle konnten nicht nach " +
                                                blocked.Path() +
                                                " kopiert werden: wand.png, "
                                                "haus.osg"});
    EXPECT_TRUE(wxFileExists(blocked.File("k.kynsave")));
    EXPECT_EQ(frame->KonstruktionsDatei, blocked.File("k.kynsave"));
}

// The picture and model of deleted objects live on in the undo records: they are taken along too,
// renamed in the records where they take a free name, so that undo in the new folder brings the
// objects back with their own files after the old folder is gone.
TEST_F(LessonFilesTest, TheFilesOfDeletedObjectsTravelWithTheConstruction) {
    BuildLesson();
    const std::string model = Model()->GetName().utf8_string();
    wxCommandEvent click(wxEVT_BUTTON, DeleteSelectedId);
    Select({"G"});
    frame->ProcessWindowEvent(click);
    Select({model.c_str()});
    frame->ProcessWindowEvent(click);
    ASSERT_FALSE(Object("G"));
    ASSERT_FALSE(Model());
    Picture(second.File("wand.png"), 200);
    SaveAs(second.File("k.kynsave"));
    EXPECT_TRUE(wxFileExists(second.File("wand-2.png")));
    EXPECT_TRUE(wxFileExists(second.File("haus.osg")));

    std::filesystem::remove_all(first.path);
    std::filesystem::remove_all(pictures.path);
    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere.Path()));
    Open(second.File("k.kynsave"));
    prompter.asked.clear();
    Menu(UndoId);
    Menu(UndoId);
    EXPECT_EQ(Messages(), std::vector<wxString>{});
    ASSERT_TRUE(Object("G"));
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand-2.png");
    EXPECT_EQ(TextureRed("G"), 10);
    ASSERT_TRUE(Model());
    EXPECT_EQ(Model()->GetFileName(), "haus.osg");
    EXPECT_TRUE(Model()->GetTransform()->getNumChildren() > 0);
}

// A colour dialog on screen over the save follows the construction: a picture chosen in it then
// goes beside the construction in its new folder, and the picture its Cancel puts back travels
// under a free name, though one chosen in the dialog before the save had replaced it on the line.
TEST_F(LessonFilesTest, AColourDialogOpenOverTheSaveFollowsTheConstruction) {
    BuildLesson();
    FarbeundTexturDialog* dialog = ColourDialog("G");
    ASSERT_TRUE(dialog);
    const auto choose = [&](const char* picture, unsigned char red) {
        Picture(pictures.File(picture), red);
        prompter.fileAnswers = {pictures.File(picture)};
        Click(*dialog, FarbeundTexturDialog::ChooseTextureId);
    };
    choose("stein.png", 70);
    ASSERT_EQ(Object("G")->GetTextureFile(), "stein.png");
    Picture(second.File("wand.png"), 200);
    SaveAs(second.File("k.kynsave"));
    EXPECT_EQ(ReadBytes(second.File("wand-2.png")), ReadBytes(first.File("wand.png")));

    choose("kiesel.png", 90);
    EXPECT_EQ(Object("G")->GetTextureFile(), "kiesel.png");
    EXPECT_TRUE(wxFileExists(second.File("kiesel.png")));
    EXPECT_FALSE(wxFileExists(first.File("kiesel.png")));

    Click(*dialog, wxID_CANCEL);
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand-2.png");
    EXPECT_EQ(TextureRed("G"), 10);
}

// Pictures named like the program's tool pictures, and a model named like a file in a folder the
// scene-graph reader searches, are the lesson's own: in the window and its colour dialog, opened
// from another folder, and brought back by undo. The file keeps their names.
TEST_F(LessonFilesTest, ALessonsOwnFilesComeBeforeFilesOfTheirNamesElsewhere) {
    ScratchFolder searched;
    BoxModel(searched.File("haus.osg"), 8.0f);
    osgDB::FilePathList& searchList = osgDB::Registry::instance()->getDataFilePathList();
    searchList.push_back(searched.Path().utf8_string());
    struct SearchListEntry {
        osgDB::FilePathList& list;
        ~SearchListEntry() { list.pop_back(); }
    } removedAtTheEnd{searchList};

    BuildLesson();
    Build({"P3"});
    Make(CreationCommand::CreatePlaneThroughThreePoints, {"P", "P2", "P3"}, "E");
    Make(CreationCommand::CreateSphereFromCentreAndBoundaryPoint, {"P", "P2"}, "KU");
    frame->RefillObjectList();
    const struct {
        const char* object;
        const char* picture;
        unsigned char red;
    } textured[] = {{"E", "ebene.png", 30}, {"KU", "kugel.png", 60}};
    for (const auto& row : textured) {
        ASSERT_TRUE(wxFileExists(TestDataFolder() + "/" + row.picture));
        Picture(pictures.File(row.picture), row.red);
        Texture(row.object, pictures.File(row.picture));
    }
    Menu(SaveId);
    const auto expectOwnFiles = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& row : textured) {
            EXPECT_EQ(Object(row.object)->GetTextureFile(), row.picture);
            EXPECT_EQ(TextureRed(row.object), row.red);
            const auto* picker =
                wxDynamicCast(ColourDialog(row.object)->FindWindow(FarbeundTexturDialog::PickerId),
                              TexCoordPicker);
            EXPECT_EQ(picker->GetImage().GetRed(0, 0), row.red);
        }
        ASSERT_TRUE(Model());
        EXPECT_EQ(Model()->GetFileName(), "haus.osg");
        ASSERT_EQ(Model()->GetTransform()->getNumChildren(), 1u);
        EXPECT_LT(Model()->GetTransform()->getChild(0)->getBound().radius(), 1.0f);
    };
    expectOwnFiles("in the window");

    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere.Path()));
    Open(first.File("k.kynsave"));
    expectOwnFiles("opened from another folder");

    const std::string model = Model()->GetName().utf8_string();
    Select({"E", "KU", model.c_str()});
    wxCommandEvent click(wxEVT_BUTTON, DeleteSelectedId);
    frame->ProcessWindowEvent(click);
    ASSERT_FALSE(Object("KU"));
    Menu(UndoId);
    expectOwnFiles("deleted and undone");
    EXPECT_EQ(Messages(), std::vector<wxString>{});
}
