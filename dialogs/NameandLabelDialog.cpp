// The name and label dialog: controls, loading from the object and the live label changes.
#include "dialogs/NameandLabelDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/fontpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/rules/DialogMappings.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "objects/KynObject.h"
#include "view/TestGLCanvas.h"

// An opener calls SetObject, then LoadFromObject, and then shows the dialog; with no object set,
// loading does nothing. After that each handler writes its own part of the object's label and ends
// in ShowLabelChange, so nothing is left to collect at OK. The object's name is never written
// here. LabelFollowsName and CopyingName govern how the name and label fields act on each other.
// Cancel takes nothing back by itself; RestoreLoadedLabel is there for the text.
wxIMPLEMENT_DYNAMIC_CLASS(NameandLabelDialog, wxDialog);

namespace {

wxColour ColourOf(const osg::Vec3d& shares) {
    return wxColour(ColourByteOf(shares.x()), ColourByteOf(shares.y()), ColourByteOf(shares.z()));
}

// The label keeps a colour as three doubles and the picker as bytes. Only red, green and blue make
// the trip, so an alpha value is dropped.
osg::Vec3d SharesOf(const wxColour& colour) {
    return {ShareOfColourByte(colour.Red()), ShareOfColourByte(colour.Green()),
            ShareOfColourByte(colour.Blue())};
}

} // namespace

