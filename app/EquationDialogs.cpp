// The equation dialogs by form.
#include "app/EquationDialogs.h"

#include <wx/intl.h>

#include "dialogs/EbeneinKoordinatenformDialog.h"
#include "dialogs/EbeneinNormalenformDialog.h"
#include "dialogs/EbeneinParameterformDialog.h"
#include "dialogs/GeradeinParameterformDialog.h"

// Pairs each equation form's dialog with pointers to that dialog's own text members, so that
// callers can work through one list whatever the dialog's class. MakeEquationDialog fills the
// pair, and Texts copies the strings out as they stand at the time of the call. The pointers lead
// into the dialog object, so they are good only while the dialog member still owns it.
std::vector<wxString> EquationDialog::Texts() const {
    std::vector<wxString> texts;
    for (const wxString* field : fields)
        texts.push_back(*field);
    return texts;
}

// A form that matched no case would come back with a null dialog and no fields.
EquationDialog MakeEquationDialog(EquationForm form, wxWindow* parent) {
    const wxString caption = wxGetTranslation(EquationFormRowOf(form).label);
    EquationDialog made;
    switch (form) {
    case EquationForm::LineParametric: {
        auto* dialog =
            new GeradeinParameterformDialog(parent, GeradeinParameterformDialog::DialogId, caption);
        // The result owns the dialog from here on; the raw pointer is still needed for its
        // concrete type, since FormulaDialog is all the result keeps.
        made.dialog.reset(dialog);
        made.fields = {&dialog->StuetzX,   &dialog->StuetzY,   &dialog->StuetzZ,
                       &dialog->RichtungX, &dialog->RichtungY, &dialog->RichtungZ};
        break;
    }
    case EquationForm::PlaneParametric: {
        auto* dialog =
            new EbeneinParameterformDialog(parent, EbeneinParameterformDialog::DialogId, caption);
        made.dialog.reset(dialog);
        // Nine texts in groups of three, so index 3 is Richtung1X and index 6 is Richtung2X.
        made.fields = {&dialog->StuetzX,    &dialog->StuetzY,    &dialog->StuetzZ,
                       &dialog->Richtung1X, &dialog->Richtung1Y, &dialog->Richtung1Z,
                       &dialog->Richtung2X, &dialog->Richtung2Y, &dialog->Richtung2Z};
        break;
    }
    case EquationForm::PlaneNormal: {
        auto* dialog =
            new EbeneinNormalenformDialog(parent, EbeneinNormalenformDialog::DialogId, caption);
        made.dialog.reset(dialog);
        made.fields = {&dialog->StuetzX,  &dialog->StuetzY,  &dialog->StuetzZ,
                       &dialog->NormaleX, &dialog->NormaleY, &dialog->NormaleZ};
        break;
    }
    case EquationForm::PlaneCoordinate: {
        auto* dialog = new EbeneinKoordinatenformDialog(
            parent, EbeneinKoordinatenformDialog::DialogId, caption);
        made.dialog.reset(dialog);
        // Only four texts here, the constant last at index 3, so code over the fields cannot count
        // on groups of three.
        made.fields = {&dialog->KoeffizientX, &dialog->KoeffizientY, &dialog->KoeffizientZ,
                       &dialog->Konstante};
        break;
    }
    }
    // The dialog lives on the heap and does not move with the result, so the pointers in fields
    // stay valid.
    return made;
}
