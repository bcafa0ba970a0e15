// The colour, size and texture dialog on a plane: colour, density and size apply at once and mark
// the construction modified, Cancel and the close box put back all but the repetition (again and
// again), textures come to lie beside the construction, and the dialog goes with its plane.
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/weakref.h>

#include "TextureFixture.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "support/gui/ModalDialogScript.h"

namespace {

// The whole text is compared, so any change to the dialog's wording has to be made here too.
const char* const UnsavedMessage =
    "Die Datei muss erst gespeichert werden, da sonst kein Arbeitsverzeichnis definiert ist!";

// Opens the dialog on the plane before each test. The helpers send the controls' events by hand,
// because setting a value from code does not by itself run what a user's action would. Errors are
// captured from the start, so a test can also check that none came.
struct FarbeundTexturDialogTest : TextureDialogTest {
    FarbeundTexturDialog* dialog = nullptr;
    CapturedErrors errors;

    FarbeundTexturDialogTest() {
        // As a float 0.29 lies slightly below its decimal value, about 0.28999999. A hundredfold
        // of that is just under 29 and truncates to 28, where rounding would give 29.
        plane->SetColor(0.2f, 0.4f, 0.6f, 0.29f);
        plane->SetSize(0.65f); // a plane is no thinner than one half
        dialog = new FarbeundTexturDialog(frame);
        dialog->Show();
        // Choosing a texture needs a construction path, since the picture is copied into that
        // path's folder. The plane is attached before LoadFromObject(), which reads the values to
        // show from it.
        dialog->SetConstructionPath(scratch.File("construction/figure.kynsave"));
        dialog->Attach(plane, canvas);
        dialog->LoadFromObject();
    }
    template <typename Control> Control* Find(int id) {
        return wxDynamicCast(dialog->FindWindow(id), Control);
    }
    // The event goes through the button's own handler chain and is dealt with before Click()
    // returns, so a test can check the plane right afterwards.
    void Click(int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->ProcessWindowEvent(click);
    }
    // wxSpinCtrl::SetValue() with a number sends no event, so the spin event follows by hand. It
    // carries the same value as the control, whichever of the two the handler reads.
    void Spin(int id, int value) {
        auto* control = Find<wxSpinCtrl>(id);
        control->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, id);
        event.SetPosition(value);
        event.SetEventObject(control);
        control->ProcessWindowEvent(event);
    }
    void SetSize(double size) {
        auto* control = Find<wxSpinCtrlDbl>(FarbeundTexturDialog::SizeId);
        control->SetValue(size);
        control->SendSpinEvent();
    }
    // The pointer is dereferenced unchecked: the dialog must hold a picker under this id.
    TexCoordPicker& Picker() { return *Find<TexCoordPicker>(FarbeundTexturDialog::PickerId); }
    // Chooses the picture at the path through the texture button.
    void ChooseTexture(const wxString& path) {
        // The answer has to be queued before the click, because the chooser is asked while the
        // click is handled. If the dialog refuses before asking, the answer stays in the queue.
        prompter.fileAnswers.push_back(path);
        Click(FarbeundTexturDialog::ChooseTextureId);
    }
    wxString Construction(const std::string& name) { return scratch.File("construction/" + name); }
};

} // namespace

