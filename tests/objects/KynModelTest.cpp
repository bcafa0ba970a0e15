// The model: a model file read into its transform, placed at the point, turned about z and
// scaled; its object text and sentence; an unreadable file reported and left empty.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <osg/ComputeBoundsVisitor>
#include <osg/Geode>
#include <osg/ShapeDrawable>
#include <osgDB/WriteFile>
#include <unistd.h>

#include "objects/KynModel.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/PointFixture.h"

namespace {

// Compared as a whole with the first prompter message, so even a changed punctuation mark in the
// report fails the test.
const char* const Unreadable = "Modell konnte nicht geladen werden!";

// A cube of edge 2 about the origin, written as an .osg file the test removes again.
struct ModelFile {
    // One file per process: ctest runs the tests of this fixture side by side.
    std::string path =
        ::testing::TempDir() + "zentrik_model_cube_" + std::to_string(getpid()) + ".osg";
    // The write is checked with EXPECT because a fatal ASSERT returns from its function and does
    // not compile in a constructor. After a failed write the test therefore still runs, and its
    // own checks fail as well.
    ModelFile() {
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        // The box reaches from -1 to 1 on each axis. Its centre in the scene is therefore the
        // model's position, and its unscaled width is 2.
        geode->addDrawable(new osg::ShapeDrawable(new osg::Box(osg::Vec3f(), 2.0f)));
        EXPECT_TRUE(osgDB::writeNodeFile(*geode, path));
    }
    ~ModelFile() { std::remove(path.c_str()); }
};

// The visitor applies the transforms it meets from the given node downwards, not those of the
// node's parents. Passing the model's root group includes the transform below it, so the box shows
// the placed model.
osg::BoundingBox WorldBounds(osg::Node& node) {
    osg::ComputeBoundsVisitor bounds;
    node.accept(bounds);
    return bounds.getBoundingBox();
}

// Members are destroyed in reverse order: the model file is removed first, then the document goes,
// and the tree and prompter fakes outlive both.
struct Models : ::testing::Test {
    FakeObjectTree tree;
    FakePrompter prompter;
    FakeDocument document;
    ModelFile file;

    // File name and position are set before Realize and Update, so both already work with the
    // final values. The document takes over the unique_ptr; the returned pointer is only borrowed.
    KynModel* AddModel(const wxString& fileName, osg::Vec3f position) {
        KynModel* model = document.Add(std::make_unique<KynModel>(), "Modell");
        model->SetFileName(fileName);
        model->SetPosition(position);
        model->Realize();
        model->Update();
        return model;
    }
};

} // namespace

TEST_F(Models, FreshModelIsAFreePointMarkedAsModel) {
    KynModel model;
    EXPECT_TRUE(model.IsModel());
    EXPECT_EQ(model.GetType(), KYN_POINT);
    EXPECT_TRUE(model.IsFree());
    EXPECT_EQ(model.GetScale(), osg::Vec3f(1, 1, 1));
    EXPECT_EQ(model.GetZAngle(), 0.0f);
    // No turn is the quaternion (0, 0, 0, 1), which matches the z angle of 0 above.
    EXPECT_TRUE(model.GetAttitude().zeroRotation());
    const wxString text = model.Save();
    EXPECT_EQ(GetTagValue("objekttyp", text), "Modell");
    EXPECT_EQ(GetTagValue("ModellScaleX", text), "1");
    EXPECT_EQ(GetTagValue("ModellZRot", text), "0");
}

TEST_F(Models, LoadedFileStandsAtThePointInPlaceOfMarkerAndLabel) {
    KynModel* model = AddModel(file.path, {5, 0, 0});
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(model->IsDefined());
    osg::Group* group = model->GetRootGroup();
    // Fatal, because the next check takes child 0. Exactly one child also means that no marker or
    // label hangs beside the transform.
    ASSERT_EQ(group->getNumChildren(), 1u);
    EXPECT_EQ(group->getChild(0), model->GetTransform());
    EXPECT_EQ(model->GetTransform()->getNumChildren(), 1u);
    EXPECT_EQ(model->GetSceneNode(), group);
    EXPECT_EQ(model->GetShadowReceiverNode(), model->GetTransform());
    // A scaled transform also scales the normals, which would distort the lighting unless OpenGL
    // brings them back to unit length.
    EXPECT_EQ(model->GetStateSet()->getMode(GL_NORMALIZE), osg::StateAttribute::ON);
    EXPECT_TRUE(tree.Exists(model->GetTreeItem()));

    // The cube from -1 to 1 is moved by 5 and so spans 4 to 6 in x: centre 5, width 2.
    const osg::BoundingBox box = WorldBounds(*group);
    EXPECT_NEAR(box.center().x(), 5.0f, 1e-5);
    EXPECT_NEAR(box.xMax() - box.xMin(), 2.0f, 1e-5);

    // Dragged like a point, the model follows.
    MovePoint(*model, {0, 3, 0});
    EXPECT_NEAR(WorldBounds(*group).center().y(), 3.0f, 1e-5);
}

