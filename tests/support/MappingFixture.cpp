// Parents of mappings made through their own classes.
#include "support/MappingFixture.h"

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"

// Makes the parents of mappings from new points in the fake document, so directions and normals
// follow from point positions and change when a test moves the points. Vectors, lines and planes
// are updated before they are returned, so a mapping defined next finds their values computed.
KynPoint* MappingFixture::Point(const wxString& name, osg::Vec3f position) {
    return AddPoint(document, name, position);
}

// The direction is the difference of the end points: direction (0, 0, 2) from start (1, 0, 0) puts
// the second point at (1, 0, 2).
KynVector* MappingFixture::Vector(const wxString& name, osg::Vec3f direction, osg::Vec3f start) {
    KynPoint* from = Point(name + "0", start);
    KynPoint* to = Point(name + "1", start + direction);
    KynVector* vector = document.AddDefined(name, &KynVector::DefineByTwoPoints, from, to);
    vector->Update();
    return vector;
}

KynLine* MappingFixture::Line(const wxString& name, osg::Vec3f support, osg::Vec3f direction) {
    KynPoint* from = Point(name + "0", support);
    KynPoint* to = Point(name + "1", support + direction);
    KynLine* line = document.AddDefined(name, &KynLine::DefineByTwoPoints, from, to);
    line->Update();
    return line;
}

// The support point and the start of the normal vector share a place but are two objects: for a
// plane e, moving en0 tilts the normal and leaves eP where it is.
KynPlane* MappingFixture::Plane(const wxString& name, osg::Vec3f point, osg::Vec3f normal) {
    KynPoint* support = Point(name + "P", point);
    KynVector* carrier = Vector(name + "n", normal, point);
    KynPlane* plane = document.AddDefined(name, &KynPlane::DefineByPointAndNormal, support,
                                          static_cast<HasDirectionOrNormal*>(carrier));
    plane->Realize();
    plane->Update();
    return plane;
}

KynTerm* MappingFixture::Term(const wxString& name, const wxString& text) {
    // The term joins the document before it gets its text, so its document is already set when the
    // expression is defined.
    KynTerm* term = document.Add(std::make_unique<KynTerm>(), name);
    term->DefineAsExpression(text);
    term->Realize();
    return term;
}

// Relies on the end point being the second parent, as Vector and Line pass it. Fewer than two
// parents make at throw, and a second parent that is no point gives null.
KynPoint* EndPoint(KynObject* madeFromTwoPoints) {
    return dynamic_cast<KynPoint*>(madeFromTwoPoints->GetParents().at(1));
}
