// FrameRecorder: the numbered pictures the view writes while it records an animation.
#pragma once

#include <wx/string.h>

class FrameRecorder {
public:
    // Frames go to the folder as "Animation" + number + ".png"; the folder is made when missing.
    explicit FrameRecorder(const wxString& folder);

    bool IsRecording() const { return m_recording; }
    void SetRecording(bool on) { m_recording = on; }
    // Records from frame 1 on, over the frames of an earlier recording.
    void StartAtFirstFrame() {
        m_nextFrame = 1;
        m_recording = true;
    }
    // The number the next frame gets; it counts on across recordings.
    int GetNextFrameNumber() const { return m_nextFrame; }
    wxString GetFolder() const { return m_folder; }
    wxString FramePath(int number) const;

    // Writes the picture (RGB, one byte each, rows from the bottom up) as the next frame. A frame
    // that cannot be written is reported to the user once and ends the recording, so a full
    // disk or a missing folder does not raise a message for every picture drawn.
    void Capture(int width, int height, const unsigned char* rgbRowsBottomUp);

private:
    wxString m_folder;
    bool m_recording = false;
    int m_nextFrame = 1;
};