TEST_F(Models, RotateTurnsTheModelAboutZ) {
    KynModel* model = AddModel(file.path, {1, 1, 0});
    // One step of Rotate turns by -0.02 radians, so -50 gives 1.0. Steps add up: the later 25
    // takes off 0.5 and leaves 0.5.
    model->Rotate(-50);
    EXPECT_FLOAT_EQ(model->GetZAngle(), 1.0f);
    model->UpdateDependents();
    osg::Matrixd matrix;
    model->ComputeLocalToWorldMatrix(matrix);
    // OSG multiplies row vectors from the left. The corner is turned by 1 radian to (cos 1, sin 1)
    // and then shifted by (1, 1), so the model turns about its own point and not about the origin.
    const osg::Vec3d corner = osg::Vec3d(1, 0, 0) * matrix;
    EXPECT_NEAR(corner.x(), 1 + std::cos(1.0), 1e-6);
    EXPECT_NEAR(corner.y(), 1 + std::sin(1.0), 1e-6);

    model->Rotate(25);
    EXPECT_FLOAT_EQ(model->GetZAngle(), 0.5f);
    // The z part of a quaternion about z is the sine of half the angle, here 0.5 / 2 = 0.25.
    EXPECT_NEAR(model->GetAttitude().asVec4().z(), std::sin(0.25), 1e-6);
}

TEST_F(Models, UniformScaleAndZAngleReachTheTransformAndTheText) {
    KynModel* model = AddModel(file.path, {1, 0, 0});
    model->Rotate(-50);
    model->SetUniformScale(1.5f);
    // SetZAngle replaces the angle of 1.0 left by Rotate instead of adding to it, hence 0.25 in
    // the text and half of it, 0.125, in the quaternion.
    model->SetZAngle(0.25f);
    EXPECT_TRUE(model->IsChanged());
    model->Update();
    EXPECT_EQ(model->GetTransform()->getScale(), osg::Vec3d(1.5, 1.5, 1.5));
    EXPECT_NEAR(model->GetTransform()->getAttitude().asVec4().z(), std::sin(0.125), 1e-6);
    const wxString text = model->Save();
    EXPECT_EQ(GetTagValue("ModellScaleZ", text), "1.5");
    EXPECT_EQ(GetTagValue("ModellZRot", text), "0.25");
}

TEST_F(Models, TextKeepsFileScaleTurnAndPosition) {
    KynModel* model = AddModel(file.path, {1, 2, 3});
    model->Rotate(-25);
    const wxString text = model->Save();
    EXPECT_EQ(GetTagValue("ModellDateiname", text), wxString(file.path));
    EXPECT_EQ(GetTagValue("ModellPositionY", text), "2");
    EXPECT_EQ(GetTagValue("ModellZRot", text), "0.5");

    KynModel loaded;
    loaded.Load(text);
    // Comparing the whole saved texts covers every tag that Save writes, including those not
    // checked singly above.
    EXPECT_EQ(loaded.Save(), text);
    EXPECT_TRUE(loaded.IsChanged());
    EXPECT_FLOAT_EQ(loaded.GetZAngle(), 0.5f);
    // The attitude already follows the loaded angle here, although no Update has run since Load.
    EXPECT_NEAR(loaded.GetAttitude().asVec4().z(), std::sin(0.25), 1e-6);

    // The model's own position tags win over the point's.
    KynModel moved;
    wxString shifted = text;
    // Only the model's tag is altered and the point's own x stays 1, so the 9 read below can only
    // come from the model's tag.
    shifted.Replace(WriteTag("ModellPositionX", "1"), WriteTag("ModellPositionX", "9"));
    moved.Load(shifted);
    EXPECT_EQ(moved.GetPosition(), osg::Vec3f(9, 2, 3));

    // A text cut short keeps the model whole: scale 1 and the point's own position.
    KynModel bare;
    // The scale tags are missing. Reading them as 0 would flatten the model to nothing, so the
    // default of 1 has to survive the load.
    bare.Load(WriteTag("PosX", "4") + WriteTag("ModellDateiname", "a.osg"));
    EXPECT_EQ(bare.GetScale(), osg::Vec3f(1, 1, 1));
    EXPECT_EQ(bare.GetPosition(), osg::Vec3f(4, 0, 0));
    EXPECT_EQ(bare.GetFileName(), "a.osg");
}

TEST_F(Models, UnreadableFileIsReportedAndLeavesAnEmptyModel) {
    KynModel* model = AddModel("gibt/es/nicht.osg", {1, 0, 0});
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], Unreadable);
    EXPECT_EQ(prompter.captions[0], "Message");
    EXPECT_TRUE(model->IsDefined());
    // Even without a loaded file there is a transform, only with no children, so moving the model
    // below still works.
    ASSERT_NE(model->GetTransform(), nullptr);
    EXPECT_EQ(model->GetTransform()->getNumChildren(), 0u);
    MovePoint(*model, {2, 0, 0});
    EXPECT_EQ(model->GetTransform()->getPosition(), osg::Vec3d(2, 0, 0));
    // The name that failed to load is still saved, so the reference is not lost.
    EXPECT_EQ(GetTagValue("ModellDateiname", model->Save()), "gibt/es/nicht.osg");
}

TEST_F(Models, WindowsSeparatorsAreOpenedAsSlashes) {
    wxString stored = file.path;
    stored.Replace("/", "\\");
    KynModel* model = AddModel(stored, {});
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(model->GetTransform()->getNumChildren(), 1u);
    // The slashes are used only for opening the file; the stored name keeps its backslashes.
    EXPECT_EQ(model->GetFileName(), stored);
}

TEST(KynModel, SentenceNamesTheFile) {
    KynModel model;
    model.SetName("M");
    model.SetFileName("haus.osg");
    EXPECT_EQ(model.Describe(), "M ist ein 3D-Modell, das durch die Datei haus.osg beschrieben "
                                "wird.\n ");
}
