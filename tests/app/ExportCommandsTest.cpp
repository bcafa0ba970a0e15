// The frame's commands that write files, bring a model in, show texts, start the viewer, import
// polygons and fit a polynomial, driven by their menu ids with the prompter's answers.
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>
#include <osgDB/FileNameUtils>
#include <osgDB/Registry>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "dialogs/KonstruktionsbeschreibungDialog.h"
#include "dialogs/MathematicaImportDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "document/ProgramLauncher.h"
#include "objects/KynModel.h"
#include "support/SceneFileContent.h"

namespace {

// Drives the frame through its menu ids while the prompter supplies the answers a user would give.
// A test queues file, number or yes/no answers before the Menu call that needs them, then compares
// prompter.asked, the bytes in the scratch folder and the document's objects with what it expects.
// Tests that look at one command alone clear prompter.asked first, since it keeps growing from
// question to question.
struct ExportCommandsTest : FrameTest {
    ScratchFolder folder;
    // Read while the fixture is constructed, so before any construction can have moved the process
    // to another folder.
    const wxString workingDirectory = wxGetCwd();
    // The title and text of every text window shown.
    std::vector<std::pair<wxString, wxString>> windows;

    void SetUp() override {
        FrameTest::SetUp();
        // Any dialog is answered with OK, and only a KonstruktionsbeschreibungDialog leaves an
        // entry in windows; for other types the cast gives null. ImportPolygons puts its own
        // script in this place, so from then on windows gets no more entries.
        prompter.dialogScript = [this](wxDialog& dialog) {
            if (auto* window = dynamic_cast<KonstruktionsbeschreibungDialog*>(&dialog))
                windows.emplace_back(window->GetTitle(), window->BeschreibungText->GetValue());
            return int(wxID_OK);
        };
    }
    // Opening a construction makes its folder the working directory.
    void TearDown() override {
        // The folder member is destroyed only after TearDown, so the process has left the scratch
        // folder by then.
        wxSetWorkingDirectory(workingDirectory);
        FrameTest::TearDown();
    }

    // A construction saved in the folder "work" and opened again.
    void OpenSavedConstruction() {
        AddPoint("P");
        const wxString path = folder.Make("work") + "/c.kynsave";
        // An ASSERT that fails returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(frame->Document.Save(path));
        frame->LoadConstructionFile(path);
        // The model test relies on this path: it expects the copied file in "work", beside
        // c.kynsave.
        ASSERT_EQ(frame->KonstruktionsDatei, path);
    }

    // "Mathematica Polygone importieren" with the file (and the sizes, where given) typed into
    // its dialog, OK pressed.
    void ImportPolygons(const wxString& file, bool edges, const wxString& pointSize = {},
                        const wxString& edgeSize = {}) {
        // The script refers to this function's arguments, which holds because Menu runs the dialog
        // before the function returns. The defaults go into the controls first and the typed text
        // after them; the other way round they would overwrite it. The reference cast throws when
        // some other dialog turns up.
        prompter.dialogScript = [&](wxDialog& dialog) {
            auto& import = dynamic_cast<MathematicaImportDialog&>(dialog);
            import.TransferDataToWindow();
            import.DateiText->ChangeValue(file);
            // An empty size leaves the field with the dialog's own default. A test that wants a
            // blank field has to pass a space instead.
            for (const auto& [id, size] :
                 {std::pair(int(MathematicaImportDialog::PointSizeId), pointSize),
                  std::pair(int(MathematicaImportDialog::EdgeSizeId), edgeSize)})
                if (!size.empty())
                    dynamic_cast<wxTextCtrl*>(import.FindWindow(id))->ChangeValue(size);
            // Set for true and false alike, so the box's default never decides whether edges are
            // made. TransferDataFromWindow has to follow, as it carries the controls' contents
            // back into the dialog's data.
            dynamic_cast<wxCheckBox*>(import.FindWindow(MathematicaImportDialog::CreateEdgesId))
                ->SetValue(edges);
            import.TransferDataFromWindow();
            return int(wxID_OK);
        };
        Menu(MathematicaImportId);
    }

