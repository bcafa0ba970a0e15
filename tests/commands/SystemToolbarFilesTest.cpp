// The tool bars shipped in data/SystemToolbars and their macros below data/UserToolbars: each
// file is exactly what its builder writes today (written anew first when ZENTRIK_WRITE_EXAMPLES
// is set, scripts/make-examples), every picture and macro a bar names is there, the "2D" bar's
// macros take the plane and its two vectors first, and played in a tilted plane they build in it.
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "commands/CustomToolbar.h"
#include "document/Konstruktion.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "support/DocumentSteps.h"
#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "support/SourceTree.h"
#include "support/StandardMacros.h"

namespace {

using C = CreationCommand;

// A plane and two vectors, a point and a line: the signature of what the "2D" bar preselects.
constexpr std::int64_t PlaneAndTwoVectors = 3 + 6 * 20 + 6 * 400;

// One button of a bar with the macros it offers. The entries of a macro are its name, its file,
// its picture and whether it uses the bar's preselection.
struct ShippedTool {
    const char* name;
    const char* icon;
    const char* helpText;
    std::vector<MakroDefinition> macros;
};

// What a shipped bar file must hold. A preselectionCode of 0 means that the bar preselects
// nothing.
struct ShippedBar {
    const char* fileName;
    const char* name;
    std::int64_t preselectionCode;
    std::vector<ShippedTool> tools;
};

// The expected content of the shipped bars, built at the first call and shared by the tests. The
// first test compares the files byte by byte with what is built from here, so a changed text,
// picture or flag also needs the data files written anew.
const std::vector<ShippedBar>& ShippedBars() {
    static const std::vector<ShippedBar> bars = {
        {"2D.kyntoolbar",
         "2D",
         PlaneAndTwoVectors,
         {{"Kreis in der Ebene",
           "kreis.png",
           "Kreis in der Ebene: Mittelpunkt und Randpunkt waehlen",
           {{"Kreis", "Kreis.kynsave", "kreis.png", true}}},
          {"Lot in der Ebene",
           "lot.png",
           "Lot in der Ebene: Punkt und Gerade waehlen",
           {{"Lot", "Lot.kynsave", "lot.png", true}}},
          {"Mittelsenkrechte in der Ebene",
           "mittelsenkrechte.png",
           "Mittelsenkrechte in der Ebene: zwei Punkte waehlen",
           {{"Mittelsenkrechte", "Mittelsenkrechte.kynsave", "mittelsenkrechte.png", true}}}}},
        {"Dreieck.kyntoolbar",
         "Dreieck",
         0,
         {{"Besondere Punkte",
           "dreieckspunkte.png",
           "Besondere Punkte eines Dreiecks: drei Ecken waehlen",
           {{"Schwerpunkt", "Schwerpunkt.kynsave", "schwerpunkt.png", false},
            {"Umkreismittelpunkt", "Umkreismittelpunkt.kynsave", "umkreis.png", false}}},
          {"Mittelebene",
           "mittelebene.png",
           "Mittelebene zweier Punkte: zwei Punkte waehlen",
           {{"Mittelebene", "Mittelebene.kynsave", "mittelebene.png", false}}}}},
    };
    return bars;
}

// Fills an empty bar from its table entry. The folder is the file name up to its last dot, so
// "2D.kyntoolbar" looks in "2D".
void Build(const ShippedBar& shipped, CustomToolbar& bar) {
    bar.SetName(shipped.name);
    bar.SetDirectory(wxString(shipped.fileName).BeforeLast('.'));
    bar.preselectionCode = shipped.preselectionCode;
    bar.fileName = shipped.fileName;
    for (const ShippedTool& tool : shipped.tools) {
        bar.AddCommand(tool.name, tool.icon, tool.helpText);
        // AddMacro wants the index of its command, and the one just appended is the last; the
        // macros therefore have to be added before the next tool.
        for (const MakroDefinition& macro : tool.macros)
            bar.AddMacro(bar.commands.size() - 1, macro.name, macro.file, macro.icon,
                         macro.usePreselection);
    }
}

wxString DataPath(const std::string& relative) {
    return wxString::FromUTF8((ProgramDataDir() / relative).string());
}

} // namespace

TEST(SystemToolbarFilesTest, EachBarAndMacroIsWhatItsBuilderWrites) {
    SettingsGuard settings;
    FakeObjectTree tree;
    FakePrompter prompter;
    for (const ToolbarMacro& macro : ToolbarMacros()) {
        SCOPED_TRACE(macro.fileName);
        // A new document for each macro, so that no objects of the one before get into the
        // comparison.
        Konstruktion built;
        ExpectShippedMacro(macro.build, DataPath(std::string("UserToolbars/") + macro.fileName),
                           built);
    }
    for (const ShippedBar& shipped : ShippedBars()) {
        SCOPED_TRACE(shipped.fileName);
        CustomToolbar bar;
        Build(shipped, bar);
        // Compared as UTF-8 bytes, so line ends and umlauts count too.
        const std::string text(bar.Serialize().utf8_str());
        const wxString path = DataPath(std::string("SystemToolbars/") + shipped.fileName);
        // Only the presence of the variable is tested, whatever its value. Writing comes before
        // reading, so in such a run the comparison below reads the new file.
        if (std::getenv("ZENTRIK_WRITE_EXAMPLES"))
            WriteBytes(path, text);
        EXPECT_EQ(ReadBytes(path), text);
    }
}

