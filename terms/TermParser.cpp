// Tokenizer, recursive-descent grammar and first parse of term texts.
#include "terms/TermParser.h"

#include <sstream>
#include <wx/translation.h>

#include "terms/TermDiagnostics.h"
#include "terms/TermText.h"

namespace {

// Brackets, unary minus, assignments and arguments nest through the primary rule; beyond this
// depth (counted over every parse in progress, since term calls nest parses) a text is refused
// before it can exhaust the stack.
constexpr int MaxNesting = 256;
// Shared by all parsers without synchronisation, so terms must be parsed on one thread. It is back
// at 0 once the outermost primary has returned.
int activeNesting = 0;

class NestingGuard {
public:
    NestingGuard() { ++activeNesting; }
    ~NestingGuard() { --activeNesting; }
    // A copy would lower the count when destroyed without ever having raised it.
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

template <typename T> std::string ToTraceText(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

// firstParse starts out true, so the first Compile reads the text even without a Reset.
TermParser::TermParser(KynObject* parserOwner, NamedObjects named)
    : owner(parserOwner), namedObjects(named) {
    DefineConstants();
}

// The constants are ordinary symbols: a text with "e=3" overwrites one, and Reset brings the value
// back.
void TermParser::DefineConstants() {
    symbols["pi"] = KynAlgObject(3.141592653589793);
    symbols["e"] = KynAlgObject(2.718281828459045);
}

// The text, owner and namedObjects are kept; input, position and abandoned are set by FirstParse.
void TermParser::Reset() {
    firstParse = true;
    objectsByName.clear();
    errorCount = 0;
    program.clear();
    valueStack.clear();
    nameStarts.clear();
    nameEnds.clear();
    symbols.clear();
    DefineConstants();
}

// The value returned lets a rule leave with a plain return of this call. Parsing goes on
// afterwards, so one text can count several errors.
KynAlgObject TermParser::ReportError(const wxString& message) {
    // Once a text is given up as too deeply nested, what fails after that is its consequence.
    if (abandoned)
        return KynAlgObject();
    ++errorCount;
    ReportTermError(message);
    return KynAlgObject();
}

void TermParser::AbandonTooDeepText() {
    // Reported before the flag is set, because ReportError stays silent once abandoned is true.
    ReportError(_("Der Term ist zu tief verschachtelt!"));
    abandoned = true;
    // With the input used up and END as the token, the operator loops and FirstParse stop while
    // the nested calls unwind.
    inputIndex = input.size();
    currentToken = END;
}

// The rules record operands before their operator, which gives postfix order: "1+2*3" becomes 1,
// 2, 3, Multiply, Add. BuildVariables fills in the variable index later.
void TermParser::Record(unsigned int op, const std::string& name, const KynAlgObject& constant,
                        int argumentCount) {
    TermInstruction instruction;
    instruction.op = op;
    instruction.name = name;
    instruction.constant = constant;
    instruction.argumentCount = argumentCount;
    program.push_back(instruction);
}

int TermParser::GetToken() {
    unsigned char c = 0;
    do {
        if (inputIndex >= input.size())
            return currentToken = END;
        // Bytes of UTF-8 letters lie above 127 and would turn negative as a signed char.
        c = static_cast<unsigned char>(input[inputIndex++]);
        // Skipped blanks count too, since name positions refer to bytes of the whole text.
        ++position;
    } while (c != '\n' && IsTermSpace(c));

    TraceTerm("Aktuelles Token:" + std::string(1, static_cast<char>(c)) + "\n");
    switch (c) {
    case 0:
        return currentToken = END;
    case ';':
    case '\n':
        return currentToken = PRINT;
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case '=':
        return currentToken = c;
    case '^':
        return currentToken = POWER;
    default:
        break;
    }
    if (IsTermDigit(c) || c == '.') {
        if (ReadNumberToken())
            return currentToken = NUMBER;
    } else if (IsTermLetter(c)) {
        nameStarts.push_back(position);
        // The 0 keeps both lists equally long until ParseName writes the end; ReplaceNames pairs
        // them by index.
        nameEnds.push_back(0);
        TraceTerm("\nString anfang: " + ToTraceText(position));
        nameValue.assign(1, static_cast<char>(c));
        while (inputIndex < input.size() &&
               IsTermNameCharacter(static_cast<unsigned char>(input[inputIndex]))) {
            nameValue += input[inputIndex++];
            ++position;
        }
        return currentToken = NAME;
    }
    ReportError("Falsches Token");
    // PRINT ends the statement at the stray byte, so what follows is still parsed and checked.
    return currentToken = PRINT;
}

// The first character of the number is already counted; a lone point is no number.
bool TermParser::ReadNumberToken() {
    size_t length = ScanTermNumber(input, inputIndex - 1, numberValue);
    if (length == 0)
        return false;
    // For "12.5" the scan answers 4; the "1" was already read, so both counters move on by 3.
    inputIndex += length - 1;
    position += static_cast<int>(length) - 1;
    return true;
}

// With get false, the first token is already in currentToken. A rule that succeeds has also read
// the token after it, which the loops here test. Operators group from the left: "8-3-2" is 3.
KynAlgObject TermParser::ParseSum(bool get) {
    KynAlgObject left = ParseProduct(get);
    for (;;) {
        if (currentToken == PLUS) {
            left.AddAssign(ParseProduct(true));
            Record(TermInstruction::Add);
        } else if (currentToken == MINUS) {
            left.SubtractAssign(ParseProduct(true));
            Record(TermInstruction::Subtract);
        } else {
            return left;
        }
    }
}

KynAlgObject TermParser::ParseProduct(bool get) {
    KynAlgObject left = ParsePower(get);
    for (;;) {
        if (currentToken == MUL) {
            left.MultiplyAssign(ParsePower(true));
            Record(TermInstruction::Multiply);
        } else if (currentToken == DIV) {
            left.DivideAssign(ParsePower(true));
            Record(TermInstruction::Divide);
        } else {
            return left;
        }
    }
}

// Powers group from the left too: "2^3^2" is (2^3)^2 = 64.
KynAlgObject TermParser::ParsePower(bool get) {
    KynAlgObject left = ParsePrimary(get);
    while (currentToken == POWER) {
        left.PowerAssign(ParsePrimary(true));
        Record(TermInstruction::Power);
    }
    return left;
}

KynAlgObject TermParser::ParsePrimary(bool get) {
    // Counted before the check, so 256 nested primaries pass and the next is refused. A long
    // "1+1+1" adds no depth, as each operand returns before the next starts.
    NestingGuard nesting;
    if (activeNesting > MaxNesting) {
        AbandonTooDeepText();
        return KynAlgObject();
    }
    if (get)
        GetToken();
    switch (currentToken) {
    case NUMBER: {
        KynAlgObject value(numberValue);
        Record(TermInstruction::PushConstant, std::string(), value);
        GetToken();
        return value;
    }
    case NAME:
        return ParseName();
    case MINUS: {
        // The minus takes the whole product after it: "-2^2" is -4, while "-2+5" is 3 because the
        // sum goes on outside.
        KynAlgObject value = ParseProduct(true);
        Record(TermInstruction::Negate);
        return value.Multiply(KynAlgObject(-1.0));
    }
    case LP: {
        KynAlgObject value = ParseSum(true);
        if (currentToken != RP)
            return ReportError(") erwartet");
        GetToken();
        return value;
    }
    default:
        return ReportError("primary erwartet");
    }
}

KynAlgObject TermParser::ParseName() {
    // This must precede the next GetToken: position is still on the name's last byte, and the last
    // entry is still this name's.
    nameEnds.back() = position;
    TraceTerm("\nString ende: " + ToTraceText(position));
    // Copied because names in an assigned expression or an argument overwrite nameValue.
    std::string name = nameValue;
    ResolveObjectName(name);
    // Keeps a value already present, and gives each name a symbol so that BuildVariables can
    // number it.
    symbols.try_emplace(name);
    KynAlgObject value;
    bool assigned = false;
    if (GetToken() == ASSIGN) {
        value = ParseSum(true);
        symbols[name] = value;
        Record(TermInstruction::Assign, name);
        assigned = true;
    }
    if (currentToken == LP)
        return ParseFunctionCall(name);
    if (assigned)
        return value;
    Record(TermInstruction::PushVariable, name);
    return symbols[name];
}

KynAlgObject TermParser::ParseFunctionCall(const std::string& name) {
    // The argument text runs to the bracket that closes the call, read past the tokenizer.
    std::string argumentText;
    // The opening bracket was already read as a token.
    int depth = 1;
    bool closed = false;
    while (inputIndex < input.size()) {
        char c = input[inputIndex++];
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0) {
            closed = true;
            break;
        }
        argumentText += c;
    }
    // On the error paths below the argument text stays consumed; counting it keeps the name
    // positions after it true to the text.
    const int argumentLength = static_cast<int>(argumentText.size()) + (closed ? 1 : 0);
    if (!closed) {
        position += argumentLength;
        return ReportError(_("Klammer bei Funktionsaufruf nicht geschlossen!"));
    }
    TraceTerm("\nSubstring:" + argumentText + "\n");

    std::vector<std::string> argumentTexts(1);
    depth = 0;
    for (char c : argumentText) {
        // Only outer commas separate: "a,g(b,c)" splits into "a" and "g(b,c)".
        if (c == ',' && depth == 0) {
            argumentTexts.emplace_back();
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        argumentTexts.back() += c;
    }
    for (const std::string& argument : argumentTexts) {
        // The list starts with one empty text, so "f()" ends here too: a call needs at least one
        // argument.
        if (argument.empty()) {
            position += argumentLength;
            return ReportError(_("Leeres Funktionsargument!"));
        }
    }

    // Each argument becomes a bracketed expression in front of the rest of the text. One
    // position per argument is taken back for the bracket put in front of it, so that names
    // inside the arguments keep their positions in the term text.
    std::string replaced;
    for (const std::string& argument : argumentTexts)
        replaced += "(" + argument + ")";
    // For "f(x,y)+1" the input becomes "(x)(y)+1".
    input = replaced + input.substr(inputIndex);
    inputIndex = 0;

    std::deque<KynAlgObject> values;
    for (size_t i = 0; i < argumentTexts.size(); ++i) {
        // In "f(x,y)" position is 2 here and drops to 1; the added bracket brings it back to 2, so
        // x is read at 3. The bracket closing x takes the comma's place at 4, and y lands at 5.
        --position;
        // Only the first argument fetches its bracket; each primary has already read the bracket
        // of the next argument.
        values.push_back(ParsePrimary(i == 0));
        TraceTerm("Algebraischer wert: " + ToTraceText(values.back().GetNumber()) + "\n");
    }
    Record(TermInstruction::CallFunction, name, KynAlgObject(0.0), static_cast<int>(values.size()));
    return CallFunction(name, values);
}

KynAlgObject TermParser::Compile() {
    // A term called, directly or through others, from inside its own evaluation gets nothing.
    if (evaluating)
        return KynAlgObject();
    evaluating = true;
    KynAlgObject result = firstParse ? FirstParse() : Reevaluate();
    evaluating = false;
    return result;
}

KynAlgObject TermParser::FirstParse() {
    input = std::string(text.utf8_str());
    inputIndex = 0;
    position = 0;
    abandoned = false;
    KynAlgObject result(0.0);
    while (inputIndex < input.size()) {
        int token = GetToken();
        if (token == END)
            break;
        if (token == PRINT)
            continue;
        // The last statement gives the result: "a=2;a*3" yields 6. A text without statements
        // yields 0.
        result = ParseSum(false);
    }
    // Set even after errors, so later Compile calls run the recorded program until Reset asks for
    // a new parse.
    firstParse = false;
    BuildVariables();
    return result;
}

// Slots follow the sorted order of symbols, so numbering has to wait until the whole text is read:
// with one name x, the slots are e 0, pi 1, x 2. Both vectors share these slots, and a null object
// marks a name that stands for none.
void TermParser::BuildVariables() {
    variables.clear();
    variableObjects.clear();
    variableIndex.clear();
    for (const auto& [name, value] : symbols) {
        variableIndex[name] = static_cast<unsigned int>(variables.size());
        variables.push_back(value);
        auto object = objectsByName.find(name);
        variableObjects.push_back(object == objectsByName.end() ? nullptr : object->second);
    }
    for (TermInstruction& instruction : program) {
        if (instruction.op == TermInstruction::PushVariable ||
            instruction.op == TermInstruction::Assign)
            instruction.variableIndex = variableIndex[instruction.name];
    }
}
