// The point: construction kinds and their define-as operations, the protocol sentence, the
// object text with its class words, the tree text and the update of a free point.
#include <functional>

#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"
#include "support/ScopedGlobal.h"

namespace {

// A point of one of the classes derived from the point, as their constructors mark it.
struct PointOfClass : KynPoint {
    // The flags and the kind are written straight into the members once the base constructor has
    // run. No define-as operation is involved, so such a point has a kind but no parents.
    PointOfClass(bool model, bool light, bool slider, int kind) {
        m_modelFlag = model;
        m_lightFlag = light;
        m_sliderFlag = slider;
        m_kind = kind;
    }
};

// Three named points A, B, C that serve as parents of whatever class, and the point P.
struct PointKinds : ::testing::Test {
    FakeDocument document;
    // A, B and C stay plain points even where a sentence calls them plane, circle or sphere. That
    // works because defining and describing use only the parents' order and names, not their
    // types.
    KynPoint* a = document.Add(std::make_unique<KynPoint>(), "A");
    KynPoint* b = document.Add(std::make_unique<KynPoint>(), "B");
    KynPoint* c = document.Add(std::make_unique<KynPoint>(), "C");
    KynPoint* p = document.Add(std::make_unique<KynPoint>(), "P");

    // P as a loaded construction file would leave it: kind and parent names only.
    void LoadKind(int kind, const std::vector<wxString>& parentNames) {
        // Loading keeps only the parents' names; resolving them against the document afterwards
        // yields the objects, so the order of the two calls matters. A name that no object bears
        // leaves a gap. Repeated calls on the same P replace its kind and parents.
        p->Load(WriteTag("Name", "P") + WriteTagList("NamenParents", parentNames) +
                WriteTag("PunktTyp", IntToText(kind)));
        p->ResolveParentLinks(document);
    }
};

using Define = std::function<void(KynPoint&, KynPoint*, KynPoint*, KynPoint*)>;

struct DefineCase {
    // The number as it stands in the PunktTyp tag. The table spells it out instead of using the
    // PointKind constant, so renumbering the constants, which would change the meaning of saved
    // files, makes the test fail.
    int kind;
    const char* name;
    // How many of A, B, C, counted from the front, must be the parents: 2 means A and B in this
    // order.
    size_t parentCount;
    // Whether defining sets the changed mark. For a point on a carrier the mark makes the next
    // update project its position instead of placing it by a stored parameter.
    bool marksChanged;
    const char* sentence;
    // Receives the point to define and then A, B and C; a case leaves the ones it does not need
    // unnamed.
    Define define;
};

} // namespace

