// Changing a line or plane that was entered as an equation: its equation dialog opens with the
// equation as it stands (the typed terms, or the numbers of its defining points), and a valid OK
// moves the defining points or rewrites their terms. A plane's change is one undo step.
#include <algorithm>
#include <memory>
#include <optional>

#include <wx/checkbox.h>

#include "commands/AppPrompter.h"
#include "app/EquationDialogs.h"
#include "app/Hauptfenster.h"
#include "dialogs/rules/EquationFields.h"
#include "objects/KynPoint.h"
#include "terms/KynTerm.h"
#include "view/TestGLCanvas.h"

namespace {

// How a line or plane was entered, as its ConstructedAs says.
enum LineEquationForm { LineParameterForm = 1 };
enum PlaneEquationForm { PlaneParameterForm = 1, PlaneNormalForm = 2, PlaneCoordinateForm = 3 };

// One equation being changed: its dialog, the dialog's texts in formula order and the points the
// equation defines, support point first, then the points it offsets (the direction tips, or the
// normal's tip).
struct EquationEdit {
    std::unique_ptr<FormulaDialog> dialog;
    std::vector<wxString*> fields;
    std::vector<KynPoint*> points;
    bool coordinateForm = false;
    // The undo step's label; none for a line.
    wxString undoLabel;
    // Said when a term-based equation lacks its input texts.
    wxString termsMessage;
};

KynPoint* PointAt(const KynObject* object, size_t position) {
    if (!object || position >= object->ParentList().size())
        return nullptr;
    return dynamic_cast<KynPoint*>(object->ParentList()[position]);
}

// The term a point given by a term takes its place from.
KynTerm* DefiningTerm(const KynPoint* point) {
    if (!point || point->GetKind() != PointKind::AUS_TERM || point->ParentList().empty())
        return nullptr;
    return point->ParentList().front()->AsTerm();
}

const char* const PlaneTermsMessage =
    "Das nachtraegliche Aendern von Ebenengleichungen mit Termen, die mit einer aelteren Version "
    "von Zentrik Toplex erstellt wurden, ist nicht moeglich. Bitte aendern Sie statt dessen die "
    "Werte der Terme %1s und %2s, die Sie unter den Hilfsobjekten finden koennen.";

// The edit of the object's equation; none for an object built from others or whose parents do
// not fit its equation.
std::optional<EquationEdit> EditOf(KynObject& object, wxWindow* parent) {
    EquationEdit edit;
    const int form = object.GetConstructedAs();
    EquationForm equationForm;
    if (object.GetType() == KYN_LINE && form == LineParameterForm) {
        equationForm = EquationForm::LineParametric;
        edit.points = {PointAt(&object, 0), PointAt(&object, 1)};
        edit.termsMessage =
            _("Das nachtraegliche Aendern von Geradengleichungen mit Termen ist noch nicht "
              "implementiert. Bitte aendern Sie statt dessen die Werte der Terme %1s und %2s, die "
              "Sie unter den Hilfsobjekten finden koennen.");
    } else if (object.GetType() == KYN_PLANE && form == PlaneParameterForm) {
        equationForm = EquationForm::PlaneParametric;
        edit.points = {PointAt(&object, 0), PointAt(&object, 1), PointAt(&object, 2)};
        edit.undoLabel = _("Ebene in Parameterform aendern");
        edit.termsMessage = wxGetTranslation(PlaneTermsMessage);
    } else if (object.GetType() == KYN_PLANE && form == PlaneNormalForm) {
        equationForm = EquationForm::PlaneNormal;
    } else if (object.GetType() == KYN_PLANE && form == PlaneCoordinateForm) {
        equationForm = EquationForm::PlaneCoordinate;
        edit.coordinateForm = true;
    } else {
        return std::nullopt;
    }
    EquationDialog made = MakeEquationDialog(equationForm, parent);
    edit.dialog = std::move(made.dialog);
    edit.fields = std::move(made.fields);
    if (object.GetType() == KYN_PLANE && form != PlaneParameterForm) {
        // The normal's tip is the second parent of the plane's normal vector.
        const KynObject* normal = object.ParentList().size() > 1 ? object.ParentList()[1] : nullptr;
        edit.points = {PointAt(&object, 0), PointAt(normal, 1)};
        edit.undoLabel = _("Gerade in Normalenform aendern");
        edit.termsMessage = wxGetTranslation(
            form == PlaneNormalForm
                ? PlaneTermsMessage
                : "Das nachtraegliche Aendern von Ebenengleichungen mit Termen, die mit einer "
                  "aelteren Version von Zentrik Toplex erstellt wurden,  ist nicht moeglich. "
                  "Bitte aendern Sie statt dessen die Werte der Terme %1s und %2s, die Sie unter "
                  "den Hilfsobjekten finden koennen.");
    }
    for (KynPoint* point : edit.points)
        if (!point)
            return std::nullopt;
    return edit;
}

// What the numbers mode shows: the support point and the offsets of the other points, or the
// coordinate equation's coefficients (the normal) and constant.
std::vector<double> ShownValues(const EquationEdit& edit) {
    const osg::Vec3d support = edit.points[0]->GetPosition();
    std::vector<double> values;
    if (edit.coordinateForm) {
        const osg::Vec3f normal = edit.points[1]->GetPosition() - edit.points[0]->GetPosition();
        const float constant = normal * edit.points[0]->GetPosition();
        return {normal.x(), normal.y(), normal.z(), constant};
    }
    values = {support.x(), support.y(), support.z()};
    for (size_t i = 1; i < edit.points.size(); ++i) {
        const osg::Vec3d offset = osg::Vec3d(edit.points[i]->GetPosition()) - support;
        values.insert(values.end(), {offset.x(), offset.y(), offset.z()});
    }
    return values;
}

// The new places of the points from the fields' numbers; none when the coordinate equation has
// no plane.
std::optional<std::vector<osg::Vec3d>> PlacesOf(const EquationEdit& edit,
                                                const std::vector<double>& v) {
    if (edit.coordinateForm) {
        const auto support = CoordinateFormSupport(v[0], v[1], v[2], v[3]);
        if (!support)
            return std::nullopt;
        return std::vector<osg::Vec3d>{*support, *support + osg::Vec3d(v[0], v[1], v[2])};
    }
    const osg::Vec3d support(v[0], v[1], v[2]);
    std::vector<osg::Vec3d> places{support};
    for (size_t i = 3; i + 2 < v.size(); i += 3)
        places.push_back(support + osg::Vec3d(v[i], v[i + 1], v[i + 2]));
    return places;
}

} // namespace

