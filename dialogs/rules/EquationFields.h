// The texts of the line and plane equation fields: the one strict number reader every equation
// command uses, how a shown number reads back, the term texts a changed equation writes, the
// support point of a coordinate equation, and a term's parameter list as one line of text.
#pragma once

#include <optional>
#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

// The whole text (blanks around it aside) as one number in the "C" form with a decimal point;
// nothing for anything else, also for "nan", "inf" and hexadecimal forms.
std::optional<double> ReadStrictNumber(const wxString& text);
// How a coordinate is shown in an equation field: two decimals.
wxString ShownNumber(double value);
// A field's number: the exact value while the field still holds what it was shown with, so that
// OK without a change moves nothing; otherwise the strict reading of the typed text.
std::optional<double> ReadFieldNumber(const wxString& typed, const wxString& shown, double exact);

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

// A comma ends a name, blanks are dropped; the last name counts even when empty, so "x," gives
// "x" and "", and "" one empty name.
std::vector<wxString> SplitParameterList(const wxString& text);
// The names joined by "," without blanks.
wxString JoinParameterList(const std::vector<wxString>& names);
