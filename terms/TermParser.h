// The term language's parser: reads a term text once, computing its value and recording a
// program, and afterwards re-evaluates the text by running that program with fresh object values.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>
#include <wx/string.h>

#include "terms/KynAlgObject.h"
#include "terms/TermInstruction.h"

class KynObject;

class TermParser {
public:
    // Token codes; operator characters stand for themselves.
    enum Token {
        NAME = 0,
        NUMBER = 1,
        END = 2,
        PRINT = ';',
        LP = '(',
        RP = ')',
        MUL = '*',
        PLUS = '+',
        MINUS = '-',
        DIV = '/',
        ASSIGN = '=',
        POWER = 300
    };

    // What becomes of the objects that the text names: they become the owner's parents, they
    // stay unlinked, or a name stands only for one of the owner's parents as they are (the
    // parents of a term read from its text, linked by the names the text stored).
    enum class NamedObjects { BecomeParents, StayUnlinked, AmongParents };

    // The owner is the term the text belongs to: a name stands for an object of the owner's
    // document, which becomes the owner's parent unless told otherwise. Without an owner (or
    // while the owner belongs to no document) no name stands for an object.
    explicit TermParser(KynObject* owner = nullptr,
                        NamedObjects named = NamedObjects::BecomeParents);

    void SetText(const wxString& newText) { text = newText; }
    // Takes effect at the next first parse.
    void SetNamedObjects(NamedObjects named) { namedObjects = named; }
    const wxString& GetText() const { return text; }

    // Prepares a first parse of the text: forgets the program, the names and the errors.
    void Reset();
    // First parse after a reset, else a re-evaluation of the recorded program.
    KynAlgObject Compile();
    // Runs the recorded program on the value stack.
    KynAlgObject Evaluate();
    // Compiles with the parameter names bound to the arguments: the text called as a function.
    // Undefined when the counts differ, when this text is already being evaluated or when calls
    // of terms nest too deep.
    KynAlgObject CompileWithArguments(const std::vector<wxString>& names,
                                      const std::deque<KynAlgObject>& values);
    // A term named in the text and called as a function, else a built-in function.
    KynAlgObject CallFunction(const std::string& name, const std::deque<KynAlgObject>& values);

    // Replace whole names of the text, found at the positions of the last first parse.
    void RenameName(const wxString& oldName, const wxString& newName);
    void RenameNames(const std::map<wxString, wxString>& renames);

    int GetErrorCount() const { return errorCount; }
    // How many bytes of the text the tokenizer has read.
    int GetPosition() const { return position; }
    // 1-based positions of the first and last byte of each name the text read; an end of 0
    // marks a name token that no expression took.
    const std::vector<int>& GetNameStarts() const { return nameStarts; }
    const std::vector<int>& GetNameEnds() const { return nameEnds; }

private:
    int GetToken();
    bool ReadNumberToken();
    KynAlgObject ParseSum(bool get);
    KynAlgObject ParseProduct(bool get);
    KynAlgObject ParsePower(bool get);
    KynAlgObject ParsePrimary(bool get);
    KynAlgObject ParseName();
    KynAlgObject ParseFunctionCall(const std::string& name);
    KynAlgObject ReportError(const wxString& message);
    void AbandonTooDeepText();
    void ResolveObjectName(const std::string& name);
    void DefineConstants();
    void Record(unsigned int op, const std::string& name = std::string(),
                const KynAlgObject& constant = KynAlgObject(), int argumentCount = 0);
    KynAlgObject FirstParse();
    KynAlgObject Reevaluate();
    void BuildVariables();
    template <typename Replacement> void ReplaceNames(Replacement replacement);

    std::string input;
    size_t inputIndex = 0;
    wxString text;
    double numberValue = 0.0;
    std::string nameValue;
    int currentToken = PRINT;
    std::map<std::string, KynAlgObject> symbols;
    std::map<std::string, KynObject*> objectsByName;
    std::vector<KynObject*> variableObjects;
    std::map<std::string, unsigned int> variableIndex;
    std::vector<KynAlgObject> variables;
    int errorCount = 0;
    bool firstParse = true;
    KynObject* owner;
    NamedObjects namedObjects;
    std::vector<TermInstruction> program;
    std::vector<KynAlgObject> valueStack;
    int position = 0;
    std::vector<int> nameStarts;
    std::vector<int> nameEnds;
    bool binding = false;
    const std::vector<wxString>* parameterNames = nullptr;
    const std::deque<KynAlgObject>* arguments = nullptr;
    // This text is being compiled; a call of it from inside is refused.
    bool evaluating = false;
    // The text was too deeply nested and the rest of it was dropped.
    bool abandoned = false;
};
