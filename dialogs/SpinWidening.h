// An integer spin control showing a value outside its usual range: the range widens to take the
// value in, so the control shows the value itself and its arrows step from it.
#pragma once

class wxSpinCtrl;

void ShowIntegerWidening(wxSpinCtrl& control, int value);
