// Scene pieces of every object: render state, material colour, label and anchor line, texture,
// and taking the nodes out of the scene.
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <osg/AlphaFunc>
#include <osg/LightModel>
#include <osg/ShadeModel>
#include <osg/Texture2D>
#include <osgDB/WriteFile>
#include <wx/filename.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/ObjectFiles.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/ProbeObject.h"
#include "support/ScopedGlobal.h"

namespace {

// A probe whose anchor sits at a given point and that builds its label when realized.
struct LabelledProbe : ProbeObject {
    // Tests move this point directly. The label and its anchor line take the new place only at the
    // next UpdateLabel that shows them.
    osg::Vec3f anchor{1, 2, 3};
    osg::Vec3f GetAnchorPoint() override { return anchor; }
    // The base part must run first: the root group is null until the object is realized, and the
    // label's pieces become children of that group.
    void Realize() override {
        ProbeObject::Realize();
        CreateLabel();
    }
    // Only the two flags change here. The scene follows when Realize calls CreateLabel, or at the
    // next UpdateLabel.
    void ShowLabel(bool label, bool anchorLine) {
        m_label.show = label;
        m_label.showAnchor = anchorLine;
    }
    // These three give access to the label's nodes. Text and AnchorLine return null until their
    // piece has been shown for the first time, so a test that may run before that checks the
    // pointer first.
    osgText::Text* Text() { return m_label.Text(); }
    osg::Geometry* AnchorLine() { return m_label.AnchorLine(); }
    osg::Vec3Array* AnchorVertices() { return m_label.AnchorVertices(); }
};

} // namespace

TEST(KynObjectScene, EveryRealizedObjectHasItsGroupStateSetAndMaterial) {
    ProbeObject object;
    object.Realize();
    osg::StateSet* state = object.GetRootGroup()->getStateSet();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getAttribute(osg::StateAttribute::MATERIAL), object.GetMaterial().get());
    auto* lightModel =
        dynamic_cast<osg::LightModel*>(state->getAttribute(osg::StateAttribute::LIGHTMODEL));
    ASSERT_NE(lightModel, nullptr);
    // Two-sided lighting lights back faces with reversed normals, so a surface seen from behind is
    // not left dark.
    EXPECT_TRUE(lightModel->getTwoSided());
    auto* shade =
        dynamic_cast<osg::ShadeModel*>(state->getAttribute(osg::StateAttribute::SHADEMODEL));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getMode(), osg::ShadeModel::SMOOTH);
    // A mode value can carry override and protection bits as well, so only the ON bit is compared.
    EXPECT_EQ(state->getMode(GL_ALPHA_TEST) & osg::StateAttribute::ON, osg::StateAttribute::ON);
    auto* alpha =
        dynamic_cast<osg::AlphaFunc*>(state->getAttribute(osg::StateAttribute::ALPHAFUNC));
    ASSERT_NE(alpha, nullptr);
    // GREATER with reference 0 drops fragments whose alpha is exactly 0, so fully transparent
    // spots write neither colour nor depth.
    EXPECT_EQ(alpha->getFunction(), osg::AlphaFunc::GREATER);
    EXPECT_EQ(alpha->getReferenceValue(), 0.0f);
}

