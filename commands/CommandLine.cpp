// The command line's parser and its commands.
#include "commands/CommandLine.h"

#include <cmath>

#include <wx/intl.h>

#include "commands/RefusedCreation.h"
#include "document/Konstruktion.h"
#include "objects/GuiServices.h"
#include "objects/KynObjectType.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"
#include "objects/TypedNumber.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"
#include "terms/TermText.h"

namespace {

// Turns a typed line such as "A=Punkt(1,2,3)" into objects of the document. ParseCommandLine
// splits the text into name, command word and argument texts, and Execute picks the member
// function for the word from CommandRows. Each command checks its arguments before it creates
// anything, builds the objects through the document, then renames them and reports their names
// through the callback given to the constructor. Commands that build helper objects wrap the work
// in a Sequence, which also closes on an early return.
const char* const WrongFormMessage =
    "Eingaben muessen von der Form Name=Befehl(Argumentliste) sein!";
const char* const NotAPointMessage = "Das Objekt %1s ist kein Punkt!";
const char* const PointSequenceLabel = "Eingabe eines Punktes";
const char* const VectorSequenceLabel = "Eingabe eines Vektors mit Anfangspunkt";

// The empty optional is what Execute takes as failure. The message is translated here, so Execute
// shows it as it stands.
ParsedCommandLine Refusal(const char* message) { return {std::nullopt, wxGetTranslation(message)}; }

// Names may contain an underscore but command words may not: in "A=Pun_kt(1)" the word ends at
// "Pun", and the missing bracket is then reported.
bool IsCommandWordCharacter(wxUniChar c) { return c != '_' && IsNameCharacter(c); }

// The three coordinates as single-precision numbers; none when one of them is no number.
std::optional<osg::Vec3f> NumbersOf(const std::vector<wxString>& texts) {
    // Reads the first three texts without a size check, so callers must make sure there are at
    // least three.
    osg::Vec3f vector;
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = ReadStrictNumber(texts[axis]);
        if (!value)
            return std::nullopt;
        // Narrowing from double can leave the float's range, which is why callers run
        // RefusesUnstorableNumber before they use the result.
        vector[axis] = static_cast<float>(*value);
    }
    return vector;
}

// A number typed where the file keeps a float, beyond the float's range: it would stand at
// infinity and be stored as 0. The user is told, as every number input tells.
bool RefusesUnstorableNumber(const std::vector<wxString>& texts) {
    for (const wxString& text : texts) {
        const auto value = ReadStrictNumber(text);
        // Texts that are no number are passed over, since they may be parts of a term. One number
        // that is too large refuses the input even if another coordinate is a term.
        if (value && !IsStorableReal(*value)) {
            ShowUserMessage(wxGetTranslation("Fehlerhafte Eingabe!"));
            return true;
        }
    }
    return false;
}

bool IsFinite(const osg::Vec3f& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// The texts "a", "2" and "3" become "vec(a,2,3)". Further texts are ignored, which
// VectorFromComponentsAndStart relies on when it passes all four arguments.
wxString VectorText(const std::vector<wxString>& texts) {
    return "vec(" + texts[0] + "," + texts[1] + "," + texts[2] + ")";
}

bool HasType(const KynObject* object, int type) { return object->GetType() == type; }

// Opens a sequence and closes it with its label however the command ends, also when a creation
// refused and the command stopped early.
class Sequence {
public:
    // Keeps the label as a bare pointer and translates it only on closing, so the text must
    // outlive the object; string literals do.
    Sequence(Konstruktion& document, const char* label) : m_document(document), m_label(label) {
        m_document.BeginSequence();
    }
    ~Sequence() { m_document.EndSequence(wxGetTranslation(m_label)); }
    // A copy would end the same sequence a second time.
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

private:
    Konstruktion& m_document;
    const char* m_label;
};

} // namespace

