// The polygon reader over files: the polygons of each form Mathematica writes, and the refusal,
// with the polygon and its text, of each file that cannot be read whole.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/MathematicaPolygons.h"
#include "support/ScratchFiles.h"

namespace {

using Corners = std::vector<std::vector<double>>;

// Turns the reader's polygons into nested vectors, which compare with the braced lists of the
// table and which the test framework can print. The outer entry is made before the corners are
// copied, so a polygon without corners stays in the result as an empty list and keeps its place.
// The values are compared exactly, without a tolerance.
std::vector<Corners> CornersOf(const std::vector<ImportedPolygon>& polygons) {
    std::vector<Corners> read;
    for (const ImportedPolygon& polygon : polygons) {
        read.emplace_back();
        for (const osg::Vec3d& corner : polygon)
            read.back().push_back({corner.x(), corner.y(), corner.z()});
    }
    return read;
}

using R = PolygonRefusalReason;

// What a refused file must report. Polygons are counted from 1 in the order of the file; 0 with an
// empty excerpt means that the refusal concerns the file as a whole, as when it is empty or holds
// a GraphicsComplex.
struct Refusal {
    R reason;
    int polygon = 0;
    // The text from the start of the refused polygon, with a run of blanks shortened to one: "{0,
    // a, 5}" becomes "{0, a, 5}". A long text is cut: the 65 characters of the case cut in its
    // options end after 60, followed by three dots.
    std::string excerpt;
};

} // namespace