TEST_F(PointKinds, DefineAsSetsKindParentsAndMarkAndNamesTheParents) {
    const DefineCase cases[] = {
        {1, "ONPLANE", 1, true, "P ist frei beweglich auf der Ebene A.\n",
         [](KynPoint& p, KynPoint* a, KynPoint*, KynPoint*) { p.DefineOnPlane(a); }},
        {2, "GERADE_EBENE", 2, false, "P ist der Schnittpunkt von A mit B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsLinePlaneIntersection(a, b);
         }},
        {3, "EEE", 3, false, "P ist der Schnittpunkt der drei Ebenen A, B, C.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint* c) {
             p.DefineAsThreePlaneIntersection(a, b, c);
         }},
        {4, "LL", 2, false, "P ist der Schnittpunkt von A und B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsLineLineIntersection(a, b);
         }},
        {5, "ONLINE", 1, true, "P ist frei beweglich auf der Geraden A.\n",
         [](KynPoint& p, KynPoint* a, KynPoint*, KynPoint*) { p.DefineOnLine(a); }},
        {6, "MP", 2, false, "P ist der Mittelpunkt von A und B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) { p.DefineAsMidpoint(a, b); }},
        {7, "KK1", 2, false, "P ist der erste Schnittpunkt von A und B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsFirstCircleIntersection(a, b);
         }},
        {8, "KK2", 2, false, "P ist der zweite Schnittpunkt von A und B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsSecondCircleIntersection(a, b);
         }},
        {9, "LK1", 2, false, "P ist der erste Schnittpunkt von A und B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsFirstLineCircleIntersection(a, b);
         }},
        {10, "LK2", 2, false, "P ist der zweite Schnittpunkt von A und B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsSecondLineCircleIntersection(a, b);
         }},
        {11, "LS1", 2, false, "P ist der erste Schnittpunkt von A und der Kugel B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsFirstLineSphereIntersection(a, b);
         }},
        {12, "LS2", 2, false, "P ist der zweite Schnittpunkt von A und der Kugel B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsSecondLineSphereIntersection(a, b);
         }},
        {13, "ABB", 2, false, "P ist das Bild von A unter der Abbildung B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) { p.DefineAsImage(a, b); }},
        {14, "ONCIRCLE", 1, true, "P ist frei beweglich auf dem Kreis A.\n",
         [](KynPoint& p, KynPoint* a, KynPoint*, KynPoint*) { p.DefineOnCircle(a); }},
        {15, "ONSPHERE", 1, true, "P ist frei beweglich auf der Kugel A.\n",
         [](KynPoint& p, KynPoint* a, KynPoint*, KynPoint*) { p.DefineOnSphere(a); }},
        {17, "AUS_TERM", 1, false, "P ist durch den Term A definiert. \n",
         [](KynPoint& p, KynPoint* a, KynPoint*, KynPoint*) { p.DefineByTerm(a); }},
        {19, "OSG_INTERSECT", 2, false, "P ist der Schnittpunkt von A mit der Geraden B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsObjectLineIntersection(a, b);
         }},
        // A is the first intersection of B with the line C; P names those two.
        {20, "OSG_INTERSECT_SECONDARY", 1, true,
         "P ist ein weiterer Schnittpunkt von B mit der Geraden C.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint* c) {
             // A has to be defined first, since the sentence of P looks through its only parent A
             // to A's own parents B and C. A keeps this definition for the cases after it, which
             // does no harm: they use A by name only, and defining adds no child links to B and C.
             a->DefineAsObjectLineIntersection(b, c);
             p.DefineAsFurtherIntersection(a, 2);
         }},
        {22, "VEKTORSPITZE", 1, true, "P ist die Spitze des Vektors A.\n",
         [](KynPoint& p, KynPoint* a, KynPoint*, KynPoint*) { p.DefineAsVectorTip(a); }},
        {23, "KREIS_KUGEL1", 2, false,
         "P ist der erste Schnittpunkt des Kreises A mit der Kugel B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsFirstCircleSphereIntersection(a, b);
         }},
        {24, "KREIS_KUGEL2", 2, false,
         "P ist der zweite Schnittpunkt des Kreises A mit der Kugel B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsSecondCircleSphereIntersection(a, b);
         }},
        {25, "KREIS_EBENE1", 2, false,
         "P ist der erste Schnittpunkt des Kreises A mit der Ebene B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsFirstCirclePlaneIntersection(a, b);
         }},
        {26, "KREIS_EBENE2", 2, false,
         "P ist der zweite Schnittpunkt des Kreises A mit der Ebene B.\n",
         [](KynPoint& p, KynPoint* a, KynPoint* b, KynPoint*) {
             p.DefineAsSecondCirclePlaneIntersection(a, b);
         }},
    };
    for (const DefineCase& test : cases) {
        // A fresh point outside the document for each case, so that neither parents nor the
        // changed mark of one definition can carry over into the next.
        KynPoint point;
        point.SetName("P");
        test.define(point, a, b, c);
        KynObjectList expected = KynObjectList{a, b, c};
        // Cuts the list to the leading parents, for example from A, B, C to A, B for a count of 2.
        expected.resize(test.parentCount);
        EXPECT_EQ(point.GetKind(), test.kind) << test.name;
        EXPECT_EQ(point.GetKindName(), test.name);
        EXPECT_EQ(point.GetParents(), expected) << test.name;
        EXPECT_EQ(point.IsChanged(), test.marksChanged) << test.name;
        EXPECT_FALSE(point.IsFree()) << test.name;
        EXPECT_EQ(point.Describe(), test.sentence);
        // Defining records the parents in the point only. The parents do not learn of their new
        // child, unlike with the BindTo operations, which link both sides.
        for (KynPoint* parent : {a, b, c})
            EXPECT_TRUE(parent->GetChildren().empty()) << test.name << ": no child links";
    }
    // The table's case 20 passes the number 2 but its sentence does not contain it, so the number
    // is checked here with a different value.
    KynPoint further;
    further.DefineAsFurtherIntersection(a, 3);
    EXPECT_EQ(further.GetSecondaryNumber(), 3);
}

