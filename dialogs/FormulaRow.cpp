// The formula row of the equation dialogs: pictures and bound fields.
#include "dialogs/FormulaRow.h"

#include <wx/bitmap.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "objects/Globals.h"

namespace {
// The framework's id for static controls, which the formula pictures share.
constexpr int FormulaPictureId = 5105;
} // namespace

FormulaRow::FormulaRow(wxWindow* parent, wxBoxSizer* row, int fontPoints, wxSize fieldSize)
    : m_parent(parent), m_row(row),
      m_font(fontPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false),
      m_fieldSize(fieldSize) {}

wxStaticBitmap* FormulaRow::Picture(const wxString& file, int width, int height) {
    // The image loader reports a file it cannot read; the area stays empty.
    wxBitmap bitmap;
    bitmap.LoadFile(DataFilePath(file), wxBITMAP_TYPE_PNG);
    const wxSize size(width, height);
    auto* picture = new wxStaticBitmap(
        m_parent, FormulaPictureId, bitmap.IsOk() ? bitmap : wxNullBitmap, wxDefaultPosition, size);
    picture->SetMinSize(size);
    picture->SetMaxSize(size);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_row->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return picture;
}

wxTextCtrl* FormulaRow::MakeField(int id, wxString* text) {
    auto* field = new wxTextCtrl(m_parent, id, wxEmptyString, wxDefaultPosition, m_fieldSize, 0,
                                 wxTextValidator(wxFILTER_NONE, text));
    field->SetFont(m_font);
    return field;
}

void FormulaRow::Field(int id, wxString* text) {
    m_row->Add(MakeField(id, text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void FormulaRow::Column(int firstId, std::initializer_list<wxString*> texts, bool stretch) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    int id = firstId;
    for (wxString* text : texts) {
        const bool first = text == *texts.begin();
        column->Add(MakeField(id++, text), 0,
                    (first ? int(wxEXPAND) : int(wxALIGN_CENTER_HORIZONTAL)) | wxALL, 5);
    }
    m_row->Add(column, stretch ? 1 : 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}
