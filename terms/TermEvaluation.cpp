// Re-evaluation of parsed term texts on a value stack, calls of terms and built-in functions,
// and the names that link a term to the construction objects it reads.
#include <wx/translation.h>

#include "objects/KynObject.h"
#include "terms/TermFunctions.h"
#include "terms/TermObjects.h"
#include "terms/TermParser.h"

namespace {

// Terms calling terms nest evaluations; a chain this deep is refused before the stack runs out.
constexpr int MaxCallDepth = 32;
int activeCalls = 0;

// The operators of the instructions Add to Power, in the order of their codes.
using BinaryOperation = void (KynAlgObject::*)(const KynAlgObject&);
constexpr BinaryOperation BinaryOperations[] = {
    &KynAlgObject::AddAssign, &KynAlgObject::SubtractAssign, &KynAlgObject::MultiplyAssign,
    &KynAlgObject::DivideAssign, &KynAlgObject::PowerAssign};

// How many values the instruction takes from the stack.
size_t OperandCount(const TermInstruction& instruction) {
    switch (instruction.op) {
    case TermInstruction::PushConstant:
    case TermInstruction::PushVariable:
        return 0;
    case TermInstruction::CallFunction:
        return static_cast<size_t>(instruction.argumentCount);
    case TermInstruction::Assign:
    case TermInstruction::Negate:
        return 1;
    default:
        return 2;
    }
}

} // namespace

KynAlgObject TermParser::CompileWithArguments(const std::vector<wxString>& names,
                                              const std::deque<KynAlgObject>& values) {
    if (values.size() != names.size() || evaluating || activeCalls >= MaxCallDepth)
        return KynAlgObject();
    ++activeCalls;
    binding = true;
    parameterNames = &names;
    arguments = &values;
    KynAlgObject result = Compile();
    binding = false;
    parameterNames = nullptr;
    arguments = nullptr;
    --activeCalls;
    return result;
}

KynAlgObject TermParser::Reevaluate() {
    // A program recorded from a faulty text is not run: its stack would not add up.
    if (errorCount != 0)
        return KynAlgObject();
    for (size_t i = 0; i < variables.size(); ++i) {
        if (variableObjects[i])
            variables[i] = TermObjectValue(variableObjects[i]);
    }
    if (binding) {
        for (size_t k = 0; k < parameterNames->size(); ++k) {
            auto index = variableIndex.find(std::string((*parameterNames)[k].utf8_str()));
            if (index != variableIndex.end())
                variables[index->second] = (*arguments)[k];
        }
    }
    return Evaluate();
}

KynAlgObject TermParser::Evaluate() {
    if (program.empty())
        return KynAlgObject(0.0);
    valueStack.clear();
    for (const TermInstruction& instruction : program) {
        const size_t needed = OperandCount(instruction);
        if (valueStack.size() < needed) {
            valueStack.clear();
            break;
        }
        switch (instruction.op) {
        case TermInstruction::PushConstant:
            valueStack.push_back(instruction.constant);
            break;
        case TermInstruction::CallFunction: {
            std::deque<KynAlgObject> values(valueStack.end() - needed, valueStack.end());
            valueStack.resize(valueStack.size() - needed);
            valueStack.push_back(CallFunction(instruction.name, values));
            break;
        }
        case TermInstruction::PushVariable:
            valueStack.push_back(variables[instruction.variableIndex]);
            break;
        case TermInstruction::Assign:
            variables[instruction.variableIndex] = valueStack.back();
            break;
        case TermInstruction::Negate:
            valueStack.back().MultiplyAssign(KynAlgObject(-1.0));
            break;
        default: {
            KynAlgObject right = valueStack.back();
            valueStack.pop_back();
            (valueStack.back().*BinaryOperations[instruction.op - TermInstruction::Add])(right);
        }
        }
    }
    // Only a program recorded from a faulty text can run short of values.
    if (valueStack.empty())
        return ReportError(_("Bei der Termauswertung ist ein kritischer Fehler aufgetreten. Bitte "
                             "senden Sie die Konstruktion an den Hersteller!"));
    return valueStack.back();
}

KynAlgObject TermParser::CallFunction(const std::string& name,
                                      const std::deque<KynAlgObject>& values) {
    auto object = objectsByName.find(name);
    if (object != objectsByName.end()) {
        KynAlgObject result = CallTermObject(object->second, values);
        if (!result.IsUndefined())
            return result;
    }
    return CallBuiltinFunction(name, values);
}

void TermParser::ResolveObjectName(const std::string& name) {
    if (objectsByName.find(name) == objectsByName.end()) {
        ConstructionDocument* document = owner ? owner->GetDocument() : nullptr;
        const wxString objectName = wxString::FromUTF8(name);
        KynObject* object = nullptr;
        if (document)
            object = namedObjects == NamedObjects::AmongParents
                         ? FindTermObjectIn(owner->ParentList(), objectName)
                         : FindTermObject(*document, objectName);
        // A term never reads itself or what depends on it: that would close a cycle.
        if (object && !IsSelfOrDescendant(object, owner)) {
            objectsByName[name] = object;
            symbols.try_emplace(name, TermObjectValue(object));
            if (namedObjects == NamedObjects::BecomeParents)
                LinkTermParent(object, owner);
        }
    }
    if (binding) {
        for (size_t k = 0; k < parameterNames->size(); ++k) {
            if (std::string((*parameterNames)[k].utf8_str()) == name)
                symbols[name] = (*arguments)[k];
        }
    }
}
