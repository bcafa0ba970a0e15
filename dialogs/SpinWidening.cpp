// An integer spin control showing a value outside its usual range.
#include "dialogs/SpinWidening.h"

#include <algorithm>

#include <wx/spinctrl.h>

void ShowIntegerWidening(wxSpinCtrl& control, int value) {
    control.SetRange(std::min(control.GetMin(), value), std::max(control.GetMax(), value));
    control.SetValue(value);
}
