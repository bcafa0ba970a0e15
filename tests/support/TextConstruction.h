// A construction read from object texts the way the document loads a construction file: one
// object per text by its class word, loaded, relinked by name with link cycles cut, realized
// with its scene node in the scene group, and updated in construction order. The regression
// cases and the fuzz targets drive hostile texts through it.
#pragma once

#include <vector>

#include <osg/Group>
#include <osg/StateSet>
#include <wx/string.h>

#include "objects/KynObject.h"
#include "support/FakeDocument.h"

class TextConstruction {
public:
    // Loads every "objekte" element of the file text; texts of an unknown class are skipped.
    explicit TextConstruction(const wxString& fileText);

    // Every object's protocol sentence, one after the other.
    wxString DescribeAll();
    // The file text again: one "objekte" element per object, in construction order.
    wxString Save();
    KynObject* Find(const wxString& name) { return document.FindObjectByName(name); }

    // Declared before the document, so that the scene outlives the objects it holds.
    osg::ref_ptr<osg::Group> sceneGroup = new osg::Group;
    osg::ref_ptr<osg::StateSet> cameraStateSet = new osg::StateSet;
    FakeDocument document;
    // The objects that lost a link because it closed a cycle.
    KynObjectList cutObjects;
};

// The file text of the objects, as the document saves it.
wxString ConstructionText(const std::vector<wxString>& objectTexts);
