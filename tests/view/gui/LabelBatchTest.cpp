// Labels drawn together by the scene's label batch, read back from the window: they look as the
// scene library's own texts of the same settings, and follow their objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <osg/Group>

#include "objects/LabelBatch.h"
#include "support/gui/ViewWindowFixture.h"

namespace {

// How many pixels are near the colour, and the box around them.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int count = 0;
};

Ink InkOf(const wxImage& image, Colour colour) {
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!Near(At(image, x, y), colour, 60))
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.count;
        }
    return ink;
}

// A point whose marker is too small to show, with a large yellow label outlined in magenta.
KynPoint* AddLabelledPoint(ViewWindowTest& test, osg::Vec3f position) {
    KynPoint* point = test.AddPoint("Ab", position);
    point->SetSize(0.001f);
    ObjectLabel& label = point->GetLabel();
    label.show = true;
    label.fontSize = 2.0;
    label.color = osg::Vec3d(1, 1, 0);
    label.outlineColor = osg::Vec3d(1, 0, 1);
    point->UpdateLabel();
    return point;
}

// The view drawn with the label batch, then without it, where the texts draw themselves.
struct TwoDrawings {
    osg::ref_ptr<LabelBatch> batch;
    size_t labels = 0; // taken by the batch
    wxImage batched, own;
};

TwoDrawings DrawWithAndWithoutBatch(ViewWindowTest& test) {
    TwoDrawings drawn;
    drawn.batched = test.canvas->ReadView();
    osg::Group& root = *test.document.GetRootGroup();
    drawn.batch = dynamic_cast<LabelBatch*>(root.getChild(0));
    if (!drawn.batch.valid())
        return drawn;
    drawn.labels = drawn.batch->LabelCount();
    root.removeChild(drawn.batch.get());
    drawn.own = test.canvas->ReadView();
    root.insertChild(0, drawn.batch.get());
    return drawn;
}

} // namespace

TEST_F(ViewWindowTest, BatchedLabelsLookAsTheLibrarysOwnTexts) {
    const Colour yellow{255, 255, 0};
    KynPoint* point = AddLabelledPoint(*this, {-1, 0, 0});
    ObjectLabel& label = point->GetLabel();
    const auto [batch, labels, batched, own] = DrawWithAndWithoutBatch(*this);
    ASSERT_TRUE(batch.valid());
    EXPECT_EQ(labels, 1u);

    const Ink a = InkOf(batched, yellow);
    const Ink b = InkOf(own, yellow);
    ASSERT_GT(b.count, 100);
    EXPECT_NEAR(a.count, b.count, b.count / 20);
    for (const auto& [mine, theirs] :
         {std::pair{a.left, b.left}, {a.right, b.right}, {a.top, b.top}, {a.bottom, b.bottom}})
        EXPECT_NEAR(mine, theirs, 1);
    // The outline in its own colour.
    const Colour magenta{255, 0, 255};
    const int ownOutline = InkOf(own, magenta).count;
    ASSERT_GT(ownOutline, 50);
    EXPECT_NEAR(InkOf(batched, magenta).count, ownOutline, ownOutline / 5);

    // A hidden object's label goes with it; moved, the label follows.
    point->SetHidden(true);
    EXPECT_EQ(InkOf(canvas->ReadView(), yellow).right, -1);
    EXPECT_EQ(batch->LabelCount(), 0u);
    point->SetHidden(false);
    point->SetPosition({1, 0, 0});
    point->UpdateLabel();
    const Ink moved = InkOf(canvas->ReadView(), yellow);
    const int shift = PixelOf({1, 0, 0}).x - PixelOf({-1, 0, 0}).x;
    EXPECT_NEAR(moved.left - a.left, shift, 1);
    // Moved off its object, it takes its new place too.
    const osg::Vec3d displacement = label.displacement;
    label.displacement += osg::Vec3d(0, 0, 2);
    point->UpdateLabel();
    const int lift = PixelOf({0, 0, 0}).y - PixelOf({0, 0, 2}).y;
    EXPECT_NEAR(moved.top - InkOf(canvas->ReadView(), yellow).top, lift, 1);
    label.displacement = displacement;
    point->UpdateLabel();

    // Its colour, then its text show at the next frame, though the labels in view stay the same.
    const Colour cyan{0, 255, 255};
    label.color = osg::Vec3d(0, 1, 1);
    point->UpdateLabel();
    const wxImage coloured = canvas->ReadView();
    EXPECT_EQ(InkOf(coloured, yellow).count, 0);
    EXPECT_NEAR(InkOf(coloured, cyan).count, moved.count, moved.count / 20);
    label.text = "Abcdef";
    point->UpdateLabel();
    const Ink longer = InkOf(canvas->ReadView(), cyan);
    EXPECT_EQ(longer.left, moved.left);
    EXPECT_GT(longer.right - longer.left, 2 * (moved.right - moved.left));
}

