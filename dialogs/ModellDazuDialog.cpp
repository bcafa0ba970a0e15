// The model placement dialog: rows of arrow buttons and texts that place the model live.
#include "dialogs/ModellDazuDialog.h"

#include <iterator>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/SpinTextRow.h"
#include "objects/Einstellungen.h"
#include "objects/KynModel.h"

// A table describes the rows, and a row's index in it ties the parts together: CreateControls
// joins row i to a float member, and OnSpin and OnText get the index back from m_rows and give it
// to ApplyToModel, which writes that member to the model. ShowObjectValues goes the other way,
// from the model through the members into the fields. Attach links model and dialog to each other.
// ObjectGone cuts the link when the model goes first, the destructor when the dialog does.
wxIMPLEMENT_DYNAMIC_CLASS(ModellDazuDialog, wxDialog);

namespace {

// An arrow position is the value times stepsPerUnit. With 10 steps, positions -100 to 100 mean
// -10.0 to 10.0; with 100 steps, the scale's 0 to 200 means 0 to 2 and the angle's -315 to 315
// means -3.15 to 3.15, just over half a turn each way.
struct ModelRow {
    const char* label;
    int spin, text;
    int stepsPerUnit;
    int minimum, maximum; // arrow positions
    const char* initialText;
};

// x, y, z in tenths; the scale and the angle (radians) in hundredths.
// clang-format off
const ModelRow ModelRows[] = {
    {"X:", ModellDazuDialog::XSpinId, ModellDazuDialog::XTextId, 10, -100, 100, "0"},
    {"Y:", ModellDazuDialog::YSpinId, ModellDazuDialog::YTextId, 10, -100, 100, "0"},
    {"Z:", ModellDazuDialog::ZSpinId, ModellDazuDialog::ZTextId, 10, -100, 100, "0"},
    {"Skalierungsfaktor:", ModellDazuDialog::ScaleSpinId, ModellDazuDialog::ScaleTextId, 100, 0, 200, "1"},
    {"Winkel:", ModellDazuDialog::AngleSpinId, ModellDazuDialog::AngleTextId, 100, -315, 315, "0"},
};
// clang-format on

constexpr int Border = 5;

} // namespace

ModellDazuDialog::ModellDazuDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

// The model is told only if it still names this dialog; if another has taken the place since, that
// link must stay.
ModellDazuDialog::~ModellDazuDialog() {
    if (m_model && m_model->GetEditDialog() == this)
        m_model->SetEditDialog(nullptr);
}

bool ModellDazuDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style) {
    if (!CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                            [this] { CreateControls(); }))
        return false;
    // Row i of m_rows is row i of the table, because CreateControls adds them in that order. The
    // ranges come before the positions, since a new wxSpinButton goes from 0 to 100 and has no
    // room for negative ones.
    for (size_t i = 0; i < std::size(ModelRows); ++i)
        m_rows.Spin(i).SetRange(ModelRows[i].minimum, ModelRows[i].maximum);
    m_rows.ShowOnArrows();
    return true;
}

void ModellDazuDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(fileRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, Border);
    fileRow->Add(new wxStaticText(this, wxID_STATIC, _("Datei:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, Border);
    fileRow->Add(new wxTextCtrl(this, FileTextId, wxString()), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 Border);
    // The model's file is chosen when it is loaded; the button has no action.
    fileRow->Add(new wxButton(this, FileButtonId, _("...")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 Border);

    auto* positionRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(positionRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, Border);
    positionRow->Add(new wxStaticText(this, wxID_STATIC, _("Position:")), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, Border);
    auto* coordinates = new wxBoxSizer(wxVERTICAL);
    positionRow->Add(coordinates, 0, wxALIGN_CENTER_VERTICAL | wxALL, Border);

    // The order must match ModelRows and QuantityOf. The pointers lead to members of this dialog,
    // so they stay valid as long as m_rows does.
    float* values[] = {&m_x, &m_y, &m_z, &m_scale, &m_angle};
    for (size_t i = 0; i < std::size(ModelRows); ++i) {
        const ModelRow& table = ModelRows[i];
        // The first three rows go into the inner column beside the "Position:" label, the scale
        // and the angle into the outer column below it. The table's texts are translated here, so
        // they follow the language in force when the dialog is built.
        const SpinTextRow made =
            AddSpinTextRow(*this, QuantityOf(i) == Quantity::Position ? *coordinates : *column,
                           wxGetTranslation(table.label), table.spin, table.text,
                           wxGetTranslation(table.initialText));
        m_rows.Add(made, values[i], table.stepsPerUnit);
        // The arrow buttons send spin events under the scroll event type.
        Connect(table.spin, wxEVT_SCROLL_THUMBTRACK, wxSpinEventHandler(ModellDazuDialog::OnSpin));
        Bind(wxEVT_TEXT, &ModellDazuDialog::OnText, this, table.text);
    }
    column->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL,
                Border);
    // The position's x, not the file field above it, which holds no value.
    m_rows.FocusFirstTextWhenShown(*this);
    m_rows.RefuseUntakenTextsAtOk(*this);
}

// The model must not be null, as it is used at once. The fields are not filled here; that is left
// to ShowObjectValues.
void ModellDazuDialog::Attach(KynModel* model, TestGLCanvas* view) {
    m_model = model;
    m_view = view;
    model->SetEditDialog(this);
    SetTitle(model->GetName());
}

// With the pointer cleared, later events and the destructor leave the vanished model alone. The
// window is hidden, not destroyed.
void ModellDazuDialog::ObjectGone() {
    m_model = nullptr;
    Hide();
}

// Any row past 3 counts as the angle, so a row added to the table needs a case here as well.
ModellDazuDialog::Quantity ModellDazuDialog::QuantityOf(size_t row) {
    return row < 3 ? Quantity::Position : row == 3 ? Quantity::Scale : Quantity::Angle;
}

void ModellDazuDialog::ShowObjectValues() {
    if (!m_model)
        return;
    const osg::Vec3f position = m_model->GetPosition();
    m_x = position.x();
    m_y = position.y();
    m_z = position.z();
    // A model scaled by 2, 1, 1 shows 2 here and keeps its three factors until the scale row
    // itself is changed.
    m_scale = m_model->GetScale().x();
    m_angle = m_model->GetZAngle();
    // Filled without text events, so that nothing reaches the model.
    m_rows.Show();
}

// If m_rows answers no row, the model is left alone; the same holds for OnText.
void ModellDazuDialog::OnSpin(wxSpinEvent& event) {
    if (const auto row = m_rows.FromArrows(event.GetId(), event.GetPosition()))
        ApplyToModel(*row);
}

void ModellDazuDialog::OnText(wxCommandEvent& event) {
    if (const auto row = m_rows.FromText(event.GetId()))
        ApplyToModel(*row);
}

void ModellDazuDialog::ApplyToModel(size_t row) {
    if (!m_model)
        return;
    switch (QuantityOf(row)) {
    case Quantity::Position: {
        // The position is read afresh, so the members for the other axes may be out of date
        // without harm. If the fields show 0, 0, 0 while the model stands at 2, 3, 4, a 5 typed
        // for x gives 5, 3, 4. The row number serves as the axis index, which works because rows 0
        // to 2 are x, y and z.
        osg::Vec3f position = m_model->GetPosition();
        const float coordinates[] = {m_x, m_y, m_z};
        position[row] = coordinates[row];
        m_model->SetPosition(position);
        break;
    }
    case Quantity::Scale:
        m_model->SetUniformScale(m_scale);
        break;
    case Quantity::Angle:
        m_model->SetZAngle(m_angle);
        break;
    }
    ShowObjectChange(*m_model, m_view);
}
