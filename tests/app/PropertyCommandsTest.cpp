// The frame's commands on existing objects: colour, thickness and density reach every selected
// object and mark the construction modified; the object popup menu opened from the view acts on
// its object (hide as one undo step, the auxiliary question, name and label, description), does
// nothing once its object is gone; the tool popups choose what their tools build; a texture lands
// beside the saved construction; the colour, size and texture dialog is one per object.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "app/MenuTable.h"
#include "app/ObjectListView.h"
#include "app/WxObjectTree.h"
#include "app/myWxToolBar.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/NameandLabelDialog.h"

namespace {

struct PropertyCommandsTest : FrameTest {
    KynObject* Object(const char* name) { return frame->Document.FindObjectByName(name); }
    bool PopupChecked(int id) { return frame->ObjectPopupMenu->IsChecked(id); }
};

// Plays the name and label dialog: types each name in turn and presses OK.
std::function<int(wxDialog&)> TypeNames(std::vector<wxString> names) {
    return [names, next = size_t(0)](wxDialog& dialog) mutable {
        if (next == names.size())
            return int(wxID_CANCEL);
        wxDynamicCast(dialog.FindWindow(NameandLabelDialog::NameId), wxTextCtrl)
            ->SetValue(names[next++]);
        return int(wxID_OK);
    };
}

} // namespace

TEST_F(PropertyCommandsTest, ColourThicknessAndDensityReachEverySelectedObject) {
    Build({"P", "P2", "P3"});
    Select({"P3", "P"});
    const osg::Vec4f untouchedColour = Object("P2")->GetColor();
    const float untouchedSize = Object("P2")->GetSize();
    frame->Document.SetModified(false);

    frame->DensitySpin->SetValue(40);
    prompter.colourAnswers = {wxColour(255, 0, 51)};
    Button(ColourButtonId);
    for (const char* name : {"P", "P3"})
        EXPECT_EQ(Object(name)->GetColor(), osg::Vec4f(1, 0, 0.2f, 0.4f)) << name;
    EXPECT_TRUE(frame->Document.IsModified()); // no undo step, but quitting asks to save
    Button(ColourButtonId);                    // cancelled
    EXPECT_EQ(Object("P")->GetColor(), osg::Vec4f(1, 0, 0.2f, 0.4f));

    // Only a whole number the file can keep, with a decimal point or one decimal comma, is a
    // thickness; anything else but an empty answer is refused with a word why.
    const wxString asked = "Input Text|Neue Dicke:";
    const wxString belowZero = "Message|Groesse und Dicke koennen nicht kleiner als 0 sein!";
    const wxString noNumber = "Message|Groesse und Dicke muessen Zahlen sein!";
    const wxString tooLarge = "Message|Diese Zahl ist zu gross fuer Groesse und Dicke!";
    const struct {
        const char* answer;
        float size;
        bool modified;
        std::vector<wxString> asked;
    } answers[] = {{"0.3", 0.3f, true, {asked}},
                   {"abc", 0.3f, false, {asked, noNumber}},
                   {"", 0.3f, false, {asked}},
                   {"  ", 0.3f, false, {asked}},
                   {"2x", 0.3f, false, {asked, noNumber}},
                   {"1,2,3", 0.3f, false, {asked, noNumber}},
                   {"1.2,3", 0.3f, false, {asked, noNumber}},
                   {"nan", 0.3f, false, {asked, noNumber}},
                   {"1e40", 0.3f, false, {asked, tooLarge}},
                   {"1e400", 0.3f, false, {asked, tooLarge}},
                   {"-1", 0.3f, false, {asked, belowZero}},
                   {"-0.5", 0.3f, false, {asked, belowZero}},
                   {"-0,5", 0.3f, false, {asked, belowZero}},
                   {"0.4", 0.4f, true, {asked}},
                   {"0", 0.0f, true, {asked}},
                   {"1,5", 1.5f, true, {asked}},
                   {" 0,25 ", 0.25f, true, {asked}},
                   {"2.5", 2.5f, true, {asked}}};
    for (const auto& [answer, size, modified, questions] : answers) {
        frame->Document.SetModified(false);
        prompter.asked.clear();
        prompter.textAnswers = {answer};
        Button(ThicknessButtonId);
        EXPECT_EQ(Object("P")->GetSize(), size) << answer;
        EXPECT_EQ(Object("P3")->GetSize(), size) << answer;
        EXPECT_EQ(frame->Document.IsModified(), modified) << answer;
        EXPECT_EQ(prompter.asked, questions) << answer;
    }

    // The density keeps each object's own colour.
    Object("P3")->SetColor(0, 1, 0, 1);
    frame->DensitySpin->SetValue(0);
    wxCommandEvent typed(wxEVT_TEXT, DensitySpinId);
    frame->DensitySpin->ProcessWindowEvent(typed);
    EXPECT_EQ(Object("P")->GetColor(), osg::Vec4f(1, 0, 0.2f, 0));
    EXPECT_EQ(Object("P3")->GetColor(), osg::Vec4f(0, 1, 0, 0));

    EXPECT_EQ(Object("P2")->GetColor(), untouchedColour);
    EXPECT_EQ(Object("P2")->GetSize(), untouchedSize);
}