// The fixed attributes are shared to save memory, but never by an unbounded number of state sets:
// the library takes a state set out of an attribute's user list one entry at a time, so a single
// shared copy would make deleting n objects cost n*n.
TEST(KynObjectScene, FixedRenderAttributesAreSharedWithBoundedUsers) {
    // All thousand objects stay alive to the end. Otherwise the user counts would fall again, and
    // a new attribute could get the address of a freed one and be missed in the set of copies.
    std::vector<std::unique_ptr<ProbeObject>> objects(1000);
    std::set<osg::StateAttribute*> copies;
    for (auto& object : objects) {
        object = std::make_unique<ProbeObject>();
        object->Realize();
        osg::StateSet* state = object->GetStateSet().get();
        for (auto type : {osg::StateAttribute::LIGHTMODEL, osg::StateAttribute::SHADEMODEL,
                          osg::StateAttribute::ALPHAFUNC}) {
            osg::StateAttribute* attribute = state->getAttribute(type);
            ASSERT_NE(attribute, nullptr);
            // The parents of an attribute are the state sets that use it. The bound is checked
            // after every object, not just at the end, so it also holds while the number of
            // objects grows.
            EXPECT_LE(attribute->getNumParents(), 64u);
            copies.insert(attribute);
        }
    }
    // With at most 64 users, 1000 objects need at least 16 copies of each attribute, 48 for the
    // three kinds together. The limit of 1000 / 10 = 100 leaves room above that but fails if each
    // object makes its own.
    EXPECT_LT(copies.size(), objects.size() / 10) << "most objects share their attributes";
    // The material holds the object's colour, so sharing it would recolour other objects along
    // with this one.
    EXPECT_NE(objects[0]->GetMaterial(), objects[1]->GetMaterial()) << "colours stay apart";
}

// The material is made when the object is realized: a colour given before reaches it then, one
// given after at once.
TEST(KynObjectScene, ColourSetsTheWholeMaterial) {
    // The first round gives the colour before there is a material, the second changes a material
    // that is already in use; both must end in the same values.
    for (bool colourFirst : {true, false}) {
        ProbeObject object;
        if (colourFirst)
            object.SetColorVec4(osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f));
        object.Realize();
        if (!colourFirst)
            object.SetColorVec4(osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f));
        const osg::Vec4 expected(0.1f, 0.2f, 0.3f, 0.4f);
        osg::Material* material = object.GetMaterial().get();
        // A material keeps separate values for each face, so a setter that reached only the front
        // would pass unnoticed without the second round.
        for (auto face : {osg::Material::FRONT, osg::Material::BACK}) {
            EXPECT_EQ(material->getAmbient(face), expected) << colourFirst;
            EXPECT_EQ(material->getDiffuse(face), expected) << colourFirst;
            EXPECT_EQ(material->getSpecular(face), expected) << colourFirst;
            EXPECT_EQ(material->getShininess(face), 120.0f) << colourFirst;
        }
        EXPECT_EQ(object.GetColor(), expected);
    }
}

TEST(KynObjectScene, EmptyLabelTextShowsTheName) {
    LabelledProbe object;
    object.SetName("P");
    object.ShowLabel(true, true);
    object.Realize();
    // No label string was set, so the getter answers with the name, and the drawn text does the
    // same.
    EXPECT_EQ(object.GetLabelString(), "P");
    EXPECT_EQ(object.Text()->getText().createUTF8EncodedString(), "P");
    // The text stands 0.2 away from the anchor on each axis: the anchor (1, 2, 3) gives (1.2, 2.2,
    // 3.2).
    EXPECT_EQ(object.Text()->getPosition(), osg::Vec3(1.2f, 2.2f, 3.2f));
    EXPECT_EQ(object.Text()->getCharacterHeight(), 0.6f);
    EXPECT_EQ(object.Text()->getBackdropType(), osgText::Text::OUTLINE);
    // A mask with all bits set lets every traversal reach the node; 0 takes it out of all of them.
    EXPECT_EQ(object.AnchorLine()->getNodeMask(), 0xFFFFFFFFu);
    // Vertex 1 of the anchor line lies on the anchor point itself, vertex 0 at the position of the
    // text.
    EXPECT_EQ((*object.AnchorVertices())[1], osg::Vec3f(1, 2, 3));
}