// "p = (1, 2, 3)" gives the name "p", an empty word and the arguments "1", "2" and "3". Whether
// the word exists and the argument count fits is left to Execute and the commands.
ParsedCommandLine ParseCommandLine(const wxString& typed) {
    wxString text = typed;
    // Removes every space, also those inside names and terms, so the scan below need not skip any.
    text.Replace(" ", "");
    CommandLineInput input;
    size_t at = 0;
    while (at < text.size() && IsNameCharacter(text[at]))
        input.name += text[at++];
    // "=(1,2,3)" is accepted and gets the default name. This also guarantees a first character for
    // the letter test that follows.
    if (input.name.empty())
        input.name = wxGetTranslation("Obj");
    if (!IsNameLetter(input.name[0]))
        return Refusal("Namen muessen mit einem Buchstaben beginnen!");
    // The end of the text has to be tested before text[at] is read, here and after the command
    // word.
    if (at == text.size())
        return Refusal(WrongFormMessage);
    if (text[at] != '=')
        return Refusal("Fehlendes Gleichheitszeichen!");
    ++at;
    while (at < text.size() && IsCommandWordCharacter(text[at]))
        input.word += text[at++];
    if (at == text.size())
        return Refusal(WrongFormMessage);
    if (text[at] != '(')
        return Refusal("Fehlende oeffnende Klammer!");
    ++at;
    // A line ending right after the opening bracket has no arguments, whereas "()" yields one
    // empty argument.
    if (at == text.size())
        return {input, {}};
    wxString argument;
    // Counts the brackets open inside the current argument, so that commas in nested calls do not
    // split it: "max(a,b),2" gives "max(a,b)" and "2".
    int depth = 0;
    for (; at < text.size(); ++at) {
        const wxUniChar c = text[at];
        // At depth 0 this bracket closes the command. It is handled before the counting below, so
        // the depth never turns negative.
        if (c == ')' && depth == 0) {
            input.arguments.push_back(argument);
            return {input, {}};
        }
        if (c == ',' && depth == 0) {
            input.arguments.push_back(argument);
            argument.clear();
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        argument += c;
    }
    // Reached when the text ends before the command's bracket is closed, as in "A=Punkt(1,2".
    return Refusal("Unvorhergesehenes Ende der Eingabe!");
}

// The words are compared in translation, so the user types them in the language of the interface.
// Two words may share a command, as the slider's do.
const CommandLineExecutor::CommandRow CommandLineExecutor::CommandRows[] = {
    {"Punkt", &CommandLineExecutor::Point},
    {"Gerade", &CommandLineExecutor::Line},
    {"Vektor", &CommandLineExecutor::Vector},
    {"Ebene", &CommandLineExecutor::Plane},
    {"Schieberegler", &CommandLineExecutor::Slider},
    {"SR", &CommandLineExecutor::Slider},
    {"Term", &CommandLineExecutor::Term},
};

// The document is held by reference and must outlive the executor. The callback is called without
// a test, so it must not be empty.
CommandLineExecutor::CommandLineExecutor(Konstruktion& document,
                                         std::function<void(const wxString&)> appendName)
    : m_document(document), m_appendName(std::move(appendName)) {}

// A line that cannot be parsed is refused before the document is touched. An unknown word shows a
// message but counts as Done, so Done alone does not prove that an object was created.
CommandLineExecutor::Outcome CommandLineExecutor::Execute(const wxString& text) {
    const ParsedCommandLine parsed = ParseCommandLine(text);
    if (!parsed.input) {
        ShowUserMessage(parsed.message);
        return Outcome::Refused;
    }
    const CommandLineInput& input = *parsed.input;
    // Without a command word the arguments are coordinates, as in "A=(1,2,3)".
    if (input.word.empty())
        return Point(input);
    for (const CommandRow& row : CommandRows)
        if (input.word == wxGetTranslation(row.word))
            return (this->*row.command)(input);
    ShowUserMessage(
        wxString::Format(wxGetTranslation("Der Befehl %1s ist unbekannt!"), input.word));
    return Outcome::Done;
}

// Has already told the user when it returns null, so callers just stop without a second message.
KynObject* CommandLineExecutor::Existing(const wxString& name) {
    if (KynObject* object = m_document.FindObjectByName(name))
        return object;
    ShowUserMessage(wxString::Format(wxGetTranslation("Das Objekt %1s existiert nicht!"), name));
    return nullptr;
}

// Creation commands take their inputs as positions in the document, not as pointers.
int CommandLineExecutor::PositionOf(const KynObject* object) {
    return m_document.PositionOf(object);
}

void CommandLineExecutor::Append(const KynObject* object) { m_appendName(object->GetName()); }

// Renaming comes first because Append reads the name back from the object, so the name reported is
// the one it really bears.
void CommandLineExecutor::NameAndList(KynObject* object, const wxString& name) {
    m_document.RenameObject(object, name);
    Append(object);
}

// Three numbers give a free point or, for a lower-case name without a word, a vector from the
// origin. Anything else becomes a term that defines the point. "P=(1,2,3)" makes a point,
// "p=(1,2,3)" a vector, and "p=(a,2,3)" a point again, because the case of the name matters only
// for pure numbers.
CommandLineExecutor::Outcome CommandLineExecutor::Point(const CommandLineInput& input) {
    // NumbersOf and VectorText index three texts, so the count must be settled first.
    if (input.arguments.size() != 3) {
        ShowUserMessage(wxGetTranslation(
            "Bei der Eingabe eines Punktes werden exakt drei Koordinaten erwartet!"));
        return Outcome::Refused;
    }
    if (RefusesUnstorableNumber(input.arguments))
        return Outcome::Refused;
    if (const auto position = NumbersOf(input.arguments)) {
        Sequence sequence(m_document, PointSequenceLabel);
        if (input.word.empty() && input.name == input.name.Lower()) {
            // A lower-case name without a command word is a position vector.
            KynPoint* origin = m_document.CreateFreePoint();
            origin->SetPosition(osg::Vec3f());
            Append(origin);
            // Both end points are helpers, but only the origin is hidden; the tip stays visible.
            origin->SetAuxiliary(true);
            origin->SetHidden(true);
            KynPoint* tip = m_document.CreateFreePoint();
            tip->SetPosition(*position);
            tip->SetAuxiliary(true);
            NameAndList(tip, wxGetTranslation("Spitze_") + input.name);
            KynObject* vector =
                CreateOrTellWhy(m_document, CreationCommand::CreateVectorFromTwoPoints,
                                {PositionOf(origin), PositionOf(tip)});
            // Origin and tip exist by now and stay in the document; the Sequence still closes
            // around them.
            if (!vector)
                return Outcome::Refused;
            NameAndList(vector, input.name);
        } else {
            KynPoint* point = m_document.CreateFreePoint();
            NameAndList(point, input.name);
            point->SetPosition(*position);
            point->Update();
        }
        return Outcome::Done;
    }
    Sequence sequence(m_document, "Eingabe eines Punktes mit Term");
    // At least one coordinate is no plain number, so all three go into one term, for example
    // "vec(a,2,3)".
    KynTerm* term = m_document.CreateTerm(VectorText(input.arguments));
    if (!term)
        return Outcome::Refused;
    NameAndList(term, wxGetTranslation("Definition") + input.name);
    KynObject* point =
        CreateOrTellWhy(m_document, CreationCommand::CreatePointFromTerm, {PositionOf(term)});
    if (!point)
        return Outcome::Refused;
    m_document.RenameObject(point, input.name);
    term->SetHidden(true);
    term->SetAuxiliary(true);
    Append(point);
    point->Update();
    return Outcome::Done;
}

// The second argument chooses the construction: a point gives the line through both points, a
// vector gives the direction.
CommandLineExecutor::Outcome CommandLineExecutor::Line(const CommandLineInput& input) {
    if (input.arguments.size() != 2) {
        ShowUserMessage(
            wxGetTranslation("Bei der Eingabe einer Gerade werden exakt zwei Argumente erwartet!"));
        return Outcome::Refused;
    }
    KynObject* first = Existing(input.arguments[0]);
    // Looked up only if the first was found, so the user gets one message at most. A null second
    // therefore covers both failures.
    KynObject* second = first ? Existing(input.arguments[1]) : nullptr;
    if (!second)
        return Outcome::Refused;
    if (!HasType(first, KYN_POINT)) {
        ShowUserMessage(wxString::Format(wxGetTranslation(NotAPointMessage), input.arguments[0]));
        return Outcome::Refused;
    }
    if (!HasType(second, KYN_POINT) && !HasType(second, KYN_VECTOR)) {
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Das Objekt %1s ist kein Punkt oder Vektor!"), input.arguments[1]));
        return Outcome::Refused;
    }
    KynObject* line = CreateOrTellWhy(m_document,
                                      HasType(second, KYN_POINT)
                                          ? CreationCommand::CreateLineThroughTwoPoints
                                          : CreationCommand::CreateLineFromPointAndDirection,
                                      {PositionOf(first), PositionOf(second)});
    if (!line)
        return Outcome::Refused;
    NameAndList(line, input.name);
    return Outcome::Done;
}

CommandLineExecutor::Outcome CommandLineExecutor::Vector(const CommandLineInput& input) {
    if (input.arguments.size() == 2)
        return m_document.FindObjectByName(input.arguments[0]) ? VectorFromTwoPoints(input)
                                                               : VectorFromTermAndStart(input);
    if (input.arguments.size() == 4)
        return VectorFromComponentsAndStart(input);
    return Outcome::Done;
}

CommandLineExecutor::Outcome
CommandLineExecutor::VectorFromTwoPoints(const CommandLineInput& input) {
    // Not tested for null, because Vector calls this only after finding an object of that name.
    KynObject* start = m_document.FindObjectByName(input.arguments[0]);
    KynObject* end = Existing(input.arguments[1]);
    if (!end)
        return Outcome::Refused;
    for (size_t i = 0; i < 2; ++i)
        if (!HasType(i == 0 ? start : end, KYN_POINT)) {
            ShowUserMessage(
                wxString::Format(wxGetTranslation(NotAPointMessage), input.arguments[i]));
            return Outcome::Refused;
        }
    KynObject* vector = CreateOrTellWhy(m_document, CreationCommand::CreateVectorFromTwoPoints,
                                        {PositionOf(start), PositionOf(end)});
    if (!vector)
        return Outcome::Refused;
    NameAndList(vector, input.name);
    return Outcome::Done;
}

CommandLineExecutor::Outcome
CommandLineExecutor::VectorFromTermAndStart(const CommandLineInput& input) {
    // Looked up directly instead of through Existing, because the message here names the role of
    // the argument.
    KynObject* start = m_document.FindObjectByName(input.arguments[1]);
    if (!start) {
        ShowUserMessage(wxGetTranslation(
            "Vektor aus Term und Anfangspunkt: Der Anfangspunkt existiert nicht!"));
        return Outcome::Refused;
    }
    if (!HasType(start, KYN_POINT)) {
        ShowUserMessage(wxString::Format(wxGetTranslation(NotAPointMessage), input.arguments[1]));
        return Outcome::Refused;
    }
    Sequence sequence(m_document, VectorSequenceLabel);
    // The tip is the start plus the vector: "vec(1,2,3)" with start A becomes "vec(1,2,3)+A".
    KynTerm* term = m_document.CreateTerm(input.arguments[0] + "+" + start->GetName());
    if (!term)
        return Outcome::Refused;
    Append(term);
    KynObject* tip =
        CreateOrTellWhy(m_document, CreationCommand::CreatePointFromTerm, {PositionOf(term)});
    if (!tip)
        return Outcome::Refused;
    m_document.RenameObject(tip, wxGetTranslation("Spitze_") + input.name);
    term->SetHidden(true);
    term->SetAuxiliary(true);
    tip->Update();
    KynObject* vector = CreateOrTellWhy(m_document, CreationCommand::CreateVectorFromTwoPoints,
                                        {PositionOf(start), PositionOf(tip)});
    // Listed before the vector is tested, since the tip remains in the document even if the vector
    // was refused.
    Append(tip);
    if (!vector)
        return Outcome::Refused;
    NameAndList(vector, input.name);
    return Outcome::Done;
}

CommandLineExecutor::Outcome
CommandLineExecutor::VectorFromComponentsAndStart(const CommandLineInput& input) {
    KynObject* start = m_document.FindObjectByName(input.arguments[3]);
    if (!start) {
        ShowUserMessage(wxGetTranslation("Der angegebene Anfangspunkt existiert nicht!"));
        return Outcome::Refused;
    }
    // The position is read from KynPoint below, so the object must be of that class as well as
    // carry the point type.
    auto* startPoint = dynamic_cast<KynPoint*>(start);
    if (!HasType(start, KYN_POINT) || !startPoint) {
        ShowUserMessage(wxString::Format(wxGetTranslation(NotAPointMessage), input.arguments[3]));
        return Outcome::Refused;
    }
    // Leaves out the fourth argument, the start's name, which must not be tested as a coordinate.
    const std::vector<wxString> components(input.arguments.begin(), input.arguments.begin() + 3);
    const std::optional<osg::Vec3f> numbers = NumbersOf(components);
    if (RefusesUnstorableNumber(components))
        return Outcome::Refused;
    // Two storable numbers can still add up beyond the float's range: 3e38 + 3e38 is 6e38, above
    // the limit of about 3.4e38. Checked before the sequence opens, so nothing has been created
    // yet.
    if (numbers && !IsFinite(startPoint->GetPosition() + *numbers)) {
        ShowUserMessage(wxGetTranslation("Fehlerhafte Eingabe!"));
        return Outcome::Refused;
    }
    Sequence sequence(m_document, VectorSequenceLabel);
    KynObject* tip = nullptr;
    // Inside this branch "components" means the numbers and hides the texts of the same name
    // above.
    if (const auto& components = numbers) {
        KynPoint* point = m_document.CreateFreePoint();
        // Start (1,1,1) and components (2,0,3) put the tip at (3,1,4). The sum is taken once,
        // whereas the term in the other branch refers to the start by name.
        point->SetPosition(startPoint->GetPosition() + *components);
        point->SetAuxiliary(true);
        point->SetHidden(true);
        tip = point;
    } else {
        KynTerm* term =
            m_document.CreateTerm(VectorText(input.arguments) + " + " + start->GetName());
        if (!term)
            return Outcome::Refused;
        Append(term);
        tip = CreateOrTellWhy(m_document, CreationCommand::CreatePointFromTerm, {PositionOf(term)});
        if (!tip)
            return Outcome::Refused;
        term->SetHidden(true);
        term->SetAuxiliary(true);
        tip->Update();
    }
    KynObject* vector = CreateOrTellWhy(m_document, CreationCommand::CreateVectorFromTwoPoints,
                                        {PositionOf(start), PositionOf(tip)});
    if (!vector) {
        Append(tip);
        return Outcome::Refused;
    }
    // The vector is renamed before the tip, because the tip's name is built from the name the
    // vector then has. Only the listing keeps the tip first.
    m_document.RenameObject(vector, input.name);
    NameAndList(tip, wxGetTranslation("Spitze_") + vector->GetName());
    Append(vector);
    return Outcome::Done;
}

CommandLineExecutor::Outcome CommandLineExecutor::Plane(const CommandLineInput& input) {
    if (input.arguments.size() != 3) {
        ShowUserMessage(
            wxGetTranslation("Bei der Eingabe einer Ebene werden exakt drei Argumente erwartet!"));
        return Outcome::Refused;
    }
    KynObject* objects[3] = {};
    for (size_t i = 0; i < 3; ++i)
        if (!(objects[i] = Existing(input.arguments[i])))
            return Outcome::Refused;
    if (!HasType(objects[0], KYN_POINT)) {
        ShowUserMessage(wxString::Format(wxGetTranslation(NotAPointMessage), input.arguments[0]));
        return Outcome::Refused;
    }
    // One point and one vector satisfy neither test and are refused; the two constructions need a
    // matching pair.
    const bool points = HasType(objects[1], KYN_POINT) && HasType(objects[2], KYN_POINT);
    const bool vectors = HasType(objects[1], KYN_VECTOR) && HasType(objects[2], KYN_VECTOR);
    if (!points && !vectors) {
        ShowUserMessage(wxGetTranslation("Das zweite und dritte Objekt muessen entweder beide "
                                         "Punkte oder beide Vektoren sein!"));
        return Outcome::Refused;
    }
    KynObject* plane =
        CreateOrTellWhy(m_document,
                        points ? CreationCommand::CreatePlaneThroughThreePoints
                               : CreationCommand::CreatePlaneFromPointAndTwoVectors,
                        {PositionOf(objects[0]), PositionOf(objects[1]), PositionOf(objects[2])});
    if (!plane)
        return Outcome::Refused;
    NameAndList(plane, input.name);
    return Outcome::Done;
}

// The arguments are value, minimum and maximum, each optional from the right: "SR(2,0,10)" starts
// at 2 in the range 0 to 10. All are checked before the slider is created, so a bad number leaves
// the document unchanged.
CommandLineExecutor::Outcome CommandLineExecutor::Slider(const CommandLineInput& input) {
    std::vector<double> numbers;
    for (const wxString& argument : input.arguments) {
        // Lets "SR()" through, whose single argument is empty; the slider then keeps the values it
        // was created with.
        if (argument.empty())
            continue;
        const auto number = ReadStrictNumber(argument);
        if (!number) {
            ShowUserMessage(wxGetTranslation("Falsches Zahlenformat!"));
            return Outcome::Refused;
        }
        if (!IsStorableReal(*number)) {
            ShowUserMessage(wxGetTranslation("Fehlerhafte Eingabe!"));
            return Outcome::Refused;
        }
        numbers.push_back(*number);
    }
    Sequence sequence(m_document, "Eingabe eines Schiebereglers");
    KynSchieberegler* slider = m_document.CreateSlider();
    NameAndList(slider, input.name);
    if (numbers.size() >= 2)
        slider->SetMin(numbers[1]);
    if (numbers.size() >= 3)
        slider->SetMax(numbers[2]);
    // Typed first but set last, once the limits that belong to it are in place.
    if (!numbers.empty())
        slider->SetValue(numbers[0]);
    slider->Update();
    return Outcome::Done;
}

CommandLineExecutor::Outcome CommandLineExecutor::Term(const CommandLineInput& input) {
    // Commas inside brackets do not count, so "Term(max(a,b))" has one argument. "Term()" also has
    // one, an empty text that is passed on to CreateTerm.
    if (input.arguments.size() != 1) {
        ShowUserMessage(wxGetTranslation("Der Befehl Term erwartet genau ein Argument!"));
        return Outcome::Refused;
    }
    Sequence sequence(m_document, "Eingabe eines Terms");
    KynTerm* term = m_document.CreateTerm(input.arguments[0]);
    // The sequence is already open here, and its destructor closes it on this return too.
    if (!term)
        return Outcome::Refused;
    NameAndList(term, input.name);
    term->Update();
    return Outcome::Done;
}
