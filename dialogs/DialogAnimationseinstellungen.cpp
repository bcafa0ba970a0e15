// The animation settings dialog: three numeric fields, two buttons that read the drawing, and
// "Werte uebernehmen" and OK that write the animation.
#include "dialogs/DialogAnimationseinstellungen.h"

#include <optional>
#include <vector>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/ObjectChange.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"
#include "objects/TypedNumber.h"
#include "terms/KynAnimation.h"

// Three text fields stand for the start, end and step of one animation. ShowObjectValues carries
// the numbers from the animation into the strings and then the fields; ApplyFields carries them
// back, and writes nothing unless all three texts read. SetAnimation has to come before either has
// any effect. OK, Esc and the close box hide the window instead of destroying it, so one dialog
// can be shown again. Once ObjectGone has cleared the animation pointer, the remaining handlers
// find it null and leave the animation alone.
wxIMPLEMENT_DYNAMIC_CLASS(DialogAnimationseinstellungen, wxDialog);

namespace {

constexpr int Gap = 5;

// Six significant digits, without trailing zeros: 0.5 gives "0.5" and 1.23456789 gives "1.23457".
wxString AnimationNumber(double value) { return wxString::Format("%g", value); }

} // namespace

// The step text is a start value for the validator; ShowObjectValues replaces it with the
// animation's own step.
DialogAnimationseinstellungen::DialogAnimationseinstellungen() : m_stepValue(_("0,2")) {}

DialogAnimationseinstellungen::DialogAnimationseinstellungen(wxWindow* parent, wxWindowID id,
                                                             const wxString& caption,
                                                             const wxPoint& pos, const wxSize& size,
                                                             long style)
    : DialogAnimationseinstellungen() {
    // The delegated constructor has already run, so the strings whose addresses CreateControls
    // gives to the validators exist.
    Create(parent, id, caption, pos, size, style);
}

DialogAnimationseinstellungen::~DialogAnimationseinstellungen() {
    // Another dialog may have registered with the animation since, and its entry must stay. After
    // ObjectGone the pointer is null and the animation is not touched at all.
    if (m_animation && m_animation->GetEditDialog() == this)
        m_animation->SetEditDialog(nullptr);
}

bool DialogAnimationseinstellungen::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void DialogAnimationseinstellungen::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    // One row for each field. `value` is the string its validator is bound to, `field` the member
    // that receives the new control.
    const struct {
        const char* label;
        int text;
        wxString* value;
        wxTextCtrl** field;
        int take; // 0: no button
        const char* takeLabel;
    } rows[] = {
        {"Start:", StartTextId, &m_startValue, &m_start, TakeStartId, "Aus Zeichnung holen"},
        {"Stop:", StopTextId, &m_stopValue, &m_stop, TakeStopId, "Aus Zeichnung Holen"},
        {"Step:", StepTextId, &m_stepValue, &m_step, 0, ""},
    };
    for (const auto& row : rows) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        column->Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, Gap);
        line->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(row.label)), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, Gap);
        *row.field = new wxTextCtrl(this, row.text, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                    wxTextValidator(wxFILTER_NUMERIC, row.value));
        line->Add(*row.field, 0, wxALIGN_CENTER_VERTICAL | wxALL, Gap);
        // The step is no place on the curve, so its row has 0 here and gets no button.
        if (row.take)
            line->Add(new wxButton(this, row.take, wxGetTranslation(row.takeLabel)), 0,
                      wxALIGN_CENTER_VERTICAL | wxALL, Gap);
    }
    column->Add(new wxButton(this, ApplyId, _("Werte uebernehmen")), 0,
                wxALIGN_CENTER_HORIZONTAL | wxALL, Gap);
    column->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, Gap);
    Bind(wxEVT_BUTTON, &DialogAnimationseinstellungen::OnTakeStart, this, TakeStartId);
    Bind(wxEVT_BUTTON, &DialogAnimationseinstellungen::OnTakeStop, this, TakeStopId);
    Bind(wxEVT_BUTTON, &DialogAnimationseinstellungen::OnApply, this, ApplyId);
    // The framework's own OK would run the numeric validators, whose message knows nothing of
    // decimal commas, and its close box and Esc would press OK, there being no Cancel.
    Bind(wxEVT_BUTTON, &DialogAnimationseinstellungen::OnOk, this, wxID_OK);
    Bind(wxEVT_CLOSE_WINDOW, &DialogAnimationseinstellungen::OnClose, this);
    // The hook sees a key before the focused field does, so Esc works while the user is typing.
    Bind(wxEVT_CHAR_HOOK, &DialogAnimationseinstellungen::OnCharHook, this);
}