// These kinds are set by loading, since the table of define-as operations has none for them.
// ONLINEAR has a name but no sentence and shares the fallback with unknown numbers. 27 and -1 lie
// just outside the kinds 0 to 26, one on each side.
TEST_F(PointKinds, SentencesOfKindsWithoutDefineAs) {
    EXPECT_TRUE(p->IsFree());
    EXPECT_EQ(p->GetKindName(), "FREE");
    EXPECT_EQ(p->Describe(), "P ist frei.\n");

    const struct {
        int kind;
        const char* name;
        // A wxString and not a char pointer because of the umlaut: the UTF-8 bytes must be decoded
        // explicitly, as the implicit conversion depends on the current locale.
        wxString sentence;
    } cases[] = {{16, "TERM", "P ist ein Term. \n"},
                 {18, "ONPOINT", "P ist an den Punkt A gebunden.\n"},
                 {21, "ONLINEAR", wxString::FromUTF8("P ist sehr ungewöhnlich!")},
                 {27, "Unbekannt", wxString::FromUTF8("P ist sehr ungewöhnlich!")},
                 {-1, "Unbekannt", wxString::FromUTF8("P ist sehr ungewöhnlich!")}};
    for (const auto& test : cases) {
        LoadKind(test.kind, {"A"});
        EXPECT_EQ(p->GetKindName(), test.name) << test.kind;
        EXPECT_EQ(p->Describe(), test.sentence) << test.kind;
    }
}

// A loaded point names its relinked parents before any typed reference is taken, and one whose
// parents went missing names nobody rather than failing.
TEST_F(PointKinds, SentenceOfALoadedPointNamesItsParents) {
    LoadKind(PointKind::LL, {"A", "B"});
    EXPECT_EQ(p->Describe(), "P ist der Schnittpunkt von A und B.\n");

    // Two of the three planes are absent, one because its name matches no object and one because
    // it was never listed. Both become empty text, and the punctuation around them stays.
    LoadKind(PointKind::EEE, {"A", "gone"});
    EXPECT_EQ(p->Describe(), "P ist der Schnittpunkt der drei Ebenen A, , .\n");
    LoadKind(PointKind::OSG_INTERSECT_SECONDARY, {});
    EXPECT_EQ(p->Describe(), "P ist ein weiterer Schnittpunkt von  mit der Geraden .\n");
    // Here the parent A exists, but it is a free point without parents. The names come from one
    // level further up, so they stay empty just as without A.
    LoadKind(PointKind::OSG_INTERSECT_SECONDARY, {"A"});
    EXPECT_EQ(p->Describe(), "P ist ein weiterer Schnittpunkt von  mit der Geraden .\n");
}

TEST(KynPoint, ConstructorTakesTheSettings) {
    Einstellungen& settings = GlobalSettings();
    // The settings are global and shared with other tests in the process, so the old values are
    // copied here and put back at the end. The checks in between use EXPECT, which does not leave
    // the function, so a failed one cannot skip the restoring.
    const osg::Vec4f oldColor = settings.Vec4Values["Punktfarbe"];
    const double oldSize = settings.DoubleValues["Punktgr"];
    settings.Vec4Values["Punktfarbe"] = osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f);
    settings.DoubleValues["Punktgr"] = 0.25;
    // Constructed only after both settings are changed, because the constructor is what reads
    // them.
    KynPoint point;
    EXPECT_EQ(point.GetColor(), osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(point.GetSize(), 0.25f);
    EXPECT_EQ(point.GetType(), KYN_POINT);
    EXPECT_EQ(point.GetAnchorPoint(), osg::Vec3f(0, 0, 0));
    settings.Vec4Values["Punktfarbe"] = oldColor;
    settings.DoubleValues["Punktgr"] = oldSize;
}

