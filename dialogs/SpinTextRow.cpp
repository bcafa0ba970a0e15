// The coordinate dialogs' value row.
#include "dialogs/SpinTextRow.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

SpinTextRow AddSpinTextRow(wxWindow& parent, wxSizer& sizer, const wxString& label, int spinId,
                           int textId, const wxString& text) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    sizer.Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    line->Add(new wxStaticText(&parent, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    SpinTextRow row{
        new wxSpinButton(&parent, spinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL),
        new wxTextCtrl(&parent, textId, text)};
    line->Add(row.spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    line->Add(row.text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}
