// Every entry field of every dialog, made at the program's default font, is wide enough for the
// values it typically holds: a number such as "-12.345" in a number field, the parameter "phi" in
// any other text field, a formula in a formula field, the largest value of an integer spin
// control.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "DialogFixture.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/EbeneinKoordinatenformDialog.h"
#include "dialogs/EbeneinNormalenformDialog.h"
#include "dialogs/EbeneinParameterformDialog.h"
#include "dialogs/EinstellungenDialog.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/GeradeinParameterformDialog.h"
#include "dialogs/HoehenfunktionDialog.h"
#include "dialogs/KugelDialog.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/MathematicaImportDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/NameandLabelDialog.h"
#include "dialogs/ParametrischeFlaecheDialog.h"
#include "dialogs/ParametrischeKurveDialog.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/RadiusDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "dialogs/TexCoordDialog.h"
#include "dialogs/wxSpinCtrlDbl.h"

namespace {

// Gives the different dialog classes one function signature, so that their addresses fit into a
// single table. Each class must be constructible from parent, id and title; the parent owns the
// result until Destroy() is called.
template <typename Dialog> wxDialog* Make(wxWindow* parent) {
    return new Dialog(parent, wxID_ANY, "Dialog");
}

// A dialog is covered only if it has a row here. The name serves the failure message alone.
const struct {
    const char* name;
    wxDialog* (*make)(wxWindow*);
} Dialogs[] = {
    {"Animationseinstellungen", &Make<DialogAnimationseinstellungen>},
    {"EbeneinKoordinatenform", &Make<EbeneinKoordinatenformDialog>},
    {"EbeneinNormalenform", &Make<EbeneinNormalenformDialog>},
    {"EbeneinParameterform", &Make<EbeneinParameterformDialog>},
    {"Einstellungen", &Make<EinstellungenDialog>},
    {"FarbeundTextur", &Make<FarbeundTexturDialog>},
    {"GeradeinParameterform", &Make<GeradeinParameterformDialog>},
    {"Hoehenfunktion", &Make<HoehenfunktionDialog>},
    {"Kugel", &Make<KugelDialog>},
    {"MathematicaImport", &Make<MathematicaImportDialog>},
    {"ModellDazu", &Make<ModellDazuDialog>},
    {"LocusEinstellungen", &Make<LocusEinstellungenDialog>},
    {"NameandLabel", &Make<NameandLabelDialog>},
    {"ParametrischeFlaeche", &Make<ParametrischeFlaecheDialog>},
    {"ParametrischeKurve", &Make<ParametrischeKurveDialog>},
    {"PunktDazu", &Make<PunktDazuDialog>},
    {"Radius", &Make<RadiusDialog>},
    {"Schieberegler", &Make<Schieberegler>},
    {"TermEinstellungen", &Make<TermEinstellungenDialog>},
    {"TexCoord", &Make<TexCoordDialog>},
};

// A field counts as numeric when it sits inside a wxSpinCtrlDbl or when its validator's permitted
// characters contain the ten digits in this order. Without a text validator the cast gives null
// and the field counts as text.
bool TakesNumbers(wxTextCtrl& field) {
    if (wxDynamicCast(field.GetParent(), wxSpinCtrlDbl))
        return true;
    const auto* validator = wxDynamicCast(field.GetValidator(), wxTextValidator);
    return validator && validator->GetCharIncludes().Contains("0123456789");
}

// The value the field must show whole, or an empty text for a control that is no entry field.
wxString TypicalValue(wxWindow& window) {
    // The longer of the two limits is taken, since a minus sign can make the lower one wider: for
    // a range from -100 to 20 it is "-100". At equal length the upper limit is used.
    if (const auto* spin = wxDynamicCast(&window, wxSpinCtrl)) {
        const wxString low = wxString::Format("%d", spin->GetMin());
        const wxString high = wxString::Format("%d", spin->GetMax());
        return low.length() > high.length() ? low : high;
    }
    // A multi-line field wraps or scrolls its text, so it gets an empty value and is not measured.
    if (auto* field = wxDynamicCast(&window, wxTextCtrl))
        return field->IsMultiLine() ? wxString()
                                    : wxString(TakesNumbers(*field) ? "-12.345" : "phi");
    return wxString();
}

// Adds to the bare text width what the control itself needs, such as borders and the spin
// control's arrows. The cast is unchecked: call this only for windows to which TypicalValue() gave
// a value, which are spin controls and text fields.
int NeededWidth(wxWindow& window, const wxString& value) {
    const int text = window.GetTextExtent(value).x;
    if (auto* spin = wxDynamicCast(&window, wxSpinCtrl))
        return spin->GetSizeFromTextSize(text).x;
    return static_cast<wxTextCtrl&>(window).GetSizeFromTextSize(text).x;
}

// Walks down through panels and other containers, so nested fields are found too. The search does
// not enter a wxSpinCtrl, whose inner text field, where it has one, is already covered by the
// control's own width. A wxSpinCtrlDbl is entered, and its text field is measured as a number
// field.
void CheckFields(wxWindow& parent, const wxString& dialog) {
    for (wxWindow* child : parent.GetChildren()) {
        const wxString value = TypicalValue(*child);
        if (!value.empty()) {
            EXPECT_GE(child->GetSize().x, NeededWidth(*child, value))
                << dialog << ": field " << child->GetId() << " for \"" << value << "\"";
        }
        if (!wxDynamicCast(child, wxSpinCtrl))
            CheckFields(*child, dialog);
    }
}

} // namespace

TEST_F(DialogTest, EveryFieldShowsTheValuesItTypicallyHolds) {
    for (const auto& entry : Dialogs) {
        wxDialog* dialog = entry.make(frame);
        // The dialogs are never shown, so Fit() and Layout() have to give the controls their final
        // sizes before these are compared.
        dialog->Fit();
        dialog->Layout();
        CheckFields(*dialog, entry.name);
        dialog->Destroy();
    }
    // A curve's components are formulas.
    wxDialog* curve = Make<ParametrischeKurveDialog>(frame);
    curve->Fit();
    // The general check measures these fields only with "phi"; here they must also hold a formula
    // of ten characters.
    for (int id : {10257, 10258, 10259}) {
        auto* field = wxDynamicCast(curve->FindWindow(id), wxTextCtrl);
        // The field is dereferenced next, so a wrong id has to end the test here.
        ASSERT_NE(field, nullptr);
        EXPECT_GE(field->GetSize().x, NeededWidth(*field, "3*cos(phi)")) << id;
    }
    curve->Destroy();
    // Destroy() only schedules the deletion of a top-level window; the idle round carries it out
    // for all the dialogs made above.
    wxTheApp->ProcessIdle();
}