namespace {

// P at (1, 2.5, -3), fixed, of the given kind.
wxString SavedPoint(int kind, double curveParameter = 0.0) {
    KynPoint point;
    point.SetName("P");
    // Every tag is supplied whatever the kind, including parameters the kind has no use for. A tag
    // absent from the saved text was therefore dropped by saving and not merely never given.
    point.Load(WriteTag("Name", "P") + WriteTag("PosX", "1") + WriteTag("PosY", "2.5") +
               WriteTag("PosZ", "-3") + WriteTag("PunktTyp", IntToText(kind)) +
               WriteTag("PunktFixed", "1") + WriteTag("PunktSecondaryNumber", "2") +
               WriteTag("PunktLineKoord", DoubleToText(curveParameter)) +
               WriteTag("PunktPlaneKoordX", "0.5") + WriteTag("PunktPlaneKoordY", "-1.25"));
    return point.Save();
}

} // namespace

TEST(KynPointText, SaveWritesTheTagsOfTheKindAndLoadReadsThemBack) {
    const struct {
        int kind;
        bool curveTag;
        bool surfaceTags;
    } cases[] = {{PointKind::FREE, false, false},    {PointKind::ONPLANE, false, true},
                 {PointKind::ONLINE, true, false},   {PointKind::ONCIRCLE, true, false},
                 {PointKind::ONSPHERE, false, true}, {PointKind::MP, false, false},
                 {PointKind::ONPOINT, false, false}};
    for (const auto& test : cases) {
        // 0.75, like 2.5, 0.5 and -1.25 in the saved point, is exact in binary, so the texts can
        // be compared literally without rounding digits.
        const wxString text = SavedPoint(test.kind, 0.75);
        EXPECT_EQ(GetTagValue("objekttyp", text), "Punkt");
        EXPECT_EQ(GetTagValue("PosX", text), "1");
        EXPECT_EQ(GetTagValue("PosY", text), "2.5");
        EXPECT_EQ(GetTagValue("PosZ", text), "-3");
        EXPECT_EQ(GetTagValue("PunktTyp", text), IntToText(test.kind));
        EXPECT_EQ(GetTagValue("PunktSecondaryNumber", text), "2");
        EXPECT_EQ(GetTagValue("PunktFixed", text), "1");
        EXPECT_EQ(HasTag("PunktLineKoord", text), test.curveTag) << test.kind;
        EXPECT_EQ(HasTag("PunktPlaneKoordX", text), test.surfaceTags) << test.kind;
        EXPECT_EQ(HasTag("PunktPlaneKoordY", text), test.surfaceTags) << test.kind;
        // The value is compared only where the tag is expected; for the other kinds its absence
        // has just been checked.
        if (test.curveTag) {
            EXPECT_EQ(GetTagValue("PunktLineKoord", text), "0.75");
        }
        if (test.surfaceTags) {
            EXPECT_EQ(GetTagValue("PunktPlaneKoordX", text), "0.5");
            EXPECT_EQ(GetTagValue("PunktPlaneKoordY", text), "-1.25");
        }

        KynPoint loaded;
        EXPECT_TRUE(loaded.Load(text));
        // Saving what was loaded must give the identical text, so a tag that is written but not
        // read back shows up here for each kind.
        EXPECT_EQ(loaded.Save(), text) << test.kind;
        // No update runs between loading and this check, so even a point on a line or circle still
        // has its stored position, not one computed from its parameter.
        EXPECT_EQ(loaded.GetPosition(), osg::Vec3f(1, 2.5f, -3));
        EXPECT_TRUE(loaded.IsFixed());
    }
}

