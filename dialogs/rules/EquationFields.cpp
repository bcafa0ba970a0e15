// The equation fields' number reading, term texts and parameter lists.
#include "dialogs/rules/EquationFields.h"

#include "objects/TaggedText.h"

// Two decimals fill the width of four by themselves, so no blanks are padded in: 0 gives 0.00 and
// 3.14159 gives 3.14.
wxString ShownNumber(double value) { return wxString::Format("%4.2f", value); }

TypedNumber ReadFieldNumber(const wxString& typed, const wxString& shown, double exact) {
    // Compared as text, not as number: 3.140 typed over a shown 3.14 is read as typed and gives up
    // the exact value.
    if (typed == shown)
        return {exact, TypedNumberFault::None};
    return ReadTypedNumber(typed);
}

wxString VectorTermText(const wxString& x, const wxString& y, const wxString& z) {
    return "vec(" + x + "," + y + "," + z + ")";
}

wxString OffsetTermText(const wxString& base, const wxString& x, const wxString& y,
                        const wxString& z) {
    return base + "+" + VectorTermText(x, y, z);
}

wxString CoordinateFormTermText(const wxString& a, const wxString& b, const wxString& c,
                                const wxString& d) {
    // The brackets keep a typed sum or sign together under the operators. For 1, 2, 2 and 9 the
    // text is (9)*vec(1,2,2)/((1)^2+(2)^2+(2)^2), the point (1,2,2).
    const auto bracket = [](const wxString& text) { return "(" + text + ")"; };
    return bracket(d) + "*" + VectorTermText(a, b, c) + "/(" + bracket(a) + "^2+" + bracket(b) +
           "^2+" + bracket(c) + "^2)";
}

std::optional<osg::Vec3d> CoordinateFormSupport(double a, double b, double c, double d) {
    const double coefficients[] = {a, b, c};
    osg::Vec3d sum;
    int count = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A plane with coefficient 0 has no single intercept on that axis; skipping it also avoids
        // the division by zero. 2x + 4y = 8 has the intercepts 4 and 2, and their sum (4,2,0) over
        // 2 gives (2,1,0), which lies on the plane.
        if (coefficients[axis] == 0)
            continue;
        sum[axis] = d / coefficients[axis];
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

std::vector<wxString> SplitParameterList(const wxString& text) {
    std::vector<wxString> names;
    wxString name;
    for (wxUniChar c : text) {
        if (c == ',') {
            names.push_back(TrimWhitespace(name));
            name.clear();
        } else if (c != ' ') {
            // Blanks go even inside a name, so "a b, c" gives "ab" and "c".
            name += c;
        }
    }
    // The file gives names back without white space at their ends.
    names.push_back(TrimWhitespace(name));
    return names;
}

// An empty list and a list of one empty name both give an empty text, which SplitParameterList
// reads as one empty name.
wxString JoinParameterList(const std::vector<wxString>& names) {
    wxString text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i ? "," : "") + names[i];
    return text;
}
