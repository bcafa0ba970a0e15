// The standard macros under data/StandardMakros and the shipped tool bars' macros, built through
// the document's commands the way a user records a macro: the construction, its inputs marked as
// given in order, its result marked final, a description and one help text per input. A test
// compares the files with what these builders save (writing them anew when ZENTRIK_WRITE_EXAMPLES
// is set) and plays each.
#pragma once

#include <vector>

#include <osg/Vec3f>
#include <wx/string.h>

class Konstruktion;
class KynObject;

struct StandardMacro {
    const char* fileName; // below data/StandardMakros
    void (*build)(Konstruktion& document);
    // The input points to play the macro on, and whether the object it made fits them.
    std::vector<osg::Vec3f> inputs;
    bool (*fits)(KynObject& result, const std::vector<osg::Vec3f>& inputs);
};

const std::vector<StandardMacro>& StandardMacros();

// The macros of the shipped tool bars, below data/UserToolbars: those of the "2D" bar take the
// plane of the 2D mode and its two vectors first, then what the user picks in the plane; the
// triangle bar's are the standard macros' builders again.
struct ToolbarMacro {
    const char* fileName;
    void (*build)(Konstruktion& document);
};

const std::vector<ToolbarMacro>& ToolbarMacros();

// Builds a macro into an empty document with a fixed clock, so that the saved text depends on
// nothing but the builder.
void BuildStandardMacro(void (*build)(Konstruktion&), Konstruktion& document);
// Builds the macro into the document and expects the shipped file to be exactly what the
// document saves; with ZENTRIK_WRITE_EXAMPLES set (scripts/make-examples) it writes the file first.
void ExpectShippedMacro(void (*build)(Konstruktion&), const wxString& shipped,
                        Konstruktion& document);
