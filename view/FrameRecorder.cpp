// FrameRecorder: numbered PNG frames of the view.
#include "view/FrameRecorder.h"

#include <cstring>

#include <osg/Image>
#include <osgDB/WriteFile>
#include <wx/filename.h>
#include <wx/intl.h>

#include "objects/GuiServices.h"

FrameRecorder::FrameRecorder(const wxString& folder) : m_folder(folder) {}

wxString FrameRecorder::FramePath(int number) const {
    return wxFileName(m_folder, wxString::Format("Animation%d.png", number)).GetFullPath();
}

void FrameRecorder::Capture(int width, int height, const unsigned char* rgbRowsBottomUp) {
    if (!m_recording || width <= 0 || height <= 0)
        return;
    osg::ref_ptr<osg::Image> image = new osg::Image;
    // The packing of 1 leaves rows unpadded, as the copy below expects: a row 5 pixels wide takes
    // 15 bytes, where a packing of 4 would make it 16 and shift every later row.
    image->allocateImage(width, height, 1, GL_RGB, GL_UNSIGNED_BYTE, 1);
    std::memcpy(image->data(), rgbRowsBottomUp, static_cast<size_t>(width) * height * 3);
    // Images here keep OpenGL's row order; the PNG writer puts the last row at the top.
    const wxString path = FramePath(m_nextFrame);
    const bool written = (wxFileName::DirExists(m_folder) ||
                          wxFileName::Mkdir(m_folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) &&
                         osgDB::writeImageFile(*image, path.ToStdString());
    if (!written) {
        // Cleared before the message is shown, so a Capture arriving while it is open returns at
        // once.
        m_recording = false;
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Das Bild %s konnte nicht gespeichert werden. Die Aufnahme wurde "
                             "beendet."),
            path));
        return;
    }
    // Counts only written frames, so a failed one leaves no gap and its number is used again.
    ++m_nextFrame;
}
