// KynTerm: the object that shows a number or a vector as text: a measurement of other objects,
// the value of an expression in the term language, or a plain text in the overlay. Kinds, value
// and display text in KynTerm.cpp; nodes, place and tree line in KynTermDisplay.cpp; object text
// and renaming in KynTermText.cpp.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <osgText/Text>

#include "objects/KynPoint.h"
#include "objects/TermInterfaces.h"
#include "terms/KynAlgObject.h"
#include "terms/TermObjects.h"
#include "terms/TermParser.h"

class HasDirectionOrNormal;
class KynLine;
class KynVector;

// The term kinds, under their stored numbers.
namespace TermKind {
enum : int {
    VECTOR_LENGTH,
    SCALAR_PRODUCT,
    STRINGTERM,
    SEGMENT_LENGTH,
    ANGLE_BETWEEN_OBJECTS,
    ANGLE_AT_POINTS,
    TEXT_DISPLAY,
    Count
};
} // namespace TermKind

class KynTerm : public KynPoint, public CallableTerm, public ObjectNamingTerm {
public:
    KynTerm();

    // One row per term kind in the common row shape; the computation is a measurement of the
    // parents: the value (perhaps undefined), or nothing when the parents do not fit the kind.
    using Measurement = std::optional<KynAlgObject> (KynTerm::*)();
    using KindRow = KindTableRow<Measurement>;
    // The row of a term kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int termKind);

    // Define-as operations: the term kind and the parents in argument order. The document adds
    // the child links and realizes the term.
    void DefineAsVectorLength(KynVector* vector);
    void DefineAsScalarProduct(KynVector* first, KynVector* second);
    void DefineAsExpression(const wxString& text);
    void DefineAsSegmentLength(KynLine* segment);
    void DefineAsAngleBetweenObjects(HasDirectionOrNormal* first, HasDirectionOrNormal* second);
    void DefineAsAngleAtPoints(KynPoint* onFirstLeg, KynPoint* vertex, KynPoint* onSecondLeg);

    // A new text drops the parents at once; the next update parses it and links what it names.
    void SetTermString(const wxString& text);
    void Reparse();
    // The parents were linked by the names the term's object text stored. The next update
    // parses the text anew, its names standing only for those parents: the term reads what it
    // read when its text was given, not objects of those names made later.
    void TakeParentsFromNames();
    const wxString& GetTermString() const { return m_termText; }
    void SetParameterNames(const std::vector<wxString>& names) { m_parameterNames = names; }
    std::vector<wxString> GetParameterNames() const { return m_parameterNames; }
    // The document's prompt and hover texts are terms of the plain-text kind, set directly.
    int GetTermKind() const { return m_termKind; }
    void SetTermKind(int kind) { m_termKind = kind; }
    wxString GetDisplayText() const { return m_displayText; }
    bool IsFaulty() const { return m_faulty; }

    // CallableTerm. Only an expression can be called: other kinds have no text to bind.
    KynAlgObject GetValue() const override { return m_value; }
    KynAlgObject CallWithArguments(const std::deque<KynAlgObject>& arguments) override;

    // An expression names its parents in its text; the other kinds take them as measured.
    bool NamesItsParents() const override { return m_termKind == TermKind::STRINGTERM; }

    // The display: overlay text or 3D text, font size, visibility and the tree line.
    void SetDisplayHUD(bool on);
    bool IsDisplayHUD() const { return m_displayHUD; }
    void SetFontSize(int size);
    int GetFontSize() const { return m_fontSize; }
    osg::ref_ptr<osgText::Text> GetOverlayText() const { return m_overlayText; }
    // The overlay pixel of a position: 30 pixels per unit from the origin at pixel (150, 800).
    static osg::Vec3f OverlayPixel(const osg::Vec3f& position);
    // The position whose overlay pixel that is, at height z.
    static osg::Vec3f FromOverlayPixel(const osg::Vec3f& pixel, float z);

    // With the overlay display, positions given and answered are overlay pixels.
    void SetPosition(const osg::Vec3f& position) override;
    const osg::Vec3f& GetPosition() const override;

    void ApplyRenames(RenameMap renames) override;
    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_TERM; }
    void Update() override;
    void Realize() override;
    KynTerm* AsTerm() override { return this; }
    void SetHidden(bool hidden) override;
    void SetNodeVisible(bool visible) override;
    void RenameReference(wxString oldName, wxString newName) override;
    wxString TreeItemText() const override;
    wxString GetKindName() override;
    void ReleaseSceneGraph() override;

protected:
    // Like any object's, but the term shows and hides its overlay or scene node.
    bool TakeDefinedState(bool value, bool inherited) override;
    // The node the term is seen through: the overlay node or the scene node.
    osg::Node* ShownNode() const;
    void SetShownNodeMask(bool shown);
    // All mask bits or none; nothing for a node not built yet.
    static void SetNodeShown(osg::Node* node, bool shown);
    static void ShowText(osgText::Text& text, const wxString& value);
    // The value of the kind into m_value and its text into m_displayText; realizing takes the
    // typed parents and parses an expression from scratch.
    void ComputeValue(bool realizing);
    // The one export point: (number, 0, 0) or the vector.
    virtual osg::Vec3f ExportPoint() const;
    wxString NameAndValueText() const;

    KynAlgObject m_value;
    wxString m_displayText;
    bool m_displayHUD = true;
    int m_fontSize = 20;
    osg::ref_ptr<osgText::Text> m_overlayText;
    // The text in the 3D scene, made with the nodes.
    osg::ref_ptr<osgText::Text> m_sceneText;

private:
    // Sets the term kind with the changed mark as its row says.
    void DefineTerm(int termKind, const KynObjectList& parents);
    void TakeTypedParents();
    void Measure();
    void ComputeExpression(bool realizing);
    std::optional<KynAlgObject> MeasureVectorLength();
    std::optional<KynAlgObject> MeasureScalarProduct();
    std::optional<KynAlgObject> MeasureSegmentLength();
    std::optional<KynAlgObject> MeasureAngleBetweenObjects();
    std::optional<KynAlgObject> MeasureAngleAtPoints();
    void BuildNodes();
    void RefreshNodes();

    mutable osg::Vec3f m_overlayPixel;
    KynVector* m_firstVector = nullptr;
    KynVector* m_secondVector = nullptr;
    KynLine* m_segment = nullptr;
    wxString m_termText;
    TermParser m_parser;
    bool m_faulty = false;
    int m_termKind = TermKind::VECTOR_LENGTH;
    bool m_reparsePending = false;
    std::vector<wxString> m_parameterNames;
};
