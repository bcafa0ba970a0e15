// TexCoordDialog: a modal window around a texture coordinate picker. Drags apply to the object at
// once; closing the dialog, however, keeps them.
#pragma once

#include <wx/dialog.h>

class KynObject;
class TestGLCanvas;
class TexCoordPicker;

class TexCoordDialog : public wxDialog {
public:
    static constexpr int DialogId = 10036;
    static constexpr int PickerId = 10037;

    TexCoordDialog() = default;
    TexCoordDialog(wxWindow* parent, wxWindowID id = DialogId,
                   const wxString& caption = wxGetTranslation("TexCoordDialog"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    TexCoordPicker* GetPicker() const { return m_picker; }

    // Lets the user place the object's texture coordinates in a modal run over the parent; an
    // object without a texture file gets no dialog. A picture that cannot be read shows as a
    // plain frame.
    static void EditObject(wxWindow* parent, KynObject& object, TestGLCanvas* view);

private:
    TexCoordPicker* m_picker = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TexCoordDialog);
};