// Each case is written to a file of its own, read back and compared. A file is either read whole
// or gives no polygons at all: in the cut file the first polygon is complete, yet the expected
// list is empty because the second one never closes.
TEST(MathematicaPolygons, ReadsEachWrittenFormOrRefusesTheWholeFile) {
    const Corners square = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // A case fills either polygons or refusal. A line break inside a number is skipped, so "1.2",
    // CR LF and "5" read as 1.25, while options behind the corners add nothing to the result.
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: no such file
        std::vector<Corners> polygons;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"two polygons",
         "{Polygon[{{0,0,0},{1,0,0},{0,1,0}}], Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}]}",
         {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, square},
         std::nullopt},
        {"other expressions between, blanks and line breaks",
         "Polygon[{ {1, 2, 3} ,\n {4,5,6} }], Graphics3D[{Red}], Polygon[{{4,5,6}}]",
         {{{1, 2, 3}, {4, 5, 6}}, {{4, 5, 6}}},
         std::nullopt},
        {"a number broken over two lines, CR LF and a Windows-1252 comment",
         "(* Fl\xe4"
         "che *)\r\nPolygon[{{1.2\r\n5,0,0}}]\r\n",
         {{{1.25, 0, 0}}},
         std::nullopt},
        {"Mathematica's numbers",
         "Polygon[{{6.123233995736766*^-17, -1.8369701987210297*^-16, 1.*^2}, "
         "{2.5`20.*^-3, 3.12987`*^-16, 0.5``10}}]",
         {{{6.123233995736766e-17, -1.8369701987210297e-16, 100}, {0.0025, 3.12987e-16, 0.5}}},
         std::nullopt},
        {"options beside the corners",
         "Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}, VertexNormals -> "
         "{{0,0,1},{0,0,1},{0,0,1},{0,0,1}}]\n"
         "Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}, VertexColors -> "
         "{RGBColor[1,0,0], RGBColor[0,1,0], Hue[0.5], GrayLevel[0.2]}, \"Polygon[{]\"]",
         {square, square},
         std::nullopt},
        {"a list of polygons",
         "Polygon[{{{0,0,0},{2,0,0},{0,2,0}}, {{0,0,1},{1,0,1},{1,1,1},{0,1,1}}}]",
         {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, square},
         std::nullopt},
        {"an empty polygon among others",
         "Polygon[{}], Polygon[{{1,2,3}}], Polygon[{ }]",
         {{}, {{1, 2, 3}}, {}},
         std::nullopt},
        {"a cut file",
         "Graphics3D[{Polygon[{{0,0,2},{1,0,2},{1,1,2},{0,1,2}}], Polygon[{{0,0,3},{1,0",
         {},
         Refusal{R::Unclosed, 2, "Polygon[{{0,0,3},{1,0"}},
        {"cut in the options",
         "Polygon[{{0,0,0},{1,0,0},{0,1,0}}, VertexNormals -> {{0,0,1},{0,0",
         {},
         Refusal{R::Unclosed, 1,
                 "Polygon[{{0,0,0},{1,0,0},{0,1,0}}, VertexNormals -> {{0,0,1}..."}},
        {"cut in a list of polygons",
         "Polygon[{{{0,0,0},{2,0,0},{0,2,0}}",
         {},
         Refusal{R::Unclosed, 1, "Polygon[{{{0,0,0},{2,0,0},{0,2,0}}"}},
        {"an exact corner",
         "Polygon[{{0,0,0},{1/2, Sqrt[3]/2, 0},{1,0,0}}]",
         {},
         Refusal{R::BadCorner, 1, "Polygon[{{0,0,0},{1/2, Sqrt[3]/2, 0},{1,0,0}}]"}},
        {"a letter",
         "Polygon[{{0,0,0}}], Polygon[{{0,  a, 5}}]",
         {},
         Refusal{R::BadCorner, 2, "Polygon[{{0, a, 5}}]"}},
        {"two numbers",
         "Polygon[{{0,1},{1,1},{1,0}}]",
         {},
         Refusal{R::BadCorner, 1, "Polygon[{{0,1},{1,1},{1,0}}]"}},
        {"four numbers",
         "Polygon[{{0,1,2,3}}]",
         {},
         Refusal{R::BadCorner, 1, "Polygon[{{0,1,2,3}}]"}},
        {"a list where a corner should be",
         "Polygon[{{{0,0,0},{{1,0,0}},{0,1,0}}}]",
         {},
         Refusal{R::BadCorner, 1, "Polygon[{{{0,0,0},{{1,0,0}},{0,1,0}}}]"}},
        {"numbers of points", "Polygon[{1,2,3}]", {}, Refusal{R::BadCorner, 1, "Polygon[{1,2,3}]"}},
        {"no corner list", "Polygon[pts]", {}, Refusal{R::NoCornerList, 1, "Polygon[pts]"}},
        {"a GraphicsComplex",
         "Graphics3D[GraphicsComplex[{{0,0,0},{1,0,0},{0,1,0}}, Polygon[{{1,2,3}}]]]",
         {},
         Refusal{R::GraphicsComplex, 0, ""}},
        {"no polygon", "Graphics3D[{Red, Sphere[{0,0,0}]}]", {}, Refusal{R::NoPolygon, 0, ""}},
        {"an empty file", "", {}, Refusal{R::Empty, 0, ""}},
        {"no such file", std::nullopt, {}, Refusal{R::Missing, 0, ""}},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name of the case is also its file name, so the names must differ from each other;
        // otherwise the case without a file could find one left by an earlier case.
        const wxString path = folder.File(c.name);
        // Empty bytes still write a file, which must be refused as Empty; without bytes nothing is
        // written and the reason must be Missing.
        if (c.bytes)
            WriteBytes(path, *c.bytes);
        const PolygonReading reading = ReadMathematicaPolygons(path);
        EXPECT_EQ(CornersOf(reading.polygons), c.polygons);
        // Ends the test when only one side has a refusal, since the lines below read both.
        ASSERT_EQ(reading.refusal.has_value(), c.refusal.has_value());
        if (c.refusal) {
            EXPECT_EQ(reading.refusal->reason, c.refusal->reason);
            EXPECT_EQ(reading.refusal->polygon, c.refusal->polygon);
            EXPECT_EQ(reading.refusal->excerpt.utf8_string(), c.refusal->excerpt);
        }
    }
}
