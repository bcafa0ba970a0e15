// A value row of the coordinate dialogs: a label, up-down arrows and a text field on one line,
// and the rows' numbers kept in step with their controls.
#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

#include "dialogs/LiveNumberFields.h"

class wxSizer;
class wxSpinButton;
class wxTextCtrl;
class wxWindow;

struct SpinTextRow {
    wxSpinButton* spin;
    wxTextCtrl* text;
    // The label without its colon: how a message names the field.
    wxString name;
};

// Adds the row as a new centred line of the sizer, each control with a border of 5.
SpinTextRow AddSpinTextRow(wxWindow& parent, wxSizer& sizer, const wxString& label, int spinId,
                           int textId, const wxString& text);

// The value rows of a coordinate dialog, each bound to a number it shows: its arrows step the
// number by 1/stepsPerUnit and write it into the text, a number typed into the text moves the
// arrows; a text that does not read as a number is not taken (LiveNumberFields).
class SpinTextValues {
public:
    // The row's controls and the number they show; rows count from 0 in the order added.
    void Add(const SpinTextRow& controls, float* value, int stepsPerUnit);
    wxSpinButton& Spin(size_t row) { return *m_rows[row].controls.spin; }
    // Each time the window shows, the first row's text has the keyboard focus, its text selected,
    // so that a number typed at once replaces it.
    void FocusFirstTextWhenShown(wxWindow& window);
    // The window's OK button hides it only when every text is taken; otherwise one message names
    // a field that is not, which gets the keyboard focus.
    void RefuseUntakenTextsAtOk(wxWindow& window) { m_fields.RefuseAtOk(window); }

    // The arrows stand at the numbers.
    void ShowOnArrows();
    // The arrows and the texts show the numbers, without text events; every text is taken.
    void Show();
    // The arrows with the id moved to the position: the row's number and text follow. Answers
    // the row; none for another id.
    std::optional<size_t> FromArrows(int spinId, int position);
    // The text with the id changed: its number becomes the row's and moves the arrows. Answers
    // the row; none for the text the arrows wrote, a text that is not taken, or another id.
    std::optional<size_t> FromText(int textId);

private:
    struct Row {
        SpinTextRow controls;
        float* value;
        int stepsPerUnit;
    };
    std::vector<Row> m_rows;
    LiveNumberFields m_fields;
    // Set while the arrows write their text, whose text event is theirs, not the user's.
    bool m_skipNextText = false;
};