    // These dialogs are found among the frame's direct children because they do not go through the
    // prompter: inserting a model adds no "dialog|" entry to prompter.asked. They stay open, so
    // the number grows with each model inserted.
    std::vector<ModellDazuDialog*> ModelDialogs() {
        std::vector<ModellDazuDialog*> dialogs;
        for (wxWindow* child : frame->GetChildren())
            if (auto* dialog = dynamic_cast<ModellDazuDialog*>(child))
                dialogs.push_back(dialog);
        return dialogs;
    }
};

// Every node of the scene with its parents and its mask, in the order a visit meets them.
using SceneLinks = std::vector<std::tuple<osg::Node*, osg::Node::ParentList, unsigned int>>;
// Two results are equal only if the same node objects hang under the same parents, with the same
// masks, in the same order. The pointers are compared as identities, so a node replaced by an
// equal copy shows up as a difference.
SceneLinks LinksOf(osg::Node& scene) {
    struct Visitor : osg::NodeVisitor {
        // Both settings are needed to meet hidden nodes: TRAVERSE_ALL_CHILDREN goes into children
        // that are switched off, and the override lets nodes through whose own mask is 0.
        Visitor() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) { setNodeMaskOverride(~0u); }
        // The overloads for special node types fall back to this one, so a single override sees
        // them all. Without the traverse call the visit would end at the root.
        void apply(osg::Node& node) override {
            // A node with two parents is met once on each path and so gets two entries.
            links.emplace_back(&node, node.getParents(), node.getNodeMask());
            traverse(node);
        }
        SceneLinks links;
    } visitor;
    scene.accept(visitor);
    return visitor.links;
}

// A writer that writes its file and, as the compact one did with loose drawables, warns of
// parts it cannot write.
struct PartialWriter : osgDB::ReaderWriter {
    PartialWriter() { supportsExtension("teilweise", "a scene without markers and labels"); }
    WriteResult writeNode(const osg::Node&, const std::string& file,
                          const Options*) const override {
        // FILE_NOT_HANDLED sends the registry on to its next writer. Without this check the writer
        // would also claim the .osg and .ive files of other exports.
        if (!acceptsExtension(osgDB::getLowerCaseFileExtension(file)))
            return WriteResult::FILE_NOT_HANDLED;
        // "Text" comes twice on purpose: the message to the user must name it once, as
        // "ShapeDrawable, Text".
        for (const char* kind : {"ShapeDrawable", "Text", "Text"})
            osg::notify(osg::WARN)
                << "Unknown node in DataOutputStream::writeNode(..), className()=" << kind
                << std::endl;
        // Some bytes do reach the disk, which is what sets this writer apart from EmptyWriter;
        // both report FILE_SAVED.
        std::ofstream(file) << "Szene";
        return WriteResult::FILE_SAVED;
    }
};

// A writer that reports the scene saved and writes nothing, as the COLLADA one mostly does; that
// one also fails now and then with a write error, so the test does not rest on it.
struct EmptyWriter : osgDB::ReaderWriter {
    EmptyWriter() { supportsExtension("leer", "nothing of the scene"); }
    WriteResult writeNode(const osg::Node&, const std::string& file,
                          const Options*) const override {
        if (!acceptsExtension(osgDB::getLowerCaseFileExtension(file)))
            return WriteResult::FILE_NOT_HANDLED;
        // Success is reported although no file exists, so the result alone cannot tell the command
        // that the scene was not saved.
        return WriteResult::FILE_SAVED;
    }
};

} // namespace

