// MathematicaImportDialog: the file with the polygon lists and how to import it (corners
// visible and fixed, edges made, the sizes of corners and edges). The members hold the choice
// after OK.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class MathematicaImportDialog : public wxDialog {
public:
    enum {
        DialogId = 10279,
        FileTextId = 10280,
        ChooseFileId = 10281,
        CornersVisibleId = 10282,
        PointSizeId = 10283,
        EdgeSizeId = 10001,
        CreateEdgesId = 10000,
        FixCornersId = 10002,
    };

    MathematicaImportDialog() = default;
    MathematicaImportDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxSize(400, 300),
                            long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString Datei;
    wxString Punktgroesse;
    wxString Kantendicke;
    bool EckenSichtbar = true;
    bool KantenErzeugen = true;
    bool EckenFixieren = true;
    wxTextCtrl* DateiText = nullptr;

private:
    void CreateControls();
    void OnChooseFile(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(MathematicaImportDialog);
    wxDECLARE_EVENT_TABLE();
};
