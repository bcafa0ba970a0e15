// The table of named helper objects and the run that reuses or creates them.
#include "document/NamedObjects.h"

#include <iterator>

#include <osg/Vec3f>
#include <osg/Vec4f>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"

namespace {

// Makes sure a chosen set of helper points, vectors, lines and planes exists in a construction,
// reusing what is there and creating the rest. A table describes the objects; InsertNamedObjects
// walks it from top to bottom, looks each row up by kind and name, and has CreateRow build it when
// the search finds nothing. Each outcome is stored under its row name in the result, where later
// rows look up their parents, so the order of the table is also the order of construction.
enum class NamedKind { Point, Vector, Line, Plane };

// Properties a row sets on the object it creates.
enum NamedProperty : unsigned {
    // One bit each, so that a row can combine them: Fixed | Hidden | Updated is 7, Sized |
    // Coloured is 40.
    Fixed = 1,
    Hidden = 2,
    Updated = 4,
    Coloured = 8,
    Textured = 16,
    Sized = 32,
};

struct NamedObjectRow {
    // Key for the search in the document and for the parent lists of later rows; a created line or
    // plane may carry a translated name instead.
    const char* name;
    NamedKind kind;
    // The command of vectors, lines and planes; points are free points.
    CreationCommand command;
    // Names of earlier rows, in the command's parent order; empty for points.
    const char* parents[3];
    // Read for points only; the other kinds get their place from their parents.
    osg::Vec3f position;
    unsigned properties;
    osg::Vec4f colour;
    float size;
    // The sets this row belongs to. They must cover the sets of every row that names it as a
    // parent, or that row's lookup finds nothing.
    unsigned sets;
};

const unsigned AllSets = CoordinateAxesSet | BasePlanesSet | XYPlaneSet;
// Rows marked so are left out when only XYPlaneSet is asked for: xyEbene builds on O, e1 and wh1,
// and none of these needs Pe3 or e3.
const unsigned AxesAndPlanes = CoordinateAxesSet | BasePlanesSet;
const float PlaneSize = 1.4142135f;
const float AxisSize = 0.05f;
const auto Point = NamedKind::Point;
const auto Vector = NamedKind::Vector;
const auto Line = NamedKind::Line;
const auto Plane = NamedKind::Plane;
// Fills the command column for points; CreateRow does not read it for them.
const CreationCommand FreePoint{};
const auto VectorOfPoints = CreationCommand::CreateVectorFromTwoPoints;
const auto VectorSum = CreationCommand::CreateVectorSum;
const auto LineOfPoints = CreationCommand::CreateLineThroughTwoPoints;
const auto PlaneOfVectors = CreationCommand::CreatePlaneFromPointAndTwoVectors;

// A row must stand below its parents. XYPlaneSet alone selects O, Pe1, Pe2, e1, e2, wh1 and
// xyEbene, in that order, and each finds its parents already stored.
const NamedObjectRow NamedObjectRows[] = {
    {"O", Point, FreePoint, {}, {0, 0, 0}, Fixed, {}, 0, AllSets},
    {"Pe1", Point, FreePoint, {}, {1, 0, 0}, Fixed | Hidden | Updated, {}, 0, AllSets},
    {"Pe2", Point, FreePoint, {}, {0, 1, 0}, Fixed | Hidden | Updated, {}, 0, AllSets},
    {"Pe3", Point, FreePoint, {}, {0, 0, 1}, Fixed | Hidden | Updated, {}, 0, AxesAndPlanes},
    {"e1", Vector, VectorOfPoints, {"O", "Pe1"}, {}, 0, {}, 0, AllSets},
    {"e2", Vector, VectorOfPoints, {"O", "Pe2"}, {}, 0, {}, 0, AllSets},
    {"e3", Vector, VectorOfPoints, {"O", "Pe3"}, {}, 0, {}, 0, AxesAndPlanes},
    {"xAchse",
     Line,
     LineOfPoints,
     {"O", "Pe1"},
     {},
     Sized | Coloured,
     {1, 0, 0, 1},
     AxisSize,
     CoordinateAxesSet},
    {"yAchse",
     Line,
     LineOfPoints,
     {"O", "Pe2"},
     {},
     Sized | Coloured,
     {0, 1, 0, 1},
     AxisSize,
     CoordinateAxesSet},
    {"zAchse",
     Line,
     LineOfPoints,
     {"O", "Pe3"},
     {},
     Sized | Coloured,
     {0, 0, 1, 1},
     AxisSize,
     CoordinateAxesSet},
    {"wh1", Vector, VectorSum, {"e1", "e2"}, {}, Hidden, {}, 0, BasePlanesSet | XYPlaneSet},
    {"wh2", Vector, VectorSum, {"e2", "e3"}, {}, Hidden, {}, 0, BasePlanesSet},
    {"wh3", Vector, VectorSum, {"e3", "e1"}, {}, Hidden, {}, 0, BasePlanesSet},
    {"xyEbene",
     Plane,
     PlaneOfVectors,
     {"O", "wh1", "e1"},
     {},
     Coloured | Textured | Sized,
     {1, 1, 1, 1},
     PlaneSize,
     BasePlanesSet | XYPlaneSet},
    {"yzEbene",
     Plane,
     PlaneOfVectors,
     {"O", "wh2", "e2"},
     {},
     Coloured | Textured | Sized,
     {1, 0, 0, 0.5f},
     PlaneSize,
     BasePlanesSet},
    {"xzEbene",
     Plane,
     PlaneOfVectors,
     {"O", "wh3", "e3"},
     {},
     Coloured | Textured | Sized,
     {0, 1, 0, 0.5f},
     PlaneSize,
     BasePlanesSet},
};

// Turns the row's kind into the class to search for. The exists flag is passed through to the
// search, and InsertNamedObjects uses it to decide whether a new object may take the name.
KynObject* FindOfKind(Konstruktion& document, NamedKind kind, const wxString& name, bool* exists) {
    switch (kind) {
    case NamedKind::Point:
        return FindObjectOfClassByName<KynPoint>(document, name, exists, -1);
    case NamedKind::Vector:
        return FindObjectOfClassByName<KynVector>(document, name, exists, -1);
    case NamedKind::Line:
        return FindObjectOfClassByName<KynLine>(document, name, exists, -1);
    case NamedKind::Plane:
        return FindObjectOfClassByName<KynPlane>(document, name, exists, -1);
    }
    return nullptr;
}

// Builds the object and sets its properties but leaves naming to the caller. Answers null when the
// document makes no object.
KynObject* CreateRow(Konstruktion& document, const NamedObjectRow& row,
                     const NamedObjectsResult& result, const wxString& textureFile) {
    KynObject* made = nullptr;
    if (row.kind == NamedKind::Point) {
        KynPoint* point = document.CreateFreePoint();
        if (point) {
            point->SetPosition(row.position);
            point->SetFixed((row.properties & Fixed) != 0);
        }
        made = point;
    } else {
        ObjectIndexList parents;
        // Parent slots a row leaves out are null and are skipped: {"O", "Pe1"} yields two parents.
        for (const char* parent : row.parents) {
            // Parents are looked up in this run's result, not by name in the document, so one that
            // carries a different name there is still found.
            if (parent)
                parents.push_back(document.PositionOf(result.Find(parent)));
        }
        made = document.Create(row.command, parents);
    }
    if (!made)
        return nullptr;
    if (row.properties & Hidden)
        made->SetHidden(true);
    // Applies to every object created here; reused objects never come through this function and
    // keep their state.
    made->SetAuxiliary(true);
    if (row.properties & Updated)
        made->Update();
    if (row.properties & Coloured)
        made->SetColor(row.colour.r(), row.colour.g(), row.colour.b(), row.colour.a());
    if (row.properties & Textured)
        made->LoadTexture(textureFile);
    if (row.properties & Sized)
        made->SetSize(row.size);
    return made;
}

} // namespace

