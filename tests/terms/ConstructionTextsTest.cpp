// Small constructions loaded from their object texts, linked, realized and saved again must give
// their expected texts byte for byte: the files below tests/data/constructions pin the object
// text of every class they hold. Set ZENTRIK_WRITE_EXPECTED=1 to write the expected files anew
// after an intended change, and read the difference before committing it.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "objects/Globals.h"
#include "support/ConstructionBuilder.h"
#include "support/FakeDocument.h"
#include "support/ScopedGlobal.h"
#include "support/SourceTree.h"

namespace {

const std::string Folder = (TestDataDir() / "constructions/").string();

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ConstructionTexts : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(ConstructionTexts, SaveAsExpectedAfterLoadingLinkingAndRealizing) {
    const ScopedGlobal decimals(DecimalPlaces, 2);
    const ScopedGlobal labels(ShowPointLabels, false);
    const std::string name = GetParam();
    const std::string input = ReadFile(Folder + name + ".objects");
    ASSERT_FALSE(input.empty()) << name;

    FakeDocument document;
    ConstructionBuilder builder(document);
    ASSERT_TRUE(builder.LoadAll(wxString::FromUTF8(input))) << name;
    builder.LinkAndRealize();
    const std::string saved = builder.SaveAll().utf8_string();

    const std::string expectedPath = Folder + name + ".saved";
    if (std::getenv("ZENTRIK_WRITE_EXPECTED"))
        std::ofstream(expectedPath, std::ios::binary) << saved;
    EXPECT_EQ(saved, ReadFile(expectedPath)) << name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ConstructionTexts,
                         ::testing::Values("midpoint", "line-and-segment", "plane", "vector",
                                           "circle", "sphere", "triangle", "term"));
