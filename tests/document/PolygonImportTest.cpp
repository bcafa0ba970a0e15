// The polygon import: the reader over well-formed, truncated and odd texts, the size texts, a
// Windows-1252 file, and the objects two polygons become with and without edges.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/PolygonImport.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"

namespace {

using Corners = std::vector<std::vector<double>>;

std::vector<Corners> Parsed(const wxString& text) {
    std::vector<Corners> polygons;
    for (const ImportedPolygon& polygon : ParseMathematicaPolygons(text)) {
        polygons.emplace_back();
        for (const osg::Vec3d& corner : polygon)
            polygons.back().push_back({corner.x(), corner.y(), corner.z()});
    }
    return polygons;
}

const char* const TwoPolygons =
    "{Polygon[{{0,0,0},{1,0,0},{0,1,0}}], Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}]}";

struct PolygonImportTest : DocumentTest {
    FakePrompter prompter;

    std::map<int, int> CountByType() {
        std::map<int, int> counts;
        for (KynObject* object : document.GetObjects())
            ++counts[object->GetType()];
        return counts;
    }
};

} // namespace

TEST(PolygonReader, ReadsPolygonsAndTheirCornersInFileOrder) {
    const struct {
        const char* text;
        std::vector<Corners> polygons;
    } cases[] = {
        {TwoPolygons,
         {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}},
        // Another bracketed expression between polygons changes nothing.
        {"Polygon[{{1,2,3}}], Graphics3D[{Red}], Polygon[{{4,5,6}}]", {{{1, 2, 3}}, {{4, 5, 6}}}},
        // Precision marks and Mathematica's exponents end the number before them.
        {"Polygon[{{2.5*^-3, 1.`20, -7.25e1}}]", {{{2.5, 1, -72.5}}}},
        {"Polygon[{{ 1 , 2.5e , +3.}}]", {{{1, 2.5, 3}}}},
        // Fewer commas: y from behind the comma, z from the whole corner; no comma: x is 0.
        {"Polygon[{{4,5}}]", {{{4, 5, 4}}}},
        {"Polygon[{{7}}]", {{{0, 7, 7}}}},
        // Unclosed: the last polygon or corner runs to the end.
        {"Polygon[{{1,2,3},{4,5", {{{1, 2, 3}, {4, 5, 4}}}},
        {"Polygon[{{1,2,3}", {{{1, 2, 3}}}},
        {"Polygon[", {{}}},
        // No corner, no number, hexadecimal and words: nothing or zeros.
        {"Polygon[{}]", {{}}},
        {"Polygon[{{x,0x10,inf}}]", {{{0, 0, 0}}}},
        {"Graphics3D[{Red}]", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(c.text), c.polygons) << c.text;
}

TEST(PolygonReader, JoinsLinesAndReadsWindows1252) {
    ScratchFolder folder;
    // A number broken over two lines, a comment with a Windows-1252 "ä", and CR LF line ends.
    WriteBytes(folder.File("split.m"), "(* Fl\xe4"
                                       "che *)\r\nPolygon[{{1.2\r\n5,0,0}}]\r\n");
    const wxString text = ReadMathematicaFile(folder.File("split.m"));
    EXPECT_TRUE(text.Contains(wxString::FromUTF8("Fl\xc3\xa4"
                                                 "che")))
        << text;
    EXPECT_EQ(Parsed(text), (std::vector<Corners>{{{1.25, 0, 0}}}));
    EXPECT_EQ(ReadMathematicaFile(folder.File("missing.m")), "");
}

TEST(PolygonReader, SizesReadADecimalCommaAsAPoint) {
    const std::pair<const char*, double> cases[] = {
        {"0,05", 0.05}, {"0.05", 0.05}, {" 1,5e-1", 0.15}, {"abc", 0}, {"", 0}, {"2,5 cm", 2.5}};
    for (const auto& [text, size] : cases)
        EXPECT_DOUBLE_EQ(ReadImportSize(text), size) << text;
}

TEST_F(PolygonImportTest, TwoPolygonsBecomePointsFansAndEdges) {
    for (bool edges : {true, false}) {
        SCOPED_TRACE(edges);
        document.Clear();
        PolygonImportOptions options;
        options.createEdges = edges;
        options.cornersVisible = false;
        options.pointSize = 0.25f;
        options.edgeSize = 0.125f;
        const std::vector<KynObject*> made =
            ImportPolygons(document, ParseMathematicaPolygons(TwoPolygons), options);
        EXPECT_EQ(made.size(), document.GetObjects().size());
        std::map<int, int> expected{{KYN_POINT, 7}, {KYN_TRIANGLE, 3}};
        if (edges)
            expected[KYN_LINE] = 7;
        EXPECT_EQ(CountByType(), expected);
        const auto* corner =
            dynamic_cast<KynPoint*>(made.at(edges ? 9 : 6)); // the second polygon's third corner
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->GetPosition(), osg::Vec3f(1, 1, 1));
        EXPECT_TRUE(corner->IsFixed());
        EXPECT_TRUE(corner->IsHidden());
        EXPECT_FLOAT_EQ(corner->GetSize(), 0.25f);
        if (edges) {
            EXPECT_FLOAT_EQ(made.back()->GetSize(), 0.125f);
        }
    }
}
