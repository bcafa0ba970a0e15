// The polygons of a Mathematica text file (Polygon[{{x,y,z},...}] in Mathematica's input form),
// read whole or refused with the reason.
#pragma once

#include <optional>
#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

using ImportedPolygon = std::vector<osg::Vec3d>;

enum class PolygonRefusalReason {
    Missing,
    Unreadable,
    Empty,
    NoPolygon,
    // The file's polygons name the points of a point list by their numbers.
    GraphicsComplex,
    // A polygon whose first argument is no brace list.
    NoCornerList,
    // A corner that is not a brace group of three numbers.
    BadCorner,
    // The text ends inside a polygon, a corner or a list: the file was cut.
    Unclosed,
};

struct PolygonRefusal {
    PolygonRefusalReason reason;
    // The refused polygon's place among the file's "Polygon[" (from 1) and its text as far as
    // one line holds it; 0 and empty where the refusal is about the whole file.
    int polygon = 0;
    wxString excerpt;
};

// Either every polygon of the file, in file order, or why the file cannot be read whole (then no
// polygon).
struct PolygonReading {
    std::vector<ImportedPolygon> polygons;
    std::optional<PolygonRefusal> refusal;
};

// The polygons of the file's text. Each "Polygon[" takes its first argument, a brace list, as its
// corners, each corner a brace group of three numbers (ReadMathematicaNumber); a list whose
// elements are such lists gives one polygon per element. What else stands in the polygon's
// brackets (options such as VertexNormals -> {...}) is passed over up to its own closing bracket,
// and text outside the polygons is ignored. Linear in the text's length.
PolygonReading ParseMathematicaPolygons(const wxString& text);

// The polygons of the file: its lines joined without separator (a number broken over two lines
// is one number), read as UTF-8, or as Windows-1252 where it is no UTF-8.
PolygonReading ReadMathematicaPolygons(const wxString& path);

// The one message that tells the user why the file at path was not imported.
wxString PolygonRefusalMessage(const wxString& path, const PolygonRefusal& refusal);
