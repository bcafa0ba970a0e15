// A construction for tests of term objects and sliders: a document, an object tree, the term
// language's error log, and the display settings they read (decimals, angle unit), put back
// afterwards. Also objects that only answer a direction or a normal.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <osgText/Text>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynObjectMixins.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/OverlayText.h"
#include "support/PointFixture.h"
#include "support/ScopedGlobal.h"
#include "support/TermFakes.h"
#include "terms/KynTerm.h"

// A line-like object: a direction and nothing else.
class DirectionObject : public HasDirectionOrNormal {
public:
    explicit DirectionObject(osg::Vec3f d) : direction(d) {}
    int GetType() const override { return KYN_LINE; }
    osg::Vec3f GetDirection() override { return direction; }
    osg::Vec3f direction;
};

// A plane-like object: its direction is its normal.
class FlatObject : public KynWithNormal {
public:
    explicit FlatObject(osg::Vec3f n) : normal(n) {}
    int GetType() const override { return KYN_PLANE; }
    osg::Vec3f GetNormal() override { return normal; }
    osg::Vec3f normal;
};

struct TermObjectTest : ::testing::Test {
    ScopedGlobal<int> decimals{DecimalPlaces, 2};
    bool savedDegree = GlobalSettings().BoolValues["UseDegree"];
    FakeObjectTree tree;
    TermErrorLog errors;
    FakeDocument document;

    TermObjectTest() { UseDegree(false); }
    ~TermObjectTest() override { UseDegree(savedDegree); }

    static void UseDegree(bool on) { GlobalSettings().BoolValues["UseDegree"] = on; }

    KynPoint* AddPoint(const wxString& name, osg::Vec3f position) {
        return ::AddPoint(document, name, position);
    }

    // A realized expression term, as the term command makes it.
    KynTerm* AddExpression(const wxString& name, const wxString& text) {
        KynTerm* term = document.Add(std::make_unique<KynTerm>(), name);
        term->DefineAsExpression(text);
        term->Realize();
        return term;
    }

    wxString TreeText(const KynObject& object) const {
        return tree.GetItemText(object.GetTreeItem());
    }
};
