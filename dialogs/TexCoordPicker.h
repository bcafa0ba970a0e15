// TexCoordPicker: a panel that shows an object's texture picture with one square handle per
// texture coordinate. Dragging a handle edits the object's own coordinate array, and the texture
// follows in the view while the mouse moves.
#pragma once

#include <osg/Array>
#include <wx/image.h>
#include <wx/panel.h>

class KynObject;
class TestGLCanvas;

class TexCoordPicker : public wxPanel {
public:
    TexCoordPicker() { Init(); }
    TexCoordPicker(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    // Shares the array (usually the object's own): drags edit it in place.
    void SetTexCoords(osg::Vec2Array* coords) { m_coords = coords; }
    osg::Vec2Array* GetTexCoords() const { return m_coords.get(); }
    // The picture of the texture file, read from where the view reads it; a file that cannot be
    // read (or none) shows a plain frame and no handles.
    void SetPictureFile(const wxString& file);
    const wxImage& GetImage() const { return m_image; }
    void SetView(TestGLCanvas* view) { m_view = view; }
    // The object whose coordinates are edited; null stops the picker from touching any.
    void SetObject(KynObject* object) { m_object = object; }
    // Moves each coordinate one corner on, so the texture turns on the object.
    void RotateTexCoords();
    bool IsDragging() const { return m_dragging; }

private:
    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    // The coordinates go back to the object, which lays them on anew; the view draws once.
    void ApplyToObject();

    osg::ref_ptr<osg::Vec2Array> m_coords;
    wxImage m_image;
    bool m_dragging = false;
    int m_dragIndex = 0;
    TestGLCanvas* m_view = nullptr;
    KynObject* m_object = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TexCoordPicker);
};