// Saves one scene in both formats, reads both files back and takes the text file as the measure
// for the compact one. The scene mixes points, lines, faces, a locus and a text so that many kinds
// of drawables have to survive.
TEST_F(ExportCommandsTest, CompactSceneFileHoldsWhatTheTextFileHoldsAndTheSceneStays) {
    using Made = CreationCommand;
    // The three points do not lie on one line, so they determine the plane E; the sphere K around
    // C through A has a radius of sqrt(8).
    PlaceFreePoints({{"A", {0, 0, 0}}, {"B", {2, 0, 0}}, {"C", {0, 2, 0}}});
    Make(Made::CreateSegmentFromTwoPoints, {"A", "B"}, "s");
    Make(Made::CreatePlaneThroughThreePoints, {"A", "B", "C"}, "E");
    Make(Made::CreateSphereFromCentreAndBoundaryPoint, {"C", "A"}, "K");
    Make(Made::CreatePointOnLine, {"s"}, "P");
    Make(Made::CreateMidpoint, {"P", "C"}, "M");
    // M is the midpoint of P and C, so it moves when P runs along s, and that gives the locus its
    // shape.
    Make(Made::CreateLocus, {"P", "M"}, "o");
    Make(Made::CreateSegmentLengthTerm, {"s"}, "t");
    frame->Document.UpdateAllObjects();
    frame->Canvas->Render();
    osg::Group& scene = *frame->Document.GetRootGroup();
    // Taken after the update and a first drawing, so that a later difference comes from the saving
    // and not from work the scene still had to do.
    const SceneLinks before = LinksOf(scene);

    std::vector<SceneContent> contents;
    for (const char* name : {"szene.osg", "szene.ive"}) {
        SCOPED_TRACE(name);
        prompter.asked.clear();
        // The extension alone picks the format: the same command writes text for .osg and the
        // compact form for .ive.
        prompter.fileAnswers = {folder.File(name)};
        Menu(SaveAsModelId);
        // Written whole: nothing to tell.
        EXPECT_EQ(prompter.asked,
                  std::vector<wxString>{"file|Waehle einen Dateinamen fuer das Modell:"});
        contents.push_back(ContentOfFile(folder.File(name)));
        // Checked after each format, so whatever a saving changes in the live scene must be put
        // back before the command returns.
        EXPECT_EQ(LinksOf(scene), before);
    }
    // The points' labels and the term's text.
    EXPECT_GE(contents[0].texts, 6u);
    EXPECT_EQ(contents[1].drawables, contents[0].drawables);
    EXPECT_EQ(contents[1].texts, contents[0].texts);
    // Compared within a tolerance, because the text file holds its numbers as decimals and may
    // round them.
    EXPECT_NEAR((contents[1].bound.center() - contents[0].bound.center()).length(), 0.0, 1e-4);
    EXPECT_NEAR(contents[1].bound.radius(), contents[0].bound.radius(), 1e-4);
}

