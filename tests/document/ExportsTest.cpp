// The exports of a construction: the exact VCG and MuPAD texts, the description and about page,
// and the scene file without coordinate system, overlay and hidden objects.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <osg/NodeVisitor>
#include <osgDB/ReadFile>
#include <wx/app.h>
#include <wx/filefn.h>

#include "document/ExternalViewer.h"
#include "support/DocumentFixture.h"
#include "support/SceneFileContent.h"
#include "support/ScratchFiles.h"

namespace {

struct Exports : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ScratchFolder folder;

    Exports() { SettingsGuard::UseDefaults(); }
    // A fatal assertion needs a function returning void, and it ends just this helper. After a
    // failed load the calling test runs on, and its own checks then fail on the wrong content.
    void LoadPointsAndLine() {
        ASSERT_TRUE(document.Load(TestDataFile("constructions/points-and-line.kynsave")));
    }
};

// Walks a scene and gathers the node names in a set, so equal names count once and unnamed nodes
// add an empty string. TRAVERSE_ALL_CHILDREN also enters children that a switch or level-of-detail
// node has turned off.
struct NameCollector : osg::NodeVisitor {
    NameCollector() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Node& node) override {
        names.insert(node.getName());
        // Overriding apply replaces the default descent, so without this call the walk would end
        // at the root.
        traverse(node);
    }
    std::set<std::string> names;
};

// A file that can't be read gives an empty set. A check that a name is missing would pass on it,
// so the scene file test below also asks for names that must be there.
std::set<std::string> NodeNamesInFile(const wxString& path) {
    osg::ref_ptr<osg::Node> scene = osgDB::readNodeFile(path.utf8_string());
    NameCollector collector;
    if (scene.valid())
        scene->accept(collector);
    return collector.names;
}

// Takes the children as plain pointers, in order, so that comparing two such lists tells whether
// the same nodes hang at the same places. The list owns nothing; the group has to keep the nodes
// alive. The cast is needed because a const group hands out const children.
std::vector<osg::Node*> ChildrenOf(const osg::Group& group) {
    std::vector<osg::Node*> children;
    for (unsigned int i = 0; i < group.getNumChildren(); ++i)
        children.push_back(const_cast<osg::Node*>(group.getChild(i)));
    return children;
}

} // namespace

// An empty construction still gives the frame with the layout line. With objects, the nodes come
// first in document order, then one edge for each parent of an object: g has the parents A and B,
// hence two edges that end in g.
TEST_F(Exports, GraphRunsFromParentsToChildren) {
    EXPECT_EQ(document.GetGraphText(), "graph: {\nlayoutalgorithm: mindepth\n}\n");
    LoadPointsAndLine();
    EXPECT_EQ(document.GetGraphText(), "graph: {\n"
                                       "layoutalgorithm: mindepth\n"
                                       "node: { title: \"A\" label: \"A\"}\n"
                                       "node: { title: \"B\" label: \"B\"}\n"
                                       "node: { title: \"g\" label: \"g\"}\n"
                                       "edge: {sourcename: \"A\" targetname: \"g\" class: 2}\n"
                                       "edge: {sourcename: \"B\" targetname: \"g\" class: 2}\n"
                                       "}\n");
}

TEST_F(Exports, MupadListSeparatesObjectsByCommas) {
    EXPECT_EQ(document.GetCasExportText(), "Konstruktion:= [\n]\n");
    AddProbe("A");
    // A single object has no separator after it. The probe's own export supplies the middle part,
    // so this check covers just the frame around it.
    EXPECT_EQ(document.GetCasExportText(),
              "Konstruktion:= [\n" + document.GetObjects()[0]->ExportAsList() + "]\n");
    document.Clear();
    LoadPointsAndLine();
    // Entries are joined by a comma and a line break, and the last one runs straight into the
    // closing bracket. The four brackets at the end close the second coordinate triple, the list
    // of triples, the entry of g and the whole list.
    EXPECT_EQ(document.GetCasExportText(),
              "Konstruktion:= [\n"
              "[\"A\", \"KYN_POINT\", \"FREE\", [],[0.000000,0.000000,0.000000,0.000000],"
              "[\"SICHTBAR\"],[[1.000000,2.000000,3.000000]]],\n"
              "[\"B\", \"KYN_POINT\", \"FREE\", [],[0.000000,0.000000,0.000000,0.000000],"
              "[\"SICHTBAR\"],[[4.000000,6.000000,3.000000]]],\n"
              "[\"g\", \"KYN_LINE\", \"PP\", [\"A\",\"B\"],[0.000000,0.000000,0.000000,"
              "0.000000],[\"SICHTBAR\"],[[1.000000,2.000000,3.000000],[4.000000,6.000000,"
              "3.000000]]]]\n");
}

