// A construction keeps the pictures and models it names by their bare names: saving it under a
// name in another folder takes them along, a picture found nowhere keeps its name and is named to
// the user once for the file, and a different file of the same name beside the construction is
// replaced only after the question.
#include <osg/Geode>
#include <osg/ShapeDrawable>
#include <osgDB/WriteFile>
#include <wx/filefn.h>
#include <wx/image.h>

#include "FrameFixture.h"
#include "objects/Einstellungen.h"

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
        osg::ref_ptr<osg::Geode> house = new osg::Geode;
        house->addDrawable(new osg::ShapeDrawable(new osg::Box(osg::Vec3f(), 1.0f)));
        ASSERT_TRUE(osgDB::writeNodeFile(*house, pictures.File("haus.osg").utf8_string()));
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

// Another construction's picture of the same name is replaced only on Yes; No keeps it, and the
// construction uses or names the file that is there. A copy that fails is named in one message,
// and the construction is saved all the same.
TEST_F(LessonFilesTest, ADifferentFileOfTheSameNameIsReplacedOnlyAfterTheQuestion) {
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

    for (AppPrompter::Answer answer : {AppPrompter::No, AppPrompter::Yes}) {
        SCOPED_TRACE(answer == AppPrompter::Yes ? "save, Yes" : "save, No");
        ScratchFolder target;
        Picture(target.File("wand.png"), 200);
        const std::string theirs = ReadBytes(target.File("wand.png"));
        prompter.asked.clear();
        prompter.yesNoCancelAnswers = {answer};
        SaveAs(target.File("k.kynsave"));
        EXPECT_EQ(Asked(ReplaceQuestion), 1u);
        EXPECT_TRUE(wxFileExists(target.File("k.kynsave")));
        EXPECT_EQ(ReadBytes(target.File("wand.png")), answer == AppPrompter::Yes ? ours : theirs);
        EXPECT_EQ(ReadBytes(target.File("haus.osg")), ReadBytes(first.File("haus.osg")));
        EXPECT_EQ(Messages(), std::vector<wxString>{});
        // Back to the construction in the first folder for the next case.
        Open(first.File("k.kynsave"));
    }

    ScratchFolder blocked;
    blocked.Make("wand.png");
    blocked.Make("haus.osg");
    prompter.asked.clear();
    prompter.yesNoCancelAnswers = {AppPrompter::Yes, AppPrompter::Yes};
    SaveAs(blocked.File("k.kynsave"));
    EXPECT_EQ(Messages(), std::vector<wxString>{"Diese Bilder und Modelle konnten nicht nach " +
                                                blocked.Path() +
                                                " kopiert werden: wand.png, "
                                                "haus.osg"});
    EXPECT_TRUE(wxFileExists(blocked.File("k.kynsave")));
    EXPECT_EQ(frame->KonstruktionsDatei, blocked.File("k.kynsave"));
}