TEST_F(FarbeundTexturDialogTest, DensitySizeAndColourApplyAtOnceAndMarkTheConstructionModified) {
    EXPECT_EQ(dialog->GetTitle(), plane->GetName());
    EXPECT_EQ(Find<wxSpinCtrl>(FarbeundTexturDialog::DensityId)->GetValue(), 28); // truncated
    EXPECT_DOUBLE_EQ(Find<wxSpinCtrlDbl>(FarbeundTexturDialog::SizeId)->GetValue(), 0.65);
    // The swatch shows the colour in bytes without the density: 0.2 * 255 = 51, 0.4 * 255 = 102
    // and 0.6 * 255 = 153.
    EXPECT_EQ(Find<wxPanel>(FarbeundTexturDialog::SwatchId)->GetBackgroundColour(),
              wxColour(51, 102, 153));
    EXPECT_FALSE(document.IsModified()); // filling the dialog changes nothing

    // The density is the alpha in hundredths, so 50 gives 0.5 and the three colour parts stay as
    // they were.
    Spin(FarbeundTexturDialog::DensityId, 50);
    EXPECT_EQ(plane->GetColor(), osg::Vec4f(0.2f, 0.4f, 0.6f, 0.5f));
    // The drawn material has to follow the stored colour; checking GetColor() alone would miss a
    // plane that still looks old.
    EXPECT_EQ(plane->GetMaterial()->getDiffuse(osg::Material::FRONT), plane->GetColor());
    EXPECT_TRUE(document.IsModified());
    // Typed text applies as well, in hundredths.
    Find<wxSpinCtrl>(FarbeundTexturDialog::DensityId)->SetValue("33");
    // Typing is reported as a text event, not as a spin event, so the dialog must handle both to
    // keep the plane in step.
    wxCommandEvent typed(wxEVT_TEXT, FarbeundTexturDialog::DensityId);
    Find<wxSpinCtrl>(FarbeundTexturDialog::DensityId)->ProcessWindowEvent(typed);
    EXPECT_FLOAT_EQ(plane->GetColor().a(), 0.33f);

    // An arrow click steps the size by 0.01, up to 20.
    auto* size = Find<wxSpinCtrlDbl>(FarbeundTexturDialog::SizeId);
    // The size control is built from a text field and arrows; the event is sent to the inner
    // arrows, and the control has to turn it into a step of its own value, here from 0.65 to 0.66.
    wxWindow* arrows = size->FindWindow("wxSpinButton");
    wxSpinEvent up(wxEVT_SPIN_UP);
    up.SetEventObject(arrows);
    arrows->ProcessWindowEvent(up);
    EXPECT_FLOAT_EQ(plane->GetSize(), 0.66f);
    EXPECT_TRUE(size->IsInRange(20));
    EXPECT_FALSE(size->IsInRange(20.01));

    // A picked colour keeps the density; a cancelled chooser changes nothing.
    prompter.colourAnswers = {wxColour(255, 0, 51)};
    // Only one colour is queued: the first click takes it and the second finds none, which stands
    // for a cancelled chooser.
    Click(FarbeundTexturDialog::ChooseColourId);
    Click(FarbeundTexturDialog::ChooseColourId);
    // 255, 0 and 51 become 1, 0 and 51 / 255 = 0.2, while the alpha keeps the 0.33 typed before.
    EXPECT_EQ(plane->GetColor(), osg::Vec4f(1, 0, 0.2f, 0.33f));
    EXPECT_EQ(Find<wxPanel>(FarbeundTexturDialog::SwatchId)->GetBackgroundColour(),
              wxColour(255, 0, 51));
    // Two entries show that the second click did ask, so the unchanged colour comes from the
    // cancelled answer.
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{"colour|", "colour|"}));
}

TEST_F(FarbeundTexturDialogTest, CancelAndTheCloseBoxPutBackAllButTheRepetitionEachTime) {
    const wxString first = Picture("construction/first.png");
    ChooseTexture(first);
    // Filling the dialog again makes the first texture part of the state that Cancel goes back to;
    // the constructor filled it while the plane did not have this texture yet.
    dialog->LoadFromObject();
    const osg::Vec4f colour = plane->GetColor();

    // Both rounds use the same dialog and plane without another LoadFromObject(), so the second
    // starts from what the first cancel left behind and fails if restoring works only once.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        dialog->Show();
        Spin(FarbeundTexturDialog::DensityId, 80);
        SetSize(3);
        ChooseTexture(Picture("pictures/second.png", *wxGREEN));
        // The drag moves the corner at (1, 1), which is the plane's texture coordinate number 2,
        // to the middle of the picture.
        Drag(Picker(), {1, 1}, {0.5f, 0.5f});
        Spin(FarbeundTexturDialog::RepeatXId, 3);
        EXPECT_NEAR((*plane->GetTexCoords())[2].x(), 0.5f, 0.01);

        if (closeBox)
            ModalDialogScript::CloseBox(*dialog);
        else
            Click(wxID_CANCEL);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(plane->GetColor(), colour);
        EXPECT_FLOAT_EQ(plane->GetSize(), 0.65f);
        // The second picture lay outside the construction folder and was copied there, yet the
        // plane has to name the first one again.
        EXPECT_EQ(plane->GetTextureFile(), first);
        EXPECT_EQ((*plane->GetTexCoords())[2], osg::Vec2f(1, 1));
        // The drawn coordinate is the stored one times the repetition: (1, 1) with 3 across and 1
        // down gives (3, 1). The stored coordinate is restored while the repetition of 3 survives.
        EXPECT_EQ(DrawnTexCoord(2), osg::Vec2f(3, 1));
        EXPECT_EQ(plane->GetTexture().repeatX, 3);
        // Shown again without filling: the restored coordinates are the plane's own again, apart
        // from what Cancel keeps, so the next round's drag is undone too.
        Spin(FarbeundTexturDialog::RepeatXId, 1);
    }
}

