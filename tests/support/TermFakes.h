// Stand-ins for the objects whose names term texts read: a point, a vector and a term (a slider
// is a term whose value is set), plus a recorder of the term language's errors.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "objects/KynObject.h"
#include "terms/TermDiagnostics.h"
#include "terms/TermObjects.h"
#include "terms/TermParser.h"

class FakePoint : public KynObject {
public:
    explicit FakePoint(osg::Vec3f at = {}) : position(at) {}
    int GetType() const override { return KYN_POINT; }
    osg::Vec3f GetAnchorPoint() override { return position; }
    osg::Vec3f position;
};

class FakeVector : public KynObject {
public:
    explicit FakeVector(osg::Vec3f direction) { SetDirection(direction); }
    int GetType() const override { return KYN_VECTOR; }
    void SetDirection(osg::Vec3f direction) { m_exportPoints = {direction}; }
};

// Any object that gives a name no value, such as a line.
class FakeLine : public KynObject {
public:
    int GetType() const override { return KYN_LINE; }
};

// A term of the expression kind; with linksParents false the objects its text names do not
// become its parents, so no link keeps two such texts from calling each other.
class FakeTerm : public KynObject, public CallableTerm {
public:
    explicit FakeTerm(const wxString& text = wxString(), std::vector<wxString> parameters = {},
                      bool linksParents = true)
        : termText(text), parameterNames(std::move(parameters)),
          parser(this, linksParents ? TermParser::NamedObjects::BecomeParents
                                    : TermParser::NamedObjects::StayUnlinked) {
        parser.SetText(text);
    }
    int GetType() const override { return KYN_TERM; }
    // Parses the text from scratch at the next update, as a term does after its text changed.
    void SetTermString(const wxString& text) {
        termText = text;
        parser.SetText(text);
        parser.Reset();
    }
    void Update() override { value = parser.Compile(); }
    // An object named in the text got a new name.
    void RenameReference(wxString oldName, wxString newName) override {
        parser.RenameName(oldName, newName);
        SetTermString(parser.GetText());
        Update();
    }
    KynAlgObject GetValue() const override { return value; }
    KynAlgObject CallWithArguments(const std::deque<KynAlgObject>& arguments) override {
        return parser.CompileWithArguments(parameterNames, arguments);
    }

    wxString termText;
    std::vector<wxString> parameterNames;
    TermParser parser;
    KynAlgObject value;
};

// Collects error messages, each with the part of the text the parser had read when it gave up,
// and swallows the trace; installed while it lives.
class TermErrorLog : public TermDiagnostics {
public:
    TermErrorLog() : m_previous(SetTermDiagnostics(this)) {}
    ~TermErrorLog() override { SetTermDiagnostics(m_previous); }
    TermErrorLog(const TermErrorLog&) = delete;
    TermErrorLog& operator=(const TermErrorLog&) = delete;

    void Error(const wxString& message) override {
        messages.push_back(message);
        readUpTo.push_back(parser ? parser->GetText().Left(parser->GetPosition()) : wxString());
    }
    void Trace(const std::string& text) override { trace += text; }

    const TermParser* parser = nullptr;
    std::vector<wxString> messages;
    std::vector<wxString> readUpTo;
    std::string trace;

private:
    TermDiagnostics* m_previous;
};