// A label of a million characters had taken some 150 MB of glyph quads in the scene.
TEST(KynObjectScene, ALabelDrawsABoundedBeginningAndKeepsItsWholeText) {
    // The ellipsis is a single character, so it counts as one in the drawn length.
    const wxString ellipsis = wxString::FromUTF8("\u2026");
    const struct {
        size_t length;
        // Number of characters drawn, with the ellipsis included.
        size_t drawn;
    } cases[] = {{MaxShownLabelLength, MaxShownLabelLength},
                 {MaxShownLabelLength + 1, MaxShownLabelLength},
                 {1000000, MaxShownLabelLength}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        wxString text;
        // The letters run from a to z and start again at index 26, so a text cut at the wrong
        // place or put together from wrong pieces differs from the expected one.
        for (size_t i = 0; i < c.length; ++i)
            text += wxUniChar('a' + i % 26);
        LabelledProbe object;
        object.SetName("P");
        object.ShowLabel(true, false);
        object.SetLabelString(text);
        object.Realize();
        const wxString drawn =
            wxString::FromUTF8(object.Text()->getText().createUTF8EncodedString());
        EXPECT_EQ(drawn.length(), c.drawn);
        // A text of exactly the maximum length is drawn whole. One character more, and the last
        // place goes to the ellipsis: the maximum less one from the text, plus one, is the maximum
        // again.
        EXPECT_TRUE(c.length == c.drawn ? drawn == text
                                        : drawn == text.Left(c.drawn - 1) + ellipsis);
        // Just the drawn text is shortened. The label string and the saved text keep every
        // character, so saving a lesson loses nothing.
        EXPECT_EQ(object.GetLabelString(), text);
        EXPECT_EQ(GetTagValue("LabelString", object.Save()), text);

        // A short text shows whole again.
        object.SetLabelString("kurz");
        // SetLabelString alone does not redraw a realized object; the drawn text follows with
        // UpdateLabel.
        object.UpdateLabel();
        EXPECT_EQ(object.Text()->getText().createUTF8EncodedString(), "kurz");
    }
}

TEST(KynObjectScene, LabelOffHidesTheAnchorLineToo) {
    LabelledProbe object;
    object.SetName("P");
    object.ShowLabel(true, true);
    object.Realize();
    // The anchor line's own flag stays on here, so its mask of 0 below can come only from the
    // label being off.
    object.ShowLabel(false, true);
    object.UpdateLabel();
    EXPECT_EQ(object.Text()->getText().size(), 0u);
    EXPECT_EQ(object.AnchorLine()->getNodeMask(), 0u);
    EXPECT_EQ(object.Text()->getNodeMask(), 0u) << "left out of frames";
    EXPECT_NE(object.GetRootGroup()->getNodeMask(), 0u) << "the group holds the object too";

    object.ShowLabel(true, false);
    // The anchor moves while the anchor line is hidden, so its vertices are out of date until the
    // line shows again.
    object.anchor.set(5, 5, 5);
    object.SetLabelString("Text");
    object.UpdateLabel();
    EXPECT_EQ(object.Text()->getText().createUTF8EncodedString(), "Text");
    EXPECT_NE(object.Text()->getNodeMask(), 0u);
    EXPECT_EQ(object.AnchorLine()->getNodeMask(), 0u);
    // The hidden anchor line is placed when it shows again.
    object.ShowLabel(true, true);
    object.UpdateLabel();
    EXPECT_EQ(object.AnchorLine()->getNodeMask(), 0xFFFFFFFFu);
    // Vertex 0 is at the text, 5 + 0.2 = 5.2 on each axis, which shows that the line was moved
    // from the old anchor (1, 2, 3).
    EXPECT_EQ((*object.AnchorVertices())[0], osg::Vec3f(5.2f, 5.2f, 5.2f));
}

TEST(KynObjectScene, UpdateLabelBeforeCreateLabelDoesNothing) {
    LabelledProbe object;
    object.ShowLabel(true, true);
    // The object was not realized, so it has no label and no group to hold one. The call must
    // leave it that way even with both flags on.
    object.UpdateLabel();
    EXPECT_EQ(object.Text(), nullptr);
    EXPECT_EQ(object.AnchorLine(), nullptr);
}

