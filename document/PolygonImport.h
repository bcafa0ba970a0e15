// Polygons read from a Mathematica text file rebuilt in the construction: a free point per
// corner, a triangle fan filling each polygon and, on request, its closed chain of edges.
#pragma once

#include <vector>

#include <wx/string.h>

#include "document/MathematicaPolygons.h"

class Konstruktion;
class KynObject;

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
// it or 0, builds nothing: "Fehlerhafte Eingabe!"; nor does a size below 0, with its own word why.
std::vector<KynObject*> ImportPolygons(Konstruktion& document,
                                       const std::vector<ImportedPolygon>& polygons,
                                       const PolygonImportOptions& options);
