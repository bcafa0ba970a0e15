// ObjectLabel: the text an object shows beside itself and the dashed line that anchors it to the
// object: the stored settings, and the scene pieces, which are made only once the label shows.
#pragma once

#include <osg/Array>
#include <osg/Geometry>
#include <osg/Group>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osgText/Text>
#include <wx/string.h>

// Where the label stands and where its anchor line meets the object.
struct LabelPlace {
    osg::Vec3f position;
    osg::Vec3f anchor;
};

class ObjectLabel {
public:
    // Stored settings (doubles as the object text stores them).
    osg::Vec3d displacement{0.2, 0.2, 0.2};
    osg::Vec3d color{1.0, 1.0, 1.0};
    osg::Vec3d outlineColor{0.0, 0.0, 0.0};
    // Kept and stored; labels are always drawn with the label font.
    wxString font = "arial.ttf";
    double fontSize = 0.6;
    bool show = false;
    bool showAnchor = false;
    // Empty until the label is attached, which puts the object's name here.
    wxString text;

    // Whether the group a label hangs in holds other nodes or the label alone.
    enum class GroupUse { Shared, OfItsOwn };
    // Hangs the label into the group it shows in; an empty text becomes the name. The pieces
    // are made by the first refresh that shows the label.
    void Attach(osg::Group& group, const wxString& name, GroupUse use = GroupUse::Shared);
    bool IsAttached() const { return m_group.valid(); }
    // Brings the pieces of an attached label that shows up to the settings and the place,
    // making them first when they are missing.
    void Refresh(const LabelPlace& place);
    // Empties the text and hides the anchor line of a label that no longer shows.
    void Hide();
    // Whether the label must be refreshed in full before it can follow its object: it is to
    // show or hide itself, or its anchor line, since the last refresh. Text, size and colours
    // change only through a refresh (the object's UpdateLabel).
    bool NeedsRefresh() const {
        return m_group.valid() && (show != m_showing || (show && showAnchor != m_anchorShowing));
    }
    // Whether the label shows its text now.
    bool IsShowing() const { return m_showing; }
    // Moves a showing label and its anchor line to the place, and nothing else.
    void Move(const LabelPlace& place);

    // The scene pieces; null until the label, or its anchor line, first shows.
    osgText::Text* Text() const { return m_text.get(); }
    osg::Geometry* AnchorLine() const { return m_anchorGeometry.get(); }
    osg::Vec3Array* AnchorVertices() const { return m_anchorVertices.get(); }

private:
    void Build(const LabelPlace& place);
    void BuildAnchorLine();
    void ShowAnchorLine(bool shown, const LabelPlace& place);
    void PlaceAnchorLine(const LabelPlace& place);
    void ShowInFrames(bool shown);

    osg::ref_ptr<osg::Group> m_group;
    osg::ref_ptr<osgText::Text> m_text;
    osg::ref_ptr<osg::Vec3Array> m_anchorVertices;
    osg::ref_ptr<osg::Geometry> m_anchorGeometry;
    bool m_groupOfItsOwn = false;
    // What the last refresh showed: the text, and the anchor line with it.
    bool m_showing = false;
    bool m_anchorShowing = false;
};

// A label draws at most this many characters: a longer text, kept whole in the object and the
// construction file, shows its beginning and an ellipsis. The scene's glyph quads and their
// layout cost some hundred bytes per character, so a file's label could otherwise take
// gigabytes.
constexpr size_t MaxShownLabelLength = 256;
// The characters a label of the text draws.
wxString ShownLabelText(const wxString& text);

// The labels' glyphs are made at this resolution, in texels per character height.
constexpr unsigned int LabelFontResolution = 80;

// Gives the text a state set shared with other texts of the same look. The scene-graph library
// shares one per font and look among all its texts and erases a text from its user list one
// entry at a time, so deleting n texts would take n*n steps; here each shared state set has a
// bounded number of users.
void ShareTextStateSet(osgText::Text& text);
// At most this many texts use one shared state set.
constexpr unsigned int MaxTextsPerStateSet = 64;
