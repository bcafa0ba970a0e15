// The strings file: one marked literal per non-empty text, escaped so that any text stays one
// valid literal.
#include <gtest/gtest.h>

#include "document/CatalogSource.h"

TEST(CatalogSource, EveryTextBecomesOneValidLiteral) {
    const struct {
        wxString text;
        const char* line;
    } cases[] = {
        {"Kreis", "_(\"Kreis\")\n"},
        {"Ein \"Zitat\"", "_(\"Ein \\\"Zitat\\\"\")\n"},
        {"C:\\Makros\\x", "_(\"C:\\\\Makros\\\\x\")\n"},
        {"zwei\nZeilen\tund\r", "_(\"zwei\\nZeilen\\tund\\r\")\n"},
        {wxString("a\x01") + "7", "_(\"a\\0017\")\n"},
        {wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f"
                            "e"),
         "_(\"Gr\xc3\xb6\xc3\x9f"
         "e\")\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogSourceText({c.text}).utf8_string(), c.line) << c.text;
    EXPECT_EQ(CatalogSourceText({"a", "", "b"}), "_(\"a\")\n_(\"b\")\n");
}
