// Term texts read by the parser: grammar, statements, numbers and names, the error messages with
// the part of the text read when each was raised, and re-evaluation of the recorded program.
#include "terms/TermParser.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include "objects/Globals.h"
#include "support/ScopedGlobal.h"
#include "support/TermFakes.h"

namespace {

wxString Repeat(const wxString& text, int times) {
    wxString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// An expected message and the beginning of the text that the parser had read when it raised it.
struct Error {
    const char* message;
    const char* readUpTo;
};

// The value is that of the first Compile, which may be defined even though errors were reported.
struct TextCase {
    const char* text;
    const char* value;
    std::vector<Error> errors;
};

// Fixture that holds the decimal places at 4 and collects error messages and trace output. The log
// has to be given the parser if it is to note how far the text was read.
struct TermTexts : ::testing::Test {
    ScopedGlobal<int> decimals{DecimalPlaces, 4};
    TermErrorLog log;
};

} // namespace

TEST_F(TermTexts, ValuesAndErrorsOfTexts) {
    // Powers group from the left: 2^3^2 is 8^2 = 64. In 2^-1*4 the minus takes the product 1*4, so
    // the result is 2^-4 = 0.0625. In 2 3 4 the 3 ends the first statement and is dropped, which
    // leaves 4 as the last value. A literal too small for a double becomes 0, while one too large
    // is undefined.
    const TextCase cases[] = {
        // Precedence and associativity.
        {"1+2*3", "7.0000", {}},
        {"(1+2)*3", "9.0000", {}},
        {"10-4-3", "3.0000", {}},
        {"8/4/2", "1.0000", {}},
        {"2^3^2", "64.0000", {}},
        {"2*3^2", "18.0000", {}},
        {"2^3*2", "16.0000", {}},
        // The unary minus takes a whole product.
        {"-2^2", "-4.0000", {}},
        {"2*-3", "-6.0000", {}},
        {"2^-1*4", "0.0625", {}},
        {"--3", "3.0000", {}},
        {"-(1+2)*2", "-6.0000", {}},
        // Numbers and constants.
        {"1e-3*1000", "1.0000", {}},
        {".5+.5", "1.0000", {}},
        {"1.5E2", "150.0000", {}},
        {"3.", "3.0000", {}},
        {"2e", "2.0000", {}},
        {"1e-400", "0.0000", {}},
        {"0.000001e-400", "0.0000", {}},
        // A literal beyond the doubles has no value, however it is spelled.
        {"geq(1e400, 1e308)", "Undefined", {}},
        {"geq(1000e99999999999999999999, 1e308)", "Undefined", {}},
        {"geq(1e308, 1e307)", "1.0000", {}},
        {"pi", "3.1416", {}},
        {"e", "2.7183", {}},
        // Assignments and statements; the value is that of the last statement.
        {"a = 3; a*2", "6.0000", {}},
        {"a = 3\na*2", "6.0000", {}},
        {"a = 3\r\na*2", "6.0000", {}},
        {"a = b = 3; a+b", "6.0000", {}},
        {"a = 5", "5.0000", {}},
        {"a_1 = 2; a_1", "2.0000", {}},
        {"a = sqrt(4)\na*3", "6.0000", {}},
        {"1;2;3", "3.0000", {}},
        {"", "0.0000", {}},
        {" ;\n; ", "0.0000", {}},
        {"unknown", "Undefined", {}},
        {"unknown*0", "Undefined", {}},
        // The token that ends a statement is dropped: no implicit product.
        {"2x", "2.0000", {}},
        {"2 3 4", "4.0000", {}},
        {"(1+2))", "3.0000", {}},
        // Names may hold letters beyond ASCII.
        {"Gr\xC3\xB6\xC3\x9F"
         "e = 2; Gr\xC3\xB6\xC3\x9F"
         "e*3",
         "6.0000",
         {}},
        // Errors, each with the part of the text read when it was raised.
        {"2 $ 3", "3.0000", {{"Falsches Token", "2 $"}}},
        {"_a", "Undefined", {{"Falsches Token", "_"}}},
        {"1+.", "Undefined", {{"Falsches Token", "1+."}, {"primary erwartet", "1+."}}},
        {"(1+2", "Undefined", {{") erwartet", "(1+2"}}},
        {"(1 2)", "Undefined", {{") erwartet", "(1 2"}, {"primary erwartet", "(1 2)"}}},
        {"*3", "Undefined", {{"primary erwartet", "*"}}},
        {"2+", "Undefined", {{"primary erwartet", "2+"}}},
        {"sin(1", "Undefined", {{"Klammer bei Funktionsaufruf nicht geschlossen!", "sin(1"}}},
        {"f()", "Undefined", {{"Leeres Funktionsargument!", "f()"}}},
        {"f(1,,2)", "Undefined", {{"Leeres Funktionsargument!", "f(1,,2)"}}},
        {"f(1,2,)+1",
         "Undefined",
         {{"Leeres Funktionsargument!", "f(1,2,)"}, {"primary erwartet", "f(1,2,)+"}}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        TermParser parser;
        // Set before Compile, because the part of the text read so far is taken at the moment an
        // error is raised.
        log.parser = &parser;
        log.messages.clear();
        log.readUpTo.clear();
        parser.SetText(wxString::FromUTF8(c.text));
        EXPECT_EQ(parser.Compile().ToText(), c.value);
        EXPECT_EQ(parser.GetErrorCount(), static_cast<int>(c.errors.size()));
        // Stops here on a different count, so the loop below cannot index past the end of the log.
        ASSERT_EQ(log.messages.size(), c.errors.size());
        for (size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(log.messages[i], c.errors[i].message);
            EXPECT_EQ(log.readUpTo[i], c.errors[i].readUpTo);
        }
        // Parsed once, the text re-evaluates to the same value; a faulty one stays undefined.
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(parser.Compile().ToText(), c.errors.empty() ? c.value : "Undefined");
        // Evaluating again reports nothing new, not even for a faulty text.
        EXPECT_EQ(log.messages.size(), c.errors.size());
    }
}

TEST_F(TermTexts, NamePositionsAreOneBasedAndInclusive) {
    struct PositionCase {
        const char* text;
        std::vector<int> starts;
        std::vector<int> ends;
    };
    // Arguments are parsed as substrings, but their positions count in the whole text: y in x +
    // sin(y) is at 9, not at 1. The e of 1.5e2 belongs to the number and is not a name. In a b the
    // b is the dropped token that ends the statement, so its end stays 0.
    const PositionCase cases[] = {
        {"x + sin(y)", {1, 5, 9}, {1, 7, 9}},
        {"f( a , bc )+d", {1, 4, 8, 13}, {1, 4, 9, 13}},
        {"f(g(a),b)", {1, 3, 5, 8}, {1, 3, 5, 8}},
        {"sqrt(1.5e2)*x2", {1, 13}, {4, 14}},
        // A name that no expression takes has no end; names after errors keep their places.
        {"a b", {1, 3}, {1, 0}},
        {"f(,) + A", {1, 8}, {1, 8}},
        // An unclosed call takes the rest of the text with it.
        {"g(1 + A", {1}, {1}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.text);
        TermParser parser;
        parser.SetText(c.text);
        parser.Compile();
        // The two lists run in parallel: entry i of each belongs to the same name.
        EXPECT_EQ(parser.GetNameStarts(), c.starts);
        EXPECT_EQ(parser.GetNameEnds(), c.ends);
    }
}

TEST_F(TermTexts, ResetForgetsTheProgramAndErrorsButKeepsTheText) {
    TermParser parser;
    parser.SetText("*3");
    parser.Compile();
    EXPECT_EQ(parser.GetErrorCount(), 1);
    // The parser still carries the error of the first text when it gets the new one. Reset has to
    // clear that without losing the new text, which then gives 2^3 = 8.
    parser.SetText("a = 2; a^3");
    parser.Reset();
    EXPECT_EQ(parser.Compile().ToText(), "8.0000");
    EXPECT_EQ(parser.GetErrorCount(), 0);
    EXPECT_EQ(parser.GetText(), "a = 2; a^3");
}

TEST_F(TermTexts, TooDeepNestingIsOneErrorNotAStackOverflow) {
    TermParser shallow;
    // Depth alone is no error: 200 levels have to work.
    shallow.SetText(Repeat("(", 200) + "1" + Repeat(")", 200));
    EXPECT_EQ(shallow.Compile().ToText(), "1.0000");

    // Four ways for the parser to call itself: parentheses, unary minus, chained assignments and
    // function arguments. Each needs the depth limit, since one without it would exhaust the
    // stack.
    for (const wxString& text :
         {Repeat("(", 50000) + "1" + Repeat(")", 50000), Repeat("-", 50000) + "1",
          Repeat("a=", 50000) + "1", Repeat("sin(", 5000) + "1" + Repeat(")", 5000)}) {
        log.messages.clear();
        TermParser deep;
        deep.SetText(text);
        EXPECT_TRUE(deep.Compile().IsUndefined());
        EXPECT_EQ(deep.GetErrorCount(), 1);
        // Exactly one message: the levels being left must not each add a complaint about a missing
        // parenthesis or operand.
        EXPECT_EQ(log.messages, std::vector<wxString>{"Der Term ist zu tief verschachtelt!"});
        // The parser is fit for the next text.
        deep.SetText("2+2");
        deep.Reset();
        EXPECT_EQ(deep.Compile().ToText(), "4.0000");
    }
}

TEST_F(TermTexts, FaultyProgramRunShortOfValuesIsUndefined) {
    // In each text an operator stands where an operand should begin; there is no unary plus. The
    // recorded program therefore holds an operation with too few values to work on.
    for (const char* text : {"*3", "*", "2;*", "+sin(1)"}) {
        SCOPED_TRACE(text);
        log.messages.clear();
        TermParser parser;
        parser.SetText(text);
        parser.Compile();
        ASSERT_GT(parser.GetErrorCount(), 0);
        // Removes the messages from parsing, so that the checks below see only what evaluation
        // reports.
        log.messages.clear();
        // After a parse with errors, Compile returns undefined without a message. Evaluate, called
        // directly below, does run the program.
        EXPECT_TRUE(parser.Compile().IsUndefined());
        EXPECT_TRUE(log.messages.empty());
        // Running the program itself finds too few values and says so.
        EXPECT_TRUE(parser.Evaluate().IsUndefined());
        EXPECT_EQ(log.messages, std::vector<wxString>{
                                    "Bei der Termauswertung ist ein kritischer Fehler aufgetreten. "
                                    "Bitte senden Sie die Konstruktion an den Hersteller!"});
    }
}

TEST_F(TermTexts, TraceListsTokensNamesAndArguments) {
    TermParser parser;
    parser.SetText("x + sin(y)");
    parser.Compile();
    // The opening parenthesis appears twice, once for the call and once when its argument is read
    // as a substring. A name is traced by its first character, and y again has its place in the
    // whole text, 9. The last line shows 0 although x and y have no value.
    EXPECT_EQ(log.trace, "Aktuelles Token:x\n\nString anfang: 1\nString ende: 1"
                         "Aktuelles Token:+\n"
                         "Aktuelles Token:s\n\nString anfang: 5\nString ende: 7"
                         "Aktuelles Token:(\n\nSubstring:y\n"
                         "Aktuelles Token:(\nAktuelles Token:y\n\nString anfang: 9"
                         "\nString ende: 9Aktuelles Token:)\nAlgebraischer wert: 0\n");
}

namespace {

// A log target that keeps error texts in memory for the test to inspect.
class CapturedLog : public wxLog {
public:
    std::vector<wxString> errors;

protected:
    // wxLog passes messages of the various levels through this hook; those below the error level
    // are dropped here.
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level == wxLOG_Error)
            errors.push_back(text);
    }
};

} // namespace