// A bound point saved with its parameter starts from it (changed mark clear); without it, the
// stored position counts (mark set) and the first update projects it onto the carrier.
TEST(KynPointText, LoadedBoundPointStartsFromItsParameterWhenStored) {
    // The tag must suit the kind. A curve parameter on a sphere or on a free point does not count
    // as a stored parameter, so the mark stays set as if there were none.
    const struct {
        int kind;
        const char* tag;
        bool changed;
    } cases[] = {{PointKind::ONCIRCLE, "PunktLineKoord", false},
                 {PointKind::ONCIRCLE, nullptr, true},
                 {PointKind::ONLINE, "PunktLineKoord", false},
                 {PointKind::ONPLANE, "PunktPlaneKoordX", false},
                 {PointKind::ONSPHERE, "PunktPlaneKoordX", false},
                 {PointKind::ONSPHERE, nullptr, true},
                 {PointKind::ONSPHERE, "PunktLineKoord", true},
                 {PointKind::FREE, "PunktLineKoord", true}};
    for (const auto& test : cases) {
        wxString text = WriteTag("PunktTyp", IntToText(test.kind));
        // The second surface coordinate is written along with whichever tag is given. In the case
        // of a sphere with a curve tag the text thus holds PunktPlaneKoordY without
        // PunktPlaneKoordX, and that alone must not clear the mark.
        if (test.tag)
            text += WriteTag(test.tag, "0.5") + WriteTag("PunktPlaneKoordY", "0.25");
        KynPoint point;
        point.Load(text);
        EXPECT_EQ(point.IsChanged(), test.changed) << test.kind << (test.tag ? test.tag : "");
    }
    // The mark says only that a parameter was accepted; these two points check that its value has
    // arrived, one number for a curve and two for a surface. No carrier and no update are needed
    // for that.
    KynPoint onCircle;
    onCircle.Load(WriteTag("PunktTyp", "14") + WriteTag("PunktLineKoord", "0.5"));
    EXPECT_DOUBLE_EQ(onCircle.GetCurveParameter(), 0.5);
    KynPoint onSphere;
    onSphere.Load(WriteTag("PunktTyp", "15") + WriteTag("PunktPlaneKoordX", "0.5") +
                  WriteTag("PunktPlaneKoordY", "0.25"));
    EXPECT_EQ(onSphere.GetSurfaceCoordinates(), osg::Vec2f(0.5f, 0.25f));
}

TEST(KynPointText, ClassWordFollowsTheDerivedClassAndSurvivesLoading) {
    const struct {
        bool model, light, slider;
        int kind;
        // The model and light flags decide the word for a free point. For kind TERM the slider
        // flag makes the difference between Term and Schieberegler, while a kind such as ONLINE
        // does not change the word.
        const char* word;
    } cases[] = {{false, false, false, PointKind::FREE, "Punkt"},
                 {false, false, false, PointKind::ONLINE, "Punkt"},
                 {true, false, false, PointKind::FREE, "Modell"},
                 {false, true, false, PointKind::FREE, "Licht"},
                 {false, false, false, PointKind::TERM, "Term"},
                 {false, false, true, PointKind::TERM, "Schieberegler"}};
    for (const auto& test : cases) {
        PointOfClass point(test.model, test.light, test.slider, test.kind);
        const wxString text = point.Save();
        EXPECT_EQ(GetTagValue("objekttyp", text), test.word);
        // Starts as FREE so that the kind has to come from the text. The flags are given again, as
        // they belong to the class being constructed.
        PointOfClass loaded(test.model, test.light, test.slider, PointKind::FREE);
        loaded.Load(text);
        EXPECT_EQ(loaded.Save(), text) << test.word;
    }
}

TEST(KynPointText, PointWithoutStoredLabelShowsItAsTheSettingSays) {
    // Puts the global setting back when the test ends, also when it ends early.
    const ScopedGlobal labels(ShowPointLabels);
    for (bool shown : {true, false}) {
        ShowPointLabels = shown;
        KynPoint fresh;
        EXPECT_EQ(GetTagValue("ShowLabel", fresh.Save()), shown ? "1" : "0");
        KynPoint loaded;
        // The text has a name but no label tags, so the setting in force must survive loading
        // instead of being reset to a fixed default.
        loaded.Load(WriteTag("Name", "P"));
        EXPECT_EQ(GetTagValue("ShowLabel", loaded.Save()), shown ? "1" : "0");
        // A stored label keeps its own setting.
        KynPoint labelled;
        // This tells something in the pass where the setting is true: the stored 0 has to win over
        // it. In the other pass both agree.
        labelled.Load(WriteTag("LabelString", "P") + WriteTag("ShowLabel", "0"));
        EXPECT_EQ(GetTagValue("ShowLabel", labelled.Save()), "0");
    }
}

namespace {

struct TreeText : ::testing::Test {
    // Declared before the document so that it outlives it: the realized points have items in this
    // tree.
    FakeObjectTree tree;
    FakeDocument document;
    // Remembers the setting when the fixture is built and restores it when the fixture is
    // destroyed, so the tests may assign DecimalPlaces freely.
    ScopedGlobal<int> decimals{DecimalPlaces};

