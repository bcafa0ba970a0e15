// Rewriting names inside term texts at the positions of their last parse, and the one-line form
// in which term texts are stored.
#include <gtest/gtest.h>

#include "objects/Globals.h"
#include "support/TermFakes.h"
#include "terms/TermText.h"

namespace {

// Pins down how names inside a term text are rewritten and how a text is folded onto one line. The
// renaming tests set the text, compile, rename and read back, in that order, because a rename
// relies on the name positions found by the last compile. The folding test compiles the text in
// both forms and compares the results and the error counts.
struct RenameCase {
    const char* text;
    const char* oldName;
    const char* newName;
    const char* renamed;
};

wxString Renamed(const wxString& text, const wxString& oldName, const wxString& newName) {
    TermParser parser;
    parser.SetText(text);
    parser.Compile();
    parser.RenameName(oldName, newName);
    return parser.GetText();
}

} // namespace

TEST(TermRenaming, OnlyWholeNameTokensAreReplaced) {
    TermErrorLog quiet;
    // In "f(A, A) + A" the name A sits at 2, 5 and 10. With the longer XYZ it lands at 2, 7 and
    // 14, so the replacement has to allow for the shift from earlier ones.
    const RenameCase cases[] = {
        {"A + AB", "A", "P", "P + AB"},
        {"AB + A", "A", "Long", "AB + Long"},
        {"A*2 + AB + A", "A", "P", "P*2 + AB + P"},
        {"f(A, A) + A", "A", "XYZ", "f(XYZ, XYZ) + XYZ"},
        {"f(A)", "f", "g", "g(A)"},
        {"1e3 + e", "e", "E", "1e3 + E"},
        {"A + AB", "B", "C", "A + AB"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e*2+x",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         "H\xC3\xB6he", "H\xC3\xB6he*2+x"},
        // A name that ends a statement unread is no name token of the text.
        {"2A; A", "A", "P", "2A; P"},
        // Faulty texts: names after a broken call keep their places.
        {"f(,A) + A", "A", "P", "f(,A) + P"},
        {"g(1 A) + A", "A", "P", "g(1 A) + P"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The rows hold UTF-8 bytes, which a plain conversion would read in the current locale.
        EXPECT_EQ(Renamed(wxString::FromUTF8(c.text), wxString::FromUTF8(c.oldName),
                          wxString::FromUTF8(c.newName)),
                  wxString::FromUTF8(c.renamed));
    }
}

TEST(TermRenaming, MapRenamesEveryNameItHolds) {
    TermErrorLog quiet;
    TermParser parser;
    parser.SetText("f(A) + AB*A - B");
    parser.Compile();
    parser.RenameNames({{"A", "P"}, {"AB", "Q"}, {"f", "fun"}});
    EXPECT_EQ(parser.GetText(), "fun(P) + Q*P - B");
}

TEST(TermRenaming, NothingChangesWithoutAParse) {
    TermParser parser;
    parser.SetText("A + 1");
    parser.RenameName("A", "P");
    EXPECT_EQ(parser.GetText(), "A + 1");
}

TEST(TermText, StoredOnOneLineWithTheSameMeaning) {
    TermErrorLog quiet;
    // A line feed or a CR LF pair becomes one semicolon, even inside a call, while a lone carriage
    // return becomes a space.
    const std::pair<const char*, const char*> cases[] = {
        {"a = 3\nb = a*2\r\nb+1", "a = 3;b = a*2;b+1"},
        {"2\r+3", "2 +3"},
        {"f(1\n, 2)", "f(1;, 2)"},
        {"1+1", "1+1"},
    };
    for (const auto& [text, oneLine] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TermTextOnOneLine(text), oneLine);
        TermParser original, stored;
        original.SetText(text);
        stored.SetText(oneLine);
        EXPECT_EQ(original.Compile().ToText(), stored.Compile().ToText());
        EXPECT_EQ(original.GetErrorCount(), stored.GetErrorCount());
    }
}
