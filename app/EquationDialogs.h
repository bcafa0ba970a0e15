// The dialog of each equation form with its texts in the order of the form's fields, for the
// commands that build a line or plane from an equation and for changing one.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "dialogs/FormulaDialog.h"
#include "dialogs/rules/EquationConstruction.h"

struct EquationDialog {
    std::unique_ptr<FormulaDialog> dialog;
    std::vector<wxString*> fields;

    std::vector<wxString> Texts() const;
};

// The form's dialog over the parent, with its window id and the form's translated label as
// caption.
EquationDialog MakeEquationDialog(EquationForm form, wxWindow* parent);