    KynPoint* AddPoint(const wxString& name) {
        KynPoint* point = document.Add(std::make_unique<KynPoint>(), name);
        // Must come before realizing, which writes the tree text with the coordinates of that
        // moment; some tests read the text without any refresh.
        point->SetPosition(osg::Vec3f(1, 2.5f, -3));
        point->Realize();
        return point;
    }
    wxString TextOf(KynObject* object) { return tree.GetItemText(object->GetTreeItem()); }
};

} // namespace

TEST_F(TreeText, ShowsTheCoordinatesWithTheDecimalsSetting) {
    // Each number is padded to at least 7 characters: 1.00 gets three blanks, -3.0000 fills the
    // width exactly. A setting of 99 is limited to 15 decimals, and such numbers simply run past
    // the width.
    const struct {
        int decimals;
        const char* text;
    } cases[] = {{2, "P(   1.00|   2.50|  -3.00)"},
                 {4, "P( 1.0000| 2.5000|-3.0000)"},
                 {99, "P(1.000000000000000|2.500000000000000|-3.000000000000000)"}};
    KynPoint* p = AddPoint("P");
    for (const auto& test : cases) {
        DecimalPlaces = test.decimals;
        // Changing the setting does not touch texts already in the tree, so each one has to be
        // refreshed explicitly.
        p->RefreshTreeItemText();
        EXPECT_EQ(TextOf(p), test.text);
    }
    // The name is text, never a format.
    DecimalPlaces = 2;
    // Used as a format string, this name would make the formatting read arguments that do not
    // exist. It must come out unchanged, followed by the coordinates.
    KynPoint* odd = AddPoint("%s%n%d");
    EXPECT_EQ(TextOf(odd), "%s%n%d(   1.00|   2.50|  -3.00)");

    // No refresh is called here: changing the defined state has to rewrite the tree text by
    // itself, with the word replacing the coordinates.
    p->SetDefined(false, false);
    EXPECT_EQ(TextOf(p), "P (undefiniert)");
}

TEST_F(TreeText, UpdateOfAFreePointRefreshesTreeAndExportPoint) {
    DecimalPlaces = 1;
    KynPoint* p = AddPoint("P");
    EXPECT_EQ(p->GetExportPoints(), std::vector<osg::Vec3f>{osg::Vec3f(1, 2.5f, -3)});
    p->SetPosition(osg::Vec3f(4, 5, 6));
    EXPECT_TRUE(p->IsChanged());
    // Updates the point itself along with whatever depends on it, and clears the changed mark that
    // setting the position has left.
    p->UpdateDependents();
    EXPECT_FALSE(p->IsChanged());
    EXPECT_EQ(p->GetPosition(), osg::Vec3f(4, 5, 6));
    EXPECT_EQ(TextOf(p), "P(    4.0|    5.0|    6.0)");
    EXPECT_EQ(p->GetExportPoints(), std::vector<osg::Vec3f>{osg::Vec3f(4, 5, 6)});
    // Exactly one: realizing the point in AddPoint is not counted as an update.
    EXPECT_EQ(p->GetUpdateCounter(), 1);

    // The quiet setter moves the point without the changed mark, and the anchor point follows at
    // once, with no update in between.
    p->SetPositionQuiet(osg::Vec3f(7, 8, 9));
    EXPECT_FALSE(p->IsChanged());
    EXPECT_EQ(p->GetAnchorPoint(), osg::Vec3f(7, 8, 9));
}

// A kind outside the table can only come from a damaged file; the point becomes undefined
// instead of reading past its tables.
TEST_F(TreeText, UnknownKindFromAFileMakesThePointUndefined) {
    // Realized with a valid kind first, so the tree item already exists when the bad kind arrives
    // and its text has to change.
    KynPoint* p = AddPoint("P");
    p->Load(WriteTag("Name", "P") + WriteTag("PunktTyp", "4711"));
    // Loading takes the number as it is; it is the update that meets the unknown kind and has to
    // turn the point undefined.
    p->Update();
    EXPECT_FALSE(p->IsOwnDefined());
    EXPECT_EQ(TextOf(p), "P (undefiniert)");
    EXPECT_EQ(p->GetKindName(), "Unbekannt");
}
