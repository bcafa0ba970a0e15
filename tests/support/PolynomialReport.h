// Reading the polynomial fit's report back: its lines, its terms, and the comparison with an
// expected polynomial up to a common factor of either sign.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/string.h>

using Polynomial = std::map<wxString, double>;

inline std::vector<wxString> ReportLines(const wxString& report) {
    const wxArrayString lines = wxSplit(report, '\n', '\0');
    return std::vector<wxString>(lines.begin(), lines.end());
}

// "c*name" terms, each but the first led by its sign.
inline Polynomial ReportTerms(const wxString& line) {
    Polynomial terms;
    const std::string text = line.ToStdString();
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        const double coefficient = std::strtod(p, &end);
        EXPECT_EQ(*end, '*') << text;
        p = end + 1;
        const char* nameEnd = p;
        while (*nameEnd && *nameEnd != '+' && *nameEnd != '-')
            ++nameEnd;
        terms[wxString(p, nameEnd)] = coefficient;
        p = nameEnd;
    }
    return terms;
}

// The report's polynomial equals the expected one up to a common factor of either sign, and
// has unit coefficient length.
inline void ExpectReportPolynomial(const wxString& report, const Polynomial& expected) {
    const std::vector<wxString> lines = ReportLines(report);
    ASSERT_EQ(lines.size(), 5u) << report;
    const Polynomial terms = ReportTerms(lines[3]);
    ASSERT_EQ(terms.size(), expected.size()) << lines[3];
    double norm = 0;
    for (const auto& [name, coefficient] : expected)
        norm += coefficient * coefficient;
    norm = std::sqrt(norm);
    const wxString& anyName = expected.begin()->first;
    ASSERT_TRUE(terms.count(anyName)) << lines[3];
    const double sign = terms.at(anyName) * expected.at(anyName) > 0 ? 1 : -1;
    for (const auto& [name, coefficient] : expected) {
        ASSERT_TRUE(terms.count(name)) << name << " in " << lines[3];
        EXPECT_NEAR(terms.at(name), sign * coefficient / norm, 1e-3) << name;
    }
}

inline double ReportDeviation(const wxString& report) {
    const wxString last = ReportLines(report).back();
    const wxString heading = "Summe der Abweichungsquadrate: ";
    EXPECT_TRUE(last.StartsWith(heading)) << last;
    return std::strtod(last.Mid(heading.length()).ToStdString().c_str(), nullptr);
}
