// The name and label dialog: the name (read by its opener after OK) and the label the view shows
// beside the object: text, shown or not, anchor line, size, colours and offset. Label changes
// apply to the object at once; while the label equals the name, a typed name carries it along.
#pragma once

#include <wx/dialog.h>

class KynObject;
class TestGLCanvas;
class wxCheckBox;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxSlider;
class wxSpinCtrlDbl;
class wxSpinEvent;
class wxTextCtrl;

class NameandLabelDialog : public wxDialog {
public:
    static constexpr int DialogId = 10038;
    enum ControlId {
        NameId = 10050,
        LabelId = 10058,
        ShowLabelId = 10437,
        AnchorLineId = 10438,
        SizeId = 10059,
        FontId = 10436,
        ColourId = 10073,
        OutlineColourId = 10102,
        OffsetXId = 10126,
        OffsetYId = 10210,
        OffsetZId = 10375,
    };

    NameandLabelDialog() = default;
    NameandLabelDialog(wxWindow* parent, wxWindowID id = DialogId,
                       const wxString& caption = wxGetTranslation("Name and Label"),
                       const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(400, 300),
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                    wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    void SetObject(KynObject* object, TestGLCanvas* view);
    // Fills the controls from the object; the object stays as it is.
    void LoadFromObject();
    // The name typed, which the opener gives the object after OK.
    wxString GetName() const;
    // The label typed. The object shows it while the dialog is open; the opener takes it into
    // the document afterwards, from the label the object had when the dialog was loaded.
    wxString GetTypedLabel() const;
    // Gives the object back the label text it had when the dialog was loaded.
    void RestoreLoadedLabel();

    bool LabelFollowsName = true;
    bool CopyingName = false;

private:
    void CreateControls();
    void OnNameChanged(wxCommandEvent& event);
    void OnLabelChanged(wxCommandEvent& event);
    void OnShowLabel(wxCommandEvent& event);
    void OnShowAnchorLine(wxCommandEvent& event);
    void OnSize(wxSpinEvent& event);
    void OnLabelColour(wxColourPickerEvent& event);
    void OnOutlineColour(wxColourPickerEvent& event);
    void OnOffset(wxCommandEvent& event);
    // The label shows the changes, the view redraws once.
    void ShowLabelChange();

    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_label = nullptr;
    wxCheckBox* m_showLabel = nullptr;
    wxCheckBox* m_anchorLine = nullptr;
    wxSpinCtrlDbl* m_size = nullptr;
    wxColourPickerCtrl* m_colour = nullptr;
    wxColourPickerCtrl* m_outlineColour = nullptr;
    wxSlider* m_offsets[3] = {};
    TestGLCanvas* m_view = nullptr;
    KynObject* m_object = nullptr;
    wxString m_loadedLabel;

    wxDECLARE_DYNAMIC_CLASS(NameandLabelDialog);
};
