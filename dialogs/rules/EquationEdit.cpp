// The change of an equation's line or plane: its points and terms found from how it was entered.
#include "dialogs/rules/EquationEdit.h"

#include <algorithm>

#include <wx/intl.h>

#include "dialogs/rules/EquationFields.h"
#include "document/Konstruktion.h"
#include "objects/GuiServices.h"
#include "objects/KynPoint.h"
#include "terms/KynTerm.h"
#include "terms/TermSyntax.h"

namespace {

// How a line or plane was entered, as its ConstructedAs says.
enum LineEquationForm { LineParameterForm = 1 };
// The value 1 occurs in both enums, so a ConstructedAs number means something only together with
// the object's type; Of therefore tests GetType beside each form.
enum PlaneEquationForm { PlaneParameterForm = 1, PlaneNormalForm = 2, PlaneCoordinateForm = 3 };

// Answers null for a null object, a position past the last parent and a parent that is no point,
// so Of can pass on whatever it finds and test for null once at the end.
KynPoint* PointAt(const KynObject* object, size_t position) {
    if (!object || position >= object->ParentList().size())
        return nullptr;
    return dynamic_cast<KynPoint*>(object->ParentList()[position]);
}

// The term a point given by a term takes its place from.
KynTerm* DefiningTerm(const KynPoint* point) {
    // A point counts as given by a term only by its kind; then its first parent is asked for the
    // term. Null here is what puts the equation in number mode when it concerns the support point.
    if (!point || point->GetKind() != PointKind::AUS_TERM || point->ParentList().empty())
        return nullptr;
    return point->ParentList().front()->AsTerm();
}

// Left untranslated because namespace constants are initialised before main runs; Of looks up the
// translation when it is called. The two placeholders take the names of the first two terms in
// Refusal.
const char* const PlaneTermsMessage =
    "Das nachtraegliche Aendern von Ebenengleichungen mit Termen, die mit einer aelteren Version "
    "von Zentrik Toplex erstellt wurden, ist nicht moeglich. Bitte aendern Sie statt dessen die "
    "Werte der Terme %1s und %2s, die Sie unter den Hilfsobjekten finden koennen.";

} // namespace

