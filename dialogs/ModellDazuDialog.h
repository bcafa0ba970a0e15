// The model placement dialog: position, one scale factor for all axes and the turn about the z
// axis of a 3D model, each a text with arrow buttons. Opening it changes nothing; a changed value
// reaches the model (and what is built on it) at once and the view redraws. A modeless window of
// its model, closed when the model goes.
#pragma once

#include <wx/dialog.h>

#include "dialogs/SpinTextRow.h"

#include "objects/GuiServices.h"

class KynModel;
class TestGLCanvas;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class ModellDazuDialog : public wxDialog, public PropertyWindow {
public:
    static constexpr int DialogId = 10026;
    enum ControlId {
        FileTextId = 10027,
        FileButtonId = 10028,
        XSpinId = 10084,
        XTextId = 10085,
        YSpinId = 10086,
        YTextId = 10087,
        ZSpinId = 10088,
        ZTextId = 10089,
        ScaleSpinId = 10090,
        ScaleTextId = 10091,
        AngleSpinId = 10092,
        AngleTextId = 10093,
    };

    ModellDazuDialog() = default;
    ModellDazuDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~ModellDazuDialog() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Attaches the dialog to its model and the view it redraws; it takes the model's name.
    void Attach(KynModel* model, TestGLCanvas* view);
    KynModel* GetModel() const { return m_model; }

    // PropertyWindow.
    void SetTitle(const wxString& title) override { wxDialog::SetTitle(title); }
    void ObjectGone() override;
    // Fills the fields from the model (the scale from its x factor); the model stays as it is.
    void ShowObjectValues() override;

private:
    // What a row's value is to the model.
    enum class Quantity { Position, Scale, Angle };
    // Rows 0 to 2 are the x, y and z of the position, then the scale and the angle.
    static Quantity QuantityOf(size_t row);
    void CreateControls();
    void OnSpin(wxSpinEvent& event);
    void OnText(wxCommandEvent& event);
    // The row's quantity into the model: one coordinate of where the model is now, its scale on
    // all axes, or its turn about z alone. What the user did not change (the other coordinates
    // after a drag in the view, a per-axis scale, another attitude) stays.
    void ApplyToModel(size_t row);

    // x, y, z, the scale and the angle.
    SpinTextValues m_rows;
    TestGLCanvas* m_view = nullptr;
    KynModel* m_model = nullptr;
    float m_x = 0, m_y = 0, m_z = 0;
    float m_scale = 1;
    float m_angle = 0;

    wxDECLARE_DYNAMIC_CLASS(ModellDazuDialog);
};
