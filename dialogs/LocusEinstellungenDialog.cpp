// The locus settings dialog's controls and how they change the locus.
#include "dialogs/LocusEinstellungenDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/SpinWidening.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "terms/KynLocus.h"

// Edits the settings of one locus while its window stays open. Attach ties dialog and locus to
// each other, and ShowObjectValues then copies the locus's values into the controls. A change of a
// control ends in ApplyToLocus, which writes all settings back and has the change shown. While
// ShowObjectValues fills the controls, m_loading blocks that way back. Once the locus is gone
// m_locus is null, and the remaining handlers do nothing to it.
wxIMPLEMENT_DYNAMIC_CLASS(LocusEinstellungenDialog, wxDialog);

namespace {

// These literals are also the lookup keys for wxGetTranslation, so a changed letter or line break
// here loses the translation of that tip.
const char* const StartXTip =
    "Legt den Startparameter fuer den ersten Freiheitsgrad fest.\n\nBei einem Locus, der von "
    "einem Punkt auf einer Ebene \ngeneriert wird, ist das er erste Parameter der "
    "Parameterdar-\nstellung der Ebene.\n\nBei einem Locus, der von zwei Punkten auf zwei "
    "Geraden\ngeneriert wird, ist das der Startparameter auf der ersten Geraden.\n\nBei einem "
    "Locus, der einen Kreis verfolgt, hat dieser Parameter keine Bedeutung.\n";
const char* const StartYTip =
    "Legt den Startparameter fuer den zweiten Freiheitsgrad fest.\n\nBei einem Locus, der von "
    "einem Punkt auf einer Ebene \ngeneriert wird, ist das der zweite Parameter der "
    "Parameterdar-\nstellung der Ebene.\n\nBei einem Locus, der von zwei Punkten auf zwei "
    "Geraden\ngeneriert wird, ist das der Startparameter auf der zweiten Geraden.\n\nBei einem "
    "Locus, der einen Kreis verfolgt, ist dieser Parameter der Parameterwert des Punktes auf "
    "der Geraden.\n\n";
const char* const StepXTip =
    "Gibt die Schrittweite des Gitters in x-Richtung an.\n\nBei Ortsflaechen, die durch die "
    "Verfolgung eines Kreises entstehen, hat dieser Parameter keine Bedeutung.";
const char* const StepYTip =
    "Gibt die Schrittweite des Gitters in y-Richtung an.\n\nBei Ortsflaechen, die durch die "
    "Verfolgung eines Kreises entstehen, ist dies die Schrittweite des Punktes auf der Geraden.";
const char* const MeshCountTip =
    "Legt die Anzahl der Maschen an einer Seite der Ortsflaeche fest.\n\nMit anderen Worten: "
    "Das Quadrat dieses Wertes ist die Anzahl\nder Gitterpunkte der Ortsflaeche.\n\nTraegt man "
    "hier z.B. 100 ein, so hat die Ortsflaeche 10 000 Gitterpunkte.\n\nJe nach Konstruktion und "
    "Leistungsfaehigkeit des Rechners ist \nbei Werten ueber 100 mit eingeschraenkter "
    "Interaktivitaet zu rechnen!";

} // namespace

LocusEinstellungenDialog::LocusEinstellungenDialog(wxWindow* parent, wxWindowID id,
                                                   const wxString& caption, const wxPoint& pos,
                                                   const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // The control pointers are null until Create has run, so the ranges can only be set after it.
    // They replace the provisional ones from CreateControls.
    for (wxSpinCtrlDbl* start : {m_startX, m_startY}) {
        start->SetRange(-50, 50);
        start->SetIncrement(0.1);
    }
    for (wxSpinCtrlDbl* step : {m_stepX, m_stepY}) {
        step->SetRange(0.001, 2);
        step->SetIncrement(0.05);
    }
    // Widens the 10 to 250 given at creation; the starting value 25 lies in both ranges.
    m_meshCount->SetRange(5, 500);
}

LocusEinstellungenDialog::~LocusEinstellungenDialog() {
    // The locus is told only if it still points to this dialog, so that another dialog set in the
    // meantime keeps its link. After ObjectGone the pointer is null and the locus is not touched.
    if (m_locus && m_locus->GetEditDialog() == this)
        m_locus->SetEditDialog(nullptr);
}