// Labels before and behind one that stays leave together, as a deletion takes them: the one that
// stays is drawn where and as it was, as its own text draws it.
TEST_F(ViewWindowTest, ALabelThatStaysIsDrawnAsBeforeWhenOthersLeave) {
    const Colour yellow{255, 255, 0}, cyan{0, 255, 255};
    KynPoint* first = AddLabelledPoint(*this, {0, 0, -3});
    KynPoint* stays = AddLabelledPoint(*this, {0, 0, 0});
    KynPoint* last = AddLabelledPoint(*this, {0, 0, 3});
    stays->GetLabel().color = osg::Vec3d(0, 1, 1);
    stays->UpdateLabel();
    const Ink before = InkOf(canvas->ReadView(), cyan);
    ASSERT_GT(before.count, 100);
    first->SetHidden(true);
    last->SetHidden(true);
    const auto [batch, labels, batched, own] = DrawWithAndWithoutBatch(*this);
    ASSERT_TRUE(batch.valid());
    EXPECT_EQ(labels, 1u);
    EXPECT_EQ(InkOf(batched, yellow).count, 0);
    const Ink after = InkOf(batched, cyan);
    const Ink itsOwn = InkOf(own, cyan);
    EXPECT_NEAR(after.count, before.count, before.count / 50);
    EXPECT_NEAR(after.count, itsOwn.count, itsOwn.count / 20);
    for (const auto& [now, was] : {std::pair{after.left, before.left},
                                   {after.right, before.right},
                                   {after.top, before.top},
                                   {after.bottom, before.bottom}})
        EXPECT_EQ(now, was);
}

// The sized coordinate system's texts are outlined as the labels are, at a font resolution of
// their own: the batch draws both in one frame, each with the library's outline for its glyphs.
TEST_F(ViewWindowTest, BatchedAxisTextsLookAsTheLibrarysOwnTexts) {
    document.RebuildCoordinateSystem(-16, 16, -16, 16, -16, 16);
    document.ShowAxes(true);
    // Turned, so that the numbers of the axis along the view do not stand on one another.
    canvas->Interaction().Camera().azimuth = 0.6;
    canvas->Interaction().Camera().elevation = 0.4;
    AddLabelledPoint(*this, {-4, 0, 4});
    const auto [batch, labels, batched, own] = DrawWithAndWithoutBatch(*this);
    ASSERT_TRUE(batch.valid());
    EXPECT_GT(labels, 20u);

    const struct {
        const char* what;
        Colour colour;
        int least;
    } inks[] = {{"axis texts", {255, 255, 255}, 100},
                {"their outline", {0, 0, 0}, 100},
                {"the label", {255, 255, 0}, 100},
                {"its outline", {255, 0, 255}, 50}};
    // Where texts overlap, the batch's one pass with depth shows another one in front than the
    // library's texts drawn one by one: the amounts of ink compare, not their places.
    for (const auto& ink : inks) {
        SCOPED_TRACE(ink.what);
        const int theirs = InkOf(own, ink.colour).count;
        ASSERT_GT(theirs, ink.least);
        EXPECT_NEAR(InkOf(batched, ink.colour).count, theirs, theirs / 10);
    }
}
