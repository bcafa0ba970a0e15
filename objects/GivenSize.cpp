// Sizes and thicknesses a user gives an object: none is below 0.
#include "objects/GivenSize.h"

#include <cmath>

#include <wx/intl.h>

#include "objects/GuiServices.h"
#include "objects/TaggedText.h"

bool RefuseNegativeSize(double size) {
    if (!(size < 0))
        return false;
    ShowUserMessage(wxGetTranslation("Groesse und Dicke koennen nicht kleiner als 0 sein!"));
    return true;
}

std::optional<double> ReadGivenSize(const wxString& answer) {
    wxString text = answer;
    text.Trim(true).Trim(false);
    if (text.empty())
        return std::nullopt;
    if (text.Freq(',') == 1 && text.Find('.') == wxNOT_FOUND)
        text.Replace(",", ".");
    double size = 0;
    if (!text.ToCDouble(&size) || !std::isfinite(size)) {
        ShowUserMessage(wxGetTranslation("Groesse und Dicke muessen Zahlen sein!"));
        return std::nullopt;
    }
    if (!IsStorableReal(size)) {
        ShowUserMessage(wxGetTranslation("Diese Zahl ist zu gross fuer Groesse und Dicke!"));
        return std::nullopt;
    }
    if (RefuseNegativeSize(size))
        return std::nullopt;
    return size;
}
