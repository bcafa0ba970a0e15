// The texture coordinate picker: painting the picture and its handles, and dragging them.
#include "dialogs/TexCoordPicker.h"

#include <wx/dcclient.h>
#include <wx/log.h>

#include "dialogs/ObjectChange.h"
#include "dialogs/rules/TexCoordRules.h"
#include "objects/KynObject.h"
#include "objects/ObjectFiles.h"

// Shows a picture stretched over the panel with a square handle at each texture coordinate, and
// lets the mouse drag the handles. A press picks a handle, each motion changes its coordinate,
// passes the array to the object and repaints, and the release ends the drag. Painting and hit
// testing both work from the current client size, so the handles stay on their places in the
// picture after a resize.
wxIMPLEMENT_DYNAMIC_CLASS(TexCoordPicker, wxPanel);

TexCoordPicker::TexCoordPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style) {
    Init();
    Create(parent, id, pos, size, style);
}

void TexCoordPicker::Init() {
    // Painting and hit testing dereference the array, so an empty one must be there before any
    // coordinates are set.
    m_coords = new osg::Vec2Array;
    m_dragging = false;
    m_dragIndex = 0;
    m_view = nullptr;
    m_object = nullptr;
}

void TexCoordPicker::SetPictureFile(const wxString& file) {
    // The old picture goes first, so an empty or unreadable file leaves none rather than the
    // previous one.
    m_image = wxImage();
    if (file.empty())
        return;
    // While this lives, wxWidgets logs no load error, so an unreadable picture opens no message;
    // OnPaint then draws a plain frame.
    wxLogNull quiet;
    m_image.LoadFile(ReadableFilePath(file), wxBITMAP_TYPE_ANY);
}

bool TexCoordPicker::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                            long style) {
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The paint covers the whole panel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The picture is scaled to the panel, so a new size makes all of it stale, not just the newly
    // exposed strip.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_PAINT, &TexCoordPicker::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TexCoordPicker::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &TexCoordPicker::OnLeftUp, this);
    Bind(wxEVT_MOTION, &TexCoordPicker::OnMotion, this);
    Centre(wxBOTH);
    return true;
}

void TexCoordPicker::OnPaint(wxPaintEvent&) {
    // A paint handler must create this even when it draws little, or the system may keep asking
    // for a repaint.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (!m_image.IsOk() || size.x <= 0 || size.y <= 0) {
        dc.DrawRectangle(0, 0, size.x, size.y);
        return;
    }
    dc.DrawBitmap(wxBitmap(m_image.Scale(size.x, size.y, wxIMAGE_QUALITY_NORMAL)), 0, 0, false);
    for (const osg::Vec2f& coord : *m_coords) {
        const PanelPixel handle = PixelOfTexCoord(coord, size.x, size.y);
        // The square is centred on the pixel: a handle at x = 100 covers 97 to 103.
        dc.DrawRectangle(handle.x - 3, handle.y - 3, 7, 7);
    }
}

void TexCoordPicker::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    // Without a picture no handles show, and none can be taken.
    if (!m_image.IsOk())
        return;
    const wxSize size = GetClientSize();
    const int handle = HandleAt(*m_coords, event.GetX(), event.GetY(), size.x, size.y);
    // Index 0 is a handle too; only a negative answer means that none was hit.
    if (handle >= 0) {
        m_dragging = true;
        m_dragIndex = handle;
    }
}

void TexCoordPicker::OnLeftUp(wxMouseEvent& event) {
    m_dragging = false;
    event.Skip();
}

void TexCoordPicker::OnMotion(wxMouseEvent& event) {
    // A button let go outside the panel ends the drag when the mouse comes back.
    if (m_dragging && !event.LeftIsDown())
        m_dragging = false;
    // The index dates from the press, so it is checked again in case the array has become shorter
    // since.
    if (!m_dragging || m_dragIndex >= static_cast<int>(m_coords->size()))
        return;
    const wxSize size = GetClientSize();
    (*m_coords)[m_dragIndex] = TexCoordOfPixel(event.GetX(), event.GetY(), size.x, size.y);
    ApplyToObject();
    // Refresh only marks the panel; Update paints it now, so the handle keeps up during a stream
    // of motion events.
    Refresh();
    Update();
}

void TexCoordPicker::RotateTexCoords() {
    // Fewer than two coordinates have no order to rotate, so the object is left alone.
    if (m_coords->size() < 2)
        return;
    ::RotateTexCoords(*m_coords);
    ApplyToObject();
}

void TexCoordPicker::ApplyToObject() {
    // Without an object the handles still move, but only in the picker's own array.
    if (!m_object)
        return;
    m_object->SetTexCoords(m_coords.get());
    ShowObjectChange(*m_object, m_view);
}