// Expects the table's name, not a translated one. Null means either that the row was not selected
// or that its object could not be made.
KynObject* NamedObjectsResult::Find(const wxString& name) const {
    for (const auto& [rowName, object] : used) {
        if (rowName == name)
            return object;
    }
    return nullptr;
}

NamedObjectsResult InsertNamedObjects(Konstruktion& document, unsigned set, const wxString& label,
                                      const wxString& textureFile) {
    NamedObjectsResult result;
    document.BeginSequence();
    for (const NamedObjectRow& row : NamedObjectRows) {
        // One shared bit is enough, so sets can be combined. A set of 0 selects no row and gives
        // an empty result.
        if (!(row.sets & set))
            continue;
        bool nameTaken = false;
        KynObject* object = FindOfKind(document, row.kind, row.name, &nameTaken);
        if (!object) {
            object = CreateRow(document, row, result, textureFile);
            if (object) {
                result.created.push_back(object);
                // If the name is already taken, the new object keeps the one it was created with.
                if (!nameTaken) {
                    // Lines and planes carry their names in the user's language.
                    const bool translated =
                        row.kind == NamedKind::Line || row.kind == NamedKind::Plane;
                    document.RenameObject(object, translated ? wxGetTranslation(row.name)
                                                             : wxString(row.name));
                }
            }
        }
        // Stored before the next row runs, since that row may need it as a parent; a failed
        // creation is stored as null.
        result.used.emplace_back(row.name, object);
    }
    // No path returns early from the loop, so the sequence is closed even when some objects could
    // not be made.
    document.EndSequence(label);
    return result;
}