bool LocusEinstellungenDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                      const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void LocusEinstellungenDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    auto* grid = new wxFlexGridSizer(2);
    column->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The grid has two columns, so each call fills one row: the label, then its control. The rows
    // appear in the order of the calls.
    const auto labelled = [&](const char* label, wxWindow* control, const char* tip) {
        grid->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(label)), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        control->SetToolTip(wxGetTranslation(tip));
    };
    const auto spinDbl = [&](int id) {
        return new wxSpinCtrlDbl(this, id, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                 0, 100, 0);
    };
    m_startX = spinDbl(StartXId);
    labelled("Start x:", m_startX, StartXTip);
    m_startY = spinDbl(StartYId);
    labelled("Start y:", m_startY, StartYTip);
    m_stepX = spinDbl(StepXId);
    labelled("Schrittweite x:", m_stepX, StepXTip);
    m_stepY = spinDbl(StepYId);
    labelled("Schrittweite y:", m_stepY, StepYTip);
    m_meshCount = new wxSpinCtrl(this, MeshCountId, "25", wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 10, 250, 25);
    labelled("Anzahl Maschen:", m_meshCount, MeshCountTip);

    auto* jump = new wxBoxSizer(wxHORIZONTAL);
    column->Add(jump, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_jump = new wxCheckBox(this, JumpCheckId, _("Spruenge vermeiden, ab:"));
    jump->Add(m_jump, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_jumpSize = new wxSpinCtrl(this, JumpSizeId, "0", wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, 100, 0);
    jump->Add(m_jumpSize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* clip = new wxBoxSizer(wxHORIZONTAL);
    column->Add(clip, 0, wxEXPAND | wxALL, 5);
    clip->Add(new wxStaticText(this, wxID_STATIC, _("Clipping:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The slider covers whole numbers from 2 to 200. The text field beside it also takes fractions
    // and numbers outside that span, and it is the text that ApplyToLocus reads.
    m_clipSlider = new wxSlider(this, ClipSliderId, 200, 2, 200);
    clip->Add(m_clipSlider, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_clipText = new wxTextCtrl(this, ClipTextId, wxEmptyString);
    clip->Add(m_clipText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_circleX = new wxCheckBox(this, CircleXId, _("X Automatisch an Kreise anpassen"));
    m_circleX->SetValue(true);
    column->Add(m_circleX, 0, wxALL, 5);
    m_circleY = new wxCheckBox(this, CircleYId, _("Y Automatisch an Kreise anpassen"));
    m_circleY->SetValue(true);
    column->Add(m_circleY, 0, wxALL, 5);
    column->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Only the clipping text is read through m_clipField, so it is the one field that can keep OK
    // from closing the dialog.
    m_clipField.RefuseAtOk(*this);

    // The handlers are bound last, so the starting values set above do not reach them. Without an
    // id a handler serves every control of the dialog that sends the event; the text events are
    // limited to the mesh count and the clipping text.
    Bind(wxEVT_SPINCTRL, &LocusEinstellungenDialog::OnChange, this);
    Bind(wxEVT_TEXT, &LocusEinstellungenDialog::OnChange, this, MeshCountId);
    Bind(wxEVT_TEXT, &LocusEinstellungenDialog::OnChange, this, ClipTextId);
    Bind(wxEVT_CHECKBOX, &LocusEinstellungenDialog::OnChange, this);
    Bind(wxEVT_SLIDER, &LocusEinstellungenDialog::OnClipSlider, this, ClipSliderId);
}

// The locus must not be null. The controls are not filled here: until ShowObjectValues is called
// they hold their old values, and the first change would write all of those to the locus.
void LocusEinstellungenDialog::Attach(KynLocus* locus, TestGLCanvas* view) {
    m_locus = locus;
    m_view = view;
    locus->SetEditDialog(this);
    SetTitle(locus->GetName());
}

void LocusEinstellungenDialog::ObjectGone() {
    // Dropping the pointer comes first, so nothing that still arrives can reach the locus. The
    // window is only hidden, not destroyed.
    m_locus = nullptr;
    Hide();
}

void LocusEinstellungenDialog::ShowObjectValues() {
    if (!m_locus)
        return;
    // Setting a control may raise its change event. Without this flag the first one would write
    // the controls not yet filled to the locus, for example an old step right after the new start
    // value.
    m_loading = true;
    m_startX->SetValueWidening(m_locus->GetStartX());
    m_startY->SetValueWidening(m_locus->GetStartY());
    m_stepX->SetValueWidening(m_locus->GetDX());
    m_stepY->SetValueWidening(m_locus->GetDY());
    ShowIntegerWidening(*m_meshCount, m_locus->GetCount());
    m_jump->SetValue(m_locus->GetSprung());
    ShowIntegerWidening(*m_jumpSize, m_locus->GetSprunggroesse());
    // The locus stores that the fitting is off, the box shows that it is on, hence the negation
    // here and in ApplyToLocus.
    m_circleX->SetValue(!m_locus->GetKeineKreisanpassung());
    m_circleY->SetValue(!m_locus->GetKeineKreisanpassung2());
    m_clipText->ChangeValue(wxString::Format("%g", m_locus->GetClipping()));
    // ChangeValue raises no event, so a mark left by an earlier unreadable text has to be removed
    // here.
    m_clipField.AllTaken();
    // The slider shows the whole part only: a clipping of 12.5 puts it at 12 while the text keeps
    // "12.5".
    m_clipSlider->SetValue(static_cast<int>(m_locus->GetClipping()));
    m_loading = false;
}

void LocusEinstellungenDialog::OnChange(wxCommandEvent&) { ApplyToLocus(); }

// SetValue is needed here, since ChangeValue would move the text without applying it.
void LocusEinstellungenDialog::OnClipSlider(wxCommandEvent&) {
    // The text's own event applies the new size.
    m_clipText->SetValue(wxString::Format("%d", m_clipSlider->GetValue()));
}

// Every call writes all settings, not just the changed one, so the controls have to match the
// locus before the user changes anything.
void LocusEinstellungenDialog::ApplyToLocus() {
    if (!m_locus || m_loading)
        return;
    m_locus->SetStart(static_cast<float>(m_startX->GetValue()),
                      static_cast<float>(m_startY->GetValue()));
    m_locus->SetSteps(static_cast<float>(m_stepX->GetValue()),
                      static_cast<float>(m_stepY->GetValue()));
    m_locus->SetSampleCount(m_meshCount->GetValue());
    m_locus->SetSprung(m_jump->GetValue());
    m_locus->SetSprunggroesse(m_jumpSize->GetValue());
    m_locus->SetKeineKreisanpassung(!m_circleX->GetValue(), !m_circleY->GetValue());
    // A cleared text is no clipping; one that does not read leaves the clipping as it is.
    if (m_clipText->GetValue().Strip(wxString::both).empty()) {
        m_clipField.Taken(*m_clipText);
        m_locus->SetClipSize(0);
    } else if (const auto size = m_clipField.Read(*m_clipText, _("Clipping"))) {
        m_locus->SetClipSize(*size);
    }
    ShowObjectChange(*m_locus, m_view);
}