// Works on the bars as parsed from the shipped files, not on built ones, so it covers the way the
// program reads them.
TEST(SystemToolbarFilesTest, TheBarsFindTheirFilesAndTheTwoDMacrosTakeThePlaneFirst) {
    for (const ShippedBar& shipped : ShippedBars()) {
        SCOPED_TRACE(shipped.fileName);
        CustomToolbar bar;
        ASSERT_TRUE(bar.Parse(wxString::FromUTF8(
            ReadBytes(DataPath(std::string("SystemToolbars/") + shipped.fileName)))));
        // Set before the signatures are read and the paths are formed, as both need to know where
        // the files lie.
        bar.SetRootFolder(DataPath("UserToolbars"));
        bar.ReadMacroSignatures();
        EXPECT_EQ(bar.HasPreselection(), shipped.preselectionCode != 0);
        for (const KommandoDefinition& command : bar.commands) {
            EXPECT_TRUE(wxFileExists(bar.PathInFolder(command.icon))) << command.icon;
            for (const MakroDefinition& macro : command.macros) {
                EXPECT_TRUE(wxFileExists(bar.PathInFolder(macro.icon))) << macro.icon;
                // An empty selection has the signature 0, so a macro above 0 asks for at least one
                // object.
                EXPECT_GT(macro.signature, 0) << macro.file;
                // The plane and its vectors come first, then two objects picked in the plane.
                if (macro.usePreselection) {
                    // The remainder by 8000 = 20^3 keeps the first three picks and drops the later
                    // ones. The plane and two vectors give 3 + 120 + 2400 = 2523; with two points
                    // after them it is 2523 + 8000 + 160000 = 170523, and 170523 % 8000 is 2523
                    // again.
                    EXPECT_EQ(macro.signature % 8000, PlaneAndTwoVectors) << macro.file;
                }
            }
        }
    }
}

TEST(SystemToolbarFilesTest, TheTwoDMacrosBuildInATiltedPlane) {
    // Locals are destroyed in reverse order, so the settings guard, tree and prompter outlive the
    // document declared after them.
    SettingsGuard settings;
    FakeObjectTree tree;
    FakePrompter prompter;
    Konstruktion document;
    DocumentSteps steps(document);
    // The plane z = x through the origin, spanned by (1, 0, 1) and (0, 1, 0).
    KynPoint* origin = steps.Point(0, 0, 0);
    KynObject* first = steps.Make(C::CreateVectorFromTwoPoints, {origin, steps.Point(1, 0, 1)});
    KynObject* second = steps.Make(C::CreateVectorFromTwoPoints, {origin, steps.Point(0, 1, 0)});
    auto* plane =
        steps.Make<KynPlane>(C::CreatePlaneFromPointAndTwoVectors, {origin, first, second});
    // Both points have z = x and so lie in the plane. Their difference is (2, 1, 2), which makes
    // the expected radius 3, and a is not on the line from the origin through b.
    const osg::Vec3f a(1, 1, 1), b(3, 2, 3);
    KynPoint* pa = steps.Point(a.x(), a.y(), a.z());
    KynPoint* pb = steps.Point(b.x(), b.y(), b.z());
    KynObject* line = steps.Make(C::CreateLineThroughTwoPoints, {origin, pb});
    const auto near = [](const osg::Vec3f& p, const osg::Vec3f& q) {
        return (p - q).length() < 1e-3f;
    };
    // Plays a macro on the five picks in the order its signature asks for: plane, two vectors, the
    // point a, then the fifth object. The result is taken to be the last object in the list, after
    // any helpers the macro built; the growing count shows that it is new.
    const auto play = [&](const char* file, KynObject* fifth) -> KynObject* {
        const size_t before = document.GetObjects().size();
        document.ApplyMacro(DataPath(std::string("UserToolbars/2D/") + file),
                            steps.Positions({plane, first, second, pa, fifth}));
        EXPECT_GT(document.GetObjects().size(), before) << file;
        EXPECT_EQ(prompter.messages, std::vector<wxString>{});
        return document.GetObjects().back();
    };

    auto* circle = dynamic_cast<KynCircle*>(play("Kreis.kynsave", pb));
    ASSERT_TRUE(circle);
    EXPECT_TRUE(near(circle->GetCentre(), a));
    EXPECT_NEAR(circle->GetRadius(), (b - a).length(), 1e-3);
    // In osg the product of two Vec3f is the dot product, so 0 means a right angle. The plane's
    // normal is parallel to (1, 0, -1), and with (1, 0, 1) that gives 1 - 1 = 0.
    EXPECT_NEAR(circle->GetNormal() * osg::Vec3f(1, 0, 1), 0, 1e-3);

    auto* perpendicular = dynamic_cast<KynLine*>(play("Lot.kynsave", line));
    ASSERT_TRUE(perpendicular);
    // Projecting a point of the plane gives the same point. With the support point in the plane
    // and the direction at right angles to its normal, the whole line lies in it.
    EXPECT_TRUE(near(plane->ProjectPoint(perpendicular->GetSupportPoint()),
                     perpendicular->GetSupportPoint()));
    // The given line starts at the origin, so b serves as its direction. The expected one is
    // parallel to (1, -3, 1): 3 - 6 + 3 = 0.
    EXPECT_NEAR(perpendicular->GetUnitDirection() * b, 0, 1e-3);
    EXPECT_NEAR(perpendicular->GetUnitDirection() * plane->GetNormal(), 0, 1e-3);

    auto* bisector = dynamic_cast<KynLine*>(play("Mittelsenkrechte.kynsave", pb));
    ASSERT_TRUE(bisector);
    // The support point may be anywhere on the line, so equal distances are checked rather than
    // fixed coordinates; at the midpoint (2, 1.5, 2) both would be 1.5.
    const osg::Vec3f on = bisector->GetSupportPoint();
    EXPECT_TRUE(near(plane->ProjectPoint(on), on));
    EXPECT_NEAR((on - a).length(), (on - b).length(), 1e-3);
}