// Both writers claim success, so the command has to find out by itself whether parts or the whole
// scene are lacking, and must word the two cases differently.
TEST_F(ExportCommandsTest, AFormatThatLeavesPartsOutIsToldOnceWithWhatItLacks) {
    Build({"P"});
    // The registry asks every writer it holds: these go with the test.
    struct Registered {
        osg::ref_ptr<osgDB::ReaderWriter> writers[2] = {new PartialWriter, new EmptyWriter};
        Registered() {
            for (const auto& writer : writers)
                osgDB::Registry::instance()->addReaderWriter(writer.get());
        }
        // Runs when the test's scope is left, also after a failed ASSERT, so later tests do not
        // find these writers in the registry. The array's references keep the writers alive until
        // they have been removed.
        ~Registered() {
            for (const auto& writer : writers)
                osgDB::Registry::instance()->removeReaderWriter(writer.get());
        }
    } registered;
    const struct {
        const char* name;
        const char* told;
    } cases[] = {
        {"szene.teilweise", "enthaelt nicht die ganze Szene: ihr Format kann ShapeDrawable, Text "
                            "nicht speichern."},
        {"szene.leer", "enthaelt nichts von der Szene: ihr Format kann sie nicht speichern."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.asked.clear();
        prompter.fileAnswers = {folder.File(c.name)};
        Menu(SaveAsModelId);
        // Comparing the whole list also proves that there is just one message, although three
        // warnings were given.
        EXPECT_EQ(prompter.asked, (std::vector<wxString>{
                                      "file|Waehle einen Dateinamen fuer das Modell:",
                                      "Message|Die Datei " + folder.File(c.name) + " " + c.told}));
    }
}

// A name typed without an extension gets the one of the chooser's filter.
TEST_F(ExportCommandsTest, GraphAndCasTextsAreWrittenByteExactUnderTheTypedName) {
    Build({"P", "P2", "G:P,P2"});
    // "graph" has no extension and gets .vcg, while "cas.txt" keeps its own. The expected texts
    // are taken from the document before any command has run.
    const struct {
        int id;
        const char* typed;
        const char* written;
        wxString text;
    } cases[] = {{ExportGraphId, "graph", "graph.vcg", frame->Document.GetGraphText()},
                 {ExportCasId, "cas.txt", "cas.txt", frame->Document.GetCasExportText()}};
    for (const auto& c : cases) {
        prompter.fileAnswers = {folder.File(c.typed)};
        Menu(c.id);
        // Raw bytes are compared with the UTF-8 form, so a changed line end or another encoding
        // would fail here.
        EXPECT_EQ(ReadBytes(folder.File(c.written)), c.text.utf8_string()) << c.typed;
    }
    // A folder that does not exist: told, nothing written.
    prompter.asked.clear();
    prompter.fileAnswers = {folder.File("missing/graph.vcg")};
    Menu(ExportGraphId);
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_TRUE(prompter.asked[1].StartsWith("Message|Die Datei ")) << prompter.asked[1];
    // The two names are graph.vcg and cas.txt from the loop above.
    EXPECT_EQ(folder.Names().size(), 2u);
}

TEST_F(ExportCommandsTest, DescriptionAndProtocolWindowsShowTheirTexts) {
    Build({"P", "P2", "G:P,P2"});
    Menu(ShowDescriptionId);
    Menu(ShowProtocolId);
    // The entries come from the script set in SetUp, in the order the windows were shown.
    EXPECT_EQ(windows, (std::vector<std::pair<wxString, wxString>>{
                           {"Konstruktionsbeschreibung", frame->Document.GetDescription()},
                           {"Konstruktionsprotokoll", frame->Document.GetProtocolText()}}));
    // Without this, two empty texts would satisfy the comparison above.
    EXPECT_FALSE(windows[0].second.empty());
}

TEST_F(ExportCommandsTest, ViewerGetsTheSceneAsItsOneArgument) {
    Build({"P"});
    Menu(FlyThroughId);
    ASSERT_EQ(viewerRuns.size(), 1u);
    // The program's name comes first and the scene's path second, so a path split in two would
    // give a longer list.
    ASSERT_EQ(viewerRuns[0].size(), 2u);
    EXPECT_EQ(viewerRuns[0][0], "osgviewer");
    EXPECT_TRUE(viewerRuns[0][1].EndsWith(".ive"));
    // The viewer has ended: its scene is gone.
    EXPECT_FALSE(wxFileExists(viewerRuns[0][1]));
}

TEST_F(ExportCommandsTest, CancelledPictureWidthWritesNothingAndSaysSo) {
    Build({"P"});
    const wxString picture = folder.File("bild.png");
    prompter.fileAnswers = {picture};
    // No number is queued, so the question for the width counts as cancelled even though a file
    // name was given.
    Menu(SavePictureId);
    EXPECT_FALSE(wxFileExists(picture));
    EXPECT_EQ(prompter.asked.back(), "Message|Das Bild konnte nicht gespeichert werden!");

    prompter.fileAnswers = {picture};
    prompter.numberAnswers = {320};
    Menu(SavePictureId);
    wxImage written(picture);
    ASSERT_TRUE(written.IsOk());
    EXPECT_EQ(written.GetWidth(), 320);
    // The chosen folder is remembered under this key, without the file's name.
    EXPECT_EQ(GlobalSettings().StringValues["SavePicture"], folder.Path());
}

TEST_F(ExportCommandsTest, ModelFromElsewhereIsCopiedBesideTheConstructionAndGetsItsDialog) {
    // Without a saved construction there is no folder to copy into.
    Menu(InsertModelId);
    EXPECT_EQ(prompter.asked.back(), "Message|Die Datei muss erst gespeichert werden, da sonst "
                                     "kein Arbeitsverzeichnis definiert ist!");
    OpenSavedConstruction();
    const wxString source = folder.Make("models") + "/cube.osg";
    // The source is made by exporting the current scene into "models", so it lies outside the
    // construction's folder and has to be copied.
    ASSERT_TRUE(frame->Document.ExportModel(source).written);
    const wxString target = folder.File("work/cube.osg");

    prompter.asked.clear();
    prompter.fileAnswers = {source};
    Menu(InsertModelId);
    EXPECT_EQ(ReadBytes(target), ReadBytes(source));
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Waehle das zu ladende Modell aus:"});
    ASSERT_EQ(ModelDialogs().size(), 1u);
    KynModel* model = ModelDialogs()[0]->GetModel();
    ASSERT_TRUE(model);
    // The model keeps the bare file name, not the path it was chosen from.
    EXPECT_EQ(model->GetFileName(), "cube.osg");
    EXPECT_EQ(ModelDialogs()[0]->GetTitle(), model->GetName());
    // The point P and the new model.
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 2u);

    // The name is taken there: only Yes replaces the file; either way a model joins.
    const struct {
        AppPrompter::Answer answer;
        bool replaced;
    } cases[] = {{AppPrompter::No, false}, {AppPrompter::Cancel, false}, {AppPrompter::Yes, true}};
    for (const auto& c : cases) {
        // The target is reset in each turn, so equal bytes afterwards can only mean that this turn
        // replaced the file.
        WriteBytes(target, "older");
        prompter.asked.clear();
        prompter.fileAnswers = {source};
        prompter.yesNoCancelAnswers = {c.answer};
        // The same insertion reached by the panel's button instead of the menu.
        wxCommandEvent button(wxEVT_BUTTON, ModelButtonId); // the side panel's "Modell"
        frame->ProcessWindowEvent(button);
        ASSERT_GE(prompter.asked.size(), 2u);
        EXPECT_EQ(prompter.asked[1], "Bestaetigung|Die Datei existiert bereits im "
                                     "Zielverzeichnis. Soll sie berschrieben werden?");
        EXPECT_EQ(ReadBytes(target) == ReadBytes(source), c.replaced);
    }
    // The file already beside the construction is taken as it is, without a question.
    prompter.asked.clear();
    prompter.fileAnswers = {target};
    Menu(InsertModelId);
    EXPECT_EQ(prompter.asked.size(), 1u);
    // One from the first insertion, three from the answers in the loop, and one from the file
    // taken in place.
    EXPECT_EQ(ModelDialogs().size(), 5u);
}

