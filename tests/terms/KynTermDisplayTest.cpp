// The term's display: overlay and 3D text, their place, size and colour, dragging the overlay
// text, hiding, undefined states, batch mode and the tree line.
#include "support/TermObjectFixture.h"

namespace {

struct TermDisplay : TermObjectTest {
    // Initialized in this order because the expression below looks up A by name when it is added.
    KynPoint* a = AddPoint("A", {1, 0, 0});
    KynTerm* term = AddExpression("T", "A*A");

    // A node mask of 0 hides a node from drawing while it stays in the graph, so visibility can
    // change without rebuilding.
    bool Visible(const osg::ref_ptr<osg::Node>& node) const { return node->getNodeMask() != 0; }
};

} // namespace

TEST_F(TermDisplay, NodesAfterRealize) {
    EXPECT_EQ(term->GetSceneNode(), term->GetRootGroup());
    ASSERT_TRUE(term->GetHudNode().valid());
    EXPECT_TRUE(Visible(term->GetHudNode()));
    EXPECT_FALSE(Visible(term->GetSceneNode()));
    // The overlay's origin: a term at anchor (0, 0) stands at pixel (150, 800).
    EXPECT_EQ(term->GetOverlayText()->getPosition(), osg::Vec3(150, 800, 0));
    EXPECT_EQ(TextOf(*term->GetOverlayText()), "T: 1.00");
    EXPECT_EQ(term->GetOverlayText()->getColor(), osg::Vec4(0, 0, 0, 1));
    // Font size 20: overlay characters of 30 pixels, 3D characters of one unit.
    EXPECT_EQ(term->GetOverlayText()->getCharacterHeight(), 30.0f);
    // The bin follows the colour's alpha: 1 here is opaque, while the 0.5 in the 3D test needs the
    // transparent bin.
    EXPECT_EQ(term->GetStateSet()->getRenderingHint(), osg::StateSet::OPAQUE_BIN);
    term->SetFontSize(12);
    // 1.5 pixels per unit of font size, so 12 gives 18, and it applies without an update.
    EXPECT_EQ(term->GetOverlayText()->getCharacterHeight(), 18.0f);
}

TEST_F(TermDisplay, DraggingTheOverlayTextPlacesTheTermInUnitsOf30Pixels) {
    // Pixels are stored as units from the origin: (300 - 150) / 30 = 5 and (860 - 800) / 30 = 2.
    // GetPosition converts back to pixels, while the text itself moves only at the next update.
    term->SetPosition({300, 860, 0});
    EXPECT_TRUE(term->IsChanged());
    EXPECT_EQ(term->KynPoint::GetAnchorPoint(), osg::Vec3f(5, 2, 0));
    EXPECT_EQ(term->GetPosition(), osg::Vec3f(300, 860, 0));
    term->Update();
    EXPECT_EQ(term->GetOverlayText()->getPosition(), osg::Vec3(300, 860, 0));

    // Fractions of a unit stay.
    term->SetPosition({160, 795, 0});
    // (160 - 150) / 30 is a third and (795 - 800) / 30 is minus a sixth; rounding to whole units
    // would make the text jump while it is dragged.
    EXPECT_NEAR(term->GetAnchorPoint().x(), 1.0f / 3, 1e-6f);
    EXPECT_NEAR(term->GetAnchorPoint().y(), -1.0f / 6, 1e-6f);
}

