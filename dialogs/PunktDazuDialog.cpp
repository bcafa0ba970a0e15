// The point coordinates dialog: rows of arrow buttons and texts that move the point live.
#include "dialogs/PunktDazuDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/SpinTextRow.h"
#include "objects/KynPoint.h"

// Moves a point while its coordinates are being edited. The arrow buttons and texts write into
// m_x, m_y and m_z through m_rows, and ApplyToPoint passes these on to the point and has the view
// drawn. Attach must link a point first; the point and the dialog then know each other, and either
// may go first.
wxIMPLEMENT_DYNAMIC_CLASS(PunktDazuDialog, wxDialog);

PunktDazuDialog::PunktDazuDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

PunktDazuDialog::~PunktDazuDialog() {
    // The point's link is cleared only if it still leads here, so a dialog attached later is not
    // cut off.
    if (m_point && m_point->GetEditDialog() == this)
        m_point->SetEditDialog(nullptr);
}

bool PunktDazuDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style) {
    if (!CreateDialogWindow(*this, parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    Centre(wxBOTH);
    // Arrow positions are tenths, so this range covers -10.0 to 10.0 and position 25 means 2.5. It
    // must follow CreateControls, which adds the rows.
    for (size_t i = 0; i < 3; ++i)
        m_rows.Spin(i).SetRange(-100, 100);
    return true;
}

void PunktDazuDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    const struct {
        const char* label;
        int spin, text;
    } rows[] = {{"X:", XSpinId, XTextId}, {"Y:", YSpinId, YTextId}, {"Z:", ZSpinId, ZTextId}};
    float* coordinates[] = {&m_x, &m_y, &m_z};
    for (int i = 0; i < 3; ++i) {
        const SpinTextRow made = AddSpinTextRow(*this, *column, wxGetTranslation(rows[i].label),
                                                rows[i].spin, rows[i].text, _("0"));
        // Arrow positions in tenths.
        m_rows.Add(made, coordinates[i], 10);
        // The arrow buttons send spin events under the scroll event type.
        Connect(rows[i].spin, wxEVT_SCROLL_THUMBTRACK, wxSpinEventHandler(PunktDazuDialog::OnSpin));
        Bind(wxEVT_TEXT, &PunktDazuDialog::OnText, this, rows[i].text);
    }
    column->Add(new wxStaticLine(this, wxID_STATIC), 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);
    m_fixed = new wxCheckBox(this, FixedId, _("Punkt fixieren"));
    column->Add(m_fixed, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_rows.FocusFirstTextWhenShown(*this);
    m_rows.RefuseUntakenTextsAtOk(*this);
    Bind(wxEVT_CHECKBOX, &PunktDazuDialog::OnFixed, this, FixedId);
}

void PunktDazuDialog::Attach(KynPoint* point, TestGLCanvas* view) {
    m_point = point;
    m_view = view;
    // The link back is what the destructor later checks and removes.
    point->SetEditDialog(this);
    SetTitle(point->GetName());
}

void PunktDazuDialog::ObjectGone() {
    // Without the point, later events and the destructor leave it alone; the window is hidden, not
    // destroyed.
    m_point = nullptr;
    Hide();
}

void PunktDazuDialog::ShowObjectValues() {
    if (!m_point)
        return;
    // Events caused by filling the controls must not reach the point: the check box is set last,
    // so its old state would be written back.
    m_loading = true;
    const osg::Vec3f position = m_point->GetPosition();
    m_x = position.x();
    m_y = position.y();
    m_z = position.z();
    m_rows.Show();
    m_fixed->SetValue(m_point->IsFixed());
    m_loading = false;
}

void PunktDazuDialog::OnSpin(wxSpinEvent& event) {
    // The point is touched only when the row reports that it took the value.
    if (m_rows.FromArrows(event.GetId(), event.GetPosition()))
        ApplyToPoint();
}

void PunktDazuDialog::OnText(wxCommandEvent& event) {
    if (m_rows.FromText(event.GetId()))
        ApplyToPoint();
}

void PunktDazuDialog::OnFixed(wxCommandEvent&) { ApplyToPoint(); }

void PunktDazuDialog::ApplyToPoint() {
    if (m_loading || !m_point)
        return;
    // Position and fixed state are both set before the one update, so the point's dependents are
    // computed and drawn once.
    m_point->SetPosition({m_x, m_y, m_z});
    m_point->SetFixed(m_fixed->GetValue());
    ShowObjectChange(*m_point, m_view);
}
