// The built-in functions of the term language, chosen by name, number and kind of arguments.
#pragma once

#include <deque>
#include <string>

#include "terms/KynAlgObject.h"

// The function's value; undefined for an unknown name, a wrong number or kind of arguments, an
// undefined argument or an argument outside the function's domain.
KynAlgObject CallBuiltinFunction(const std::string& name,
                                 const std::deque<KynAlgObject>& arguments);
