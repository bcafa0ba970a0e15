// The texts of the line and plane equation fields: how a shown number reads back (the reader of
// typed numbers itself lies with the objects), the term texts a changed equation writes, the
// support point of a coordinate equation, and a term's parameter list as one line of text.
#pragma once

#include <optional>
#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

#include "objects/TypedNumber.h"

// How a coordinate is shown in an equation field: two decimals.
wxString ShownNumber(double value);
// A field's number: the exact value while the field still holds what it was shown with, so that
// OK without a change moves nothing; otherwise the typed text read as a typed number (a decimal
// comma standing for the point), with its fault where it does not read.
TypedNumber ReadFieldNumber(const wxString& typed, const wxString& shown, double exact);

// "vec(x,y,z)"
wxString VectorTermText(const wxString& x, const wxString& y, const wxString& z);
// base + "+vec(x,y,z)"
wxString OffsetTermText(const wxString& base, const wxString& x, const wxString& y,
                        const wxString& z);
// The foot of the perpendicular from the origin onto a x + b y + c z = d, each typed text
// bracketed where an operator takes it.
wxString CoordinateFormTermText(const wxString& a, const wxString& b, const wxString& c,
                                const wxString& d);
// The average of the axis intercepts of a x + b y + c z = d that exist; nothing when all three
// coefficients are 0.
std::optional<osg::Vec3d> CoordinateFormSupport(double a, double b, double c, double d);

// A comma ends a name, blanks are dropped and other white space at a name's ends too; the last
// name counts even when empty, so "x," gives "x" and "", and "" one empty name.
std::vector<wxString> SplitParameterList(const wxString& text);
// The names joined by "," without blanks.
wxString JoinParameterList(const std::vector<wxString>& names);
