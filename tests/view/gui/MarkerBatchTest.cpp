// Box markers drawn together by the scene's marker batch, read back from the window: they look as
// the markers drawing themselves, and follow their points' places and colours. Sphere markers,
// which draw themselves, leave out their back faces without a change in their look.
#include <gtest/gtest.h>

#include <osg/Group>

#include "objects/MarkerBatch.h"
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

} // namespace

TEST_F(ViewWindowTest, BatchedMarkersLookAsTheMarkersOwnDrawing) {
    // The axes are left out: what is drawn is the markers.
    document.ShowAxes(false);
    KynPoint* left = AddPoint("A", {-3, 0, 0});
    KynPoint* right = AddPoint("B", {2, 0, 1});
    KynPoint* low = AddPoint("C", {0, 0, -2});
    left->SetSize(0.8f);
    right->SetSize(0.5f);
    right->SetColorVec4({0.2f, 0.9f, 0.3f, 1});
    low->SetColorVec4({0.3f, 0.3f, 0.9f, 1});
    for (KynPoint* point : {left, right, low})
        point->Update();

    osg::Group& root = *document.GetRootGroup();
    osg::ref_ptr<MarkerBatch> batch = dynamic_cast<MarkerBatch*>(root.getChild(1));
    ASSERT_TRUE(batch.valid());
    // Each state: drawn by the batch, then without it by the markers themselves.
    const auto expectSameLook = [&](const char* what, size_t markers) {
        SCOPED_TRACE(what);
        const wxImage batched = canvas->ReadView();
        EXPECT_EQ(batch->MarkerCount(), markers);
        root.removeChild(batch.get());
        const wxImage own = canvas->ReadView();
        root.insertChild(1, batch.get());
        const Difference difference = Compare(batched, own, background);
        EXPECT_GT(difference.drawn, 200);
        EXPECT_LE(difference.differ, difference.drawn / 50 + 4);
    };
    expectSameLook("three markers", 3);

    // Moved, recoloured, resized, hidden: the batch follows.
    left->SetPosition({-1, 0, 2});
    left->Update();
    expectSameLook("moved", 3);
    right->SetColorVec4({0.9f, 0.9f, 0.1f, 1});
    right->SetSize(0.9f);
    right->Update();
    expectSameLook("recoloured and resized", 3);
    // The markers before and behind the one that stays leave, and it moves as they do.
    left->SetHidden(true);
    low->SetHidden(true);
    right->SetPosition({1, 0, 0});
    right->Update();
    expectSameLook("the first and the last hidden", 1);
    // A see-through marker draws itself among the transparent objects.
    right->SetColorVec4({0.9f, 0.9f, 0.1f, 0.5f});
    right->Update();
    const wxImage seeThrough = canvas->ReadView();
    EXPECT_EQ(batch->MarkerCount(), 0u);
    EXPECT_GT(Compare(seeThrough, seeThrough, background).drawn, 100);
}

TEST_F(ViewWindowTest, OpaqueSphereMarkersLookAsWithTheirBackFacesDrawn) {
    document.ShowAxes(false);
    KynPoint* left = AddPoint("A", {-4, 0, 0});
    KynPoint* right = AddPoint("B", {4, 0, 2});
    KynPoint* midpoint = AddMidpoint("M", left, right);
    midpoint->SetSize(1.5f);
    midpoint->Update();

    const wxImage culled = canvas->ReadView();
    document.GetRootGroup()->getOrCreateStateSet()->setMode(
        GL_CULL_FACE, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
    const wxImage withBackFaces = canvas->ReadView();
    // Culling the front faces instead would show the sphere's unlit inside.
    const Difference difference = Compare(culled, withBackFaces, background);
    EXPECT_GT(difference.drawn, 1000);
    EXPECT_LE(difference.differ, difference.drawn / 50 + 4);
}