TEST_F(FarbeundTexturDialogTest, APickedTextureComesBesideTheConstructionAskingBeforeReplacing) {
    const wxString existing = Picture("construction/taken.png", *wxBLUE);
    const std::string existingBytes = ReadBytes(existing);
    const wxString taken = Picture("pictures/taken.png", *wxGREEN);
    // Each case names the chosen picture, the answers waiting, whether a question is due and the
    // bytes expected beside the construction. Braced initializers run from left to right, so
    // Picture() writes new.png before ReadBytes() reads it.
    const struct {
        const char* name;
        wxString chosen;
        std::deque<AppPrompter::Answer> answers;
        bool asked;
        std::string besideBytes;
    } cases[] = {
        {"new picture",
         Picture("pictures/new.png"),
         {},
         false,
         ReadBytes(scratch.File("pictures/new.png"))},
        {"picked beside the construction", existing, {}, false, existingBytes},
        {"same file by another path",
         scratch.File("pictures/../construction/taken.png"),
         {},
         false,
         existingBytes},
        {"No keeps the file there", taken, {AppPrompter::No}, true, existingBytes},
        {"Cancel keeps the file there", taken, {AppPrompter::Cancel}, true, existingBytes},
        {"Yes replaces it", taken, {AppPrompter::Yes}, true, ReadBytes(taken)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "Yes" case overwrites this file, so its bytes are written back before each case and
        // the order of the cases does not matter.
        WriteBytes(existing, existingBytes);
        prompter.asked.clear();
        prompter.yesNoCancelAnswers = c.answers;
        ChooseTexture(c.chosen);
        const wxString beside = Construction(wxFileName(c.chosen).GetFullName().utf8_string());
        // "No" and "Cancel" refuse only the copying. The plane still takes the file of that name
        // beside the construction, with its old content: the blue picture, not the chosen green
        // one.
        EXPECT_EQ(plane->GetTextureFile(), beside);
        EXPECT_EQ(ReadBytes(beside), c.besideBytes);
        EXPECT_EQ(prompter.lastWildcard, "*");
        // The folder remembered for the next choice is the one the picture was picked from, not
        // the construction's, and it is stored whatever the answer to the question was.
        EXPECT_EQ(GlobalSettings().StringValues["LoadTexture"], wxFileName(c.chosen).GetPath());
        EXPECT_TRUE(Picker().GetImage().IsOk());
        const wxString question =
            wxString::FromUTF8("Bestaetigung|Die Datei existiert bereits im Zielverzeichnis. Soll "
                               "sie überschrieben werden?");
        // The file chooser itself counts as one entry, so a replacement question makes two.
        EXPECT_EQ(prompter.asked.size(), c.asked ? 2u : 1u);
        // EXPECT_EQ does not end the test, so the size is checked again before the second entry is
        // read.
        if (c.asked && prompter.asked.size() == 2) {
            EXPECT_EQ(prompter.asked[1], question);
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(FarbeundTexturDialogTest, AFailedCopyIsReportedAndTheOldTextureStays) {
    ChooseTexture(Picture("construction/old.png"));
    const wxString old = plane->GetTextureFile();
    // A folder that is not there takes no copy; a picture that is not there cannot be copied.
    dialog->SetConstructionPath(scratch.File("gone/figure.kynsave"));
    // The source exists but the target folder does not, which makes this the first of the two
    // errors; the missing source below is the second.
    ChooseTexture(Picture("pictures/new.png"));
    dialog->SetConstructionPath(Construction("figure.kynsave"));
    ChooseTexture(scratch.File("pictures/missing.png"));
    EXPECT_EQ(plane->GetTextureFile(), old);
    // The test must stop here on a wrong count, because the next lines index both errors.
    ASSERT_EQ(errors.Errors().size(), 2u);
    EXPECT_TRUE(errors.Errors()[0].StartsWith("Die Textur konnte nicht kopiert werden: "));
    EXPECT_TRUE(errors.Errors()[1].EndsWith("missing.png"));
    // Choosing nothing changes nothing.
    Click(FarbeundTexturDialog::ChooseTextureId);
    EXPECT_EQ(plane->GetTextureFile(), old);
}

// A picture whose name holds a tag is refused with a message: the plane and the picker keep the
// texture they had.
TEST_F(FarbeundTexturDialogTest, APictureWhoseNameHoldsATagIsRefusedAndTheOldTextureStays) {
    // The old picture is blue and the refused one green, so a single pixel tells which of them the
    // picker holds.
    ChooseTexture(Picture("construction/old.png", *wxBLUE));
    const wxString old = plane->GetTextureFile();
    prompter.asked.clear();
    ChooseTexture(Picture("pictures/a<b>c.png", *wxGREEN));
    EXPECT_EQ(plane->GetTextureFile(), old);
    // The message names the path beside the construction, not the one picked: the name is judged
    // as the plane would have stored it.
    EXPECT_EQ(prompter.asked.back(), "Message|Der Dateiname " + Construction("a<b>c.png") +
                                         " enthaelt ein Tag; die Textur wird nicht uebernommen.");
    const wxImage shown = Picker().GetImage();
    ASSERT_TRUE(shown.IsOk());
    // The plane's file name alone would not show a picker that had already loaded the refused
    // picture, so its pixels are checked as well.
    EXPECT_EQ(wxColour(shown.GetRed(0, 0), shown.GetGreen(0, 0), shown.GetBlue(0, 0)), *wxBLUE);
}

TEST_F(FarbeundTexturDialogTest, AnUnsavedConstructionTakesNoTextureButRemovalWorks) {
    ChooseTexture(Picture("construction/first.png"));
    ASSERT_FALSE(plane->GetTextureFile().empty());
    // An empty path is how the dialog knows that the construction has not been saved.
    dialog->SetConstructionPath(wxEmptyString);
    prompter.asked.clear();
    ChooseTexture(Picture("pictures/new.png"));
    // Exactly one error is expected, so choosing the first picture while the path was set must
    // have reported none.
    EXPECT_EQ(errors.Errors(), std::vector<wxString>{UnsavedMessage});
    EXPECT_TRUE(prompter.asked.empty()); // no file chooser
    EXPECT_EQ(plane->GetTextureFile(), Construction("first.png"));

    // Removing copies nothing and so needs no folder; it has to work with the path still empty.
    Click(FarbeundTexturDialog::RemoveTextureId);
    EXPECT_EQ(plane->GetTextureFile(), "");
    EXPECT_FALSE(Picker().GetImage().IsOk());
    // A texture mode is a set of bits that may hold more than ON, so only that bit is tested.
    EXPECT_EQ(plane->GetStateSet()->getTextureMode(0, GL_TEXTURE_2D) & osg::StateAttribute::ON, 0u);
}

TEST_F(FarbeundTexturDialogTest, DeletingThePlaneClosesItsDialog) {
    // The weak reference turns null when the window is destroyed, which lets the last check ask
    // about the dialog without touching freed memory.
    wxWeakRef<FarbeundTexturDialog> open(dialog);
    EXPECT_EQ(plane->GetColourDialog(), dialog);
    document.DeleteObjects({document.PositionOf(plane)}, nullptr, false);
    // Deleting the plane detaches the dialog at once, but the window itself lives on until idle
    // time, so the pointer may still be used here.
    EXPECT_EQ(dialog->GetObject(), nullptr);
    // A late event finds no plane to change.
    Click(FarbeundTexturDialog::RemoveTextureId);
    Click(wxID_CANCEL);
    // A top-level window is destroyed in idle processing, so one idle round has to run before the
    // reference can be expected to be null.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(open);
}
