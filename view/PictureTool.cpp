// PictureTool: the small GIF and the animation through the external tool.
#include "view/PictureTool.h"

#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "document/ProgramLauncher.h"
#include "view/FrameRecorder.h"
#include "view/TiledPicture.h"

namespace {

constexpr int SmallGifStartWidth = 800;

// Gives -1 for a missing file, which callers can thus tell from an empty one with 0 bytes.
long FileBytes(const wxString& path) {
    return wxFileName::FileExists(path) ? static_cast<long>(wxFileName::GetSize(path).GetValue())
                                        : -1;
}

} // namespace

int RunConvert(const std::vector<wxString>& arguments) {
    std::vector<wxString> command{"convert"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgramAndWait(command);
}

int NextSmallGifWidth(int width, long bytes) {
    // 60000 bytes are 1.25 times the limit and take 30 off the width; 50000 are about 1.04 times
    // and take 10.
    return static_cast<double>(bytes) / SmallGifLimit > 1.2 ? width - 30 : width - 10;
}

bool MakeSmallGif(const wxString& picture, const wxString& gif, const PictureToolRunner& run) {
    // A file left from an earlier run must not pass for this one.
    for (int width = SmallGifStartWidth; width > 0 && (!wxFileExists(gif) || wxRemoveFile(gif));) {
        // Each try starts from the full picture, not from the last GIF, so losses do not add up.
        // The exit status is ignored; the file's size decides.
        run({picture, "-resize", wxString::Format("%dx%d", width, width), gif});
        const long bytes = FileBytes(gif);
        // Without a file there is no size to go by, so narrower widths are not tried.
        if (bytes < 0)
            break;
        if (bytes <= SmallGifLimit)
            return true;
        width = NextSmallGifWidth(width, bytes);
    }
    // Reached when the tool made no file, the width ran out or an old GIF could not be removed.
    ReportPictureNotSaved(gif);
    return false;
}

std::vector<wxString> AnimationArguments(const std::vector<wxString>& frames,
                                         const wxString& target) {
    std::vector<wxString> arguments{"-delay", "4", "-layers", "optimize"};
    arguments.insert(arguments.end(), frames.begin(), frames.end());
    arguments.push_back(target);
    return arguments;
}

std::vector<wxString> RecordedFrames(const FrameRecorder& recorder) {
    std::vector<wxString> frames;
    // The next number is one past the last written frame. After a restart from frame 1,
    // higher-numbered files of a longer earlier recording are therefore left out.
    for (int number = 1; number < recorder.GetNextFrameNumber(); ++number)
        if (wxFileExists(recorder.FramePath(number)))
            frames.push_back(recorder.FramePath(number));
    return frames;
}

bool FinishAnimation(FrameRecorder& recorder, const wxString& target,
                     const PictureToolRunner& run) {
    recorder.SetRecording(false);
    if (target.empty())
        return false;
    // Listed once, so the frames deleted at the end are exactly those handed to the tool.
    const std::vector<wxString> frames = RecordedFrames(recorder);
    if (wxFileExists(target))
        wxRemoveFile(target);
    run(AnimationArguments(frames, target));
    // A missing file (-1) and an empty one (0) both count as failure, and the return comes before
    // the frames are deleted.
    if (FileBytes(target) <= 0) {
        ReportPictureNotSaved(target);
        return false;
    }
    for (const wxString& frame : frames)
        wxRemoveFile(frame);
    return true;
}