TEST_F(PropertyCommandsTest, ThePopupActsOnItsObjectAndLeavesTheSelection) {
    Build({"P", "P2"});
    Select({"P2"});
    Popup("Q"); // no such object: no menu
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});

    Popup("P", PopupHideId);
    EXPECT_EQ(frame->PopupObject, Object("P"));
    EXPECT_TRUE(Object("P")->IsHidden());
    Popup("P");
    EXPECT_TRUE(PopupChecked(PopupHideId));
    EXPECT_EQ(frame->Selection, ObjectIndexList{1});
    Menu(UndoId); // hiding was one step
    EXPECT_FALSE(Object("P")->IsHidden());
    Popup("P");
    EXPECT_FALSE(PopupChecked(PopupHideId));
    EXPECT_EQ(frame->Document.GetObjectNames(), (std::vector<wxString>{"P", "P2"}));

    prompter.asked.clear();
    Popup("P2", PopupDescriptionId);
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{"popup|", "Beschreibung|" + Object("P2")->Describe()}));
}

TEST_F(PropertyCommandsTest, TheAuxiliaryFlagAsksBeforeItReachesTheSelection) {
    Build({"P", "P2", "P3"});
    const auto underAuxiliaryRoot = [this](const char* name) {
        return frame->ObjectTreeCtrl->GetItemParent(WxObjectTree::ToItem(
                   Object(name)->GetTreeItem())) == WxObjectTree::ToItem(AuxiliaryRootItem);
    };
    Select({"P", "P2"});
    frame->Document.SetModified(false);
    for (AppPrompter::Answer answer : {AppPrompter::No, AppPrompter::Cancel}) {
        prompter.yesNoCancelAnswers = {answer};
        Popup("P", PopupAuxiliaryId);
        EXPECT_FALSE(Object("P")->IsAuxiliary());
        EXPECT_FALSE(Object("P2")->IsAuxiliary());
    }
    EXPECT_EQ(prompter.asked.back(),
              "Nachfrage|Soll die Einstellung auf alle markierten Objekte angewendet werden?");
    EXPECT_FALSE(frame->Document.IsModified());

    prompter.yesNoCancelAnswers = {AppPrompter::Yes};
    Popup("P", PopupAuxiliaryId);
    EXPECT_TRUE(underAuxiliaryRoot("P"));
    EXPECT_TRUE(underAuxiliaryRoot("P2"));
    EXPECT_FALSE(underAuxiliaryRoot("P3"));
    EXPECT_TRUE(frame->Document.IsModified());
    // Moved, the selected items stay selected.
    EXPECT_TRUE(
        frame->ObjectTreeCtrl->IsSelected(WxObjectTree::ToItem(Object("P")->GetTreeItem())));

    // With one object selected there is no question; the popup object is the one that changes.
    Select({"P"});
    prompter.asked.clear();
    Popup("P3", PopupAuxiliaryId);
    EXPECT_TRUE(Object("P3")->IsAuxiliary());
    EXPECT_TRUE(Object("P")->IsAuxiliary());
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"popup|"});
}