TEST_F(Exports, DescriptionCountsAndDescribesEveryObject) {
    EXPECT_EQ(document.GetDescription(), "Die Konstruktion hat insgesamt 0 Objekte.\n");
    LoadPointsAndLine();
    const wxString text = document.GetDescription();
    EXPECT_TRUE(
        text.StartsWith("Die Konstruktion hat insgesamt 3 Objekte.\nA ist frei.\nB ist frei.\n"));
    // The last object's own description must end the text, so nothing may follow it, not even an
    // extra line break.
    EXPECT_TRUE(text.EndsWith(document.FindObjectByName("g")->Describe()));
}

TEST_F(Exports, AboutPageCountsObjectsOnlyWhenThereAreAny) {
    const wxString empty = document.GetAboutHtml();
    EXPECT_TRUE(empty.StartsWith("<html><head><title>Zentrik Toplex</title></head><body "
                                 "bgcolor=\"#10FF10\"><h1> Zentrik Toplex </h1><h2> Version "
                                 "1.3.1 </h2><a href="));
    EXPECT_NE(empty.Find("<img src = \"/opt/zentrik/start2.png\" >"), wxNOT_FOUND);
    EXPECT_EQ(empty.Find("Elemente"), wxNOT_FOUND);
    EXPECT_TRUE(empty.EndsWith("<td></td></tr></table></body></html>"));
    LoadPointsAndLine();
    EXPECT_NE(document.GetAboutHtml().Find("<td>\n\nDie aktuelle Konstruktion hat 3 Elemente\n\n"
                                           "</td></tr></table></body></html>"),
              wxNOT_FOUND);
}

TEST_F(Exports, SceneFileLeavesOutAxesOverlayAndHiddenObjectsAndTheSceneStaysIntact) {
    LoadPointsAndLine();
    KynObject* b = document.FindObjectByName("B");
    b->SetHidden(true);
    // A node may hang deeper in the scene as well; it is left out there too and put back.
    osg::ref_ptr<osg::Group> wrapper = new osg::Group;
    wrapper->setName("Wrapper");
    // This empty group puts B's node at index 1 of the wrapper. If the export put the node back at
    // index 0, the order compared below would differ.
    wrapper->addChild(new osg::Group);
    wrapper->addChild(b->GetSceneNode().get());
    document.GetSceneGroup()->addChild(wrapper.get());
    const std::vector<osg::Node*> sceneBefore = ChildrenOf(*document.GetSceneGroup());
    const std::vector<osg::Node*> wrapperBefore = ChildrenOf(*wrapper);

    // The second format starts from the scene the first export left behind, so a node that was not
    // put back would show in either round.
    for (const char* name : {"scene.osg", "scene.ive"}) {
        SCOPED_TRACE(name);
        const wxString path = folder.File(name);
        ASSERT_TRUE(document.ExportModel(path).written);
        const std::set<std::string> names = NodeNamesInFile(path);
        EXPECT_TRUE(names.count("A"));
        EXPECT_TRUE(names.count("g"));
        EXPECT_TRUE(names.count("Wrapper"));
        EXPECT_FALSE(names.count("B"));
        EXPECT_FALSE(names.count("Ksys Geode"));
        EXPECT_FALSE(names.count("HUD"));
        EXPECT_EQ(ChildrenOf(*document.GetSceneGroup()), sceneBefore);
        EXPECT_EQ(ChildrenOf(*wrapper), wrapperBefore);
    }
    // Showing B again doesn't touch the file already written. Only a new export contains B, which
    // proves that the hidden flag was what kept it out before.
    b->SetHidden(false);
    EXPECT_TRUE(NodeNamesInFile(folder.File("scene.osg")).count("A"));
    ASSERT_TRUE(document.ExportModel(folder.File("shown.osg")).written);
    EXPECT_TRUE(NodeNamesInFile(folder.File("shown.osg")).count("B"));
}

// Two different failures: the target folder doesn't exist, and the extension has no writer, since
// OSG picks the writer by the file's extension.
TEST_F(Exports, SceneFileThatCannotBeWrittenIsReported) {
    LoadPointsAndLine();
    EXPECT_FALSE(document.ExportModel(folder.File("no-such-folder/scene.osg")).written);
    EXPECT_FALSE(document.ExportModel(folder.File("scene.unknown-format")).written);
}

