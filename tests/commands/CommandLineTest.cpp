// The command line on a real document: what each malformed input says, what each command builds
// (names, list order, flags, positions, term texts), which inputs undo in one step, the slider's
// numbers, both four-argument vector forms and what a refused creation says.
#include <gtest/gtest.h>

#include "commands/CommandLine.h"
#include "support/CreationFixture.h"
#include "terms/KynTerm.h"

namespace {

using Outcome = CommandLineExecutor::Outcome;

struct CommandLineTest : CreationTest {
    std::vector<wxString> appended;
    // The callback receives the name of each object the executor adds, in the order of adding.
    // appended is declared first so that it exists before the executor that writes to it and
    // outlives it.
    CommandLineExecutor executor{document,
                                 [this](const wxString& name) { appended.push_back(name); }};

    Outcome Run(const wxString& text) { return executor.Execute(text); }
    KynPoint* PointNamed(const wxString& name) { return dynamic_cast<KynPoint*>(Named(name)); }
    // An unknown name gives null. The check is needed here because AsTerm is called on the object,
    // whereas the dynamic_cast in PointNamed accepts a null pointer as it is.
    KynTerm* TermNamed(const wxString& name) {
        KynObject* object = Named(name);
        return object ? object->AsTerm() : nullptr;
    }
    // The names the list holds from the first new object on.
    std::vector<wxString> NewNames(size_t before) {
        // Relies on new objects being put at the end of the document's list, so everything from
        // the old size on is new. If nothing was built the result is empty.
        std::vector<wxString> names;
        for (size_t i = before; i < document.GetObjects().size(); ++i)
            names.push_back(document.GetObject(i)->GetName());
        return names;
    }
    // Takes back exactly one step. The document reports the removed indices and tree items through
    // the two lists, which the tests don't need.
    void Undo() {
        ObjectIndexList removed;
        std::vector<TreeItemId> items;
        document.Undo(removed, items);
    }
};

} // namespace

TEST(CommandLineParser, ReadsNameWordAndArguments) {
    // Commas inside nested parentheses don't split, so max(a,b) stays one argument. A missing name
    // becomes "Obj", and text behind the closing parenthesis is ignored. "SR()" has one empty
    // argument but "SR(" has none and still parses, whereas the malformed rows further down show
    // that an open list with content is refused.
    const struct {
        const char* text;
        const char* name;
        const char* word;
        std::vector<wxString> arguments;
    } cases[] = {
        {"P = Punkt(1, 2, 3)", "P", "Punkt", {"1", "2", "3"}},
        {"P=(1,2,3)", "P", "", {"1", "2", "3"}},
        {"=Punkt(1,2,3)", "Obj", "Punkt", {"1", "2", "3"}},
        {"t=Term(max(a,b))", "t", "Term", {"max(a,b)"}},
        {"t=Term(a,b)", "t", "Term", {"a", "b"}},
        {"s=SR(,0,10)", "s", "SR", {"", "0", "10"}},
        {"s=SR()", "s", "SR", {""}},
        {"s=SR(", "s", "SR", {}},
        {"P=(1,2,3)garbage(", "P", "", {"1", "2", "3"}},
        {"a_1=Term(sin((x)))", "a_1", "Term", {"sin((x))"}},
        {"\xc3\xa4=Term(1)", "\xc3\xa4", "Term", {"1"}},
        // Tabs are no blanks.
        {"P=Punkt(1,\t2,3)", "P", "Punkt", {"1", "\t2", "3"}},
    };
    for (const auto& c : cases) {
        // Decoded explicitly as UTF-8 because the plain conversion from char* depends on the
        // locale, and the row with the two-byte letter would then not be read the same everywhere.
        const ParsedCommandLine parsed = ParseCommandLine(wxString::FromUTF8(c.text));
        // Has to stop the test on failure, since the lines below dereference input.
        ASSERT_TRUE(parsed.input) << c.text << ": " << parsed.message;
        EXPECT_EQ(parsed.input->name, wxString::FromUTF8(c.name)) << c.text;
        EXPECT_EQ(parsed.input->word, c.word) << c.text;
        EXPECT_EQ(parsed.input->arguments, c.arguments) << c.text;
    }
}

