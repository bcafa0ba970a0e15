// Widths of entry fields from their font.
#include "dialogs/FieldWidth.h"

#include <wx/textctrl.h>

// Turns a text's extent at the field's font into a whole control width, which WidenToShow applies
// only to narrower fields.
int WidthToShow(wxTextCtrl& field, const wxString& text) {
    return field.GetSizeFromTextSize(field.GetTextExtent(text).x).x;
}

void WidenToShow(wxTextCtrl& field, const wxString& text) {
    const int width = WidthToShow(field, text);
    if (field.GetSize().x >= width)
        return;
    field.SetSize(wxSize(width, field.GetSize().y));
    // The minimum grows too, so that a sizer's layout keeps the width.
    field.SetMinSize(wxSize(width, field.GetMinSize().y));
}
