// The texture coordinate picker and its modal dialog on a textured plane: a drag edits the plane's
// own coordinates while the mouse moves, and closing the dialog keeps them.
#include "dialogs/TexCoordDialog.h"
#include "TextureFixture.h"
#include "support/gui/ModalDialogScript.h"

namespace {

struct TexCoordDialogTest : TextureDialogTest {
    TexCoordDialogTest() { plane->LoadTexture(Picture("picture.png")); }

    static TexCoordPicker& PickerOf(wxDialog& dialog) {
        return *wxDynamicCast(dialog.FindWindow(TexCoordDialog::PickerId), TexCoordPicker);
    }
};

void ExpectNear(osg::Vec2f actual, osg::Vec2f expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 0.01) << actual.x() << "," << actual.y();
    EXPECT_NEAR(actual.y(), expected.y(), 0.01) << actual.x() << "," << actual.y();
}

} // namespace

TEST_F(TexCoordDialogTest, ADragEditsThePlanesOwnCoordinatesWhileTheMouseMoves) {
    TexCoordDialog dialog(frame);
    TexCoordPicker& picker = *dialog.GetPicker();
    osg::ref_ptr<osg::Vec2Array> own = plane->GetTexCoords();
    picker.SetTexCoords(own.get());
    picker.SetPictureFile(Picture("picture.png"));
    picker.SetView(canvas);
    picker.SetObject(plane);
    dialog.Show();
    const wxSize size = picker.GetClientSize();
    ASSERT_GT(size.x, 50);

    // The top-right handle, taken 5 pixels beside it, follows the mouse with the button down.
    Mouse(picker, wxEVT_LEFT_DOWN, {size.x - 5, 5}, true);
    EXPECT_TRUE(picker.IsDragging());
    Mouse(picker, wxEVT_MOTION, {size.x / 2, size.y / 2}, true);
    EXPECT_EQ(plane->GetTexCoords(), own);
    ExpectNear((*own)[2], {0.5f, 0.5f});
    ExpectNear(DrawnTexCoord(2), {0.5f, 0.5f});
    EXPECT_TRUE(document.IsModified());
    Mouse(picker, wxEVT_MOTION, {size.x / 4, size.y}, true);
    ExpectNear(DrawnTexCoord(2), {0.25f, 0});

    // Let go: further motion moves nothing; nor does a button let go outside the panel.
    Mouse(picker, wxEVT_LEFT_UP, {size.x / 4, size.y}, false);
    Mouse(picker, wxEVT_MOTION, {0, 0}, true);
    ExpectNear((*own)[2], {0.25f, 0});
    Mouse(picker, wxEVT_LEFT_DOWN, {0, 0}, true);
    Mouse(picker, wxEVT_MOTION, {size.x / 2, size.y / 2}, false);
    Mouse(picker, wxEVT_MOTION, {size.x, size.y}, true);
    ExpectNear((*own)[3], {0, 1});

    picker.RotateTexCoords();
    ExpectNear((*own)[0], {1, 0});
    ExpectNear((*own)[1], {0.25f, 0});
    ExpectNear(DrawnTexCoord(3), {0, 0});

    // Without a picture no handle shows, and none can be taken.
    picker.SetPictureFile(wxEmptyString);
    Drag(picker, {1, 0}, {0.5f, 0.5f});
    ExpectNear((*own)[0], {1, 0});
}

TEST_F(TexCoordDialogTest, TheModalRunEditsTheObjectAndClosingKeepsTheDrags) {
    bool imageShown = false;
    ModalDialogScript script([&](wxDialog& dialog) {
        TexCoordPicker& picker = PickerOf(dialog);
        imageShown = picker.GetImage().IsOk();
        Drag(picker, {0, 0}, {0.5f, 0.5f});
        ModalDialogScript::CloseBox(dialog);
    });
    TexCoordDialog::EditObject(frame, *plane, canvas);
    ASSERT_EQ(script.titles, std::vector<wxString>{"TexCoordDialog"});
    EXPECT_TRUE(imageShown);
    ExpectNear((*plane->GetTexCoords())[0], {0.5f, 0.5f});
    ExpectNear(DrawnTexCoord(0), {0.5f, 0.5f});

    // Without a texture file there is no dialog; with an unreadable one the picker shows none.
    WriteBytes(scratch.File("broken.png"), "no picture");
    plane->LoadTexture(scratch.File("broken.png"));
    TexCoordDialog::EditObject(frame, *plane, canvas);
    EXPECT_FALSE(imageShown);
    plane->LoadTexture(wxEmptyString);
    TexCoordDialog::EditObject(frame, *plane, canvas);
    EXPECT_EQ(script.titles.size(), 2u);
}