TEST_F(CommandLineTest, MalformedInputSaysWhyAndBuildsNothing) {
    // X names no object, while g exists but is neither point nor vector and v is a vector, so the
    // rows separate "does not exist" from "wrong kind". An unknown command is the one row that
    // counts as Done although it shows a message. The number rows refuse nan, inf and 0x10, which
    // the C library's strtod would accept.
    const struct {
        const char* text;
        const char* message;
        Outcome outcome;
    } cases[] = {
        {"1P=(1,2,3)", "Namen muessen mit einem Buchstaben beginnen!", Outcome::Refused},
        {"_P=(1,2,3)", "Namen muessen mit einem Buchstaben beginnen!", Outcome::Refused},
        {"P", "Eingaben muessen von der Form Name=Befehl(Argumentliste) sein!", Outcome::Refused},
        {"P=Punkt", "Eingaben muessen von der Form Name=Befehl(Argumentliste) sein!",
         Outcome::Refused},
        {"P:(1,2,3)", "Fehlendes Gleichheitszeichen!", Outcome::Refused},
        {"P=Punkt[1,2,3]", "Fehlende oeffnende Klammer!", Outcome::Refused},
        {"P=Punkt(1,2,3", "Unvorhergesehenes Ende der Eingabe!", Outcome::Refused},
        {"P=Punkt(1,(2,3)", "Unvorhergesehenes Ende der Eingabe!", Outcome::Refused},
        {"k=Kreis(A,B)", "Der Befehl Kreis ist unbekannt!", Outcome::Done},
        {"P=(1,2)", "Bei der Eingabe eines Punktes werden exakt drei Koordinaten erwartet!",
         Outcome::Refused},
        {"l=Gerade(A)", "Bei der Eingabe einer Gerade werden exakt zwei Argumente erwartet!",
         Outcome::Refused},
        {"l=Gerade(A,X)", "Das Objekt X existiert nicht!", Outcome::Refused},
        {"l=Gerade(X,A)", "Das Objekt X existiert nicht!", Outcome::Refused},
        {"l=Gerade(g,A)", "Das Objekt g ist kein Punkt!", Outcome::Refused},
        {"l=Gerade(A,g)", "Das Objekt g ist kein Punkt oder Vektor!", Outcome::Refused},
        {"u=Vektor(A,X)", "Das Objekt X existiert nicht!", Outcome::Refused},
        {"u=Vektor(g,v)", "Das Objekt g ist kein Punkt!", Outcome::Refused},
        {"u=Vektor(A,v)", "Das Objekt v ist kein Punkt!", Outcome::Refused},
        {"u=Vektor(vec(1,0,0),X)",
         "Vektor aus Term und Anfangspunkt: Der Anfangspunkt existiert nicht!", Outcome::Refused},
        {"u=Vektor(vec(1,0,0),g)", "Das Objekt g ist kein Punkt!", Outcome::Refused},
        {"u=Vektor(1,2,3,X)", "Der angegebene Anfangspunkt existiert nicht!", Outcome::Refused},
        {"u=Vektor(1,2,3,g)", "Das Objekt g ist kein Punkt!", Outcome::Refused},
        {"E=Ebene(A,B)", "Bei der Eingabe einer Ebene werden exakt drei Argumente erwartet!",
         Outcome::Refused},
        {"E=Ebene(A,B,X)", "Das Objekt X existiert nicht!", Outcome::Refused},
        {"E=Ebene(g,B,C)", "Das Objekt g ist kein Punkt!", Outcome::Refused},
        {"E=Ebene(A,B,v)",
         "Das zweite und dritte Objekt muessen entweder beide Punkte oder beide Vektoren sein!",
         Outcome::Refused},
        {"s=SR(1,x,3)", "Falsches Zahlenformat!", Outcome::Refused},
        {"s=SR(nan)", "Falsches Zahlenformat!", Outcome::Refused},
        {"s=SR(inf,0,1)", "Falsches Zahlenformat!", Outcome::Refused},
        {"s=SR(0x10)", "Falsches Zahlenformat!", Outcome::Refused},
        {"t=Term(a,b)", "Der Befehl Term erwartet genau ein Argument!", Outcome::Refused},
    };
    // Taken once for all rows, because no row may add anything; an object left by one row would
    // also fail the rows after it.
    const size_t count = document.GetObjects().size();
    for (const auto& c : cases) {
        // Cleared for each row, as the comparison is with the full list: exactly one message with
        // one caption, so a second message would fail too.
        prompter.messages.clear();
        prompter.captions.clear();
        EXPECT_EQ(Run(c.text), c.outcome) << c.text;
        EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message}) << c.text;
        EXPECT_EQ(prompter.captions, std::vector<wxString>{"Message"}) << c.text;
        EXPECT_EQ(document.GetObjects().size(), count) << c.text;
    }
    EXPECT_TRUE(appended.empty());
    // A vector with three arguments builds nothing and says nothing.
    prompter.messages.clear();
    // Done therefore does not promise that something was built; a caller has to look at the
    // document or the reported names for that.
    EXPECT_EQ(Run("u=Vektor(1,2,A)"), Outcome::Done);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(document.GetObjects().size(), count);
}

