// Names of construction objects in term texts: their values, the parents they become, terms
// called as functions with their parameter names, and the guards against cycles.
#include <gtest/gtest.h>

#include "objects/Globals.h"
#include "support/FakeDocument.h"
#include "support/TermFakes.h"

namespace {

// Fixture with one small construction: a point, a vector, a line, a term and a slider. Members are
// initialised in the order they are declared, so the document has to stand before the objects that
// are added to it.
struct TermNames : ::testing::Test {
    int decimals = DecimalPlaces;
    TermErrorLog log;
    FakeDocument document;
    FakePoint* a = document.Add(std::make_unique<FakePoint>(osg::Vec3f(1, 2, 3)), "A");
    FakeVector* v = document.Add(std::make_unique<FakeVector>(osg::Vec3f(0, 0, 2)), "v");
    FakeLine* g = document.Add(std::make_unique<FakeLine>(), "g");
    FakeTerm* t = document.Add(std::make_unique<FakeTerm>("1+1"), "T");
    // A slider is a term whose value is set.
    FakeTerm* s = document.Add(std::make_unique<FakeTerm>(), "S");

    // T has to be updated once to hold its value 2, while S has no text and gets 0.5 directly.
    // Terms under test read these values.
    void SetUp() override {
        DecimalPlaces = 2;
        t->Update();
        s->value = KynAlgObject(0.5);
    }
    void TearDown() override { DecimalPlaces = decimals; }

    // Adds a term without evaluating it; the caller updates it, or a call from another term
    // evaluates it. With linksParents false the term does not become a child of what it names,
    // which leaves cycles open to the guard on evaluation alone.
    FakeTerm* AddTerm(const wxString& name, const wxString& text,
                      std::vector<wxString> parameters = {}, bool linksParents = true) {
        return document.Add(std::make_unique<FakeTerm>(text, parameters, linksParents), name);
    }
    // The name contains the current number of objects, so repeated calls get different names. The
    // added term stays in the document and remains a child of whatever it names, which the child
    // counts further down rely on.
    wxString ValueOf(const wxString& text) {
        FakeTerm* term = AddTerm(wxString::Format("U%zu", document.objects.size()), text);
        term->Update();
        return term->value.ToText();
    }
};

} // namespace

TEST_F(TermNames, PointsVectorsTermsAndSlidersGiveValuesAndBecomeParents) {
    // (A - v) is (1, 2, 1), its dot product with (1, 0, 0) is 1, T*S is 2·0.5 = 1, and A*0*A is
    // the zero vector times A, so 0: together 2. The parents stand in the order of their first
    // mention, and A is listed once although it is named three times.
    FakeTerm* u = AddTerm("U", "(A - v) * vec(1,0,0) + T*S + A*0*A");
    u->Update();
    EXPECT_EQ(u->value.ToText(), "2.00");
    EXPECT_EQ(u->GetParents(), (KynObjectList{a, v, t, s}));
    for (KynObject* parent : {static_cast<KynObject*>(a), static_cast<KynObject*>(v),
                              static_cast<KynObject*>(t), static_cast<KynObject*>(s)})
        EXPECT_EQ(parent->GetChildren(), KynObjectList{u});
    EXPECT_EQ(ValueOf("A"), "[1.00| 2.00| 3.00]");
    EXPECT_EQ(ValueOf("v"), "[0.00| 0.00| 2.00]");
}

