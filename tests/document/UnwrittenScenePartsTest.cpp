// The parts a scene writer leaves out, learnt from its notices, which still reach their handler.
#include <gtest/gtest.h>
#include <osg/ShapeDrawable>
#include <osgDB/WriteFile>
#include <osgText/Text>

#include "document/UnwrittenSceneParts.h"
#include "support/ScratchFiles.h"

namespace {

// Stands in for the application's notice handler and copies each message, since the text belongs
// to the caller.
struct NoticeRecorder : osg::NotifyHandler {
    std::vector<std::string> notices;
    void notify(osg::NotifySeverity, const char* message) override { notices.push_back(message); }
};

} // namespace

TEST(UnwrittenSceneParts, NamesWhatTheCompactWriterSkipsOnceAndPassesNoticesOnAsBefore) {
    // Drawables straight under a group: the compact writer skips each with a warning.
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    // Two texts around a box give three skipped parts but two kinds, listed in the order they are
    // first met.
    scene->addChild(new osgText::Text);
    scene->addChild(new osg::ShapeDrawable(new osg::Box({}, 1.0f)));
    scene->addChild(new osgText::Text);
    ScratchFolder folder;

    // The reference keeps the earlier handler alive while the recorder takes its place.
    osg::ref_ptr<osg::NotifyHandler> handler = osg::getNotifyHandler();
    const osg::NotifySeverity level = osg::getNotifyLevel();
    osg::ref_ptr<NoticeRecorder> recorder = new NoticeRecorder;
    osg::setNotifyHandler(recorder.get());
    const struct {
        osg::NotifySeverity levelBefore;
        size_t noticesPassedOn;
    } cases[] = {{osg::WARN, 3}, {osg::FATAL, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelBefore);
        recorder->notices.clear();
        osg::setNotifyLevel(c.levelBefore);
        {
            // Lives only in this block, so the checks after it see the handler and level left once
            // it is destroyed.
            UnwrittenSceneParts unwritten;
            ASSERT_TRUE(osgDB::writeNodeFile(*scene, folder.File("scene.ive").utf8_string()));
            EXPECT_EQ(unwritten.Kinds(), (std::vector<std::string>{"Text", "ShapeDrawable"}));
        }
        EXPECT_EQ(recorder->notices.size(), c.noticesPassedOn);
        EXPECT_EQ(osg::getNotifyHandler(), recorder.get());
        EXPECT_EQ(osg::getNotifyLevel(), c.levelBefore);
    }
    // Both settings hold for the whole process, so later tests would otherwise inherit them.
    osg::setNotifyLevel(level);
    osg::setNotifyHandler(handler.get());
}
