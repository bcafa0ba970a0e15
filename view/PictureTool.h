// Pictures made by the external picture tool ("convert"): the small GIF shrunk until it is
// small enough, and the animation joined from the recorded frames.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class FrameRecorder;

// Runs the tool with the arguments and waits for it; answers its exit status, -1 when it could
// not be started.
using PictureToolRunner = std::function<int(const std::vector<wxString>& arguments)>;

// Runs "convert" from the search path.
int RunConvert(const std::vector<wxString>& arguments);

// The largest small GIF, in bytes.
constexpr long SmallGifLimit = 48000;

// The width to try after a GIF of that many bytes: far over the limit shrinks faster.
int NextSmallGifWidth(int width, long bytes);

// Makes the GIF from the picture at widths from 800 down until it holds at most SmallGifLimit
// bytes. False, reported to the user, when the tool makes no file or no width is small enough.
bool MakeSmallGif(const wxString& picture, const wxString& gif, const PictureToolRunner& run);

// The recorded frames still on disk, in number order.
std::vector<wxString> RecordedFrames(const FrameRecorder& recorder);

// The tool's arguments that join the frames, in their order, into the animation.
std::vector<wxString> AnimationArguments(const std::vector<wxString>& frames,
                                         const wxString& target);

// Ends the recording and joins its frames into the target; the frames are deleted only once
// the animation is written. A cancelled target (empty) keeps the frames and writes nothing; a
// failed join is reported to the user and keeps them as well.
bool FinishAnimation(FrameRecorder& recorder, const wxString& target, const PictureToolRunner& run);
