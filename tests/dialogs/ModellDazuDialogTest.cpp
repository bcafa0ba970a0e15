// The model placement dialog on a model read with a scale per axis and a turn: opening it changes
// nothing, each typed or arrowed value changes only its own quantity (the scale on all axes at
// once) and what is built on the model follows, a new dialog shows the model's defaults, and
// deleting the model closes the dialog.
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "DialogFixture.h"
#include "dialogs/ModellDazuDialog.h"
#include "objects/KynModel.h"
#include "objects/TaggedText.h"

namespace {

struct ModellDazuDialogTest : DialogTest {
    KynModel* model = nullptr;
    KynPoint* other = AddPoint("B", {4, 0, 0});
    KynPoint* mid = nullptr;
    ModellDazuDialog* dialog = nullptr;

    ModellDazuDialogTest() {
        model = new KynModel;
        model->Load(WriteTag("ModellScaleX", "2") + WriteTag("ModellScaleY", "3") +
                    WriteTag("ModellScaleZ", "4") + WriteTag("ModellPositionX", "1") +
                    WriteTag("ModellZRot", "0.5"));
        model->SetName("M");
        model->Realize(); // no file: an empty model, reported
        document.AddObject(model);
        mid = dynamic_cast<KynPoint*>(document.Create(CreationCommand::CreateMidpoint, {1, 0}));
        document.SetModified(false);
        dialog = Open(ModellDazuDialog::DialogId);
        dialog->ShowObjectValues();
    }
    ModellDazuDialog* Open(int id, KynModel* on = nullptr) {
        auto* opened = new ModellDazuDialog(frame, id, "ModellDazuDialog");
        opened->Attach(on ? on : model, canvas);
        opened->Show();
        return opened;
    }
    wxTextCtrl* Text(int id) { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }
    wxSpinButton* Spin(int id) { return wxDynamicCast(dialog->FindWindow(id), wxSpinButton); }
    void ArrowTo(int id, int position) { ::ArrowTo(*Spin(id), position); }
};

} // namespace

TEST_F(ModellDazuDialogTest, OpeningChangesNothingAndEachValueOnlyItsOwnQuantity) {
    EXPECT_EQ(dialog->GetTitle(), "M");
    EXPECT_EQ(Text(ModellDazuDialog::ScaleTextId)->GetValue(), "2.000000");
    EXPECT_EQ(Text(ModellDazuDialog::AngleTextId)->GetValue(), "0.500000");
    EXPECT_EQ(Spin(ModellDazuDialog::XSpinId)->GetValue(), 10);
    EXPECT_EQ(Spin(ModellDazuDialog::AngleSpinId)->GetValue(), 50);
    EXPECT_EQ(model->GetScale(), osg::Vec3f(2, 3, 4));
    EXPECT_FLOAT_EQ(model->GetZAngle(), 0.5f);
    EXPECT_FALSE(document.IsModified());

    // A position row moves the model and what is built on it; scale and turn stay.
    Text(ModellDazuDialog::YTextId)->SetValue("2");
    EXPECT_EQ(model->GetPosition(), osg::Vec3f(1, 2, 0));
    EXPECT_EQ(mid->GetPosition(), osg::Vec3f(2.5f, 1, 0));
    EXPECT_EQ(model->GetScale(), osg::Vec3f(2, 3, 4));
    EXPECT_TRUE(document.IsModified());

    Text(ModellDazuDialog::ScaleTextId)->SetValue("1.5");
    EXPECT_EQ(model->GetScale(), osg::Vec3f(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(model->GetTransform()->getScale(), osg::Vec3d(1.5, 1.5, 1.5));
    EXPECT_EQ(Spin(ModellDazuDialog::ScaleSpinId)->GetValue(), 150);
    EXPECT_EQ(Spin(ModellDazuDialog::ZSpinId)->GetValue(), 0);
    EXPECT_FLOAT_EQ(model->GetZAngle(), 0.5f);

    // An arrow click, then a typed value in another row: both reach the model.
    ArrowTo(ModellDazuDialog::AngleSpinId, -315);
    EXPECT_EQ(Text(ModellDazuDialog::AngleTextId)->GetValue(), "-3.150000");
    EXPECT_FLOAT_EQ(model->GetZAngle(), -3.15f);
    Text(ModellDazuDialog::ZTextId)->SetValue("-7");
    EXPECT_EQ(model->GetPosition(), osg::Vec3f(1, 2, -7));

    for (const char* text : {"", "abc", "1,2,3", "1e40"}) {
        Text(ModellDazuDialog::ScaleTextId)->SetValue(text);
        EXPECT_EQ(model->GetScale(), osg::Vec3f(1.5f, 1.5f, 1.5f)) << text;
    }
}

TEST_F(ModellDazuDialogTest, ANewModelsDialogShowsItsDefaultsAndItsGoingClosesIt) {
    auto* fresh = new KynModel;
    fresh->SetName("N");
    fresh->Realize();
    document.AddObject(fresh);
    dialog = Open(ModellDazuDialog::DialogId, fresh);
    const std::pair<int, const char*> texts[] = {
        {ModellDazuDialog::XTextId, "0"},     {ModellDazuDialog::YTextId, "0"},
        {ModellDazuDialog::ZTextId, "0"},     {ModellDazuDialog::ScaleTextId, "1"},
        {ModellDazuDialog::AngleTextId, "0"}, {ModellDazuDialog::FileTextId, ""},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Text(id)->GetValue(), text) << id;
    EXPECT_EQ(Spin(ModellDazuDialog::ScaleSpinId)->GetValue(), 100);

    document.DeleteObjects({document.PositionOf(fresh)}, nullptr, false);
    EXPECT_EQ(dialog->GetModel(), nullptr);
    EXPECT_FALSE(dialog->IsShown());
    Text(ModellDazuDialog::XTextId)->SetValue("5"); // a late event finds no model
    EXPECT_EQ(model->GetPosition(), osg::Vec3f(1, 0, 0));
}
