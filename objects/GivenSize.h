// Sizes and thicknesses a user gives an object: none is below 0.
#pragma once

#include <optional>

#include <wx/string.h>

// Whether the size is below 0; such a size is refused, and the user is told why.
bool RefuseNegativeSize(double size);

// The size a user typed as an answer: the whole answer, blanks around it aside, as a number with a
// decimal point or, as German writes it, one decimal comma ("1,5"). An empty answer is none, and
// says nothing; an answer that is no number, a number a construction file cannot keep, or one
// below 0 is none too, and the user is told why.
std::optional<double> ReadGivenSize(const wxString& answer);