TEST_F(ExportCommandsTest, ImportedPolygonsBecomeListedObjects) {
    const wxString file = folder.File("polygone.m");
    WriteBytes(file, "{Polygon[{{0,0,0},{1,0,0},{0,1,0}}],\n"
                     "Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}]}\n");
    for (bool edges : {true, false}) {
        SCOPED_TRACE(edges);
        // The second turn must count from nothing; the list box is refilled separately to match
        // the emptied document.
        frame->Document.Clear();
        frame->RefillObjectList();
        ImportPolygons(file, edges);
        // The triangle and the square have 3 + 4 = 7 corners and give 1 + 2 = 3 triangles, so 10
        // objects without edges. Their 3 + 4 = 7 edges make it 17.
        EXPECT_EQ(frame->ObjectListBox->GetCount(), edges ? 17u : 10u);
        // The dialog's "0,05" gives visible points.
        EXPECT_FLOAT_EQ(frame->Document.GetObject(0)->GetSize(), 0.05f);
    }
}

TEST_F(ExportCommandsTest, ImportSizesAreTheTypedNumbersOrBuildNothing) {
    const wxString file = folder.File("dreieck.m");
    WriteBytes(file, "{Polygon[{{0,0,0},{1,0,0},{0,1,0}}]}\n");
    // Comma and point both serve as the decimal sign. A number followed by other text is refused
    // as a whole rather than read up to the blank, and 1e40 is a number but beyond the range of a
    // float, about 3.4e38. Each refusal names the field it concerns.
    const struct {
        const char* pointSize;
        const char* edgeSize;
        const char* refusal; // empty: built
    } cases[] = {
        {"0,25", "0.5", ""},
        {"2,5 cm", "0,05", "Message|Punktgroesse muss eine Zahl sein!"},
        {"", "0,05", "Message|Punktgroesse muss eine Zahl sein!"},
        {"0,1", "1e40", "Message|Diese Zahl ist zu gross fuer Kantendicke!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointSize);
        frame->Document.Clear();
        prompter.asked.clear();
        // ImportPolygons takes an empty size as "leave the default", so the blank field of the
        // third case is typed as a space.
        ImportPolygons(file, true, *c.pointSize ? c.pointSize : " ", c.edgeSize);
        if (*c.refusal) {
            EXPECT_EQ(prompter.asked,
                      (std::vector<wxString>{"dialog|Mathematica Import", c.refusal}));
            EXPECT_TRUE(frame->Document.GetObjects().empty());
            continue;
        }
        ASSERT_EQ(frame->Document.GetObjects().size(), 7u); // 3 corners, a triangle, 3 edges
        EXPECT_FLOAT_EQ(frame->Document.GetObject(0)->GetSize(), 0.25f);
        // Corners come first and edges last, so the first object shows the point size and the last
        // one the edge size.
        EXPECT_FLOAT_EQ(frame->Document.GetObjects().back()->GetSize(), 0.5f);
    }
}

TEST_F(ExportCommandsTest, ImportReadsMathematicasNumbersAndPassesOverOptions) {
    // A quarter of a plotted cylinder as Normal writes it: cos 90 degrees is no exact 0.
    const wxString file = folder.File("zylinder.m");
    // "*^-17" is Mathematica's way of writing a power of ten, and "1." is a number without
    // decimals. The triples after VertexNormals look like corners but must not become points: 4
    // corners are expected, not 8.
    WriteBytes(file, "Graphics3D[{EdgeForm[], Polygon[{{1., 0., 0.}, {6.123233995736766*^-17, "
                     "1., 0.},\n  {6.123233995736766*^-17, 1., 1.*^0}, {1., 0., 1.}}, "
                     "VertexNormals -> {{1., 0., 0.}, {6.123233995736766*^-17, 1., 0.}, "
                     "{6.123233995736766*^-17, 1., 0.}, {1., 0., 0.}}]}]\n");
    ImportPolygons(file, false);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"dialog|Mathematica Import"});
    ASSERT_EQ(frame->ObjectListBox->GetCount(), 6u); // 4 corners, 2 triangles
    // The comparison is exact, so the tiny 6.123234e-17 must arrive as written and not as 0.
    const osg::Vec3f corners[] = {
        {1, 0, 0}, {6.123234e-17f, 1, 0}, {6.123234e-17f, 1, 1}, {1, 0, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dynamic_cast<KynPoint&>(*frame->Document.GetObject(i)).GetPosition(), corners[i]);
}

