// The term object: the value of each kind from its parents, the display texts, kind names,
// calls as a function, renaming inside the text, and the object text of every kind.
#include <cmath>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "support/TermObjectFixture.h"

namespace {

// The double nearest to a quarter turn, written out in full because some tests compare with it
// exactly.
constexpr double HalfPi = 1.5707963267948966;

struct Terms : TermObjectTest {
    // The middle argument is the vertex, here as in DefineAsAngleAtPoints, so it is also parent 1
    // of the term.
    KynTerm* AddAngleAtPoints(osg::Vec3f p, osg::Vec3f v, osg::Vec3f q) {
        KynPoint* a = AddPoint("A", p);
        KynPoint* b = AddPoint("B", v);
        KynPoint* c = AddPoint("C", q);
        KynTerm* term = document.Add(std::make_unique<KynTerm>(), "W", {a, b, c});
        term->DefineAsAngleAtPoints(a, b, c);
        term->Realize();
        return term;
    }

    // A realized measurement of the given parents, as the document's commands make it.
    template <typename... Params, typename... Parents>
    KynTerm* AddMeasurement(const wxString& name, void (KynTerm::*define)(Params...),
                            Parents*... parents) {
        KynTerm* term = document.AddDefined(name, define, parents...);
        term->Realize();
        return term;
    }
    // Updates the object as well, so that vectors, lines and planes have their geometry before a
    // term measures them. With a single pack, the pointer types must match the method's parameters
    // exactly.
    template <typename T, typename... Parents>
    T* AddUpdated(const wxString& name, void (T::*define)(Parents*...), Parents*... parents) {
        T* object = document.AddDefined(name, define, parents...);
        object->Realize();
        object->Update();
        return object;
    }

    // A line-like object with a direction, or a flat one with that normal.
    struct Directed {
        osg::Vec3f direction;
        bool flat;
    };
    HasDirectionOrNormal* AddDirected(const wxString& name, const Directed& d) {
        if (d.flat)
            return document.Add(std::make_unique<FlatObject>(d.direction), name);
        return document.Add(std::make_unique<DirectionObject>(d.direction), name);
    }
    // Tests call this in a loop with the same three names. That works because the term is defined
    // by the two pointers and not by looking up g and h.
    KynTerm* AddAngleBetween(const Directed& first, const Directed& second) {
        HasDirectionOrNormal* g = AddDirected("g", first);
        HasDirectionOrNormal* h = AddDirected("h", second);
        KynTerm* term = document.Add(std::make_unique<KynTerm>(), "W", {g, h});
        term->DefineAsAngleBetweenObjects(g, h);
        term->Realize();
        return term;
    }
};

} // namespace