TEST_F(CommandLineTest, EachCommandBuildsItsObjectsInListOrder) {
    // The rows build on each other, since each one leaves its objects behind. The first leaves P,
    // so the helper origin of the vector u is called P2, and u=Punkt then has to become u2.
    // Without a command word the case of the name decides: Q=(1,2,3) is a point, u=(1,2,3) a
    // vector with origin and tip. A component that is not a plain number, like r, goes through a
    // helper term that is listed before the point using it.
    const struct {
        const char* text;
        std::vector<wxString> names;
        int undoSteps;
    } cases[] = {
        {"P = Punkt(1, 2, 3)", {"P"}, 1},
        {"Q=(1,2,3)", {"Q"}, 1},
        {"u=(1,2,3)", {"P2", "Spitze_u", "u"}, 1},
        {"u=Punkt(1,2,3)", {"u2"}, 1},
        {"R=(r,2,3)", {"DefinitionR", "R"}, 1},
        {"=Punkt(0,0,0)", {"Obj"}, 1},
        {"=Punkt(0,0,0)", {"Obj2"}, 1},
        {"l=Gerade(A,B)", {"l"}, 2},
        {"l2=Gerade(A,v)", {"l2"}, 2},
        {"x=Vektor(B,C)", {"x"}, 2},
        {"y=Vektor(vec(1,0,0),B)", {"TERM", "Spitze_y", "y"}, 1},
        {"z=Vektor(1,2,3,B)", {"Spitze_z", "z"}, 1},
        {"z=Vektor(r,2,3,B)", {"TERM2", "Spitze_z2", "z2"}, 1},
        {"eb=Ebene(A,B,D)", {"eb"}, 2},
        {"eb=Ebene(A,v,w)", {"eb2"}, 2},
        {"sl=SR(5,0,10)", {"sl"}, 1},
        {"t=Term(max(r,2))", {"t3"}, 1},
    };
    for (const auto& c : cases) {
        const size_t before = document.GetObjects().size();
        appended.clear();
        EXPECT_EQ(Run(c.text), Outcome::Done) << c.text;
        EXPECT_EQ(appended, c.names) << c.text;
        // The callback and the document have to agree in both names and order, helpers included.
        EXPECT_EQ(NewNames(before), c.names) << c.text;
        for (int step = 0; step < c.undoSteps; ++step) {
            // Checked before every undo, so with two steps the first one must leave the new object
            // in place and the second must remove it.
            EXPECT_GT(document.GetObjects().size(), before) << c.text << " step " << step;
            Undo();
        }
        EXPECT_EQ(document.GetObjects().size(), before) << c.text;
        // Again, to leave it for the next rows (names taken, unique forms).
        appended.clear();
        // Undoing has to free the names as well, so the second run gives the same names again
        // rather than numbered ones.
        ASSERT_EQ(Run(c.text), Outcome::Done) << c.text;
        EXPECT_EQ(appended, c.names) << c.text;
    }
}

