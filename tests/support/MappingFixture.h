// Constructions for tests of mappings and of the objects imaged under them: points, vectors,
// lines, planes and terms at given places, made through their own classes in a fake document,
// and mappings defined from them and realized as the creation commands do.
#pragma once

#include <osg/Vec3f>
#include <wx/string.h>

#include "support/FakeDocument.h"
#include "support/PointFixture.h"
#include "support/TermFakes.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

class KynLine;
class KynPlane;
class KynVector;

struct MappingFixture {
    // Terms parse quietly; their errors are kept here.
    TermErrorLog termLog;
    FakeDocument document;

    KynPoint* Point(const wxString& name, osg::Vec3f position);
    // From start to start + direction; its end points are name + "0" and name + "1".
    KynVector* Vector(const wxString& name, osg::Vec3f direction, osg::Vec3f start = {});
    // Through support and support + direction, points name + "0" and name + "1".
    KynLine* Line(const wxString& name, osg::Vec3f support, osg::Vec3f direction);
    // Through point with the normal of a vector name + "n" from point name + "P".
    KynPlane* Plane(const wxString& name, osg::Vec3f point, osg::Vec3f normal);
    // An expression term, realized.
    KynTerm* Term(const wxString& name, const wxString& text);

    // Defined by the operation and realized, not yet updated.
    template <typename... Params, typename... Parents>
    KynTransform* Mapping(const wxString& name, void (KynTransform::*define)(Params...),
                          Parents*... parents) {
        KynTransform* mapping = document.AddDefined(name, define, parents...);
        mapping->Realize();
        return mapping;
    }
};

// The point that ends the vector (or the line) made by the fixture.
KynPoint* EndPoint(KynObject* madeFromTwoPoints);