// Sorts the object by type and form, collects its points, then their terms, then the exact numbers
// and at last the shown texts. Each step reads what the one before has filled, so the order
// matters.
std::optional<EquationEdit> EquationEdit::Of(KynObject& object) {
    EquationEdit edit;
    edit.m_object = &object;
    const int form = object.GetConstructedAs();
    if (object.GetType() == KYN_LINE && form == LineParameterForm) {
        edit.m_form = EquationForm::LineParametric;
        // No undo label is set in this branch, and Apply takes an empty label to mean no undo
        // sequence and no recording.
        edit.m_points = {PointAt(&object, 0), PointAt(&object, 1)};
        edit.m_termsMessage =
            _("Das nachtraegliche Aendern von Geradengleichungen mit Termen ist noch nicht "
              "implementiert. Bitte aendern Sie statt dessen die Werte der Terme %1s und %2s, die "
              "Sie unter den Hilfsobjekten finden koennen.");
    } else if (object.GetType() == KYN_PLANE && form == PlaneParameterForm) {
        edit.m_form = EquationForm::PlaneParametric;
        edit.m_points = {PointAt(&object, 0), PointAt(&object, 1), PointAt(&object, 2)};
        edit.m_undoLabel = _("Ebene in Parameterform aendern");
        edit.m_termsMessage = wxGetTranslation(PlaneTermsMessage);
    } else if (object.GetType() == KYN_PLANE &&
               (form == PlaneNormalForm || form == PlaneCoordinateForm)) {
        edit.m_form =
            form == PlaneNormalForm ? EquationForm::PlaneNormal : EquationForm::PlaneCoordinate;
        // The normal's tip is the second parent of the plane's normal vector.
        const KynObject* normal = object.ParentList().size() > 1 ? object.ParentList()[1] : nullptr;
        // The normal may be null here when the plane has fewer than two parents; PointAt then
        // gives null and the edit is dropped below.
        edit.m_points = {PointAt(&object, 0), PointAt(normal, 1)};
        edit.m_undoLabel = _("Gerade in Normalenform aendern");
        edit.m_termsMessage = wxGetTranslation(
            form == PlaneNormalForm
                ? PlaneTermsMessage
                : "Das nachtraegliche Aendern von Ebenengleichungen mit Termen, die mit einer "
                  "aelteren Version von Zentrik Toplex erstellt wurden,  ist nicht moeglich. "
                  "Bitte aendern Sie statt dessen die Werte der Terme %1s und %2s, die Sie unter "
                  "den Hilfsobjekten finden koennen.");
    } else {
        return std::nullopt;
    }
    // From here on no point is null, which ExactValues and Apply rely on when they dereference
    // them.
    if (std::find(edit.m_points.begin(), edit.m_points.end(), nullptr) != edit.m_points.end())
        return std::nullopt;
    // Terms stand at the same index as their points, with null for a point not given by a term, so
    // there are always at least two entries.
    for (KynPoint* point : edit.m_points)
        edit.m_terms.push_back(DefiningTerm(point));
    edit.m_exact = edit.ExactValues();
    const size_t texts = EquationFormRowOf(edit.m_form).textCount;
    // The count comes from the form, not from the stored terms: a missing term text shows as an
    // empty field, and Refusal can compare the two sizes to notice it.
    for (size_t i = 0; i < texts; ++i)
        edit.m_shown.push_back(edit.TermMode()
                                   ? (i < object.GetTypicalInputTerms().size()
                                          ? object.GetTypicalInputTerms()[i]
                                          : wxString())
                                   : ShownNumber(i < edit.m_exact.size() ? edit.m_exact[i] : 0));
    return edit;
}

wxString EquationEdit::Refusal() const {
    if (!TermMode())
        return wxString();
    // Apply rewrites only the first term for the coordinate form, and term mode already guarantees
    // that one. The other forms rewrite every term, so none may be null.
    const bool termsComplete = m_form == EquationForm::PlaneCoordinate ||
                               std::find(m_terms.begin(), m_terms.end(), nullptr) == m_terms.end();
    if (m_object->GetTypicalInputTerms().size() == m_shown.size() && termsComplete)
        return wxString();
    // The second term can be null even in term mode; its name is then left empty in the message.
    const auto nameOf = [](KynTerm* term) { return term ? term->GetName() : wxString(); };
    return wxString::Format(m_termsMessage, nameOf(m_terms[0]), nameOf(m_terms[1]));
}

// The values come in the order of the dialog's fields, so Check can pair them with the texts by
// index.
std::vector<double> EquationEdit::ExactValues() const {
    const osg::Vec3d support = m_points[0]->GetPosition();
    if (m_form == EquationForm::PlaneCoordinate) {
        // The second point is the support plus the normal, so their difference gives the
        // coefficients, and the constant is the normal times the support. Points (1,0,0) and
        // (3,0,0) give normal (2,0,0) and constant 2, that is 2x = 2.
        const osg::Vec3f normal = m_points[1]->GetPosition() - m_points[0]->GetPosition();
        const float constant = normal * m_points[0]->GetPosition();
        return {normal.x(), normal.y(), normal.z(), constant};
    }
    std::vector<double> values = {support.x(), support.y(), support.z()};
    for (size_t i = 1; i < m_points.size(); ++i) {
        // Directions are stored as tips, so the support is taken off again: support (1,2,3) and
        // tip (1,2,5) give the values 1, 2, 3, 0, 0, 2.
        const osg::Vec3d offset = osg::Vec3d(m_points[i]->GetPosition()) - support;
        values.insert(values.end(), {offset.x(), offset.y(), offset.z()});
    }
    return values;
}