TEST(KynObjectScene, LabelIsMadeWhenItFirstShows) {
    LabelledProbe object;
    object.SetName("P");
    // The anchor flag without the label flag creates nothing, since the anchor line shows only
    // together with the text.
    object.ShowLabel(false, true);
    object.Realize();
    EXPECT_EQ(object.Text(), nullptr) << "no text for a label that has not shown";
    EXPECT_EQ(object.GetLabelString(), "P");
    // What the object itself puts into the group is counted first, so the checks below depend only
    // on the nodes that the label adds.
    const unsigned int pieces = object.GetRootGroup()->getNumChildren();

    object.ShowLabel(true, false);
    object.UpdateLabel();
    ASSERT_NE(object.Text(), nullptr);
    EXPECT_EQ(object.Text()->getText().createUTF8EncodedString(), "P");
    EXPECT_EQ(object.Text()->getPosition(), osg::Vec3(1.2f, 2.2f, 3.2f));
    EXPECT_EQ(object.AnchorLine(), nullptr) << "no anchor line that has not shown";
    EXPECT_EQ(object.GetRootGroup()->getNumChildren(), pieces + 1);

    object.ShowLabel(true, true);
    object.UpdateLabel();
    EXPECT_EQ(object.GetRootGroup()->getNumChildren(), pieces + 2) << "text and anchor line";
    // Switching off and on again must reuse the two nodes. Making them anew would raise the count
    // to pieces + 4 and draw the label twice.
    object.ShowLabel(false, false);
    object.UpdateLabel();
    object.ShowLabel(true, true);
    object.UpdateLabel();
    EXPECT_EQ(object.GetRootGroup()->getNumChildren(), pieces + 2) << "made once";
    EXPECT_EQ((*object.AnchorVertices())[1], osg::Vec3f(1, 2, 3));
}

TEST(KynObjectScene, LabelsShareStateSetsOfBoundedUse) {
    // One text more than two full state sets can serve, so at least three are needed. The limit of
    // four below leaves room for a first one that is already partly used.
    std::vector<std::unique_ptr<LabelledProbe>> objects(2 * MaxTextsPerStateSet + 1);
    std::set<osg::StateSet*> stateSets;
    for (auto& object : objects) {
        object = std::make_unique<LabelledProbe>();
        object->ShowLabel(true, false);
        object->Realize();
        stateSets.insert(object->Text()->getStateSet());
    }
    EXPECT_LE(stateSets.size(), 4u);
    for (osg::StateSet* stateSet : stateSets) {
        ASSERT_NE(stateSet, nullptr);
        // The parents counted here are the texts that use the state set, which keeps the cost of
        // removing one of them bounded.
        EXPECT_LE(stateSet->getNumParents(), MaxTextsPerStateSet);
    }
}