TEST_F(ExportCommandsTest, AFileThatCannotBeReadWholeBuildsNothingAndSaysSoOnce) {
    const wxString cut = folder.File("abgeschnitten.m");
    // The first polygon is complete and only the second breaks off, yet the first must not be
    // built either; the count of 1 further down is the point P alone.
    WriteBytes(cut,
               "Graphics3D[{Polygon[{{0,0,2},{1,0,2},{1,1,2},{0,1,2}}], Polygon[{{0,0,3},{1,0");
    const wxString missing = folder.File("fehlt.m");
    const std::pair<wxString, wxString> cases[] = {
        {cut, "Message|Die Datei " + cut +
                  " kann nicht importiert werden: Das 2. Polygon ist nicht geschlossen, die "
                  "Datei endet vorher:\nPolygon[{{0,0,3},{1,0"},
        {missing, "Message|Die Datei " + missing +
                      " kann nicht importiert werden: Sie wurde nicht gefunden."},
    };
    Build({"P"});
    // Taken before the imports, so the check in the loop shows that a refused import adds no step
    // to undo.
    const size_t undoSteps = frame->Document.GetUndoStack().size();
    for (const auto& [file, message] : cases) {
        prompter.asked.clear();
        ImportPolygons(file, true);
        EXPECT_EQ(prompter.asked, (std::vector<wxString>{"dialog|Mathematica Import", message}));
        EXPECT_EQ(frame->Document.GetObjects().size(), 1u);
        EXPECT_EQ(frame->Document.GetUndoStack().size(), undoSteps);
        EXPECT_EQ(frame->ObjectListBox->GetCount(), 1u);
    }
}

