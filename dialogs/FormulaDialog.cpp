// The equation dialogs' shared frame: formula row, check boxes, buttons.
#include "dialogs/FormulaDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "dialogs/DialogWindow.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"

// Builds the frame from top to bottom inside the callback given to CreateFittedDialog: formula
// row, the derived dialog's extra rows, then the buttons. The ids decide which optional controls
// exist, and the auxiliary box takes its state from the global settings once creation has
// succeeded.
bool FormulaDialog::CreateFormula(wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style,
                                  ButtonRowIds ids) {
    const bool made = CreateFittedDialog(*this, parent, id, caption, pos, size, style, [&] {
        auto* column = new wxBoxSizer(wxVERTICAL);
        SetSizer(column);
        auto* formula = new wxBoxSizer(wxHORIZONTAL);
        column->Add(formula, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        // These virtual calls reach the derived dialog's rows, so CreateFormula cannot run from
        // this base class's constructor.
        CreateFormulaRow(formula);
        CreateRowsBelowFormula(column);

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        // The terms id alone decides on both check boxes. With wxID_NONE their pointers stay null,
        // so readers must test them first.
        if (ids.terms != wxID_NONE) {
            TermeCheckBox = new wxCheckBox(this, ids.terms, _("Ausdruck enthaelt Terme"));
            buttons->Add(TermeCheckBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            HilfsobjekteCheckBox = new wxCheckBox(this, ids.auxiliary, _("Zeige Hilfsobjekte"));
            HilfsobjekteCheckBox->SetToolTip(_(
                "Legt fest, ob Hilfobjekte wie Stuetz- und Richtungsvektor gezeigt werden sollen"));
            buttons->Add(HilfsobjekteCheckBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
        if (ids.separator != wxID_NONE)
            buttons->Add(new wxStaticLine(this, ids.separator, wxDefaultPosition, wxDefaultSize,
                                          wxLI_VERTICAL),
                         0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, 5);
    });
    if (!made)
        return false;
    // The setting says "hide" and the box says "show", so the sense is reversed: 0 ticks the box,
    // and any other value clears it.
    if (HilfsobjekteCheckBox)
        HilfsobjekteCheckBox->SetValue(GlobalSettings().DoubleValues["VersteckeAux"] == 0);
    return true;
}
