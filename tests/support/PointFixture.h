// Free points at given places, for tests of the objects built on points.
#pragma once

#include <osg/Vec3f>
#include <wx/string.h>

#include "support/FakeDocument.h"

class KynPoint;

// Appends a free point of that name at the position to the document.
KynPoint* AddPoint(FakeDocument& document, const wxString& name, osg::Vec3f position);

// Moves the point as dragging does, marking it changed, and updates what depends on it.
void MovePoint(KynPoint& point, osg::Vec3f position);