NameandLabelDialog::NameandLabelDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool NameandLabelDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void NameandLabelDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    // Rows are centred at their natural width unless expand is set, which the sliders need to span
    // the dialog. The two flags belong to different enum types, hence the casts to int.
    auto row = [this, column](bool expand = false) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        column->Add(line, 0, (expand ? int(wxEXPAND) : int(wxALIGN_CENTER_HORIZONTAL)) | wxALL, 5);
        return line;
    };
    auto add = [](wxBoxSizer* line, wxWindow* control, int proportion = 0) {
        line->Add(control, proportion, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    auto text = [this](const char* label) { return new wxStaticText(this, wxID_STATIC, _(label)); };

    wxBoxSizer* names = row();
    add(names, text("Name:"));
    m_name = new wxTextCtrl(this, NameId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "EditName");
    add(names, m_name);
    add(names, text("Label:"));
    m_label = new wxTextCtrl(this, LabelId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "EditLabel");
    add(names, m_label);

    wxBoxSizer* boxes = row();
    m_showLabel = new wxCheckBox(this, ShowLabelId, _("Show Label"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, "CheckShowLabel");
    add(boxes, m_showLabel);
    m_anchorLine = new wxCheckBox(this, AnchorLineId, _("Show anchor line"));
    add(boxes, m_anchorLine);

    wxBoxSizer* size = row();
    add(size, text("Size:"));
    m_size = new wxSpinCtrlDbl(this, SizeId, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                               0, 100, 0, "SpinSize");
    add(size, m_size);
    // Labels are drawn with the label font; the picker only shows there is one.
    auto* font = new wxFontPickerCtrl(this, FontId);
    font->Disable();
    add(size, font);

    wxBoxSizer* colours = row();
    add(colours, text("Color:"));
    m_colour = new wxColourPickerCtrl(this, ColourId);
    add(colours, m_colour);
    add(colours, text("Outline Color:"));
    m_outlineColour = new wxColourPickerCtrl(this, OutlineColourId);
    add(colours, m_outlineColour);

    // An empty row: its borders of 5 above and below set the sliders apart from the colours.
    column->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The index in this table is also the axis in the label's displacement, here as in
    // LoadFromObject and OnOffset, so the order must stay x, y, z.
    const struct {
        const char* label;
        int id;
        const char* name;
    } offsets[] = {
        {"X:", OffsetXId, "SliderX"}, {"Y:", OffsetYId, "SliderY"}, {"Z:", OffsetZId, "SliderZ"}};
    for (int i = 0; i < 3; ++i) {
        wxBoxSizer* line = row(true);
        add(line, text(offsets[i].label));
        // The sliders count in tenths: -100 to 100 covers offsets from -10.0 to 10.0.
        m_offsets[i] =
            new wxSlider(this, offsets[i].id, 0, -100, 100, wxDefaultPosition, wxDefaultSize,
                         wxSL_HORIZONTAL, wxDefaultValidator, offsets[i].name);
        add(line, m_offsets[i], 1);
        Bind(wxEVT_SLIDER, &NameandLabelDialog::OnOffset, this, offsets[i].id);
    }

    // The standard ids let wxDialog close itself; neither button touches the object.
    wxBoxSizer* buttons = row();
    add(buttons, new wxButton(this, wxID_OK, _("&OK")));
    add(buttons, new wxButton(this, wxID_CANCEL, _("&Cancel")));

    // Command events climb from a control to its parent, so the dialog can catch them by id.
    Bind(wxEVT_TEXT, &NameandLabelDialog::OnNameChanged, this, NameId);
    Bind(wxEVT_TEXT, &NameandLabelDialog::OnLabelChanged, this, LabelId);
    Bind(wxEVT_CHECKBOX, &NameandLabelDialog::OnShowLabel, this, ShowLabelId);
    Bind(wxEVT_CHECKBOX, &NameandLabelDialog::OnShowAnchorLine, this, AnchorLineId);
    Bind(wxEVT_SPINCTRL, &NameandLabelDialog::OnSize, this, SizeId);
    Bind(wxEVT_COLOURPICKER_CHANGED, &NameandLabelDialog::OnLabelColour, this, ColourId);
    Bind(wxEVT_COLOURPICKER_CHANGED, &NameandLabelDialog::OnOutlineColour, this, OutlineColourId);
}

// Only the pointers are kept, so the object must outlive its use here. The view may be null;
// labels then change without a redraw.
void NameandLabelDialog::SetObject(KynObject* object, TestGLCanvas* view) {
    m_object = object;
    m_view = view;
}

wxString NameandLabelDialog::GetName() const { return m_name->GetValue(); }

wxString NameandLabelDialog::GetTypedLabel() const { return m_label->GetValue(); }

// Only the text goes back; size, colours, offset and the two check boxes' settings stay as
// changed. Call it after LoadFromObject, since before that the kept text is empty and would wipe
// the label. Render is not called here, unlike in ShowLabelChange.
void NameandLabelDialog::RestoreLoadedLabel() {
    if (!m_object)
        return;
    m_object->SetLabelString(m_loadedLabel);
    m_object->UpdateLabel();
}

void NameandLabelDialog::LoadFromObject() {
    if (!m_object)
        return;
    const ObjectLabel& label = m_object->GetLabel();
    // A copy, because label refers to the object's own label, whose text changes as the user
    // types.
    m_loadedLabel = label.text;
    // Filled without text events: loading changes nothing in the object.
    m_name->ChangeValue(m_object->GetName());
    m_label->ChangeValue(label.text);
    // Name "Box" with label "Box" starts linked, "Box" with "Lid" does not. Two empty texts are
    // equal too and start linked.
    LabelFollowsName = label.text == m_object->GetName();
    // SetValue on a slider or check box sends no event, so these handlers stay quiet as well. An
    // offset of 2.5 puts its slider at 25.
    for (int i = 0; i < 3; ++i)
        m_offsets[i]->SetValue(TenthsOf(label.displacement[i]));
    m_size->SetValueWidening(label.fontSize);
    m_size->SetIncrement(0.1);
    m_colour->SetColour(ColourOf(label.color));
    m_outlineColour->SetColour(ColourOf(label.outlineColor));
    m_showLabel->SetValue(label.show);
    m_anchorLine->SetValue(label.showAnchor);
}

// The object is used without a test, so callers must have checked it. The label is updated before
// the view draws, or the frame would show the old one.
void NameandLabelDialog::ShowLabelChange() {
    m_object->UpdateLabel();
    if (m_view)
        m_view->Render();
}

void NameandLabelDialog::OnNameChanged(wxCommandEvent&) {
    // Once the label has a text of its own, typing a name changes nothing in the object.
    if (!LabelFollowsName || !m_object)
        return;
    // SetValue sends a text event at once, so OnLabelChanged runs inside the next line, and the
    // flag makes it return. Without it, typing "Box" would copy "B", clear LabelFollowsName and
    // leave the label at "B". As that handler is skipped, the text is given to the object here.
    CopyingName = true;
    m_label->SetValue(m_name->GetValue());
    m_object->SetLabelString(m_name->GetValue());
    ShowLabelChange();
    CopyingName = false;
}

void NameandLabelDialog::OnLabelChanged(wxCommandEvent&) {
    if (CopyingName || !m_object)
        return;
    // The user has typed a label, which cuts the link until the next LoadFromObject, even if the
    // texts become equal again.
    LabelFollowsName = false;
    m_object->SetLabelString(m_label->GetValue());
    ShowLabelChange();
}

void NameandLabelDialog::OnShowLabel(wxCommandEvent&) {
    if (!m_object)
        return;
    m_object->GetLabel().show = m_showLabel->GetValue();
    ShowLabelChange();
}

void NameandLabelDialog::OnShowAnchorLine(wxCommandEvent&) {
    if (!m_object)
        return;
    m_object->GetLabel().showAnchor = m_anchorLine->GetValue();
    ShowLabelChange();
}

void NameandLabelDialog::OnSize(wxSpinEvent&) {
    if (!m_object)
        return;
    // Read from the control, not the event: a wxSpinEvent carries a whole number, while the size
    // moves in steps of 0.1.
    m_object->GetLabel().fontSize = m_size->GetValue();
    ShowLabelChange();
}

void NameandLabelDialog::OnLabelColour(wxColourPickerEvent&) {
    if (!m_object)
        return;
    m_object->GetLabel().color = SharesOf(m_colour->GetColour());
    ShowLabelChange();
}

void NameandLabelDialog::OnOutlineColour(wxColourPickerEvent&) {
    if (!m_object)
        return;
    m_object->GetLabel().outlineColor = SharesOf(m_outlineColour->GetColour());
    ShowLabelChange();
}

void NameandLabelDialog::OnOffset(wxCommandEvent& event) {
    if (!m_object)
        return;
    // One handler serves all three sliders, and the event's id picks the axis. A move of the Y
    // slider to -35 matches at i = 1 and sets displacement[1] to -3.5; the other two components
    // are not written.
    for (int i = 0; i < 3; ++i)
        if (m_offsets[i]->GetId() == event.GetId())
            m_object->GetLabel().displacement[i] = FromTenths(m_offsets[i]->GetValue());
    ShowLabelChange();
}
