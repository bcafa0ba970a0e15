// One instruction of the program that the term parser records and the evaluator runs on a stack.
#pragma once

#include <string>

#include "terms/KynAlgObject.h"

struct TermInstruction {
    enum Op : unsigned int {
        PushConstant = 0,
        CallFunction = 1,
        PushVariable = 2,
        Assign = 3,
        Add = 4,
        Subtract = 5,
        Multiply = 6,
        Divide = 7,
        Power = 8,
        Negate = 9
    };

    unsigned int op = PushConstant;
    // The variable (PushVariable, Assign) or the function (CallFunction); empty otherwise.
    std::string name;
    // The number pushed (PushConstant); the number 0 for CallFunction.
    KynAlgObject constant;
    // Position in the parser's variables, filled in when the first parse ends.
    unsigned int variableIndex = 0;
    int argumentCount = 0;
};
