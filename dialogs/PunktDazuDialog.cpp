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
#include "dialogs/rules/DialogMappings.h"
#include "objects/KynPoint.h"

wxIMPLEMENT_DYNAMIC_CLASS(PunktDazuDialog, wxDialog);

PunktDazuDialog::PunktDazuDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

PunktDazuDialog::~PunktDazuDialog() {
    if (m_point && m_point->GetEditDialog() == this)
        m_point->SetEditDialog(nullptr);
}

bool PunktDazuDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style) {
    if (!CreateDialogWindow(*this, parent, id, caption, pos, size, style))
        return false;
    m_rows[0].coordinate = &m_x;
    m_rows[1].coordinate = &m_y;
    m_rows[2].coordinate = &m_z;
    CreateControls();
    Centre(wxBOTH);
    for (Row& row : m_rows)
        row.spin->SetRange(-100, 100);
    return true;
}

void PunktDazuDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    const struct {
        const char* label;
        int spin, text;
    } rows[] = {{"X:", XSpinId, XTextId}, {"Y:", YSpinId, YTextId}, {"Z:", ZSpinId, ZTextId}};
    for (int i = 0; i < 3; ++i) {
        const SpinTextRow made = AddSpinTextRow(*this, *column, wxGetTranslation(rows[i].label),
                                                rows[i].spin, rows[i].text, _("0"));
        m_rows[i].spin = made.spin;
        m_rows[i].text = made.text;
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
    Bind(wxEVT_CHECKBOX, &PunktDazuDialog::OnFixed, this, FixedId);
}

void PunktDazuDialog::Attach(KynPoint* point, TestGLCanvas* view) {
    m_point = point;
    m_view = view;
    point->SetEditDialog(this);
    SetTitle(point->GetName());
}

void PunktDazuDialog::ObjectGone() {
    m_point = nullptr;
    Hide();
}

PunktDazuDialog::Row* PunktDazuDialog::RowOf(int id) {
    for (Row& row : m_rows)
        if (row.spin->GetId() == id || row.text->GetId() == id)
            return &row;
    return nullptr;
}

void PunktDazuDialog::LoadFromPoint() {
    if (!m_point)
        return;
    m_loading = true;
    const osg::Vec3f position = m_point->GetPosition();
    m_x = position.x();
    m_y = position.y();
    m_z = position.z();
    for (Row& row : m_rows) {
        row.spin->SetValue(TenthsOf(*row.coordinate));
        row.text->ChangeValue(wxString::Format("%f", *row.coordinate));
    }
    m_fixed->SetValue(m_point->IsFixed());
    m_loading = false;
}

void PunktDazuDialog::OnSpin(wxSpinEvent& event) {
    Row* row = RowOf(event.GetId());
    if (!row)
        return;
    *row->coordinate = static_cast<float>(FromTenths(event.GetPosition()));
    m_skipNextText = true;
    row->text->SetValue(wxString::Format("%f", *row->coordinate));
    // A text control that sends no event for an unchanged text leaves the flag set.
    m_skipNextText = false;
    ApplyToPoint();
}

void PunktDazuDialog::OnText(wxCommandEvent& event) {
    Row* row = RowOf(event.GetId());
    if (!row)
        return;
    if (m_skipNextText) {
        m_skipNextText = false;
        return;
    }
    double value = 0;
    if (!row->text->GetValue().ToCDouble(&value))
        return;
    *row->coordinate = static_cast<float>(value);
    row->spin->SetValue(TenthsOf(value));
    ApplyToPoint();
}

void PunktDazuDialog::OnFixed(wxCommandEvent&) { ApplyToPoint(); }

void PunktDazuDialog::ApplyToPoint() {
    if (m_loading || !m_point)
        return;
    m_point->SetPosition({m_x, m_y, m_z});
    m_point->SetFixed(m_fixed->GetValue());
    ShowObjectChange(*m_point, m_view);
}