TEST(KynObjectScene, TexturesAreReadOrSwitchedOff) {
    wxString folder = wxFileName::CreateTempFileName("zentrik");
    // CreateTempFileName creates an empty file to reserve the name. It has to go before a folder
    // of the same name can be made.
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    osg::ref_ptr<osg::Image> image = new osg::Image;
    // The pixels are left as allocated, because the test needs only a readable picture and does
    // not look at its contents.
    image->allocateImage(2, 2, 1, GL_RGB, GL_UNSIGNED_BYTE);
    ASSERT_TRUE(osgDB::writeImageFile(*image, (folder + "/wood.png").utf8_string()));
    const ScopedGlobal settings(GlobalSettings());
    // A bare file name is looked up in this folder, so wood.png is found as the folder, a slash
    // and wood.png.
    GlobalSettings().StringValues["LoadTexture"] = folder;

    // Loaded before the object has its state set, the image goes into it when it is made.
    ProbeObject object;
    object.LoadTexture("wood.png");
    EXPECT_EQ(object.GetTextureFile(), folder + "/wood.png") << "found in the texture folder";
    // Loading does not create the state set; the image waits in the object until Realize.
    EXPECT_FALSE(object.GetStateSet().valid());
    object.Realize();
    auto* texture = dynamic_cast<osg::Texture2D*>(
        object.GetStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWrap(osg::Texture::WRAP_S), osg::Texture::REPEAT);

    // An empty name switches texturing off explicitly. Merely removing the entry would leave the
    // mode to whatever state set lies above in the scene.
    object.LoadTexture("");
    EXPECT_EQ(object.GetStateSet()->getTextureMode(0, GL_TEXTURE_2D), osg::StateAttribute::OFF);
    // A picture found nowhere keeps its name, and an open report notes it once.
    {
        // The report notes missing files while it is in scope. Two attempts with the same name
        // must give one entry.
        const MissingFilesReport report;
        object.LoadTexture("missing.png");
        object.LoadTexture("missing.png");
        EXPECT_EQ(report.Names(), std::vector<wxString>{"missing.png"});
    }
    // The name stays as it was given, without the texture folder in front.
    EXPECT_EQ(object.GetTextureFile(), "missing.png");
    EXPECT_EQ(object.GetStateSet()->getTextureMode(0, GL_TEXTURE_2D), osg::StateAttribute::OFF);

    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

TEST(KynObjectScene, DetachUnlinksEvenWhenTheNodeIsElsewhere) {
    FakeDocument document;
    ProbeObject* parent = document.Add(MakeProbe(), "A");
    ProbeObject* object = document.Add(MakeProbe(), "B", {parent});
    object->Realize();
    osg::ref_ptr<osg::Group> scene = new osg::Group, elsewhere = new osg::Group;
    // The node hangs in a group other than the one passed to DetachFromScene, so removing it from
    // that scene has nothing to take out.
    elsewhere->addChild(object->GetSceneNode().get());

    // With true as second argument the object is also unlinked from its parents, which must happen
    // even though the node is not in this scene.
    object->DetachFromScene(scene.get(), true);
    EXPECT_TRUE(parent->GetChildren().empty());
    EXPECT_EQ(elsewhere->getNumChildren(), 1u);

    // Releasing takes the node out of the group that really holds it and then drops the object's
    // own pointers to it and to its root group.
    object->ReleaseSceneGraph();
    EXPECT_EQ(elsewhere->getNumChildren(), 0u);
    EXPECT_FALSE(object->GetSceneNode().valid());
    EXPECT_FALSE(object->GetRootGroup().valid());
}

// An object never realized keeps no group, state set or material; realized, it gets them with
// the name, colour and switched-off texture it was given before, as if it had had them all along.
TEST(KynObjectScene, SceneStateIsMadeWhenRealizedAndTakesWhatWasGiven) {
    ProbeObject object;
    object.SetName("P");
    object.SetColorVec4(osg::Vec4f(0.1f, 0.2f, 0.3f, 1.0f));
    object.LoadTexture("");
    // The second name replaces the first before any group exists, so the group must get Q, the
    // name held at the time of Realize.
    object.SetName("Q");
    EXPECT_FALSE(object.GetRootGroup().valid());
    EXPECT_FALSE(object.GetStateSet().valid());
    EXPECT_FALSE(object.GetMaterial().valid());

    object.Realize();
    ASSERT_TRUE(object.GetRootGroup().valid());
    EXPECT_EQ(object.GetRootGroup()->getName(), "Q");
    // The object's pointer and the group must refer to the same state set, or later changes
    // through the object would not show.
    EXPECT_EQ(object.GetRootGroup()->getStateSet(), object.GetStateSet().get());
    EXPECT_EQ(object.GetStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
              object.GetMaterial().get());
    EXPECT_EQ(object.GetMaterial()->getDiffuse(osg::Material::FRONT),
              osg::Vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(object.GetStateSet()->getTextureMode(0, GL_TEXTURE_2D), osg::StateAttribute::OFF);

    // INHERIT is the answer for a mode that has no entry in the state set, which tells this object
    // apart from the one above, whose texture was switched off by an empty name.
    ProbeObject untextured;
    untextured.Realize();
    EXPECT_EQ(untextured.GetStateSet()->getTextureMode(0, GL_TEXTURE_2D),
              osg::StateAttribute::INHERIT)
        << "no texture mode where no texture was ever loaded";
}
