// The settings dialog: six pages over a private copy of the settings store. Every control writes
// into the copy as it changes; the opener takes the copy over when the dialog ends with OK. The
// copy can be saved as the user's default settings or reset to the built-in defaults; the pages
// always show the copy, and OK refuses a value no setting can take, with a word why.
#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/font.h>

#include "dialogs/rules/SettingsRefusal.h"
#include "objects/Einstellungen.h"

class wxCheckBox;
class wxListBox;
class wxRadioBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

class EinstellungenDialog : public wxDialog {
public:
    static constexpr int DialogId = 10295;
    enum ControlId {
        NotebookId = 10296,
        PathListId = 10312,
        PathValueId = 10301,
        ChooseFolderId = 10357,
        ColourListId = 10313,
        RedId = 10314,
        GreenId = 10315,
        BlueId = 10316,
        AlphaId = 10317,
        SizeListId = 10304,
        SizeValueId = 10300,
        ShowAxesId = 10306,
        ShowListId = 10307,
        ShowButtonsId = 10308,
        ShowPointLabelsId = 10309,
        NoRotationId = 10358,
        BackgroundId = 10310,
        TreeFontId = 10352,
        XminId = 10427,
        XmaxId = 10428,
        YminId = 10429,
        YmaxId = 10430,
        ZminId = 10431,
        ZmaxId = 10432,
        StepId = 10433,
        DecimalsId = 10388,
        AngleUnitId = 10389,
        SaveUndosId = 10391,
        AuxiliaryLinesId = 10455,
        ParallelLightId = 10456,
        OkId = 5100,
        CancelId = 5101,
        SaveAsDefaultId = 10302,
        ResetId = 10311,
    };

    EinstellungenDialog() = default;
    EinstellungenDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(400, 300),
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // What the opener takes over after an OK.
    const Einstellungen& Settings() const { return m_settings; }
    bool TreeFontChosen() const { return m_treeFontChosen; }
    const wxFont& TreeFont() const { return m_treeFont; }

private:
    void CreateControls();
    // Shows the global store's keys and values; the copy becomes that store.
    void LoadSettings();
    // Every page shows the copy's values: the check boxes, the angle unit, the decimals, the view
    // box, and the value fields of the rows selected in the key lists.
    void ShowSettings();
    void ShowSelectedPath();
    void ShowSelectedColour();
    void ShowSelectedSize();
    // The decimals' spin shows the number of places. It offers those OK takes, widened only as
    // far as the value it shows and the one the dialog opened with, which an older lesson may
    // hold beyond them.
    void ShowDecimals(double places);
    // Keeps whether the named field's text reads, for OK to refuse one that does not.
    void NoteReading(const wxString& field, const TypedNumber& number);

    void OnPathSelected(wxCommandEvent& event);
    void OnPathChanged(wxCommandEvent& event);
    void OnColourSelected(wxCommandEvent& event);
    void OnComponentChanged(wxCommandEvent& event);
    void OnSizeSelected(wxCommandEvent& event);
    void OnSizeChanged(wxCommandEvent& event);
    void OnViewBoxChanged(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnAngleUnit(wxCommandEvent& event);
    void OnDecimals(wxSpinEvent& event);
    void OnBackground(wxCommandEvent& event);
    void OnTreeFont(wxCommandEvent& event);
    void OnChooseFolder(wxCommandEvent& event);
    void OnSaveAsDefault(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    wxListBox* m_pathList = nullptr;
    wxTextCtrl* m_pathValue = nullptr;
    wxListBox* m_colourList = nullptr;
    wxTextCtrl* m_components[4] = {};
    wxListBox* m_sizeList = nullptr;
    wxTextCtrl* m_sizeValue = nullptr;
    std::vector<wxCheckBox*> m_checkBoxes;
    std::vector<wxTextCtrl*> m_viewBox;
    wxSpinCtrl* m_decimals = nullptr;
    wxRadioBox* m_angleUnit = nullptr;

    Einstellungen m_settings;
    // The global store as the dialog opened on it: OK refuses only values changed since.
    Einstellungen m_opened;
    // The fields whose text, as last typed or shown, does not read: the setting's key for the
    // size field and the view box, the colour's key with the component for a colour field.
    UnreadTexts m_unreadTexts;
    wxFont m_treeFont;
    bool m_treeFontChosen = false;
    // The untranslated key of each row of the three key lists.
    std::vector<wxString> m_pathKeys;
    std::vector<wxString> m_sizeKeys;
    std::vector<wxString> m_colourKeys;

    wxDECLARE_DYNAMIC_CLASS(EinstellungenDialog);
};
