// The one name rule that renaming, the command line and the term tokenizer share.
#include <gtest/gtest.h>

#include "terms/TermText.h"

TEST(NameRule, AnIdentifierIsALetterThenLettersDigitsAndUnderscores) {
    const struct {
        const char* name;
        bool identifier;
    } cases[] = {
        {"P", true},         {"a_1", true},  {"Spitze_u", true}, {"\xc3\x84pfel", true},
        {"x\xc3\xa9", true}, {"", false},    {"1a", false},      {"_a", false},
        {"a b", false},      {"a-b", false}, {"a.b", false},     {"a(b)", false},
    };
    for (const auto& c : cases) {
        const wxString name = wxString::FromUTF8(c.name);
        EXPECT_EQ(IsIdentifier(name), c.identifier) << c.name;
        // The tokenizer reads every byte of an identifier as part of one name.
        if (c.identifier) {
            for (unsigned char byte : std::string(c.name))
                EXPECT_TRUE(IsTermNameCharacter(byte)) << c.name;
        }
    }
}