// In number mode a Valid verdict leaves the new places in m_places, and Apply moves the points to
// those without reading the texts again. So Check has to run on the same edit first.
EquationEdit::Verdict EquationEdit::Check(Konstruktion& document,
                                          const std::vector<wxString>& typed) {
    // OK on the equation as it was shown changes nothing, not even by rounding.
    if (typed == m_shown)
        return Verdict::Unchanged;
    // The typed terms are kept as typed, so each must read back from the file, and parse.
    if (TermMode())
        return document.AcceptsStoredTexts(typed) && TermTextsParseOrTell(typed) ? Verdict::Valid
                                                                                 : Verdict::Refused;
    // Each field as typed, or its exact value while unchanged; the first that does not read is
    // named.
    std::vector<double> values;
    for (size_t i = 0; i < typed.size() && i < m_shown.size(); ++i) {
        // A coordinate of 1.23456 is shown as 1.23; if only another field is edited, this one
        // still yields 1.23456 and not the rounded text.
        const TypedNumber number = ReadFieldNumber(typed[i], m_shown[i], m_exact[i]);
        if (!number) {
            ShowUserMessage(
                TypedNumberRefusal(number.fault, wxGetTranslation(EquationFieldName(m_form, i))));
            return Verdict::Faulty;
        }
        values.push_back(number.value);
    }
    // The places as a new equation of the form would build them, refused alike.
    const EquationNumbers numbers = EquationPlacesOf(m_form, values);
    if (!numbers) {
        ShowUserMessage(numbers.refusal);
        return Verdict::Faulty;
    }
    m_places = numbers.places;
    return Verdict::Valid;
}

// Recording comes before each change and the update of the dependents after all of them, with both
// inside the sequence, so that one undo step covers the whole edit.
void EquationEdit::Apply(Konstruktion& document, const std::vector<wxString>& typed) {
    const bool undoable = !m_undoLabel.empty();
    if (undoable)
        document.BeginSequence();
    KynObjectList changed;
    if (TermMode()) {
        const std::vector<wxString>& f = typed;
        std::vector<std::pair<KynTerm*, wxString>> rewrites;
        if (m_form == EquationForm::PlaneCoordinate) {
            rewrites.emplace_back(m_terms[0], CoordinateFormTermText(f[0], f[1], f[2], f[3]));
        } else {
            rewrites.emplace_back(m_terms[0], VectorTermText(f[0], f[1], f[2]));
            // The texts of point i start at 3 * i, so a plane's second direction uses 6 to 8. The
            // text names the support's term instead of repeating its vector: with a support term T
            // it becomes T+vec(1,0,0), which follows T when T changes.
            for (size_t i = 1; i < m_terms.size(); ++i)
                rewrites.emplace_back(m_terms[i], OffsetTermText(m_terms[0]->GetName(), f[3 * i],
                                                                 f[3 * i + 1], f[3 * i + 2]));
        }
        if (undoable)
            document.RecordObjectSettingsChange(m_object);
        m_object->SetTypicalInputTerms(typed);
        for (const auto& [term, text] : rewrites) {
            if (undoable)
                document.RecordObjectSettingsChange(term);
            document.ChangeTermText(*term, text);
            changed.push_back(term);
        }
    } else {
        // Recorded while the points still stand at their old places.
        if (undoable)
            document.RecordPointsMove(m_points);
        for (size_t i = 0; i < m_points.size() && i < m_places.size(); ++i) {
            m_points[i]->SetPosition(osg::Vec3f(m_places[i]));
            changed.push_back(m_points[i]);
        }
    }
    // Updated once for all changed points or terms, so dependents are not computed from a
    // half-changed equation.
    document.UpdateWithDependents(changed);
    document.SetModified(true);
    if (undoable)
        document.EndSequence(m_undoLabel);
}