TEST_F(Exports, ViewerSeesAPrivateSceneFileThatIsGoneOnceItEnds) {
    LoadPointsAndLine();
    // The viewer's compact file has the labels the text form has.
    ASSERT_TRUE(document.ExportModel(folder.File("scene.osg")).written);
    const unsigned int labels = ContentOfFile(folder.File("scene.osg")).texts;
    // With no labels in the reference file, the comparison inside the launcher would say nothing.
    ASSERT_GT(labels, 0u);
    struct Case {
        bool starts;
        int exitCode;
        const char* message;
    };
    // The cases are a normal end, a program that can't be started and a program that ends with
    // code 3. Only the last two give a message.
    for (const Case& c :
         {Case{true, 0, ""}, Case{false, 0, "Das Programm viewer konnte nicht gestartet werden."},
          Case{true, 3, "Das Programm viewer endete mit dem Fehler 3."}}) {
        SCOPED_TRACE(c.message);
        prompter.messages.clear();
        wxString scene;
        ProgramEnd end;
        // The lambda stands in for starting a program. It looks at the scene file at the moment a
        // viewer would open it, and keeps the callback so that the test decides when the viewer
        // ends.
        const bool shown = ShowInExternalViewer(
            document, "viewer",
            [&](const std::vector<wxString>& arguments, const ProgramEnd& onEnd) {
                EXPECT_EQ(arguments.size(), 2u);
                EXPECT_EQ(arguments[0], "viewer");
                scene = arguments.at(1);
                struct stat status;
                EXPECT_EQ(stat(scene.utf8_string().c_str(), &status), 0);
                // The mask keeps the nine permission bits; 0600 lets the owner read and write and
                // gives group and others nothing.
                EXPECT_EQ(status.st_mode & 0777, 0600u);
                EXPECT_TRUE(NodeNamesInFile(scene).count("g"));
                EXPECT_EQ(ContentOfFile(scene).texts, labels);
                end = onEnd;
                return c.starts;
            });
        EXPECT_EQ(shown, c.starts);
        EXPECT_TRUE(scene.EndsWith(".ive"));
        // The viewer still runs: its scene stays until it ends.
        EXPECT_EQ(wxFileExists(scene), c.starts);
        if (c.starts)
            end(c.exitCode);
        EXPECT_FALSE(wxFileExists(scene));
        // An empty message list is read as an empty text, which is what the successful case
        // expects; back on an empty vector would be undefined.
        EXPECT_EQ((prompter.messages.empty() ? wxString() : prompter.messages.back()).utf8_string(),
                  c.message);
    }
}

TEST_F(Exports, ProgramsGetTheirArgumentsWithoutAShell) {
    // Waiting for a program needs an application object, as the program has one.
    wxAppConsole app;
    wxAppConsole::SetInstance(&app);
    // A shell would cut the first name at its blanks and run a second command after the semicolon.
    // In the second it would act on the quotes, the variable, the backquotes and the star.
    for (const char* name : {"a b; touch c", "q\"u'o\"te $HOME `c` *"}) {
        const wxString odd = folder.File(name);
        EXPECT_EQ(RunProgramAndWait({"touch", odd}), 0);
        EXPECT_TRUE(wxFileExists(odd)) << name;
    }
    EXPECT_EQ(folder.Names().size(), 2u);
    EXPECT_NE(RunProgramAndWait({"false"}), 0);
    // The application object is a local of this test, so the global pointer to it is cleared
    // before it goes out of scope.
    wxAppConsole::SetInstance(nullptr);
}

TEST(PrivateTempFolder, IsTheUsersAloneAndGoesWithTheRun) {
    // A child run makes the folder, leaves a file in it and exits; the folder must be gone.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string folder = PrivateTempFolder().utf8_string();
        struct stat status {};
        const bool privateFolder = !folder.empty() && stat(folder.c_str(), &status) == 0 &&
                                   (status.st_mode & 0777) == 0700;
        WriteBytes(wxString::FromUTF8(folder + "/frame.png"), "frame");
        // The report is one character for the permission check, followed by the folder's path, so
        // one write carries both to the parent.
        const std::string report = (privateFolder ? "1" : "0") + folder;
        if (write(pipeEnds[1], report.data(), report.size()) < 0)
            _exit(2);
        // std::exit runs exit handlers and static destructors like a normal end of the program;
        // _exit would skip them, and the test is about what a normal end leaves behind.
        std::exit(0);
    }
    // Without closing its own write end, the parent would wait forever in read if the child ended
    // without a report.
    close(pipeEnds[1]);
    std::string report(4096, '\0');
    const ssize_t length = read(pipeEnds[0], report.data(), report.size());
    close(pipeEnds[0]);
    int status = 0;
    // The report arrives while the child may still be running, so the folder can be looked for
    // only after the child has ended.
    waitpid(child, &status, 0);
    // One character would be the flag alone, with no path to look for.
    ASSERT_GT(length, 1);
    report.resize(size_t(length));
    EXPECT_EQ(report[0], '1') << report;
    EXPECT_FALSE(wxDirExists(wxString::FromUTF8(report.substr(1))));
}