TEST_F(TermNames, OtherObjectsAndUnknownNamesAreUndefinedVariables) {
    // The document does hold a line of this name, but a line gives no value to a term. The name is
    // treated like an unknown one and makes no link.
    FakeTerm* u = AddTerm("U", "g");
    u->Update();
    EXPECT_TRUE(u->value.IsUndefined());
    EXPECT_TRUE(u->GetParents().empty());
    EXPECT_TRUE(g->GetChildren().empty());
    // Such a name is free to be assigned within the text.
    EXPECT_EQ(ValueOf("g = 4; g"), "4.00");
    // Names are case-sensitive: the point is called A.
    EXPECT_EQ(ValueOf("a"), "Undefined");
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(TermNames, ReevaluationReadsTheObjectsAgainWithoutLookingNamesUp) {
    // First 1 + 0.5 + 2 = 3.5. After the changes below it is 10 + 1.5 + 5 = 16.5.
    FakeTerm* u = AddTerm("U", "x(A) + S + T");
    u->Update();
    EXPECT_EQ(u->value.ToText(), "3.50");
    a->position = osg::Vec3f(10, 0, 0);
    s->value = KynAlgObject(1.5);
    // A number plus a vector is undefined. The kind of T is judged at each evaluation, so the sum
    // recovers once T is a number again.
    t->SetTermString("vec(1,2,3)");
    t->Update();
    u->Update();
    EXPECT_EQ(u->value.ToText(), "Undefined");
    t->SetTermString("5");
    t->Update();
    // Another object taking the name does not matter until the text is parsed again.
    document.Add(std::make_unique<FakePoint>(), "B")->SetName("A");
    for (int again = 0; again < 3; ++again) {
        u->Update();
        EXPECT_EQ(u->value.ToText(), "16.50");
    }
}

TEST_F(TermNames, AssignedNamesAndConstantsKeepTheirFirstValue) {
    // A point with the name of a constant: the first update, which parses the text, gives the
    // constant 2.72, and the next one gives the position of the point.
    document.Add(std::make_unique<FakePoint>(osg::Vec3f(1, 2, 3)), "e");
    FakeTerm* u = AddTerm("U", "e");
    u->Update();
    EXPECT_EQ(u->value.ToText(), "2.72");
    u->Update();
    EXPECT_EQ(u->value.ToText(), "[1.00| 2.00| 3.00]");

    // The assignment hides the point A, in the first evaluation and in the repeated one.
    FakeTerm* w = AddTerm("W", "A = 2; A*3");
    w->Update();
    EXPECT_EQ(w->value.ToText(), "6.00");
    w->Update();
    EXPECT_EQ(w->value.ToText(), "6.00");
}

TEST_F(TermNames, ParserThatLinksNothingStillReadsNames) {
    // The parser gets T so that it can look names up in T's document, yet neither T nor the named
    // objects gain a link.
    TermParser parser(t, TermParser::NamedObjects::StayUnlinked);
    parser.SetText("A + v");
    EXPECT_EQ(parser.Compile().ToText(), "[1.00| 2.00| 5.00]");
    EXPECT_TRUE(a->GetChildren().empty());
    EXPECT_TRUE(v->GetChildren().empty());
    EXPECT_TRUE(t->GetParents().empty());
}

// A name stands for an object of the term's own construction, never of another one open at the
// same time; a parser of no term, or of a term outside any construction, reads no names.
TEST_F(TermNames, NamesAreLookedUpInTheTermsOwnDocument) {
    FakeDocument other;
    other.Add(std::make_unique<FakePoint>(osg::Vec3f(9, 8, 7)), "A");
    FakeTerm* there = other.Add(std::make_unique<FakeTerm>("A"), "U");
    there->Update();
    EXPECT_EQ(there->value.ToText(), "[9.00| 8.00| 7.00]");
    EXPECT_EQ(ValueOf("A"), "[1.00| 2.00| 3.00]");

    // This term was added to no document, so A cannot be found and the sum is undefined.
    FakeTerm loose("A + 1");
    loose.Update();
    EXPECT_EQ(loose.value.ToText(), "Undefined");
    TermParser parser;
    parser.SetText("A");
    EXPECT_EQ(parser.Compile().ToText(), "Undefined");
}

TEST_F(TermNames, TermsAreCalledAsFunctionsOfTheirParameterNames) {
    FakeTerm* f = AddTerm("f", "x*x", {"x"});
    FakeTerm* sum = AddTerm("sum", "a+b", {"a", "b"});
    FakeTerm* unused = AddTerm("inc", "x+1", {"x", "spare"});
    EXPECT_EQ(ValueOf("f(3)"), "9.00");
    EXPECT_EQ(ValueOf("f(sum(1,2), 3)"), "Undefined");
    // f(2) = 4, sum(1, 4) = 5 and f(5) = 25. The outer f is still waiting for its argument while
    // the inner one runs, and that does not count as a cycle.
    EXPECT_EQ(ValueOf("f(sum(1, f(2)))"), "25.00");
    // The body does not use the second parameter, but the call still passes a value for it.
    EXPECT_EQ(ValueOf("inc(1, 7)"), "2.00");
    EXPECT_EQ(ValueOf("f(3, 4)"), "Undefined");
    // A parameter takes a vector as well: v·v = 2·2 = 4.
    EXPECT_EQ(ValueOf("f(v)"), "4.00");
    // None of them was evaluated before: the first call parses with the arguments bound.
    EXPECT_EQ(f->GetChildren().size(), 5u);
    // The counts are of calling terms, not of calls. Five texts name f, including the two with a
    // wrong number of arguments, and the text with f inside f counts once.
    EXPECT_EQ(sum->GetChildren().size(), 2u);
    EXPECT_EQ(unused->GetChildren().size(), 1u);
}

TEST_F(TermNames, CallOfATermWithTheWrongCountFallsBackToTheBuiltIn) {
    // A term with the name of a built-in function hides it only for calls with two arguments:
    // sqrt(16) is still 4, while sqrt(16, 2) is 16 + 2.
    AddTerm("sqrt", "a+b", {"a", "b"});
    EXPECT_EQ(ValueOf("sqrt(16)"), "4.00");
    EXPECT_EQ(ValueOf("sqrt(16, 2)"), "18.00");
    // A slider has no parameter names.
    EXPECT_EQ(ValueOf("S(1)"), "Undefined");
}

TEST_F(TermNames, ATermNeverNamesItselfOrWhatDependsOnIt) {
    FakeTerm* self = AddTerm("R", "R + 1");
    self->Update();
    EXPECT_TRUE(self->value.IsUndefined());
    EXPECT_TRUE(self->GetParents().empty());

    FakeTerm* first = AddTerm("P", "Q");
    FakeTerm* second = AddTerm("Q", "P*2");
    // The order of the updates decides who gets the link. P goes first and takes Q as its parent;
    // when Q then names P, that link would close a circle, so it is not made and Q is undefined.
    first->Update();
    second->Update();
    EXPECT_EQ(first->GetParents(), KynObjectList{second});
    EXPECT_TRUE(second->GetParents().empty());
    EXPECT_TRUE(second->value.IsUndefined());

    // The call inside the text names the term itself, so it is undefined instead of recursing.
    FakeTerm* countdown = AddTerm("down", "down(n - 1)", {"n"});
    EXPECT_EQ(ValueOf("down(3)"), "Undefined");
    EXPECT_TRUE(countdown->GetParents().empty());
}

TEST_F(TermNames, NestedCallOfATermBeingEvaluatedIsUndefined) {
    // Terms that link nothing they name: no link stops two texts from calling each other.
    AddTerm("loop", "loop(n + 1)", {"n"}, false);
    AddTerm("ping", "pong(n) + 1", {"n"}, false);
    AddTerm("pong", "ping(n) + 1", {"n"}, false);
    EXPECT_EQ(ValueOf("loop(1)"), "Undefined");
    EXPECT_EQ(ValueOf("ping(1)"), "Undefined");
    // An undefined value spreads through the whole sum; multiplying it by 0 does not remove it.
    EXPECT_EQ(ValueOf("1 + loop(1)*0 + sqrt(4)"), "Undefined");
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(TermNames, LongChainsOfCallsStopAtTheirBound) {
    AddTerm("f0", "n", {"n"});
    for (int i = 1; i <= 40; ++i)
        AddTerm(wxString::Format("f%d", i), wxString::Format("f%d(n) + 1", i - 1), {"n"});
    // f20(0) nests 21 calls, each but the innermost adding 1. f40(0) would nest 41, so the bound
    // lies between the two.
    EXPECT_EQ(ValueOf("f20(0)"), "20.00");
    EXPECT_EQ(ValueOf("f40(0)"), "Undefined");
}

TEST_F(TermNames, RenamingAnObjectRewritesWholeNamesInTermTexts) {
    // AB begins with A, so replacing the bare letter would damage this name.
    FakePoint* ab = document.Add(std::make_unique<FakePoint>(osg::Vec3f(0, 1, 0)), "AB");
    FakeTerm* u = AddTerm("U", "A*2 + AB + x(A)*AB");
    u->Update();
    a->SetName("P");
    EXPECT_EQ(u->termText, "P*2 + AB + x(P)*AB");
    // (2, 4, 6) + (0, 1, 0) + 1·(0, 1, 0) = (2, 6, 6).
    EXPECT_EQ(u->value.ToText(), "[2.00| 6.00| 6.00]");
    ab->SetName("Longer");
    EXPECT_EQ(u->termText, "P*2 + Longer + x(P)*Longer");
    // Longer has four more characters than AB and pushes x(P) to the right. This rename finds the
    // second P only if the name positions were brought up to date after the previous one.
    a->SetName("Q");
    EXPECT_EQ(u->termText, "Q*2 + Longer + x(Q)*Longer");
}
