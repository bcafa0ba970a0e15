// Box markers and line cylinders drawn together by the scene's shape batch, read back from the
// window: they look as the shapes drawing themselves, and follow their objects' places and colours.
#include <gtest/gtest.h>

#include <osg/Group>

#include "document/Konstruktion.h"
#include "objects/ShapeBatch.h"
#include "support/gui/ViewWindowFixture.h"

namespace {

struct Difference {
    int drawn = 0;  // pixels off the background in the picture drawn by the markers themselves
    int differ = 0; // pixels whose colour differs between the two pictures
};

Difference Compare(const wxImage& batched, const wxImage& own, Colour background) {
    Difference difference;
    for (int y = 0; y < own.GetHeight(); ++y)
        for (int x = 0; x < own.GetWidth(); ++x) {
            difference.drawn += !Near(At(own, x, y), background, 8);
            difference.differ += !Near(At(own, x, y), At(batched, x, y), 8);
        }
    return difference;
}

// Each state: drawn by the batch, then without it by the shapes themselves.
void ExpectSameLook(ViewWindowTest& test, ShapeBatch& batch, size_t shapes) {
    osg::Group& root = *test.document.GetRootGroup();
    // Held while out of the scene.
    const osg::ref_ptr<ShapeBatch> held = &batch;
    const wxImage batched = test.canvas->ReadView();
    EXPECT_EQ(batch.ShapeCount(), shapes);
    root.removeChild(&batch);
    const wxImage own = test.canvas->ReadView();
    root.insertChild(1, &batch);
    const Difference difference = Compare(batched, own, test.background);
    EXPECT_GT(difference.drawn, 200);
    EXPECT_LE(difference.differ, difference.drawn / 50 + 4);
}

ShapeBatch& BatchOf(Konstruktion& document) {
    auto* batch = dynamic_cast<ShapeBatch*>(document.GetRootGroup()->getChild(1));
    EXPECT_NE(batch, nullptr);
    return *batch;
}

} // namespace

TEST_F(ViewWindowTest, BatchedMarkersLookAsTheMarkersOwnDrawing) {
    // The axes are left out: what is drawn is the markers.
    document.ShowAxes(false);
    KynPoint* left = AddPoint("A", {-3, 0, 0});
    KynPoint* right = AddPoint("B", {2, 0, 1});
    left->SetSize(0.8f);
    right->SetSize(0.5f);
    right->SetColorVec4({0.2f, 0.9f, 0.3f, 1});
    for (KynPoint* point : {left, right})
        point->Update();

    ShapeBatch& batch = BatchOf(document);
    const auto expectSameLook = [&](const char* what, size_t markers) {
        SCOPED_TRACE(what);
        ExpectSameLook(*this, batch, markers);
    };
    expectSameLook("two markers", 2);

    // Moved, recoloured, resized, hidden: the batch follows.
    left->SetPosition({-1, 0, 2});
    left->Update();
    expectSameLook("moved", 2);
    right->SetColorVec4({0.9f, 0.9f, 0.1f, 1});
    right->SetSize(0.9f);
    right->Update();
    expectSameLook("recoloured and resized", 2);
    left->SetHidden(true);
    expectSameLook("one hidden", 1);
    // A see-through marker draws itself among the transparent objects.
    right->SetColorVec4({0.9f, 0.9f, 0.1f, 0.5f});
    right->Update();
    const wxImage seeThrough = canvas->ReadView();
    EXPECT_EQ(batch.ShapeCount(), 0u);
    EXPECT_GT(Compare(seeThrough, seeThrough, background).drawn, 100);
}

// Lines of one colour share a run of the batch although each has state sets of its own; a line
// given another colour in place leaves it.
TEST_F(ViewWindowTest, BatchedLinesLookAsTheLinesOwnDrawing) {
    document.ShowAxes(false);
    AddPoint("A", {-3, 0, -2});
    AddPoint("B", {3, 0, 2});
    AddPoint("C", {3, 0, -2});
    KynObject* first = document.Create(CreationCommand::CreateLineThroughTwoPoints, {0, 1});
    KynObject* second = document.Create(CreationCommand::CreateLineThroughTwoPoints, {0, 2});
    ASSERT_TRUE(first && second);
    second->SetSize(0.3f);
    second->Update();
    ShapeBatch& batch = BatchOf(document);
    {
        SCOPED_TRACE("two lines");
        ExpectSameLook(*this, batch, 5);
        EXPECT_EQ(batch.LookCount(), 2u);
    }
    second->SetColorVec4({0.9f, 0.2f, 0.2f, 1});
    second->Update();
    {
        SCOPED_TRACE("one recoloured");
        ExpectSameLook(*this, batch, 5);
        EXPECT_EQ(batch.LookCount(), 3u);
    }
    // A look changed in place, its colour kept: the line drawn unlit, in its colour.
    second->SetColorVec4(first->GetColor());
    second->Update();
    canvas->ReadView();
    EXPECT_EQ(batch.LookCount(), 2u);
    second->GetSceneNode()->getStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    {
        SCOPED_TRACE("one unlit");
        ExpectSameLook(*this, batch, 5);
        EXPECT_EQ(batch.LookCount(), 3u);
    }
}