TEST_F(TermDisplay, ThreeDTextStandsAtThePosition) {
    term->SetDisplayHUD(false);
    EXPECT_FALSE(Visible(term->GetHudNode()));
    EXPECT_TRUE(Visible(term->GetSceneNode()));
    // With the overlay off, the position is a point in space and is kept as given, without the
    // pixel conversion.
    term->SetPosition({1, 2, 3});
    EXPECT_EQ(term->GetPosition(), osg::Vec3f(1, 2, 3));
    term->SetColor(0.2f, 0.4f, 0.6f, 0.5f);
    term->Update();
    // The 3D text is the object's label drawable, below the text geode in the own group.
    auto* geode = term->GetRootGroup()->getChild(0)->asGeode();
    ASSERT_TRUE(geode);
    auto* text = dynamic_cast<osgText::Text*>(geode->getDrawable(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getPosition(), osg::Vec3(1, 2, 3));
    EXPECT_EQ(TextOf(*text), "T: 1.00");
    EXPECT_EQ(text->getCharacterHeight(), 1.0f);
    EXPECT_EQ(text->getColor(), osg::Vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(term->GetStateSet()->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);
}

TEST_F(TermDisplay, HiddenStaysHiddenAcrossTheOverlaySwitch) {
    term->SetHidden(true);
    EXPECT_FALSE(Visible(term->GetHudNode()));
    // The switch picks which of the two nodes may show; it must not bring back what the user hid.
    // Only SetHidden(false) does.
    term->SetDisplayHUD(false);
    EXPECT_FALSE(Visible(term->GetSceneNode()));
    EXPECT_FALSE(Visible(term->GetHudNode()));
    term->SetDisplayHUD(true);
    EXPECT_FALSE(Visible(term->GetHudNode()));
    term->SetHidden(false);
    EXPECT_TRUE(Visible(term->GetHudNode()));
}

TEST_F(TermDisplay, UndefinedTermsAreInvisibleAndSaySoInTheTree) {
    KynTerm* child = AddExpression("U", "T + 1");
    // The state travels two steps, from A to T and on to U, with no update call.
    a->SetDefined(false, false);
    EXPECT_FALSE(term->IsInheritedDefined());
    EXPECT_FALSE(child->IsInheritedDefined()) << "children hear it first";
    EXPECT_FALSE(Visible(term->GetHudNode()));
    EXPECT_EQ(TreeText(*term), "T (undefiniert)");
    a->SetDefined(true, false);
    EXPECT_TRUE(Visible(term->GetHudNode()));
    EXPECT_EQ(TreeText(*term), "T: 1.00");

    // Neither showing nor making visible brings back a term that is itself undefined.
    term->SetDefined(false, false);
    term->SetHidden(true);
    term->SetHidden(false);
    EXPECT_FALSE(Visible(term->GetHudNode()));
    term->SetNodeVisible(true);
    EXPECT_FALSE(Visible(term->GetHudNode()));
    term->SetDefined(true, false);
    EXPECT_TRUE(Visible(term->GetHudNode()));
}

TEST_F(TermDisplay, BatchModeLeavesTextAndTreeAsTheyWere) {
    // Batch mode skips the display, not the calculation: the value becomes 3 * 3 = 9 while text,
    // place and tree line stay behind.
    term->SetBatchFlag(true);
    a->SetPosition({3, 0, 0});
    term->SetPositionQuiet({4, 4, 0});
    term->Update();
    EXPECT_EQ(term->GetValue().GetNumber(), 9.0);
    EXPECT_EQ(TextOf(*term->GetOverlayText()), "T: 1.00");
    EXPECT_EQ(term->GetOverlayText()->getPosition(), osg::Vec3(150, 800, 0));
    EXPECT_EQ(TreeText(*term), "T: 1.00");
    term->SetBatchFlag(false);
    // This update has to refresh the texts although the value is already 9; otherwise the display
    // would stay stale after a batch.
    term->Update();
    EXPECT_EQ(TextOf(*term->GetOverlayText()), "T: 9.00");
    EXPECT_EQ(TreeText(*term), "T: 9.00");
}

TEST_F(TermDisplay, ReleasingTheSceneGraphDropsTheNodes) {
    osg::ref_ptr<osg::Group> overlay = new osg::Group;
    // A foreign parent holds the node too, and releasing must take the node out of it, not just
    // drop the term's own reference.
    overlay->addChild(term->GetHudNode());
    term->ReleaseSceneGraph();
    EXPECT_EQ(overlay->getNumChildren(), 0u);
    EXPECT_FALSE(term->GetHudNode().valid());
    EXPECT_FALSE(term->GetOverlayText().valid());
    // Both calls now meet a term without nodes and must get by without them.
    term->SetFontSize(30);
    term->Update();
}