TEST_F(CommandLineTest, PointsAndVectorsGetTheirPlacesFlagsAndTerms) {
    Run("P=(1,2,3)");
    EXPECT_EQ(PointNamed("P")->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_FALSE(Named("P")->IsHidden() || Named("P")->IsAuxiliary());

    Run("u=(1,2,3)");
    // The command adds origin, tip and vector in this order, so the origin is third from the end.
    // It is found by place because its name is numbered when P is already taken.
    KynObject* origin = document.GetObject(document.GetObjects().size() - 3);
    EXPECT_EQ(dynamic_cast<KynPoint*>(origin)->GetPosition(), osg::Vec3f());
    // The origin is a hidden helper, while the tip is a helper that stays visible for this short
    // form. The forms with a given start point hide the tip as well.
    EXPECT_TRUE(origin->IsHidden() && origin->IsAuxiliary());
    EXPECT_EQ(PointNamed("Spitze_u")->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_TRUE(Named("Spitze_u")->IsAuxiliary());
    EXPECT_FALSE(Named("Spitze_u")->IsHidden());
    EXPECT_EQ(Named("u")->GetType(), KYN_VECTOR);

    Run("R=(r,2,3)");
    // One component that is not a plain number turns the whole triple into a term, with the text
    // of the components kept as typed.
    EXPECT_EQ(TermNamed("DefinitionR")->GetTermString(), "vec(r,2,3)");
    EXPECT_TRUE(Named("DefinitionR")->IsHidden() && Named("DefinitionR")->IsAuxiliary());
    EXPECT_EQ(Named("R")->GetType(), KYN_POINT);
    EXPECT_FALSE(Named("R")->IsHidden());

    // Both four-argument forms put the tip at the start plus the components.
    B->SetPosition({1, 0, 0});
    Run("z=Vektor(1,2,3,B)");
    EXPECT_EQ(PointNamed("Spitze_z")->GetPosition(), osg::Vec3f(2, 2, 3));
    EXPECT_TRUE(Named("Spitze_z")->IsHidden() && Named("Spitze_z")->IsAuxiliary());
    // 1+0 has the value 1 but is not a plain number, so this row takes the way through a term. The
    // tip has to come out at the same (2,2,3) as with plain numbers.
    Run("y=Vektor(1+0,2,3,B)");
    EXPECT_EQ(TermNamed("TERM")->GetTermString(), "vec(1+0,2,3) + B");
    EXPECT_TRUE(Named("TERM")->IsHidden() && Named("TERM")->IsAuxiliary());
    EXPECT_EQ(PointNamed("Spitze_y")->GetPosition(), osg::Vec3f(2, 2, 3));

    Run("x=Vektor(vec(0,1,0),B)");
    // The term text is compared literally, and the two forms differ: this one joins the start
    // without blanks, the four-argument form puts blanks around the plus. The name is TERM2
    // because TERM is taken by the row before.
    EXPECT_EQ(TermNamed("TERM2")->GetTermString(), "vec(0,1,0)+B");
    EXPECT_EQ(PointNamed("Spitze_x")->GetPosition(), osg::Vec3f(1, 1, 0));
}

TEST_F(CommandLineTest, SliderTakesValueMinimumAndMaximumInArgumentOrder) {
    const struct {
        const char* text;
        // Here -1 is no expected number but means that the command leaves this property alone.
        // With SR(,0,10) the empty argument drops out, so 0 is taken as value and 10 as minimum,
        // and no maximum is given.
        double min, max, value;
    } cases[] = {
        {"s=SR(5,0,10)", 0, 10, 5},
        // 20 lies outside the range: the knob stays where the slider was made.
        {"s=SR(20,0,10)", 0, 10, -1},
        // Empty arguments leave no gap: the value 0 (below the range) and the minimum 10.
        {"s=SR(,0,10)", 10, -1, -1},
        {"s=Schieberegler(3,3,3)", 3, 3, 3},
    };
    for (const auto& c : cases) {
        // A slider that no command has touched supplies the values to expect wherever a row holds
        // -1.
        KynSchieberegler fresh;
        ASSERT_EQ(Run(c.text), Outcome::Done) << c.text;
        // The sliders of earlier rows stay in the document, all made from the name s, so the new
        // one is taken from the end of the list instead of by name.
        auto* slider = dynamic_cast<KynSchieberegler*>(document.GetObjects().back());
        ASSERT_NE(slider, nullptr) << c.text;
        EXPECT_EQ(slider->GetMin(), c.min == -1 ? fresh.GetMin() : c.min) << c.text;
        if (c.max != -1) {
            EXPECT_EQ(slider->GetMax(), c.max) << c.text;
        }
        // Without an expected value the knob's place is compared with that of the untouched
        // slider, as a refused value must not move it.
        if (c.value == -1)
            EXPECT_EQ(slider->GetKnobPosition(), fresh.GetKnobPosition()) << c.text;
        else
            EXPECT_DOUBLE_EQ(slider->KnobValue(), c.value) << c.text;
    }
}

TEST_F(CommandLineTest, ARefusedCreationSaysWhyAndChangesNothing) {
    // The repeated object stands first and last in E=Ebene(A,B,A), so comparing neighbours alone
    // would miss it. In the last row it is the vector, not the point, that the message has to
    // name.
    const struct {
        const char* text;
        const char* repeated;
    } cases[] = {
        {"l=Gerade(A,A)", "A"},
        {"u=Vektor(A,A)", "A"},
        {"E=Ebene(A,B,A)", "A"},
        {"E=Ebene(A,v,v)", "v"},
    };
    // One snapshot serves all rows, since a refused creation must leave the document's texts
    // exactly as they were.
    const Texts before = Snapshot();
    for (const auto& c : cases) {
        prompter.messages.clear();
        prompter.captions.clear();
        EXPECT_EQ(Run(c.text), Outcome::Refused) << c.text;
        EXPECT_EQ(prompter.messages,
                  std::vector<wxString>{wxString::Format(
                      "Das Objekt konnte nicht erzeugt werden: %s kommt mehrfach vor, die "
                      "Konstruktion braucht aber verschiedene Objekte!",
                      c.repeated)})
            << c.text;
        EXPECT_EQ(prompter.captions, std::vector<wxString>{"Message"}) << c.text;
        EXPECT_EQ(Snapshot(), before) << c.text;
    }
    EXPECT_TRUE(appended.empty());
    wxString label;
    // A refusal must not leave an empty undo step either, so after four refused commands there is
    // still nothing to undo.
    EXPECT_FALSE(document.GetUndoLabel(label)) << label;
}
