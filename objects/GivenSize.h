// Sizes and thicknesses a user gives an object: none is below 0.
#pragma once

// Whether the size is below 0; such a size is refused, and the user is told why.
bool RefuseNegativeSize(double size);