TEST_F(ExportCommandsTest, PolynomialThroughSelectedPointsOrNothingWhenCancelled) {
    Build({"P", "P2", "P3", "P4", "G:P,P2"});
    Select({"P", "P2", "P3"});
    Menu(ApproximateByPolynomialId); // the degree question cancelled
    EXPECT_TRUE(windows.empty());
    prompter.numberAnswers = {1};
    Menu(ApproximateByPolynomialId);
    ASSERT_EQ(windows.size(), 1u);
    // The expected text comes from the same fit called directly, with the same degree and with the
    // three points still selected.
    EXPECT_EQ(windows[0].second, frame->FitPolynomialThroughSelectedPoints(1));
    EXPECT_TRUE(windows[0].second.StartsWith("Wertebereich: \n")) << windows[0].second;

    // A selected object that is not a point leads to a refusal, and the number of windows stays at
    // 1.
    Select({"G"});
    Menu(ApproximateByPolynomialId);
    EXPECT_EQ(prompter.asked.back(), "Message|Das ausgewaehlte Objekt muss eine Ortsflaeche sein!");
    EXPECT_EQ(windows.size(), 1u);
}

TEST_F(ExportCommandsTest, RecordedFramesBecomeAGifThroughTheRealConvertAndGoOnlyThen) {
    Build({"P"});
    FrameRecorder& recorder = frame->Canvas->Recorder();
    recorder.StartAtFirstFrame();
    for (int i = 0; i < 3; ++i)
        frame->Canvas->Render();
    // Numbering starts at 1, so three drawings leave 4 as the next number.
    ASSERT_EQ(recorder.GetNextFrameNumber(), 4);
    // The frames lie in a folder only this user can enter.
    struct stat status;
    ASSERT_EQ(stat(PrivateTempFolder().utf8_string().c_str(), &status), 0);
    // The mask keeps only the permission bits; st_mode also holds the file type.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(recorder.FramePath(1).StartsWith(PrivateTempFolder()));

    // A folder the tool cannot write into: the frames stay.
    EXPECT_FALSE(frame->Canvas->FinishAnimationRecording(folder.File("missing/a.gif")));
    EXPECT_TRUE(wxFileExists(recorder.FramePath(3)));

    // Blanks, quotes and a dollar sign must reach the tool as one unchanged argument; a shell
    // would split the name or put in the value of HOME.
    const wxString target = folder.File("bewegt \"1\" $HOME.gif");
    ASSERT_TRUE(frame->Canvas->FinishAnimationRecording(target));
    // Both kinds of GIF, GIF87a and GIF89a, begin with these four characters.
    EXPECT_EQ(ReadBytes(target).substr(0, 4), "GIF8");
    for (int number = 1; number <= 3; ++number)
        EXPECT_FALSE(wxFileExists(recorder.FramePath(number))) << number;
}