TEST(TermDiagnostics, TraceStaysOffTheTestOutput) {
    // Capturing has to begin before the trace is written, as earlier output would not be seen.
    testing::internal::CaptureStdout();
    TraceTerm("Token: 1\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(TermDiagnostics, ErrorsGoToStandardErrorAndTheErrorLog) {
    CapturedLog* captured = new CapturedLog;
    // SetActiveTarget hands back the previous target without deleting it. The pointer owns it
    // while the capturing one is active.
    std::unique_ptr<wxLog> previous(wxLog::SetActiveTarget(captured));
    testing::internal::CaptureStderr();
    ReportTermError("Falsches Token");
    std::string standardError = testing::internal::GetCapturedStderr();
    // Passes on anything wxLog still holds back, before the target is exchanged.
    wxLog::FlushActive();
    // Ownership goes back to wxLog together with the target, so release is needed: otherwise the
    // pointer would delete the active log at the end of the test.
    wxLog::SetActiveTarget(previous.release());
    EXPECT_EQ(standardError, "Fehler: Falsches Token\n");
    ASSERT_EQ(captured->errors.size(), 1u);
    // Searches for the message within the logged text, which may contain more than the message
    // itself.
    EXPECT_NE(captured->errors[0].Find("Falsches Token"), wxNOT_FOUND);
    // The test owns this target, and may delete it only now that wxLog no longer uses it.
    delete captured;
}