TEST_F(PropertyCommandsTest, ATakenNameBringsTheMessageAndTheDialogAgain) {
    Build({"P", "P2"});
    prompter.dialogScript = TypeNames({"P2", "Q"});
    Popup("P", PopupNameId);
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{"popup|", "dialog|Name and Label",
                                                     "Message|Diesen Namen gibt es schon!",
                                                     "dialog|Name and Label"}));
    EXPECT_EQ(frame->Document.GetObjectNames(), (std::vector<wxString>{"Q", "P2"}));
    EXPECT_EQ(frame->ObjectListBox->GetString(0), "Q");

    // Its own name, an empty one or Cancel rename nothing; "Objekt benennen" names the one
    // selected object, and nothing when more are selected.
    const struct {
        std::initializer_list<const char*> selected;
        std::vector<wxString> typed;
        size_t dialogs;
    } cases[] = {{{"Q"}, {"Q"}, 1}, {{"Q"}, {""}, 1}, {{"P2"}, {}, 1}, {{"Q", "P2"}, {"R"}, 0}};
    for (const auto& c : cases) {
        Select(c.selected);
        prompter.asked.clear();
        prompter.dialogScript = TypeNames(c.typed);
        Menu(NameObjectId);
        EXPECT_EQ(prompter.asked.size(), c.dialogs);
        EXPECT_EQ(frame->Document.GetObjectNames(), (std::vector<wxString>{"Q", "P2"}));
    }
}

TEST_F(PropertyCommandsTest, PopupCommandsWhoseObjectIsGoneDoNothing) {
    Build({"P", "P2"});
    Popup("P");
    frame->Document.DeleteObjects({0}, nullptr, false);
    frame->RefillObjectList();
    EXPECT_EQ(frame->PopupObject, nullptr);
    Select({"P2"});
    prompter.asked.clear();
    prompter.yesNoAnswers = {true};
    prompter.yesNoCancelAnswers = {AppPrompter::Yes};
    prompter.dialogScript = TypeNames({"R"});
    for (int id : {PopupHideId, PopupDeleteId, PopupNameId, PopupDescriptionId, PopupAuxiliaryId})
        Menu(id);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});
    EXPECT_EQ(frame->Document.GetObjectNames(), std::vector<wxString>{"P2"});
    EXPECT_FALSE(Object("P2")->IsHidden());
    EXPECT_FALSE(Object("P2")->IsAuxiliary());
}

TEST_F(PropertyCommandsTest, AToolPopupChoosesWhatTheToolBuildsAndItsPicture) {
    const struct {
        int id;
        int vector, intersection;
        int tool;
        const char* picture;
    } cases[] = {
        {CrossProductVariantId, 3, 0, VectorToolId, "Kreuzprodukt.png"},
        {VectorSumVariantId, 1, 0, VectorToolId, "vektorsumme.png"},
        {IntersectWithLineVariantId, 1, 1, GeneralIntersectionToolId, "SchnittAllgemeinGerade.png"},
        {VectorFromPointsVariantId, 0, 1, VectorToolId, "vektor.png"},
        {IntersectWithPlaneVariantId, 0, 0, GeneralIntersectionToolId, "SchnittAllgemein.png"},
    };
    for (const auto& c : cases) {
        Menu(c.id);
        EXPECT_EQ(frame->VectorToolVariant, c.vector) << c.id;
        EXPECT_EQ(frame->IntersectionToolVariant, c.intersection) << c.id;
        const wxImage shown =
            frame->MainToolBar->FindById(c.tool)->GetNormalBitmap().ConvertToImage();
        const wxImage picture = GetPopupBitmapResource(c.picture).ConvertToImage();
        ASSERT_EQ(shown.GetSize(), picture.GetSize()) << c.id;
        EXPECT_EQ(std::memcmp(shown.GetData(), picture.GetData(),
                              shown.GetWidth() * shown.GetHeight() * 3),
                  0)
            << c.id;
    }
}

// A texture needs a saved construction; the picture lands beside it and reaches only the last
// selected object.
TEST_F(PropertyCommandsTest, ATextureGoesBesideTheConstructionToTheLastSelectedObject) {
    Build({"P", "P2", "G:P,P2"});
    ScratchFolder pictures, construction;
    const wxString picture = pictures.File("wand.png");
    ASSERT_TRUE(wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG));
    Select({"P", "G"});

    CapturedErrors errors;
    prompter.fileAnswers = {picture};
    Button(TextureButtonId);
    EXPECT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(Object("G")->GetTextureFile().empty());
    EXPECT_EQ(prompter.lastWildcard, "*");

    frame->KonstruktionsDatei = construction.File("k.kynsave");
    frame->Document.SetModified(false);
    prompter.fileAnswers = {picture};
    Button(TextureButtonId);
    EXPECT_TRUE(wxFileExists(construction.File("wand.png")));
    EXPECT_EQ(Object("G")->GetTextureFile(), construction.File("wand.png"));
    EXPECT_TRUE(Object("P")->GetTextureFile().empty());
    EXPECT_TRUE(frame->Document.IsModified());
}

