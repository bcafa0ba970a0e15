// Recording frames: numbered files that count on, and a failed write reported once.
#include <gtest/gtest.h>

#include <osg/Image>
#include <osgDB/ReadFile>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "view/FrameRecorder.h"
#include "view/StereoSettings.h"

// Feeds tiny RGB pixel buffers to a recorder in a scratch folder and checks the files, the frame
// counter and the messages that result. The counter names the next frame to write, so it moves
// only after a successful write and survives switching recording off and on. A last test,
// independent of the recorder, checks when stereo display settings are really switched on.
TEST(FrameRecorder, WritesNumberedFramesOnlyWhileRecording) {
    ScratchFolder temp;
    FrameRecorder recorder(temp.Path() + "/Animation");
    // Two rows, the bottom one red, the top one blue.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255};
    // Recording is still off, so this frame is dropped and the number stays at 1.
    recorder.Capture(2, 2, pixels);
    EXPECT_EQ(recorder.GetNextFrameNumber(), 1);
    recorder.SetRecording(true);
    recorder.Capture(2, 2, pixels);
    recorder.Capture(2, 2, pixels);
    EXPECT_EQ(recorder.GetNextFrameNumber(), 3);
    ASSERT_TRUE(wxFileExists(recorder.FramePath(2)));
    osg::ref_ptr<osg::Image> read = osgDB::readImageFile(recorder.FramePath(1).ToStdString());
    ASSERT_TRUE(read.valid());
    EXPECT_EQ(read->s(), 2);
    // The buffer starts with the bottom row, and row 0 of the image read back is the bottom one
    // too, so red at row 0 shows the picture was not flipped.
    EXPECT_EQ(read->getColor(0, 0), osg::Vec4(1, 0, 0, 1));
    EXPECT_EQ(read->getColor(0, 1), osg::Vec4(0, 0, 1, 1));
    // A later recording counts on.
    recorder.SetRecording(false);
    recorder.SetRecording(true);
    recorder.Capture(2, 2, pixels);
    EXPECT_TRUE(wxFileExists(recorder.FramePath(3)));
}

TEST(FrameRecorder, AFailedWriteIsReportedOnceAndEndsTheRecording) {
    FakePrompter prompter;
    ScratchFolder temp;
    const wxString blocker = temp.Path() + "/file";
    // The temporary closes the file at the end of the statement. A regular file now stands where
    // the recorder needs a folder, so writing below it must fail.
    wxFFile(blocker, "w").Write("x");
    FrameRecorder recorder(blocker + "/Animation");
    recorder.SetRecording(true);
    const unsigned char pixel[] = {1, 2, 3};
    recorder.Capture(1, 1, pixel);
    EXPECT_FALSE(recorder.IsRecording());
    recorder.Capture(1, 1, pixel);
    // The failed write ended the recording, so the second capture did nothing and added no second
    // message.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].Contains(recorder.FramePath(1)));
    EXPECT_EQ(recorder.GetNextFrameNumber(), 1);
}

TEST(StereoSettings, QuadBufferWithoutAStereoVisualStaysPlain) {
    const struct {
        bool on;
        int mode;
        bool stereoVisual;
        bool shown;
    } cases[] = {{true, STEREO_ANAGLYPH, false, true},
                 {true, STEREO_HORIZONTAL_SPLIT, false, true},
                 {true, STEREO_QUAD_BUFFER, false, false},
                 {true, STEREO_QUAD_BUFFER, true, true},
                 {false, STEREO_ANAGLYPH, true, false}};
    for (const auto& c : cases) {
        osg::ref_ptr<osg::DisplaySettings> settings =
            MakeStereoSettings(c.on, c.mode, 0.05, c.stereoVisual);
        EXPECT_EQ(settings->getStereo(), c.shown) << c.mode;
        // The requested mode is kept even where stereo itself stays off.
        EXPECT_EQ(settings->getStereoMode(), c.mode);
        EXPECT_FLOAT_EQ(settings->getEyeSeparation(), 0.05f);
    }
}
