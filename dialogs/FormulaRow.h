// Builds a formula the way it stands in a textbook: a row of fixed-size pictures from the data
// folder with text fields set between them, each field bound to a text. A picture that cannot be
// read leaves an empty area of its size.
#pragma once

#include <initializer_list>

#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/string.h>
#include <wx/valtext.h>

class wxStaticBitmap;
class wxTextCtrl;
class wxWindow;

// Binds a field to the text; a numeric field refuses keystrokes other than digits, ".", ",",
// "+", "-", "e" and "E".
wxTextValidator FormulaFieldValidator(wxString* text, bool numeric);

// A row of labels, each followed by its numeric field in the default font, bound to a text.
struct LabelledNumber {
    const char* label;
    int id;
    wxString* text;
    int width = -1;
};
void AddNumberRow(wxWindow* parent, wxBoxSizer* column, std::initializer_list<LabelledNumber> row);

class FormulaRow {
public:
    // The fields' font size in points and their size (default: the font's own).
    FormulaRow(wxWindow* parent, wxBoxSizer* row, int fontPoints, wxSize fieldSize = wxDefaultSize);

    wxStaticBitmap* Picture(const wxString& file, int width, int height);
    // One field of the given id bound to the text; a numeric one takes only the characters of a
    // number.
    void Field(int id, wxString* text);
    // A name field 30 pixels wide.
    void NarrowField(int id, wxString* text);
    // Fields stacked in a column, ids counting up from firstId; the first field widens with
    // the column, and the column with the dialog when it stretches.
    void Column(int firstId, std::initializer_list<wxString*> texts, bool stretch,
                bool numeric = false);

private:
    // A field of the row's font, at least wide enough to show the typical text whole.
    wxTextCtrl* MakeField(int id, wxString* text, bool numeric, wxSize size,
                          const wxString& typical);

    wxWindow* m_parent;
    wxBoxSizer* m_row;
    wxFont m_font;
    wxSize m_fieldSize;
};