// A picture from a folder named like a tag lands beside the construction under its own name and
// reads back once the construction is saved and opened again; a picture whose own name holds a
// tag is refused with a message, and the object keeps the texture it had.
TEST_F(PropertyCommandsTest, ATexturePictureNamedLikeATagReadsBackOrIsRefused) {
    Build({"P", "P2", "G:P,P2"});
    ScratchFolder pictures, construction;
    const wxString file = construction.File("k.kynsave");
    prompter.fileAnswers = {file};
    Menu(SaveAsId);
    const struct {
        const char* picture;
        const char* kept;
        const char* message;
    } chosen[] = {
        {"a<b>c/wand.png", "wand.png", nullptr},
        {"a<b>c/a<b>c.png", "wand.png",
         "Der Dateiname a<b>c.png enthaelt ein Tag; die Textur wird nicht uebernommen."},
    };
    for (const auto& c : chosen) {
        SCOPED_TRACE(c.picture);
        const wxString picture = pictures.Touch(c.picture);
        ASSERT_TRUE(wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG));
        Select({"G"});
        prompter.asked.clear();
        prompter.fileAnswers = {picture};
        Button(TextureButtonId);
        std::vector<wxString> messages;
        for (const wxString& asked : prompter.asked)
            if (asked.StartsWith("Message|"))
                messages.push_back(asked.AfterFirst('|'));
        EXPECT_EQ(messages, c.message ? std::vector<wxString>{c.message} : std::vector<wxString>{});
        EXPECT_EQ(Object("G")->GetTextureFile(), c.kept);

        Menu(SaveId);
        prompter.fileAnswers = {file};
        Menu(OpenId);
        EXPECT_FALSE(frame->KonstruktionsDateiIncomplete);
        EXPECT_EQ(Object("G")->GetTextureFile(), c.kept);
    }
}

// A construction opened while the working folder is another's (as at the start with a file named on
// the command line) finds the picture beside it by the bare name the file keeps, not in the folder
// the picture came from; a file that cannot be opened leaves the working folder where it was.
TEST_F(PropertyCommandsTest, ATextureBesideAFileOpenedFromElsewhereKeepsItsBareName) {
    Build({"P", "P2", "G:P,P2"});
    ScratchFolder pictures, construction, elsewhere;
    const wxString file = construction.File("k.kynsave");
    prompter.fileAnswers = {file};
    Menu(SaveAsId);
    const wxString picture = pictures.Touch("wand.png");
    ASSERT_TRUE(wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG));
    Select({"G"});
    prompter.fileAnswers = {picture};
    Button(TextureButtonId);
    ASSERT_EQ(Object("G")->GetTextureFile(), "wand.png");
    Menu(SaveId);

    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere.Path()));
    prompter.fileAnswers = {construction.File("fehlt.kynsave")};
    Menu(OpenId);
    EXPECT_EQ(wxGetCwd(), elsewhere.Path());
    prompter.fileAnswers = {file};
    Menu(OpenId);
    EXPECT_EQ(wxGetCwd(), construction.Path());
    EXPECT_EQ(Object("G")->GetTextureFile(), "wand.png");
}

// The colour, size and texture dialog: one per object, filled again on a second use; without an
// object the command says so.
TEST_F(PropertyCommandsTest, TheColourDialogIsOnePerObjectAndReloadedOnASecondUse) {
    Build({"P"});
    Popup("P", PopupColourAndTextureId);
    auto* dialog = dynamic_cast<FarbeundTexturDialog*>(Object("P")->GetColourDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), "P");
    dialog->Hide();
    Object("P")->SetColor(0, 0, 1, 0.25f);
    Popup("P", PopupColourAndTextureId);
    EXPECT_EQ(Object("P")->GetColourDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    auto* density = wxDynamicCast(dialog->FindWindow(FarbeundTexturDialog::DensityId), wxSpinCtrl);
    ASSERT_NE(density, nullptr);
    EXPECT_EQ(density->GetValue(), 25);

    frame->PopupObject = nullptr;
    CapturedErrors errors;
    Menu(PopupColourAndTextureId);
    EXPECT_EQ(errors.Errors(), std::vector<wxString>{"Kein zugehoeriges Objekt!"});
}
