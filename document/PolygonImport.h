// Polygons read from a Mathematica text file (Polygon[{{x,y,z},...}] lists) and rebuilt in the
// construction: a free point per corner, a triangle fan filling each polygon and, on request,
// its closed chain of edges.
#pragma once

#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

class Konstruktion;
class KynObject;

using ImportedPolygon = std::vector<osg::Vec3d>;

// The polygons of the file's text, in file order. A polygon runs from "Polygon[" to the first
// "]" after it, each corner from a "{" to the next "}"; an unclosed polygon or corner runs to the
// end. A corner's x, y and z are the numbers its commas separate; with fewer commas the missing
// ones are read from the rest of the corner's text.
std::vector<ImportedPolygon> ParseMathematicaPolygons(const wxString& text);

// The file's lines joined without separator (a number broken over two lines is one number); the
// file is read as UTF-8, or as Windows-1252 where it is no UTF-8. Empty when it cannot be read.
wxString ReadMathematicaFile(const wxString& path);

// The number a size text starts with; a decimal comma counts as a point, and a text without a
// leading number gives 0.
double ReadImportSize(const wxString& text);

struct PolygonImportOptions {
    bool cornersVisible = true;
    bool cornersFixed = true;
    bool createEdges = true;
    // As read; the import refuses a size the file cannot hold.
    double pointSize = 0.05;
    double edgeSize = 0.05;
};

// Builds the polygons, each object its own undoable step, and answers what was made in order.
// Corners are not shared between polygons. A coordinate beyond the float range, or a size beyond
// it or 0, builds nothing: "Fehlerhafte Eingabe!".
std::vector<KynObject*> ImportPolygons(Konstruktion& document,
                                       const std::vector<ImportedPolygon>& polygons,
                                       const PolygonImportOptions& options);