TEST_F(Terms, AngleAtVertexInRadiansOrDegrees) {
    KynTerm* term = AddAngleAtPoints({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(term->GetValue().GetNumber(), HalfPi);
    EXPECT_TRUE(term->GetValue().IsAngle());
    EXPECT_EQ(term->GetDisplayText(), "W: 1.57");

    // The unit is read at each update; the degree sign follows the setting.
    UseDegree(true);
    // Switching the unit changes nothing by itself: the stored 1.57 turns into 90 only when the
    // term is evaluated again.
    term->Update();
    EXPECT_DOUBLE_EQ(term->GetValue().GetNumber(), 90.0);
    EXPECT_EQ(term->GetDisplayText(), wxString::FromUTF8("W: 90.00°"));
    // A plain number is exported as a point with the number in x, here in the unit being shown.
    EXPECT_EQ(term->GetExportPoints(), std::vector<osg::Vec3f>{osg::Vec3f(90, 0, 0)});
}

TEST_F(Terms, AngleWithALegOfLengthZeroIsUndefinedNotNaN) {
    // A and the vertex B coincide, so the first leg has length 0 and the cosine would be 0 / 0.
    KynTerm* term = AddAngleAtPoints({1, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(term->GetValue().IsUndefined());
    EXPECT_EQ(term->GetDisplayText(), "Wert ist nicht definiert!");
    // The term itself stays defined and comes back once the leg has a length.
    EXPECT_TRUE(term->IsDefined());
    // Parent 1 is the vertex. Moving it to the origin gives both legs length 1 and a right angle
    // again.
    dynamic_cast<KynPoint*>(term->GetParents()[1])->SetPosition({0, 0, 0});
    term->Update();
    EXPECT_EQ(term->GetValue().GetNumber(), HalfPi);
}

TEST_F(Terms, AngleBetweenObjectsByDirectionsAndNormals) {
    const float root3 = std::sqrt(3.0f);
    const struct {
        const char* what;
        Directed first, second;
        double degrees;
    } cases[] = {
        {"two lines", {{1, 0, 0}, false}, {{-1, 1, 0}, false}, 135},
        {"line in the plane", {{1, 1, 0}, false}, {{0, 0, 2}, true}, 0},
        {"plane and perpendicular line", {{0, 0, 1}, true}, {{0, 0, -3}, false}, 90},
        {"line at 30 degrees to the plane", {{root3, 0, 1}, false}, {{0, 0, 1}, true}, 30},
        // Two planes meet at the angle of their normals, which may exceed 90.
        {"two planes", {{0, 0, 1}, true}, {{0, 1, -1}, true}, 135},
    };
    UseDegree(true);
    for (const auto& c : cases) {
        KynTerm* term = AddAngleBetween(c.first, c.second);
        EXPECT_NEAR(term->GetValue().GetNumber(), c.degrees, 1e-4) << c.what;
        EXPECT_TRUE(term->GetValue().IsAngle()) << c.what;
    }
}

TEST_F(Terms, LengthsAndScalarProductFollowVectorsAndSegments) {
    KynPoint* o = AddPoint("O", {0, 0, 0});
    KynPoint* a = AddPoint("A", {3, 4, 0});
    KynPoint* b = AddPoint("B", {0, 2, 0});
    KynVector* u = AddUpdated("u", &KynVector::DefineByTwoPoints, o, a);
    KynVector* v = AddUpdated("v", &KynVector::DefineByTwoPoints, o, b);
    KynLine* segment = AddUpdated("s", &KynLine::DefineAsSegment, a, b);
    KynTerm* length = AddMeasurement("L", &KynTerm::DefineAsVectorLength, u);
    KynTerm* product = AddMeasurement("S", &KynTerm::DefineAsScalarProduct, u, v);
    KynTerm* segmentLength = AddMeasurement("D", &KynTerm::DefineAsSegmentLength, segment);
    // From O, u is (3, 4, 0) with length 5 and v is (0, 2, 0), so the product is 4 * 2 = 8. The
    // segment from A to B spans (3, 2), and sqrt(13) is shown as 3.61.
    EXPECT_EQ(length->GetDisplayText(), "L: 5.00");
    EXPECT_EQ(product->GetDisplayText(), "S: 8.00");
    EXPECT_EQ(segmentLength->GetDisplayText(), "D: 3.61");
    EXPECT_EQ(TreeText(*product), "S: 8.00");

    // No term is updated by hand: the move has to pass from A through u and the segment to the
    // terms. It doubles u, and with it the length and the product.
    MovePoint(*a, {6, 8, 0});
    EXPECT_EQ(length->GetValue().GetNumber(), 10.0);
    EXPECT_EQ(product->GetValue().GetNumber(), 16.0);
    // The segment now spans (6, 6), whose length is irrational, so equality holds only to float
    // precision.
    EXPECT_FLOAT_EQ(segmentLength->GetValue().GetNumber(), std::sqrt(72.0f));
    EXPECT_EQ(length->GetExportPoints(), std::vector<osg::Vec3f>{osg::Vec3f(10, 0, 0)});
    EXPECT_EQ(TreeText(*length), "L: 10.00");
}

TEST_F(Terms, AnglesBetweenRealLinesAndPlanes) {
    KynPoint* p = AddPoint("P", {0, 0, 0});
    KynPoint* q = AddPoint("Q", {1, 0, 0});
    KynPoint* r = AddPoint("R", {0, 1, 0});
    KynPoint* lifted = AddPoint("R2", {0, 1, 1});
    KynPoint* top = AddPoint("T", {0, 0, 5});
    KynPlane* ground = AddUpdated("E", &KynPlane::DefineByThreePoints, p, q, r);
    // Through the same points in the other turn: its normal points the other way.
    KynPlane* slope = AddUpdated("F", &KynPlane::DefineByThreePoints, p, lifted, q);
    KynLine* inGround = AddUpdated("g", &KynLine::DefineByTwoPoints, p, q);
    KynLine* upright = AddUpdated("h", &KynLine::DefineByTwoPoints, p, top);
    UseDegree(true);
    // Each call adds another term to the document and reads the value it got when realized.
    auto angle = [this](HasDirectionOrNormal* first, HasDirectionOrNormal* second) {
        return AddMeasurement("W", &KynTerm::DefineAsAngleBetweenObjects, first, second)
            ->GetValue()
            .GetNumber();
    };
    EXPECT_NEAR(angle(inGround, ground), 0.0, 1e-4);
    EXPECT_NEAR(angle(ground, upright), 90.0, 1e-4);
    EXPECT_NEAR(angle(inGround, upright), 90.0, 1e-4);
    // The normals are (0, 0, 1) and (0, 1, -1), or both reversed, with cosine -1 / sqrt(2). With
    // the points of one plane in the other turn the result would be 45, so point order matters
    // when planes are measured.
    EXPECT_NEAR(angle(ground, slope), 135.0, 1e-4);
}

// Right, straight and zero angles of real objects read exactly, not a few hundredths of a
// degree off: the cosine alone loses its digits there.
TEST_F(Terms, AnglesAtTheirEndsAndAtARightAngleMeasureExactly) {
    KynPoint* o = AddPoint("O", {0, 0, 0});
    // Tenths have no exact binary form, so the cosine of these parallel directions may miss 1
    // slightly. Near its ends the arc cosine magnifies that: an error of 1e-7 becomes about 4.5e-4
    // radians, or 0.026 degrees.
    KynPoint* a = AddPoint("A", {0.1f, 0.2f, 0.3f});
    KynPoint* twiceA = AddPoint("A2", {0.2f, 0.4f, 0.6f});
    KynPoint* minusA = AddPoint("A3", {-0.1f, -0.2f, -0.3f});
    // A plane and a line along its normal (2, 3, 6).
    KynPlane* plane = AddUpdated("E", &KynPlane::DefineByThreePoints, AddPoint("B", {6, 0, 0}),
                                 AddPoint("C", {0, 4, 0}), AddPoint("D", {0, 0, 2}));
    // Q - P is (-2, -3, -6), the normal reversed. A right angle between line and plane thus comes
    // from directions that are parallel, where the cosine is weakest.
    KynLine* normal = AddUpdated("g", &KynLine::DefineByTwoPoints, AddPoint("P", {3, -1, 6}),
                                 AddPoint("Q", {1, -4, 0}));
    KynLine* first = AddUpdated("h", &KynLine::DefineByTwoPoints, o, a);
    KynLine* parallel = AddUpdated("k", &KynLine::DefineByTwoPoints, o, twiceA);
    UseDegree(true);
    const struct {
        const char* what;
        KynTerm* term;
        double degrees;
        const char* shown;
    } cases[] = {
        {"line along the plane's normal",
         AddMeasurement("W1", &KynTerm::DefineAsAngleBetweenObjects,
                        static_cast<HasDirectionOrNormal*>(normal),
                        static_cast<HasDirectionOrNormal*>(plane)),
         90, "W1: 90.00°"},
        {"parallel lines",
         AddMeasurement("W2", &KynTerm::DefineAsAngleBetweenObjects,
                        static_cast<HasDirectionOrNormal*>(first),
                        static_cast<HasDirectionOrNormal*>(parallel)),
         0, "W2: 0.00°"},
        {"three points on a line",
         AddMeasurement("W3", &KynTerm::DefineAsAngleAtPoints, minusA, o, a), 180, "W3: 180.00°"},
    };
    for (const auto& c : cases) {
        c.term->Update();
        // A hundred times tighter than the tolerance used for the other angles, so the 0.026
        // degrees of a bare arc cosine would fail here.
        EXPECT_NEAR(c.term->GetValue().GetNumber(), c.degrees, 1e-6) << c.what;
        EXPECT_EQ(c.term->GetDisplayText(), wxString::FromUTF8(c.shown)) << c.what;
    }
}

TEST_F(Terms, AngleAgainstAnObjectWithoutDirectionIsUndefined) {
    // The zero vector stands for a plane without a usable normal: it can't be brought to length 1,
    // so no angle exists.
    KynTerm* term = AddAngleBetween({{1, 0, 0}, false}, {{0, 0, 0}, true});
    EXPECT_TRUE(term->GetValue().IsUndefined());
    EXPECT_EQ(term->GetDisplayText(), "Wert ist nicht definiert!");
}

TEST_F(Terms, ParentsThatDoNotFitTheKindMakeTheTermUndefined) {
    KynPoint* a = AddPoint("A", {1, 0, 0});
    auto line = document.Add(std::make_unique<DirectionObject>(osg::Vec3f(1, 0, 0)), "g");
    // As a damaged file leaves them: a line among the legs' points, a kind beyond the table.
    KynTerm* legs = document.Add(std::make_unique<KynTerm>(), "W", {a, line, a});
    legs->DefineAsAngleAtPoints(a, a, a);
    // The define method accepts points only, so the kind is set with three valid ones and the line
    // is put in afterwards. Realize is then the first to meet the mismatch.
    legs->SetParents({a, line, a});
    legs->Realize();
    // Here the object itself becomes undefined, not merely its value as with a leg of length 0, so
    // it is hidden and its tree line says so.
    EXPECT_FALSE(legs->IsOwnDefined());
    EXPECT_EQ(TreeText(*legs), "W (undefiniert)");
    EXPECT_EQ(legs->GetHudNode()->getNodeMask(), 0u);
    // Switching to the 3D text must not make it visible by the other route.
    legs->SetDisplayHUD(false);
    EXPECT_EQ(legs->GetSceneNode()->getNodeMask(), 0u);

    KynTerm* unknown = document.Add(std::make_unique<KynTerm>(), "U");
    // Loading takes the number as it is, and realizing finds that it names no kind; 6 is the last
    // one with a name.
    unknown->Load(WriteTag("Name", "U") + WriteTag("TermTyp", "9"));
    unknown->Realize();
    EXPECT_FALSE(unknown->IsOwnDefined());
    EXPECT_TRUE(unknown->GetValue().IsUndefined());
}

TEST_F(Terms, ExpressionValueAndTexts) {
    KynPoint* a = AddPoint("A", {1, 2, 3});
    KynTerm* term = AddExpression("T", "A*A + 1");
    // A point times itself is the scalar product: 1 + 4 + 9, plus 1.
    EXPECT_EQ(term->GetDisplayText(), "T: 15.00");
    // Nobody passed A as a parent. The term found it by name in its text and linked both sides,
    // which is what lets the point's later move reach it.
    EXPECT_EQ(term->GetParents(), KynObjectList{a});
    EXPECT_EQ(a->GetChildren(), KynObjectList{term});
    EXPECT_EQ(TreeText(*term), "T: 15.00");

    a->SetPosition({0, 0, 1});
    a->UpdateDependents();
    EXPECT_EQ(term->GetDisplayText(), "T: 2.00");
    EXPECT_EQ(term->GetExportPoints(), std::vector<osg::Vec3f>{osg::Vec3f(2, 0, 0)});

    KynTerm* vector = AddExpression("V", "A + vec(1,0,0)");
    EXPECT_EQ(vector->GetDisplayText(), "V: [1.00| 0.00| 1.00]");
    // A vector result is exported as the point itself, unlike a number, which goes into x.
    EXPECT_EQ(vector->GetExportPoints(), std::vector<osg::Vec3f>{osg::Vec3f(1, 0, 1)});

    KynTerm* undefined = AddExpression("U", "1/0");
    EXPECT_EQ(undefined->GetDisplayText(), "Wert ist nicht definiert!");
    // Only the value is missing; the object remains defined and can recover when its text or
    // parents change.
    EXPECT_TRUE(undefined->IsDefined());
}

// Results beyond the range of the values are no results: not a number from a function, an
// infinite product, a float overflow in a vector, a literal beyond the doubles, and powers with
// a base or exponent that is not a number.
TEST_F(Terms, ValuesThatAreNotFiniteAreUndefined) {
    // Close to the largest float, about 3.4e38: ten times this overflows a float although a double
    // would hold it.
    AddPoint("A", {1e38f, 0, 0});
    // Two of these need care: the C library's power of a NaN to the exponent 0 is 1, so asin(2)^0
    // would pass as a proper number, and 1e400 read as infinity and multiplied by 0 gives a NaN
    // rather than 0.
    for (const char* text : {"asin(2)", "1e300*1e300", "A*10", "vec(3e38, 0, 0) + vec(3e38, 0, 0)",
                             "1e400", "1e400*0", "asin(2)^0", "0^asin(2)", "vec(1e400, 0, 0)"}) {
        KynTerm* term = AddExpression("T", text);
        EXPECT_EQ(term->GetDisplayText(), "Wert ist nicht definiert!") << text;
        EXPECT_TRUE(term->GetValue().IsUndefined()) << text;
    }
    // The counterpart: large operands are fine as long as the result is finite.
    EXPECT_EQ(AddExpression("T", "1e300*1e-300")->GetDisplayText(), "T: 1.00");
}

TEST_F(Terms, FaultyTextShowsFaultyUntilTheTextChanges) {
    AddPoint("A", {1, 0, 0});
    KynTerm* term = AddExpression("T", "A*(2");
    EXPECT_TRUE(term->IsFaulty());
    EXPECT_EQ(term->GetDisplayText(), "Fehlerhafter Term!");
    // Taken after the first parse has reported its error, so any further message would come from
    // parsing the same text again.
    const size_t reported = errors.messages.size();
    term->Update();
    term->Update();
    EXPECT_EQ(term->GetDisplayText(), "Fehlerhafter Term!");
    EXPECT_EQ(errors.messages.size(), reported) << "a faulty text is not parsed again";

    // A new text lifts the fault; it is parsed at the next update, when A*2 gives (2, 0, 0).
    term->SetTermString("A*2");
    term->Update();
    EXPECT_FALSE(term->IsFaulty());
    EXPECT_EQ(term->GetDisplayText(), "T: [2.00| 0.00| 0.00]");
}

TEST_F(Terms, NewTextDropsParentsAtOnceAndNextUpdateLinksTheNewOnes) {
    KynPoint* a = AddPoint("A", {1, 0, 0});
    KynPoint* b = AddPoint("B", {0, 1, 0});
    KynTerm* term = AddExpression("T", "A");
    // The old link is cut on both sides straight away, so a change of A can no longer reach the
    // term. Until the update it has no parents at all, and B is found only then.
    term->SetTermString("B*B");
    EXPECT_TRUE(term->GetParents().empty());
    EXPECT_TRUE(a->GetChildren().empty());
    term->Update();
    EXPECT_EQ(term->GetParents(), KynObjectList{b});
    EXPECT_EQ(b->GetChildren(), KynObjectList{term});
    EXPECT_EQ(term->GetDisplayText(), "T: 1.00");
}

TEST_F(Terms, MovedExpressionKeepsItsValueUntilAParentChanges) {
    KynPoint* a = AddPoint("A", {1, 0, 0});
    KynTerm* term = AddExpression("T", "A*A");
    // The quiet move tells nobody, so the term still holds 1 while A*A would already be 4.
    a->SetPositionQuiet({2, 0, 0});
    term->SetPosition({400, 900, 0});
    // A term changed by its own move only places its text in this update and clears the mark. The
    // next update evaluates again and finds 2 * 2 = 4.
    term->Update();
    EXPECT_EQ(term->GetDisplayText(), "T: 1.00");
    // Cleared by the update, so the following one isn't taken for another move.
    EXPECT_FALSE(term->IsChanged());
    term->Update();
    EXPECT_EQ(term->GetDisplayText(), "T: 4.00");
}

TEST_F(Terms, PlainTextShowsItsTextAndStaysOutOfTreeAndList) {
    KynTerm prompt;
    // The kind is set before Realize, which then adds no tree line for it.
    prompt.SetTermKind(TermKind::TEXT_DISPLAY);
    prompt.SetTermString("Punkt waehlen (Abbruch mit ESC)");
    prompt.Realize();
    EXPECT_EQ(prompt.GetDisplayText(), "Punkt waehlen (Abbruch mit ESC)");
    EXPECT_EQ(TextOf(*prompt.GetOverlayText()), "Punkt waehlen (Abbruch mit ESC)");
    EXPECT_FALSE(prompt.GetTreeItem().IsOk());
    EXPECT_TRUE(prompt.GetExportPoints().empty());
    // As an expression this would be faulty; as plain text it is shown unchanged and reports
    // nothing.
    prompt.SetTermString("A*(");
    prompt.Update();
    EXPECT_EQ(prompt.GetDisplayText(), "A*(");
    EXPECT_TRUE(errors.messages.empty()) << "plain text is never parsed";
}

TEST_F(Terms, KindNamesAreReadInsideTheTableOnly) {
    KynTerm term;
    const struct {
        int kind;
        const char* name;
    } cases[] = {{0, "VECTOR_LENGTH"},   {1, "SCALAR_PRODUCT"},
                 {3, "SEGMENT_LENGTH"},  {4, "ANGLE_BETWEEN_OBJECTS"},
                 {5, "ANGLE_AT_POINTS"}, {6, "TEXT_DISPLAY"},
                 {7, "Unbekannt"},       {-1, "Unbekannt"},
                 {1000, "Unbekannt"}};
    for (const auto& c : cases) {
        term.SetTermKind(c.kind);
        EXPECT_EQ(term.GetKindName(), c.name) << c.kind;
    }
    term.DefineAsExpression("a+b");
    EXPECT_EQ(term.GetKindName(), "a+b");
    EXPECT_EQ(term.Describe(), " ist ein Term. \n");
}

TEST_F(Terms, ExpressionCalledAsAFunctionOfItsParameters) {
    KynTerm* f = AddExpression("f", "x^2 + y");
    f->SetParameterNames({"x", "y"});
    // The arguments are bound by position: x = 3 and y = 1 give 9 + 1.
    EXPECT_EQ(AddExpression("T", "f(3, 1)")->GetDisplayText(), "T: 10.00");
    // A missing argument makes the call undefined instead of leaving y at some default.
    EXPECT_EQ(AddExpression("U", "f(3)")->GetDisplayText(), "Wert ist nicht definiert!");

    // A measurement has no text to bind arguments to.
    KynTerm* w = AddAngleAtPoints({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(w->CallWithArguments({}).IsUndefined());
}

TEST_F(Terms, RenamingAnObjectRewritesTheTexts) {
    KynPoint* a = AddPoint("A", {1, 0, 0});
    // Starts with the name that is about to change, so replacing letters instead of whole names
    // would spoil it into PB.
    AddPoint("AB", {0, 0, 1});
    KynTerm* term = AddExpression("T", "A*2 + AB");
    a->SetName("P");
    EXPECT_EQ(term->GetTermString(), "P*2 + AB");
    EXPECT_EQ(term->GetDisplayText(), "T: [2.00| 0.00| 1.00]");
    // The term follows the rename without losing its link, so later moves of the point still reach
    // it.
    EXPECT_EQ(a->GetChildren(), KynObjectList{term});

    // Loading under new names (a macro) renames by a map, for every kind.
    term->ApplyRenames({{"T", "T2"}, {"P", "Q"}, {"AB", "CD"}});
    EXPECT_EQ(term->GetName(), "T2");
    EXPECT_EQ(term->GetTermString(), "Q*2 + CD");
}

TEST_F(Terms, SaveWritesTheTermTagsInOrderAndLoadReadsThemBack) {
    // Contains both kinds of line break. Each is saved as one semicolon, keeping the text on a
    // single line, and loading doesn't turn them back.
    KynTerm* term = AddExpression("T", "a = 2\nb = 3\r\na*b");
    term->SetParameterNames({"u", "v"});
    term->SetFontSize(14);
    term->SetDisplayHUD(false);
    const wxString text = term->Save();
    EXPECT_EQ(GetTagValue("objekttyp", text), "Term");
    EXPECT_EQ(GetTagValue("PunktTyp", text), "16");
    // Order matters because the whole tail is compared. Each parameter name gets its own tag,
    // which keeps the list's order and needs no separator.
    const wxString tail = WriteTag("TermTyp", "2") + WriteTag("TermString", "a = 2;b = 3;a*b") +
                          WriteTag("DisplayHUD", "0") + WriteTag("FontSize", "14") +
                          WriteTag("ParameterNames", "u") + WriteTag("ParameterNames", "v");
    EXPECT_TRUE(text.EndsWith(tail)) << text;

    KynTerm loaded;
    EXPECT_TRUE(loaded.Load(text));
    EXPECT_EQ(loaded.GetTermKind(), TermKind::STRINGTERM);
    EXPECT_EQ(loaded.GetTermString(), "a = 2;b = 3;a*b");
    EXPECT_FALSE(loaded.IsDisplayHUD());
    EXPECT_EQ(loaded.GetFontSize(), 14);
    EXPECT_EQ(loaded.GetParameterNames(), (std::vector<wxString>{"u", "v"}));
    EXPECT_EQ(loaded.GetKind(), PointKind::TERM);
    EXPECT_FALSE(loaded.IsChanged());
    // Loading leaves the term unmarked, but an update still evaluates it. The semicolons separate
    // statements as the line breaks did, and the last one is the value: 2 * 3.
    loaded.Update();
    EXPECT_EQ(loaded.GetDisplayText(), "T: 6.00");
}

TEST_F(Terms, EveryKindSurvivesSaveAndLoad) {
    for (int kind = 0; kind < TermKind::Count; ++kind) {
        KynTerm term;
        term.SetName("T");
        term.SetTermKind(kind);
        // Lies whole units from the overlay's origin, (450 - 150) / 30 = 10 and (920 - 800) / 30 =
        // 4, so the position comes back exactly after being stored in units.
        term.SetPosition({450, 920, 0});
        term.SetFontSize(10 + kind);
        term.SetParameterNames({"x", wxString::Format("p%d", kind)});
        KynTerm loaded;
        loaded.Load(term.Save());
        EXPECT_EQ(loaded.GetTermKind(), kind);
        EXPECT_EQ(loaded.GetPosition(), osg::Vec3f(450, 920, 0)) << kind;
        EXPECT_EQ(loaded.GetFontSize(), 10 + kind);
        EXPECT_EQ(loaded.GetParameterNames(), term.GetParameterNames());
        EXPECT_TRUE(loaded.IsDisplayHUD());
    }
}

TEST_F(Terms, LoadTrimsTheTextAndGivesOldFilesFontSize12) {
    KynTerm loaded;
    // Has no FontSize tag, so the size falls back to 12, while a newly made term starts at 20.
    // Blanks around the text go and those inside it stay.
    loaded.Load(WriteTag("Name", "T") + WriteTag("TermTyp", "2") +
                WriteTag("TermString", "   1 + 2  ") + WriteTag("DisplayHUD", "1"));
    EXPECT_EQ(loaded.GetTermString(), "1 + 2");
    EXPECT_EQ(loaded.GetFontSize(), 12);
    EXPECT_TRUE(loaded.GetParameterNames().empty());
    EXPECT_EQ(KynTerm().GetFontSize(), 20);
}

// A font size of 0 is written so that it reads back as 0, while the 0 of older texts, a missing
// or a damaged one still gives 12.
TEST_F(Terms, AFontSizeOfZeroReadsBackAndOlderTextsKeepTheirMeaning) {
    // An integer 0 has no sign, so "-0" is free to mean a size of 0 that was really chosen, with
    // or without blanks around it. It must match as a whole: "-0.5" counts as damaged and gives
    // 12.
    const std::pair<const char*, int> texts[] = {{"0", 12},   {"", 12},     {"abc", 12}, {"-0", 0},
                                                 {" -0 ", 0}, {"-0.5", 12}, {"7", 7}};
    for (const auto& [fontSize, expected] : texts) {
        KynTerm loaded;
        loaded.Load(WriteTag("Name", "T") + WriteTag("FontSize", fontSize));
        EXPECT_EQ(loaded.GetFontSize(), expected) << fontSize;
    }
    KynTerm term;
    term.SetFontSize(0);
    const wxString text = term.Save();
    EXPECT_EQ(GetTagValue("FontSize", text), "-0");
    KynTerm loaded;
    loaded.Load(text);
    EXPECT_EQ(loaded.GetFontSize(), 0);
    // Saving the loaded term again has to give the same text, or the 0 would turn into 12 on a
    // second round.
    EXPECT_EQ(loaded.Save(), text);
}
