// A batched text finds the library's state set of its look once per look: every text of one look
// gets the state set the library gives a plain text of it, and a text of another look another.
#include <functional>

#include <gtest/gtest.h>

#include "objects/LabelBatch.h"
#include "objects/ObjectFiles.h"

namespace {

void OutlinedLabelLook(osgText::Text& text) {
    text.setFont(LabelFont());
    text.setFontResolution(80, 80);
    text.setBackdropType(osgText::Text::OUTLINE);
    text.setBackdropColor(osg::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

} // namespace

TEST(BatchedText, TakesTheLibrarysStateSetOfItsLook) {
    const std::pair<const char*, std::function<void(osgText::Text&)>> changes[] = {
        {"outline colour",
         [](osgText::Text& t) {
             t.setBackdropColor({0.2f, 0.4f, 0.6f, 1});
         }},
        {"backdrop type", [](osgText::Text& t) { t.setBackdropType(osgText::Text::NONE); }},
        {"outline width", [](osgText::Text& t) { t.setBackdropOffset(0.15f); }},
        {"font resolution", [](osgText::Text& t) { t.setFontResolution(40, 40); }},
    };
    osg::ref_ptr<BatchedText> usual = new BatchedText;
    OutlinedLabelLook(*usual);
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        osg::ref_ptr<BatchedText> batched = new BatchedText;
        osg::ref_ptr<osgText::Text> plain = new osgText::Text;
        for (osgText::Text* text : {static_cast<osgText::Text*>(batched.get()), plain.get()}) {
            OutlinedLabelLook(*text);
            change(*text);
        }
        EXPECT_EQ(batched->getStateSet(), plain->getStateSet());
        EXPECT_NE(batched->getStateSet(), usual->getStateSet());
    }
    osg::ref_ptr<BatchedText> again = new BatchedText;
    OutlinedLabelLook(*again);
    EXPECT_EQ(again->getStateSet(), usual->getStateSet());
}
