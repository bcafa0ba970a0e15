// Sizes and thicknesses a user gives an object: none is below 0.
#include "objects/GivenSize.h"

#include <wx/intl.h>

#include "objects/GuiServices.h"

bool RefuseNegativeSize(double size) {
    if (!(size < 0))
        return false;
    ShowUserMessage(wxGetTranslation("Groesse und Dicke koennen nicht kleiner als 0 sein!"));
    return true;
}
