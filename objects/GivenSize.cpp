// Sizes and thicknesses a user gives an object: none is below 0.
#include "objects/GivenSize.h"

#include <wx/intl.h>

#include "objects/GuiServices.h"
#include "objects/TypedNumber.h"

// Tells the user about a negative size itself, so callers only have to stop; 0 is accepted.
bool RefuseNegativeSize(double size) {
    if (!(size < 0))
        return false;
    ShowUserMessage(wxGetTranslation("Groesse und Dicke koennen nicht kleiner als 0 sein!"));
    return true;
}

std::optional<double> ReadGivenSize(const wxString& answer) {
    const TypedNumber size = ReadTypedNumber(answer);
    switch (size.fault) {
    case TypedNumberFault::Empty:
        return std::nullopt;
    case TypedNumberFault::NoNumber:
        ShowUserMessage(wxGetTranslation("Groesse und Dicke muessen Zahlen sein!"));
        return std::nullopt;
    case TypedNumberFault::TooLarge:
        ShowUserMessage(TypedNumberRefusal(size.fault, wxGetTranslation("Groesse und Dicke")));
        return std::nullopt;
    // Only a readable number gets past the switch, so the value is not used after a fault.
    case TypedNumberFault::None:
        break;
    }
    // The sign is checked last, on the number read: "-1,5" reads as -1.5 and is refused here.
    if (RefuseNegativeSize(size.value))
        return std::nullopt;
    return size.value;
}
