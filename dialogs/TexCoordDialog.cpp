// The texture coordinate dialog: its controls and the modal run on one object.
#include "dialogs/TexCoordDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/TexCoordPicker.h"
#include "objects/KynObject.h"

// Wraps a texture coordinate picker and an OK button in a window and runs it on one object.
// EditObject hands the object's picture and coordinates to the picker, which writes drags to the
// object itself, so nothing is read back at the end.
wxIMPLEMENT_DYNAMIC_CLASS(TexCoordDialog, wxDialog);

TexCoordDialog::TexCoordDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool TexCoordDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] {
        auto* column = new wxBoxSizer(wxVERTICAL);
        SetSizer(column);
        // GetPicker answers null until this has run. The picker's proportion of 1 lets the picture
        // grow with the window.
        m_picker = new TexCoordPicker(this, PickerId, wxDefaultPosition, wxSize(300, 300),
                                      wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
        column->Add(m_picker, 1, wxEXPAND | wxALL, 5);
        column->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    });
}

void TexCoordDialog::EditObject(wxWindow* parent, KynObject& object, TestGLCanvas* view) {
    const wxString file = object.GetTextureFile();
    if (file.empty())
        return;
    TexCoordDialog dialog(parent);
    TexCoordPicker* picker = dialog.GetPicker();
    picker->SetPictureFile(file);
    picker->SetTexCoords(object.GetTexCoords().get());
    picker->SetView(view);
    // The object is set last: without one the picker's ApplyToObject does nothing, so filling the
    // picker cannot write to the object.
    picker->SetObject(&object);
    // The result is ignored because OK and Cancel mean the same here.
    dialog.ShowModal();
}
