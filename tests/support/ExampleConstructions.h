// The example constructions under data/Beispiele, built through the document's commands the way
// a user builds them. A test compares the files with what these builders save, and writes them
// anew when ZENTRIK_WRITE_EXAMPLES is set; the GUI tests open them in the program.
#pragma once

#include <vector>

#include <osg/Vec4f>
#include <wx/string.h>

class Konstruktion;

struct ExampleConstruction {
    const char* fileName; // below data/Beispiele
    void (*build)(Konstruktion& document);
    // The colour of the example's most prominent objects, as the builder gives it.
    osg::Vec4f shownColour;
};

const std::vector<ExampleConstruction>& ExampleConstructions();

// Builds the example into an empty document with a fixed clock, so that the saved text depends
// on nothing but the builder.
void BuildExample(const ExampleConstruction& example, Konstruktion& document);
