// The command line: "Name=Befehl(Argumentliste)" read into its three parts, and the commands that
// build points, lines, vectors, planes, sliders and terms from it through the document.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <wx/string.h>

class Konstruktion;
class KynObject;

struct CommandLineInput {
    wxString name;
    wxString word;
    std::vector<wxString> arguments;
};

// The input with its blanks removed, or the message that says what is wrong with it.
struct ParsedCommandLine {
    std::optional<CommandLineInput> input;
    wxString message;
};
ParsedCommandLine ParseCommandLine(const wxString& text);

class CommandLineExecutor {
public:
    // Done: the command ran to its end (or was one the line answers without a message), and the
    // caller selects the line's text and renders. Refused: the user was told why and the text
    // stays as typed.
    enum class Outcome { Done, Refused };

    // appendName receives each new object's name right after its creation, in list order.
    CommandLineExecutor(Konstruktion& document, std::function<void(const wxString&)> appendName);

    Outcome Execute(const wxString& text);

private:
    using Command = Outcome (CommandLineExecutor::*)(const CommandLineInput&);
    // The command words as the user's language spells them, each with its command; the empty
    // word is a point.
    struct CommandRow {
        const char* word;
        Command command;
    };
    static const CommandRow CommandRows[];

    Outcome Point(const CommandLineInput& input);
    Outcome Line(const CommandLineInput& input);
    Outcome Vector(const CommandLineInput& input);
    Outcome Plane(const CommandLineInput& input);
    Outcome Slider(const CommandLineInput& input);
    Outcome Term(const CommandLineInput& input);

    Outcome VectorFromTwoPoints(const CommandLineInput& input);
    Outcome VectorFromTermAndStart(const CommandLineInput& input);
    Outcome VectorFromComponentsAndStart(const CommandLineInput& input);

    // The object of the name, or the message "Das Objekt %1s existiert nicht!" and null.
    KynObject* Existing(const wxString& name);
    int PositionOf(const KynObject* object);
    void Append(const KynObject* object);
    // Gives the object the typed name (its unique form) and lists it.
    void NameAndList(KynObject* object, const wxString& name);

    Konstruktion& m_document;
    std::function<void(const wxString&)> m_appendName;
};
