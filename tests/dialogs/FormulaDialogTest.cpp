// The formula dialogs (line and plane equations, sphere, curve, height function, surface): their
// check boxes, their size, their defaults and number filters, their fields bound to the texts
// through a real modal run, and their pictures.
#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "DialogFixture.h"
#include "dialogs/EbeneinKoordinatenformDialog.h"
#include "dialogs/EbeneinNormalenformDialog.h"
#include "dialogs/EbeneinParameterformDialog.h"
#include "dialogs/GeradeinParameterformDialog.h"
#include "dialogs/HoehenfunktionDialog.h"
#include "dialogs/KugelDialog.h"
#include "dialogs/ParametrischeFlaecheDialog.h"
#include "dialogs/ParametrischeKurveDialog.h"
#include "objects/Einstellungen.h"
#include "support/ScratchFiles.h"
#include "support/gui/ModalDialogScript.h"

namespace {

using MakeFormula = std::function<FormulaDialog*(wxWindow*, wxSize)>;

// Wraps a dialog class in a function that passes the size on, so that the tests can open every
// form with a size of their choice. The caller owns the new dialog.
template <typename Dialog> MakeFormula Maker() {
    return [](wxWindow* parent, wxSize size) {
        return new Dialog(parent, Dialog::DialogId, "Formel", wxDefaultPosition, size);
    };
}

// Each row gives the number of text fields and the picture sizes in the order in which the dialog
// creates them. Later tests pick rows by index, with 4 for the sphere up to 7 for the surface, so
// a new row belongs at the end.
const struct {
    const char* name;
    MakeFormula make;
    int fields;
    std::vector<wxSize> pictures;
} Forms[] = {
    {"line", Maker<GeradeinParameterformDialog>(), 6, {{125, 164}, {187, 164}, {28, 165}}},
    {"plane",
     Maker<EbeneinParameterformDialog>(),
     9,
     {{125, 164}, {187, 164}, {187, 170}, {28, 165}}},
    {"normal", Maker<EbeneinNormalenformDialog>(), 6, {{223, 250}, {217, 250}, {193, 250}}},
    {"coordinate", Maker<EbeneinKoordinatenformDialog>(), 4, {{144, 60}, {141, 73}, {155, 62}}},
    {"sphere", Maker<KugelDialog>(), 4, {{221, 259}, {194, 263}, {32, 257}}},
    {"curve", Maker<ParametrischeKurveDialog>(), 6, {{56, 188}, {119, 188}, {28, 165}}},
    {"height", Maker<HoehenfunktionDialog>(), 8, {{45, 49}, {12, 49}, {62, 49}}},
    {"surface",
     Maker<ParametrischeFlaecheDialog>(),
     10,
     {{56, 188}, {17, 170}, {119, 188}, {28, 165}}},
};

// Finds direct children only, in the order in which they were added to the dialog. The tests rely
// on that order to match pictures with their sizes and to tell the first field from the last.
template <typename Control> std::vector<Control*> ChildrenOf(wxWindow& dialog) {
    std::vector<Control*> found;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* control = wxDynamicCast(child, Control))
            found.push_back(control);
    return found;
}

struct FormulaDialogTest : DialogTest {
    SettingsGuard settings;
    // The unique_ptr deletes the dialog at the end of its scope, which also takes it out of the
    // frame's children, so the frame does not delete it a second time.
    std::unique_ptr<FormulaDialog> Make(const MakeFormula& make, wxSize size = {400, 300}) {
        return std::unique_ptr<FormulaDialog>(make(frame, size));
    }
};

void Press(wxDialog& dialog, int button) {
    wxCommandEvent click(wxEVT_BUTTON, button);
    click.SetEventObject(dialog.FindWindow(button));
    dialog.FindWindow(button)->ProcessWindowEvent(click);
}

} // namespace

TEST_F(FormulaDialogTest, AuxiliaryObjectsShowUnlessTheSettingsHideThem) {
    for (const auto& form : Forms) {
        // The setting is a number used as a switch: 0.5 makes sure that every value other than 0
        // hides, not just 1.
        for (double hide : {0.0, 1.0, 0.5}) {
            SCOPED_TRACE(wxString::Format("%s %g", form.name, hide));
            // The setting must be stored before the dialog is made, because the check box is read
            // straight after construction.
            GlobalSettings().DoubleValues["VersteckeAux"] = hide;
            auto dialog = Make(form.make);
            // Only the line and plane equations have the two boxes.
            if (dialog->HilfsobjekteCheckBox) {
                EXPECT_EQ(dialog->HilfsobjekteCheckBox->GetValue(), hide == 0);
                EXPECT_FALSE(dialog->TermeCheckBox->GetValue());
            }
            EXPECT_EQ(ChildrenOf<wxTextCtrl>(*dialog).size(), size_t(form.fields));
        }
        // The controls decide the size, not the opener.
        EXPECT_EQ(Make(form.make, {2000, 1500})->GetSize(), Make(form.make)->GetSize())
            << form.name;
        // One size far too large and one far too small both have to end at the size that the
        // default opener gets.
        EXPECT_EQ(Make(form.make, {10, 10})->GetSize(), Make(form.make)->GetSize()) << form.name;
    }
}

