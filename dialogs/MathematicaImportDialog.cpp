// The polygon import dialog: a three-column grid of the file row, the three options, the two
// sizes and the buttons; validators carry the members in and out.
#include "dialogs/MathematicaImportDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include "commands/AppPrompter.h"
#include "dialogs/DialogWindow.h"

// Create resets the members to their defaults and then builds the controls, whose validators hold
// pointers to those members. wxWidgets copies the members into the controls when the dialog is
// shown and back again when OK is pressed and the validators accept, so Cancel leaves the members
// as they were. OnChooseFile writes to the text control alone, so a chosen path reaches Datei by
// the same way as a typed one.
wxIMPLEMENT_DYNAMIC_CLASS(MathematicaImportDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(MathematicaImportDialog, wxDialog)
    EVT_BUTTON(MathematicaImportDialog::ChooseFileId, MathematicaImportDialog::OnChooseFile)
wxEND_EVENT_TABLE();
// clang-format on

MathematicaImportDialog::MathematicaImportDialog(wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool MathematicaImportDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style) {
    // Create overwrites whatever the members held, so a caller that wants other starting values
    // sets them after Create and before the dialog is shown. The two sizes are texts, not numbers;
    // their default is translatable, so a language can bring its own decimal sign.
    Datei.clear();
    Punktgroesse = _("0,05");
    Kantendicke = _("0,05");
    EckenSichtbar = KantenErzeugen = EckenFixieren = true;
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void MathematicaImportDialog::CreateControls() {
    // Seven rows of three; the framework counts the rows itself.
    auto* grid = new wxFlexGridSizer(0, 3, 0, 0);
    SetSizer(grid);
    // A cell comes in as wxObject, the base that windows and sizers share. wxDynamicCast gives
    // null for anything that is not a window, and the rest is cast to wxSizer without a check, so
    // nothing but windows and sizers may be passed.
    const auto add = [grid](wxObject* cell) {
        if (auto* window = wxDynamicCast(cell, wxWindow))
            grid->Add(window, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        else
            grid->Add(static_cast<wxSizer*>(cell), 0,
                      wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    // The grid fills its cells from left to right in the order of the calls. A gap therefore needs
    // a cell of its own; without it the next control would slide into the gap and shift all that
    // follow.
    const auto empty = [add] { add(new wxBoxSizer(wxHORIZONTAL)); };
    const auto label = [this](const wxString& text) {
        return new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, 0,
                                "staticText");
    };
    const auto button = [this](int id, const wxString& text) {
        return new wxButton(this, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "button");
    };
    // Sizes take only the characters of numbers.
    const auto sizeField = [this](int id, wxString* value) {
        // The filter looks at the characters, not at the number they form: "0,05" and "1e-3" pass,
        // "5 mm" does not. The text control keeps a clone of this validator, but the clone still
        // points to the member behind value, which must live as long as the control.
        wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST, value);
        validator.SetCharIncludes("0123456789+-.,eE");
        return new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              validator, "text");
    };
    const auto option = [this](int id, const wxString& text, bool* value, const wxString& name) {
        auto* box = new wxCheckBox(this, id, text, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(value), name);
        // Ticked until the validator puts the member's value in its place.
        box->SetValue(true);
        return box;
    };

    add(label(_("Datei:")));
    DateiText = new wxTextCtrl(this, FileTextId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               wxTextValidator(wxFILTER_NONE, &Datei), "text");
    add(DateiText);
    add(button(ChooseFileId, _("...")));
    // Each option takes a whole row, with an empty cell on either side to keep the box in the
    // middle column below the file field.
    empty();
    add(option(CornersVisibleId, _("Ecken sichtbar"), &EckenSichtbar, "check"));
    empty();
    empty();
    add(option(FixCornersId, _("Ecken fixieren"), &EckenFixieren, wxCheckBoxNameStr));
    empty();
    empty();
    add(option(CreateEdgesId, _("Kanten erzeugen"), &KantenErzeugen, wxCheckBoxNameStr));
    empty();
    add(label(_("Punktgroesse:")));
    add(sizeField(PointSizeId, &Punktgroesse));
    empty();
    add(label(_("Kantendicke:")));
    add(sizeField(EdgeSizeId, &Kantendicke));
    empty();
    // One empty cell first, so that OK stands in the second column and Cancel in the third.
    empty();
    add(button(wxID_OK, _("&OK")));
    add(button(wxID_CANCEL, _("&Cancel")));
}

void MathematicaImportDialog::OnChooseFile(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    // Without a prompter the button does nothing and the field keeps its text.
    if (!prompter)
        return;
    // A cancelled choice empties the field.
    DateiText->SetValue(prompter->ChooseFile(
        _("Waehle einen Dateinamen zum Laden:"), wxEmptyString, wxEmptyString, _("m"),
        _("Mathematica-Dateien (*.m)|*.m|Alle Dateien (*.*)|*.*"), false));
}