// The animation must not be null. The fields are not filled here; that is left to
// ShowObjectValues.
void DialogAnimationseinstellungen::SetAnimation(KynAnimation* animation, TestGLCanvas* view) {
    m_animation = animation;
    m_view = view;
    animation->SetEditDialog(this);
    SetTitle(animation->GetName());
}

void DialogAnimationseinstellungen::ObjectGone() {
    // Cleared so that neither a later Apply nor the destructor reaches for the animation that is
    // gone.
    m_animation = nullptr;
    Hide();
}

// Parent 0 is the point and parent 1 the curve. Even the point is refused while there are fewer
// than two parents.
KynPoint* DialogAnimationseinstellungen::AnimatedPoint() const {
    if (!m_animation || m_animation->ParentList().size() < 2)
        return nullptr;
    return dynamic_cast<KynPoint*>(m_animation->ParentList()[0]);
}

KynLinear* DialogAnimationseinstellungen::Curve() const {
    // Entry 1 is tested for null because AsLinear is called through it; the dynamic_cast in
    // AnimatedPoint copes with a null entry by itself.
    if (!m_animation || m_animation->ParentList().size() < 2 || !m_animation->ParentList()[1])
        return nullptr;
    return m_animation->ParentList()[1]->AsLinear();
}

void DialogAnimationseinstellungen::ShowObjectValues() {
    if (!m_animation)
        return;
    // The strings are set along with the fields, since the validators would otherwise bring back
    // older texts at the next showing.
    m_startValue = AnimationNumber(m_animation->GetStart());
    m_stopValue = AnimationNumber(m_animation->GetEnd());
    m_stepValue = AnimationNumber(m_animation->GetStep());
    // The validators would set the texts with their events.
    m_start->ChangeValue(m_startValue);
    m_stop->ChangeValue(m_stopValue);
    m_step->ChangeValue(m_stepValue);
}

void DialogAnimationseinstellungen::TakeFromDrawing(wxTextCtrl* field) {
    KynPoint* point = AnimatedPoint();
    KynLinear* curve = Curve();
    if (!point || !curve)
        return;
    osg::Vec3f place = point->GetAnchorPoint();
    // Only the visible text changes. The animation gets the number when ApplyFields runs.
    field->ChangeValue(AnimationNumber(curve->GetParameterOf(place)));
}

void DialogAnimationseinstellungen::OnTakeStart(wxCommandEvent&) { TakeFromDrawing(m_start); }

void DialogAnimationseinstellungen::OnTakeStop(wxCommandEvent&) { TakeFromDrawing(m_stop); }

bool DialogAnimationseinstellungen::ApplyFields() {
    // With no animation there is nothing to refuse, so true lets OnOk hide the dialog.
    if (!m_animation)
        return true;
    const wxString start = m_start->GetValue(), stop = m_stop->GetValue(),
                   step = m_step->GetValue();
    // The numbers come back in the order of this list. With "0", "x" and "1" nothing is read, so
    // the start is not written either.
    const std::optional<std::vector<double>> read =
        ReadTypedNumbersOrTell({{start, "Start"}, {stop, "Stop"}, {step, "Step"}});
    if (!read)
        return false;
    // The validators show these texts when the dialog is shown again.
    m_startValue = start;
    m_stopValue = stop;
    m_stepValue = step;
    m_animation->SetStart((*read)[0]);
    m_animation->SetEnd((*read)[1]);
    m_animation->SetStep((*read)[2]);
    // Reached on each successful apply, even when the numbers equal the old ones.
    MarkConstructionModified(m_view);
    return true;
}

// The result can be dropped: a refusal has already been told to the user, and this button leaves
// the dialog open either way.
void DialogAnimationseinstellungen::OnApply(wxCommandEvent&) { ApplyFields(); }

void DialogAnimationseinstellungen::OnOk(wxCommandEvent&) {
    if (ApplyFields())
        Hide();
}

void DialogAnimationseinstellungen::OnClose(wxCloseEvent&) { Hide(); }

// Esc takes the path of the close box: Close sends the close event and OnClose hides without
// applying. Other keys must be skipped, or they would not reach the text fields.
void DialogAnimationseinstellungen::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        Close();
    else
        event.Skip();
}
