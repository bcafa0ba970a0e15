// The formula row of the equation dialogs: pictures and bound fields.
#include "dialogs/FormulaRow.h"

#include <wx/bitmap.h>
#include <wx/intl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/FieldWidth.h"
#include "objects/Globals.h"

namespace {
// The framework's id for static controls, which the formula pictures share.
constexpr int FormulaPictureId = 5105;
} // namespace

// Parent and row are borrowed: the windows made here belong to the parent and the sizers to the
// row, so a FormulaRow can be a local that ends once the row is built.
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
    // Equal minimum and maximum sizes hold the area at the stated size, whatever the bitmap
    // measures and also when none was loaded, so the formula's layout does not depend on the file.
    picture->SetMinSize(size);
    picture->SetMaxSize(size);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Both sizers add a border of 5, so a picture of 125 by 164 takes up 145 by 184 in the row.
    m_row->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return picture;
}

// The validator keeps the pointer, and the dialog's data transfer reads and writes through it, so
// the text must live as long as the field.
wxTextValidator FormulaFieldValidator(wxString* text, bool numeric) {
    if (!numeric)
        return wxTextValidator(wxFILTER_NONE, text);
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST, text);
    // The list checks single characters, not their order: "1,5" passes, but so do "1e-" and an
    // empty text. Whoever reads the text still has to parse it.
    validator.SetCharIncludes("0123456789.,+-eE");
    return validator;
}

void AddNumberRow(wxWindow* parent, wxBoxSizer* column, std::initializer_list<LabelledNumber> row) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    column->Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The list need only last for this call; the text pointers in it stay in use in the
    // validators.
    for (const LabelledNumber& entry : row) {
        line->Add(new wxStaticText(parent, FormulaPictureId, wxGetTranslation(entry.label)), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* field =
            new wxTextCtrl(parent, entry.id, wxEmptyString, wxDefaultPosition,
                           wxSize(entry.width, -1), 0, FormulaFieldValidator(entry.text, true));
        WidenToShow(*field, TypicalNumber);
        line->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
}

wxTextCtrl* FormulaRow::MakeField(int id, wxString* text, bool numeric, wxSize size,
                                  const wxString& typical) {
    auto* field = new wxTextCtrl(m_parent, id, wxEmptyString, wxDefaultPosition, size, 0,
                                 FormulaFieldValidator(text, numeric));
    // The font comes before the widening, so that the width is judged in the row's font.
    field->SetFont(m_font);
    WidenToShow(*field, typical);
    return field;
}

void FormulaRow::Field(int id, wxString* text) {
    m_row->Add(MakeField(id, text, false, m_fieldSize, TypicalFormula), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void FormulaRow::NarrowField(int id, wxString* text) {
    m_row->Add(MakeField(id, text, false, wxSize(30, -1), TypicalParameter), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Ids follow the order of the texts: firstId 10000 with three texts gives 10000, 10001 and 10002,
// so a following column has to start at 10003 or later.
void FormulaRow::Column(int firstId, std::initializer_list<wxString*> texts, bool stretch,
                        bool numeric) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    int id = firstId;
    for (wxString* text : texts) {
        const bool first = text == *texts.begin();
        // The casts give the two wx enumerations a common type. Only the first field expands; the
        // others keep their own width, centred below it.
        column->Add(
            MakeField(id++, text, numeric, m_fieldSize, numeric ? TypicalNumber : TypicalFormula),
            0, (first ? int(wxEXPAND) : int(wxALIGN_CENTER_HORIZONTAL)) | wxALL, 5);
    }
    m_row->Add(column, stretch ? 1 : 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}
