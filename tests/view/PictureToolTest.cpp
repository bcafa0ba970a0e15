// The small GIF shrunk step by step and the animation joined from the frames, with the external
// tool played by a stand-in that writes files of chosen sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "view/FrameRecorder.h"
#include "view/PictureTool.h"

namespace {

// Exercises the two jobs that call an external picture tool: shrinking a GIF until it is small
// enough, and joining recorded frames into an animation. The tool is passed in as a callable
// taking an argument list, so the tests replace it with lambdas that write files of known sizes
// and return an exit status. Success is judged by the files on disk as well as by that status, and
// failures show up as prompter messages.
void WriteBytes(const wxString& path, size_t bytes) {
    wxFFile(path, "wb").Write(std::string(bytes, 'g').data(), bytes);
}

// The third argument has the form width, x, height, so the digits before the x are the width
// tried. A shorter list makes at() throw.
int WidthOf(const std::vector<wxString>& arguments) {
    return wxAtoi(arguments.at(2).BeforeFirst('x'));
}

} // namespace

TEST(SmallGif, ShrinksFasterFarOverTheLimit) {
    const struct {
        // The step is 30 pixels above 57600 bytes and 10 up to and including it, so 57600 gives
        // 790 and 57601 gives 770.
        long bytes;
        int next;
    } cases[] = {{60000, 770}, {50000, 790}, {57600, 790}, {57601, 770}};
    for (const auto& c : cases)
        EXPECT_EQ(NextSmallGifWidth(800, c.bytes), c.next) << c.bytes;
}

TEST(SmallGif, TriesSmallerWidthsUntilTheFileIsSmallEnough) {
    FakePrompter prompter;
    ScratchFolder temp;
    const wxString gif = temp.Path() + "/small.gif";
    WriteBytes(gif, 10); // left from an earlier run
    std::vector<int> widths;
    const auto run = [&](const std::vector<wxString>& arguments) {
        EXPECT_EQ(arguments.front(), "picture.png");
        EXPECT_EQ(arguments.back(), gif);
        const int width = WidthOf(arguments);
        widths.push_back(width);
        // The size falls with the square of the width: 680 gives 57800 bytes, so the next step is
        // still 30, while 650 gives 52812 and the steps drop to 10. Width 620 gives 48050, still
        // too large, and 610 gives 46512, which ends the search.
        WriteBytes(gif, static_cast<size_t>(width) * width / 8);
        return 0;
    };
    ASSERT_TRUE(MakeSmallGif("picture.png", gif, run));
    EXPECT_EQ(widths, (std::vector<int>{800, 770, 740, 710, 680, 650, 640, 630, 620, 610}));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(SmallGif, NoFileOrNoSmallEnoughWidthIsReported) {
    FakePrompter prompter;
    ScratchFolder temp;
    const wxString gif = temp.Path() + "/small.gif";
    // This leftover is small enough to pass, so the failure expected below shows that an old file
    // is not taken for the result.
    WriteBytes(gif, 10);
    int runs = 0;
    EXPECT_FALSE(
        MakeSmallGif("picture.png", gif, [&](const std::vector<wxString>&) { return ++runs, -1; }));
    // A failing tool is not tried again at a smaller width.
    EXPECT_EQ(runs, 1);
    // A tool that makes every size too large gives up once the width is used up.
    EXPECT_FALSE(MakeSmallGif("picture.png", gif, [&](const std::vector<wxString>& arguments) {
        WriteBytes(arguments.back(), 2 * SmallGifLimit);
        return ++runs, 0;
    }));
    // The count includes the single run from the first part. At 30 pixels a step, a width of 800
    // is used up after about 27 runs, so 100 is a loose ceiling.
    EXPECT_LT(runs, 100);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_TRUE(prompter.messages[0].Contains(gif));
}

namespace {

struct AnimationTest : ::testing::Test {
    FakePrompter prompter;
    ScratchFolder temp;
    // Built from temp's path, so temp has to be declared before it.
    FrameRecorder recorder{temp.Path() + "/Animation"};
    std::vector<std::vector<wxString>> runs;

    AnimationTest() {
        recorder.SetRecording(true);
        const unsigned char pixel[] = {1, 2, 3};
        // Twelve frames take the numbers into two digits, where sorting by name would put 10
        // before 2.
        for (int i = 0; i < 12; ++i)
            recorder.Capture(1, 1, pixel);
    }
    // A tool that writes the target, or nothing.
    PictureToolRunner Tool(bool writes) {
        // The lambda keeps a pointer to the fixture and must not outlive it.
        return [this, writes](const std::vector<wxString>& arguments) {
            runs.push_back(arguments);
            if (writes)
                WriteBytes(arguments.back(), 100);
            return writes ? 0 : 1;
        };
    }
    int FramesLeft() const {
        int left = 0;
        for (int number = 1; number <= 12; ++number)
            left += wxFileExists(recorder.FramePath(number));
        return left;
    }
};

} // namespace

TEST_F(AnimationTest, JoinsTheFramesInNumberOrderAndDeletesThem) {
    const wxString target = temp.Path() + "/moving.gif";
    ASSERT_TRUE(FinishAnimation(recorder, target, Tool(true)));
    EXPECT_FALSE(recorder.IsRecording());
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<wxString>& arguments = runs[0];
    ASSERT_EQ(arguments.size(), 4u + 12u + 1u);
    EXPECT_EQ(arguments[0], "-delay");
    // Four leading arguments come before the frames, so frame n stands at index n + 3: frame 9 at
    // 12 and frame 10 at 13.
    EXPECT_EQ(arguments[4], recorder.FramePath(1));
    EXPECT_EQ(arguments[12], recorder.FramePath(9));
    EXPECT_EQ(arguments[13], recorder.FramePath(10));
    EXPECT_EQ(arguments[15], recorder.FramePath(12));
    EXPECT_EQ(arguments.back(), target);
    EXPECT_EQ(FramesLeft(), 0);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(AnimationTest, CancelledOrFailedJoinKeepsTheFrames) {
    // This call returns false before the tool is started, yet it still ends the recording. It adds
    // no message, as the single one counted below names the second target.
    EXPECT_FALSE(FinishAnimation(recorder, "", Tool(true)));
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(recorder.IsRecording());
    const wxString target = temp.Path() + "/moving.gif";
    EXPECT_FALSE(FinishAnimation(recorder, target, Tool(false)));
    EXPECT_EQ(runs.size(), 1u);
    // Frames are deleted only after a successful join, so a failed one can be repeated.
    EXPECT_EQ(FramesLeft(), 12);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].Contains(target));
}

TEST(AnimationArguments, EveryFrameAndTheTargetAreOneArgumentEach) {
    // More frames than a shell's patterns covered, in a folder whose name a shell would split.
    const wxString folder = "/tmp/my \"frames\" $HOME";
    std::vector<wxString> frames;
    for (int number = 1; number <= 1200; ++number)
        frames.push_back(folder + wxString::Format("/Animation%d.png", number));
    const wxString target = "/home/u/Bild \"1\" $x.gif";
    const std::vector<wxString> arguments = AnimationArguments(frames, target);
    ASSERT_EQ(arguments.size(), 4u + 1200u + 1u);
    // The paths must arrive unchanged, with no quotes or escapes added, since each is handed over
    // as a whole argument.
    EXPECT_EQ(std::vector<wxString>(arguments.begin() + 4, arguments.end() - 1), frames);
    EXPECT_EQ(arguments.back(), target);
}
