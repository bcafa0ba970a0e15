// Builds constructions for tests the way loading a construction does: objects made from their
// object texts by the class word they store, or free points at given places, then linked both
// ways by their stored names and realized in construction order. The fixtures grow from it.
#pragma once

#include <osg/Vec3f>
#include <wx/string.h>

#include "support/FakeDocument.h"

class KynPoint;

class ConstructionBuilder {
public:
    explicit ConstructionBuilder(FakeDocument& document) : m_document(document) {}

    // Appends a free point at the position.
    KynPoint* Point(const wxString& name, osg::Vec3f position);
    // Appends an object of the class its text names ("objekttyp"), loaded from the text; null
    // for a word no class answers to.
    KynObject* Load(const wxString& objectText);
    // Appends the objects of every "objekte" element of a construction text, in order; false when
    // one of them names no class.
    bool LoadAll(const wxString& constructionText);
    // Links every object to the parents and children its names list, then realizes each in
    // construction order.
    void LinkAndRealize();
    // The saved objects as "objekte" elements in construction order, as a construction file
    // holds them.
    wxString SaveAll() const;

private:
    FakeDocument& m_document;
};
