// The list text of the computer-algebra export and the base protocol description.
#include <gtest/gtest.h>

#include "support/FakeDocument.h"
#include "support/ProbeObject.h"

namespace {
// The two export points are set in the constructor, so this object's list ends in two coordinate
// triples, where a plain probe's ends in an empty pair of brackets.
struct PointsProbe : ProbeObject {
    PointsProbe() : ProbeObject(nullptr, KYN_TRIANGLE) {
        m_exportPoints = {osg::Vec3f(1, 0, 0), osg::Vec3f(0, 2.5f, -1)};
    }
};
} // namespace

TEST(KynObjectList, ListTextNamesTypeKindParentsColourVisibilityAndPoints) {
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* b = document.Add(MakeProbe(), "B");
    PointsProbe* object = document.Add(std::make_unique<PointsProbe>(), "D", {a, b});
    object->SetColor(1, 0, 0.5f, 1);
    // Reals are written with six decimals, so 2.5 becomes 2.500000, and the parents appear by name
    // in the order they were passed to Add.
    EXPECT_EQ(object->ExportAsList(),
              "[\"D\", \"KYN_TRIANGLE\", \"Unbekannt\", [\"A\",\"B\"],"
              "[1.000000,0.000000,0.500000,1.000000],[\"SICHTBAR\"],"
              "[[1.000000,0.000000,0.000000],[0.000000,2.500000,-1.000000]]]");

    // Only the visibility word is looked for here; the layout around it is covered by the two full
    // comparisons.
    object->SetHidden(true);
    EXPECT_NE(object->ExportAsList().find("[\"VERSTECKT\"]"), wxString::npos);
    EXPECT_EQ(a->ExportAsList(), "[\"A\", \"KYN_OBJECT\", \"Unbekannt\", [],"
                                 "[0.500000,0.500000,0.500000,0.500000],[\"SICHTBAR\"],[]]");
}

TEST(KynObjectList, DescriptionListsTheParents) {
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* b = document.Add(MakeProbe(), "B");
    ProbeObject* c = document.Add(MakeProbe(), "C", {a, b});
    // With no parents the heading line still stands; otherwise each parent follows on its own line
    // after a tab.
    EXPECT_EQ(a->Describe(), "Name: A\nEltern: \n");
    EXPECT_EQ(c->Describe(), "Name: C\nEltern: \n\tA\n\tB\n");
}
