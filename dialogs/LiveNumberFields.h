// Number fields a dialog applies while they are typed: each key's text is taken when it reads as
// a number. A text that does not (half typed, as "-" or "1e", or too large) is not taken: the
// field is marked and says why in its tool tip, the number stays, and the dialog's OK tells the
// user once, naming the field, and keeps the dialog open.
#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

class wxTextCtrl;
class wxWindow;

class LiveNumberFields {
public:
    // The field's text, read: the number when it is taken, else none and the field marked.
    std::optional<double> Read(wxTextCtrl& field, const wxString& name);
    // The program wrote a number into the field: it is taken.
    void Taken(wxTextCtrl& field);
    void AllTaken();
    // The window's OK button goes on only when every field is taken; otherwise the refusal is
    // shown and its field gets the keyboard focus.
    void RefuseAtOk(wxWindow& window);

private:
    struct Untaken {
        wxTextCtrl* field;
        wxString refusal;
    };
    std::vector<Untaken> m_untaken;
};
