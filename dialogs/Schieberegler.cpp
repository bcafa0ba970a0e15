// The slider dialog's controls and how they change the slider.
#include "dialogs/Schieberegler.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "terms/KynSchieberegler.h"

// Edits a slider live: a change in either bound or in the value text writes the fields to the
// slider and then announces the change for the view. The opener calls SetSlider, then
// LoadFromSlider, then shows the dialog; without a slider, loading and applying do nothing. No
// earlier values are kept here, so Cancel by itself takes nothing back.
wxIMPLEMENT_DYNAMIC_CLASS(Schieberegler, wxDialog);

Schieberegler::Schieberegler(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // The bound controls exist only once Create has run.
    m_minimum->SetIncrement(0.5);
    m_maximum->SetIncrement(0.5);
}

bool Schieberegler::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void Schieberegler::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    auto* bounds = new wxBoxSizer(wxHORIZONTAL);
    column->Add(bounds, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The range of -360 to 360 is only where both bounds start; LoadFromSlider can widen it.
    m_minimum = new wxSpinCtrlDbl(this, MinimumId, "-5", wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, -360, 360, -5);
    bounds->Add(m_minimum, 0, wxALL, 5);
    m_maximum = new wxSpinCtrlDbl(this, MaximumId, "5", wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, -360, 360, 5);
    bounds->Add(m_maximum, 0, wxALL, 5);
    auto* value = new wxBoxSizer(wxHORIZONTAL);
    column->Add(value, 0, wxEXPAND | wxALL, 5);
    value->Add(new wxStaticText(this, wxID_STATIC, _("Wert:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
               5);
    m_value = new wxTextCtrl(this, ValueTextId, wxEmptyString);
    value->Add(m_value, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);
    // This binds every id from MinimumId to MaximumId, so the two must stay neighbours (10061 and
    // 10062); an id put between them would be handled here too.
    Bind(wxEVT_SPINCTRL, &Schieberegler::OnChange, this, MinimumId, MaximumId);
    Bind(wxEVT_TEXT, &Schieberegler::OnChange, this, ValueTextId);
    m_valueField.RefuseAtOk(*this);
}

void Schieberegler::SetSlider(KynSchieberegler* slider, TestGLCanvas* view) {
    m_slider = slider;
    m_view = view;
}

void Schieberegler::LoadFromSlider() {
    if (!m_slider)
        return;
    // Events sent while the fields are being filled end in ApplyToSlider, which returns while this
    // is set. Otherwise the slider could receive its own minimum together with the dialog's stale
    // maximum.
    m_loading = true;
    m_minimum->SetValueWidening(m_slider->GetMin());
    m_maximum->SetValueWidening(m_slider->GetMax());
    // ChangeValue sends no text event. %g shows six significant digits, so 3.14159265 appears as
    // 3.14159.
    m_value->ChangeValue(wxString::Format("%g", m_slider->KnobValue()));
    m_valueField.AllTaken();
    m_loading = false;
}

void Schieberegler::OnChange(wxCommandEvent&) { ApplyToSlider(); }

void Schieberegler::ApplyToSlider() {
    if (!m_slider || m_loading)
        return;
    // The bounds go in before the value so that it meets the new ones: after the maximum is raised
    // from 5 to 10, a value of 8 is set on a slider that already reaches 10.
    m_slider->SetMin(m_minimum->GetValue());
    m_slider->SetMax(m_maximum->GetValue());
    // A text that is not taken leaves the slider's value alone, while the bounds above still
    // apply.
    if (const auto value = m_valueField.Read(*m_value, _("Wert")))
        m_slider->SetValue(*value);
    ShowObjectChange(*m_slider, m_view);
}