TEST_F(FormulaDialogTest, OkHandsBackTheFieldsAndCancelKeepsTheTexts) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        GeradeinParameterformDialog dialog(frame, GeradeinParameterformDialog::DialogId, "Formel");
        // The texts are bound to the fields and move into them when the modal run begins, so they
        // have to be set before ShowModal().
        dialog.StuetzX = "1.00";
        dialog.RichtungZ = "a";
        wxString shownFirst;
        // ShowModal() blocks until the dialog ends, so the fields are read, changed and confirmed
        // from inside this script while it runs.
        ModalDialogScript script([&](wxDialog& shown) {
            std::vector<wxTextCtrl*> fields = ChildrenOf<wxTextCtrl>(shown);
            shownFirst = fields.front()->GetValue();
            // The first field is bound to StuetzX and the last to RichtungZ, so both ends of the
            // form are checked. ChangeValue() sets the text without sending an event.
            fields.front()->ChangeValue("x");
            fields.back()->ChangeValue("");
            Press(shown, ok ? wxID_OK : wxID_CANCEL);
        });
        // OK copies the fields back into the bound texts, giving "x" and an empty text; Cancel
        // skips the copying, so "1.00" and "a" remain.
        EXPECT_EQ(dialog.ShowModal(), ok ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(shownFirst, "1.00");
        EXPECT_EQ(dialog.StuetzX, ok ? "x" : "1.00");
        EXPECT_EQ(dialog.RichtungZ, ok ? "" : "a");
        EXPECT_EQ(dialog.StuetzY, "");
    }
}

TEST_F(FormulaDialogTest, PicturesHaveTheirSizesAndAMissingOneLeavesItsAreaEmpty) {
    ScratchFolder empty;
    for (bool present : {true, false}) {
        // The pictures are looked for from the start directory, so an empty folder makes all of
        // them missing. The round with pictures has to come first, because the loop does not set
        // the directory back.
        if (!present)
            StartDirectory = empty.Path();
        // A fresh capture for each round keeps the errors of the missing pictures apart from the
        // round that must have none.
        CapturedErrors errors;
        for (const auto& form : Forms) {
            SCOPED_TRACE(wxString::Format("%s %d", form.name, present));
            auto dialog = Make(form.make);
            const std::vector<wxStaticBitmap*> pictures = ChildrenOf<wxStaticBitmap>(*dialog);
            ASSERT_EQ(pictures.size(), form.pictures.size());
            for (size_t i = 0; i < pictures.size(); ++i) {
                // The size must hold without a bitmap too, otherwise a missing picture would shift
                // the layout around it.
                EXPECT_EQ(pictures[i]->GetSize(), form.pictures[i]) << i;
                EXPECT_EQ(pictures[i]->GetBitmap().IsOk(), present) << i;
                if (present) {
                    EXPECT_EQ(pictures[i]->GetBitmap().GetSize(), form.pictures[i]) << i;
                }
            }
        }
        // Missing pictures are reported as errors, and found ones report nothing.
        EXPECT_EQ(errors.Errors().empty(), present);
    }
}

TEST_F(FormulaDialogTest, CurveAndSurfaceDialogsShowTheirDefaultsAndTakeOnlyNumbersInRanges) {
    // Each field by id: its default as shown, and whether it is a number field.
    struct Field {
        int id;
        const char* shown;
        bool number;
    };
    const struct {
        const char* name;
        // The index of the row in Forms, not a dialog id.
        int form;
        std::vector<Field> fields;
    } cases[] = {
        {"sphere", 4, {{10252, "", true}, {10253, "", true}, {10254, "", true}, {10255, "", true}}},
        {"curve",
         5,
         {{10000, "", false},
          {10257, "", false},
          {10259, "", false},
          {10440, "", true},
          {10441, "", true}}},
        {"height",
         6,
         {{10263, "", false},
          {10001, "x", false},
          {10002, "y", false},
          {10261, "-5", true},
          {10262, "5", true},
          {10264, "-5", true},
          {10265, "5", true},
          {10266, "40", true}}},
        {"surface",
         7,
         {{10268, "", false},
          {10000, "t", false},
          {10001, "u", false},
          {10271, "-5", true},
          {10272, "5", true},
          {10273, "-5", true},
          {10274, "5", true},
          {10275, "40", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Make(Forms[c.form].make);
        // The dialog is not shown, so nothing else copies the bound texts into the fields; without
        // this call the defaults would not appear.
        dialog->TransferDataToWindow();
        for (const Field& field : c.fields) {
            auto* text = wxDynamicCast(dialog->FindWindow(field.id), wxTextCtrl);
            ASSERT_TRUE(text) << field.id;
            EXPECT_EQ(text->GetValue(), field.shown) << field.id;
            auto* validator = dynamic_cast<wxTextValidator*>(text->GetValidator());
            // IsValid() returns an empty text when the value is accepted and a message when it is
            // not, which is why the checks ask for empty().
            ASSERT_TRUE(validator) << field.id;
            // A letter is refused where numbers go and taken in expressions and names.
            EXPECT_EQ(validator->IsValid("a").empty(), !field.number) << field.id;
            // The filter looks at single characters, not at the number as a whole: "-1.5e3," is no
            // number, yet sign, point, exponent and comma must all be typeable.
            EXPECT_TRUE(validator->IsValid("-1.5e3,").empty()) << field.id;
        }
    }
    // The range labels keep their letters whatever the names.
    auto height = Make(Forms[6].make);
    EXPECT_TRUE(height->FindWindowByLabel("x von:"));
    EXPECT_TRUE(height->FindWindowByLabel("y von:"));
}
