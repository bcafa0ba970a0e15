// A property dialog left open while undo and redo change its object shows the object's values
// afterwards, and a value changed in it then writes none of the dialog's older numbers back: the
// model, locus, animation and colour dialogs, each opened after the popup's "Einstellungen"
// recorded its object's settings.
#include <functional>

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "objects/KynModel.h"
#include "support/SourceTree.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"

namespace {

struct OpenDialogsFollowUndoTest : FrameTest {};

// The number in a dialog's text field.
double TextNumber(wxWindow& dialog, int id) {
    double number = 0;
    EXPECT_TRUE(Find<wxTextCtrl>(dialog, id)->GetValue().ToCDouble(&number));
    return number;
}

} // namespace

TEST_F(OpenDialogsFollowUndoTest, ADialogShowsWhatUndoAndRedoLeftAndWritesNoOlderValueBack) {
    using Dialog = std::function<void(wxWindow&)>;
    const struct {
        const char* name;
        const char* example; // opened first; none for a model of its own
        const char* object;
        bool colourDialog; // the popup's "Farbe, Groesse und Textur", else the edit dialog
        // One value changed through its control, that value as the dialog shows it and as the
        // object holds it, and a change of another value, which leaves that one as it is.
        Dialog change;
        std::function<double(wxWindow&)> shown;
        std::function<double(KynObject&)> held;
        Dialog other;
    } cases[] = {
        {"model", nullptr, "M", false,
         [](wxWindow& d) { Find<wxTextCtrl>(d, ModellDazuDialog::XTextId)->SetValue("3"); },
         [](wxWindow& d) { return TextNumber(d, ModellDazuDialog::XTextId); },
         [](KynObject& o) { return double(dynamic_cast<KynModel&>(o).GetPosition().x()); },
         [](wxWindow& d) { Find<wxTextCtrl>(d, ModellDazuDialog::YTextId)->SetValue("2"); }},
        {"locus", "Ortslinie.kynsave", "LOCUS", false,
         [](wxWindow& d) { Spin(d, LocusEinstellungenDialog::StartXId, 1.5); },
         [](wxWindow& d) {
             return Find<wxSpinCtrlDbl>(d, LocusEinstellungenDialog::StartXId)->GetValue();
         },
         [](KynObject& o) { return double(dynamic_cast<KynLocus&>(o).GetStartX()); },
         [](wxWindow& d) { Spin(d, LocusEinstellungenDialog::StartYId, 2.5); }},
        {"animation", "Animation.kynsave", "Animation", false,
         [](wxWindow& d) {
             Find<wxTextCtrl>(d, DialogAnimationseinstellungen::StartTextId)->SetValue("0.25");
             Press(d, DialogAnimationseinstellungen::ApplyId);
         },
         [](wxWindow& d) { return TextNumber(d, DialogAnimationseinstellungen::StartTextId); },
         [](KynObject& o) { return dynamic_cast<KynAnimation&>(o).GetStart(); },
         // "Werte uebernehmen" writes every field.
         [](wxWindow& d) { Press(d, DialogAnimationseinstellungen::ApplyId); }},
        {"colour", nullptr, "M", true,
         [](wxWindow& d) { Spin(d, FarbeundTexturDialog::SizeId, 0.4); },
         [](wxWindow& d) {
             return Find<wxSpinCtrlDbl>(d, FarbeundTexturDialog::SizeId)->GetValue();
         },
         [](KynObject& o) { return double(o.GetSize()); },
         [](wxWindow& d) {
             auto* density = Find<wxSpinCtrl>(d, FarbeundTexturDialog::DensityId);
             density->SetValue(40);
             wxCommandEvent changed(wxEVT_SPINCTRL, FarbeundTexturDialog::DensityId);
             density->ProcessWindowEvent(changed);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.yesNoCancelAnswers = {AppPrompter::No};
        Menu(NewId);
        if (c.example) {
            frame->LoadConstructionFile(
                wxString::FromUTF8((ProgramDataDir() / "Beispiele" / c.example).string()));
        } else {
            auto* model = new KynModel;
            model->SetName("M");
            model->Realize();
            frame->Document.AddObject(model);
        }
        KynObject* object = frame->Document.FindObjectByName(c.object);
        ASSERT_TRUE(object);
        Popup(c.object, PopupSettingsId); // records the object's settings as one step
        if (c.colourDialog)
            Popup(c.object, PopupColourAndTextureId);
        auto* dialog = dynamic_cast<wxWindow*>(c.colourDialog ? object->GetColourDialog()
                                                              : object->GetEditDialog());
        ASSERT_TRUE(dialog && dialog->IsShown());
        const double recorded = c.held(*object);
        c.change(*dialog);
        const double changed = c.held(*object);
        ASSERT_NE(changed, recorded);

        const std::pair<int, double> steps[] = {{UndoId, recorded}, {RedoId, changed}};
        for (const auto& [command, expected] : steps) {
            SCOPED_TRACE(command == UndoId ? "undo" : "redo");
            Menu(command);
            ASSERT_EQ(frame->Document.FindObjectByName(c.object), object);
            EXPECT_EQ(c.held(*object), expected);
            EXPECT_NEAR(c.shown(*dialog), expected, 1e-6);
            c.other(*dialog);
            EXPECT_EQ(c.held(*object), expected);
        }
    }
}
