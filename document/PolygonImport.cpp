// The objects imported polygons become.
#include "document/PolygonImport.h"

#include <algorithm>
#include <string>

#include <wx/intl.h>

#include "document/CreationCommand.h"
#include "document/Konstruktion.h"
#include "objects/GivenSize.h"
#include "objects/GuiServices.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"

namespace {

// The position the last created object has in the list.
int LastPosition(const Konstruktion& document) { return int(document.GetObjects().size()) - 1; }

// Whether every corner and size reads back from the file as it is built: coordinates and sizes
// within the float range, and sizes not 0 in single precision.
bool FitsTheFile(const std::vector<ImportedPolygon>& polygons,
                 const PolygonImportOptions& options) {
    for (double size : {options.pointSize, options.edgeSize})
        if (!IsStorableReal(size) || static_cast<float>(size) == 0.0f)
            return false;
    for (const ImportedPolygon& polygon : polygons)
        for (const osg::Vec3d& corner : polygon)
            for (int axis = 0; axis < 3; ++axis)
                if (!IsStorableReal(corner[axis]))
                    return false;
    return true;
}

} // namespace

std::vector<KynObject*> ImportPolygons(Konstruktion& document,
                                       const std::vector<ImportedPolygon>& polygons,
                                       const PolygonImportOptions& options) {
    std::vector<KynObject*> made;
    if (!FitsTheFile(polygons, options)) {
        ShowUserMessage(wxGetTranslation("Fehlerhafte Eingabe!"));
        return made;
    }
    if (RefuseNegativeSize(std::min(options.pointSize, options.edgeSize)))
        return made;
    const auto keep = [&made](KynObject* object) {
        if (object) {
            object->Update();
            made.push_back(object);
        }
        return object;
    };
    for (const ImportedPolygon& polygon : polygons) {
        // List positions of the corners; each new object is last in the list.
        std::vector<int> corners;
        for (const osg::Vec3d& corner : polygon) {
            // The corner is drawn first as it will be after loading: its label's size follows
            // the point's.
            KynPoint* point = document.CreateFreePoint([&](KynPoint& fresh) {
                fresh.SetPosition(osg::Vec3f(corner));
                fresh.SetSize(float(options.pointSize));
                fresh.SetFixed(options.cornersFixed);
                fresh.SetHidden(!options.cornersVisible);
            });
            if (!point)
                continue;
            keep(point);
            corners.push_back(LastPosition(document));
        }
        const size_t n = corners.size();
        for (size_t j = 1; j + 1 < n; ++j)
            keep(document.Create(CreationCommand::CreateTriangle,
                                 {corners[0], corners[j], corners[j + 1]}));
        if (!options.createEdges || n == 0)
            continue;
        for (size_t j = 0; j < n; ++j)
            if (KynObject* edge = document.Create(CreationCommand::CreateSegmentFromTwoPoints,
                                                  {corners[j], corners[(j + 1) % n]})) {
                edge->SetSize(float(options.edgeSize));
                keep(edge);
            }
    }
    return made;
}
