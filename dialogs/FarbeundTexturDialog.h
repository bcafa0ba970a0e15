// FarbeundTexturDialog: the colour, density, size and texture of one object, each applied at once.
// Cancel and the close box put back what the object had when the dialog was last filled (all but
// the texture repetition). A modeless window of its object, closed when the object goes.
#pragma once

#include <osg/Array>
#include <osg/Vec4f>
#include <wx/dialog.h>

#include "objects/GuiServices.h"
#include "objects/KynObject.h"

class TestGLCanvas;
class TexCoordPicker;
class wxPanel;
class wxSpinCtrl;
class wxSpinCtrlDbl;
class wxSpinEvent;

class FarbeundTexturDialog : public wxDialog, public PropertyWindow {
public:
    static constexpr int DialogId = 10099;
    enum ControlId {
        NotebookId = 10100,
        ColourPageId = 10101,
        SizePageId = 10103,
        TexturePageId = 10104,
        SwatchId = 10105,
        ChooseColourId = 10106,
        DensityId = 10107,
        SizeId = 10108,
        PickerId = 10109,
        ChooseTextureId = 10110,
        RemoveTextureId = 10284,
        RepeatXId = 10323,
        RepeatYId = 10324,
        RotateId = 10353,
    };

    FarbeundTexturDialog() = default;
    FarbeundTexturDialog(wxWindow* parent, wxWindowID id = DialogId,
                         const wxString& caption = wxGetTranslation("Farbe und Textur"),
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(400, 300),
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~FarbeundTexturDialog() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Attaches the dialog to its object (as the object's colour dialog) and the view it redraws;
    // it takes the object's name.
    void Attach(KynObject* object, TestGLCanvas* view);
    KynObject* GetObject() const { return m_object; }
    // The path of the construction file; empty while the construction has none, and then no
    // texture can be chosen, since it is kept beside the file.
    void SetConstructionPath(const wxString& path) { m_constructionPath = path; }
    // Remembers the object's look for Cancel and fills the controls from it; nothing changes in
    // the object meanwhile.
    void LoadFromObject();
    // The texture file Cancel puts back; empty for none.
    const wxString& KeptTexture() const { return m_savedTexture; }
    // The construction was saved under the path, and the files it names took the new names of
    // the map there: Cancel puts back the kept picture under its new name, and a picture chosen
    // from now on goes beside the construction in its new folder.
    void FollowSaveUnder(const wxString& constructionPath, const RenameMap& renames);

    // PropertyWindow.
    void SetTitle(const wxString& title) override { wxDialog::SetTitle(title); }
    void ObjectGone() override;
    // Fills the controls from the object; Cancel still puts back the look LoadFromObject kept.
    void ShowObjectValues() override;

private:
    void CreateControls();
    wxWindow* CreateColourPage(wxWindow* book);
    wxWindow* CreateSizePage(wxWindow* book);
    wxWindow* CreateTexturePage(wxWindow* book);
    void ShowSwatch(const wxColour& colour);
    void OnDensity(wxCommandEvent& event);
    void OnSize(wxSpinEvent& event);
    void OnRepeat(wxSpinEvent& event);
    void OnCancel(wxCommandEvent& event);
    void ChooseColour();
    void RemoveTexture();
    void ChooseTexture();
    // The picture of the texture file into the picker, with the object's coordinates.
    void ShowTexture(const wxString& file);
    void RestoreObject();

    wxPanel* m_swatch = nullptr;
    wxSpinCtrl* m_density = nullptr;
    wxSpinCtrlDbl* m_size = nullptr;
    TexCoordPicker* m_picker = nullptr;
    wxSpinCtrl* m_repeatX = nullptr;
    wxSpinCtrl* m_repeatY = nullptr;
    TestGLCanvas* m_view = nullptr;
    KynObject* m_object = nullptr;
    float m_savedSize = 0.1f;
    osg::ref_ptr<osg::Vec2Array> m_savedCoords = new osg::Vec2Array;
    osg::Vec4f m_savedColour;
    wxString m_savedTexture;
    wxString m_constructionPath;
    bool m_loading = false;

    wxDECLARE_DYNAMIC_CLASS(FarbeundTexturDialog);
};