void Hauptfenster::EditEquation(KynObject& object) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    // The dialog finds its pictures through the data folder, whatever the working directory.
    std::optional<EquationEdit> edit = EditOf(object, this);
    if (!edit) {
        prompter->ShowMessage(
            object.GetType() == KYN_LINE
                ? _("Die Gerade wurde konstruiert, bitte aendern Sie die Ausgangsobjekte!")
                : _("Die Ebene wurde konstruiert, bitte aendern Sie die Ausgangsobjekte!"),
            "Message");
        return;
    }
    const bool termsMode = DefiningTerm(edit->points[0]) != nullptr;
    std::vector<KynTerm*> terms;
    for (KynPoint* point : edit->points)
        terms.push_back(DefiningTerm(point));
    const bool termsComplete =
        terms[0] &&
        (edit->coordinateForm || std::find(terms.begin(), terms.end(), nullptr) == terms.end());
    if (termsMode &&
        (object.GetTypicalInputTerms().size() != edit->fields.size() || !termsComplete)) {
        const auto nameOf = [](KynTerm* term) { return term ? term->GetName() : wxString(); };
        prompter->ShowMessage(
            wxString::Format(edit->termsMessage, nameOf(terms[0]), nameOf(terms[1])), "Message");
        return;
    }

    const std::vector<double> exact = ShownValues(*edit);
    std::vector<wxString> shown;
    for (size_t i = 0; i < edit->fields.size(); ++i) {
        shown.push_back(termsMode ? object.GetTypicalInputTerms()[i] : ShownNumber(exact[i]));
        *edit->fields[i] = shown[i];
    }
    std::optional<std::vector<osg::Vec3d>> places;
    for (;;) {
        edit->dialog->TermeCheckBox->SetValue(termsMode);
        edit->dialog->TermeCheckBox->Disable();
        if (prompter->RunModal(*edit->dialog) != wxID_OK)
            return;
        // OK on the equation as it was shown changes nothing, not even by rounding.
        bool unchanged = true;
        for (size_t i = 0; i < edit->fields.size(); ++i)
            unchanged = unchanged && *edit->fields[i] == shown[i];
        if (unchanged)
            return;
        // The typed terms are kept as typed, so each must read back from the file.
        if (termsMode) {
            std::vector<wxString> typed;
            for (const wxString* field : edit->fields)
                typed.push_back(*field);
            if (Document.AcceptsStoredTexts(typed))
                break;
            continue;
        }
        std::vector<double> values;
        for (size_t i = 0; i < edit->fields.size(); ++i)
            if (const auto value = ReadFieldNumber(*edit->fields[i], shown[i], exact[i]))
                values.push_back(*value);
        if (values.size() == edit->fields.size())
            places = PlacesOf(*edit, values);
        if (places)
            break;
        prompter->ShowMessage(_("Fehlerhafte Eingabe!"), "Message");
    }

    const bool undoable = !edit->undoLabel.empty();
    if (undoable)
        Document.BeginSequence();
    KynObjectList changed;
    if (termsMode) {
        std::vector<wxString> texts;
        for (const wxString* field : edit->fields)
            texts.push_back(*field);
        const std::vector<wxString>& f = texts;
        std::vector<std::pair<KynTerm*, wxString>> rewrites;
        if (edit->coordinateForm) {
            rewrites.emplace_back(terms[0], CoordinateFormTermText(f[0], f[1], f[2], f[3]));
        } else {
            rewrites.emplace_back(terms[0], VectorTermText(f[0], f[1], f[2]));
            for (size_t i = 1; i < terms.size(); ++i)
                rewrites.emplace_back(terms[i], OffsetTermText(terms[0]->GetName(), f[3 * i],
                                                               f[3 * i + 1], f[3 * i + 2]));
        }
        if (undoable)
            Document.RecordObjectSettingsChange(&object);
        object.SetTypicalInputTerms(texts);
        for (const auto& [term, text] : rewrites) {
            if (undoable)
                Document.RecordObjectSettingsChange(term);
            Document.ChangeTermText(*term, text);
            changed.push_back(term);
        }
    } else {
        if (undoable)
            Document.RecordPointsMove(edit->points);
        for (size_t i = 0; i < edit->points.size(); ++i) {
            edit->points[i]->SetPosition(osg::Vec3f((*places)[i]));
            changed.push_back(edit->points[i]);
        }
    }
    Document.UpdateWithDependents(changed);
    RenderView();
    Document.SetModified(true);
    if (undoable)
        Document.EndSequence(edit->undoLabel);
}
