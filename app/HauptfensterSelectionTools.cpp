// Hauptfenster: the tools that build at once when the selection already holds what they need and
// otherwise start their construction modes: segment, normal, parallel, bind, unbind and vector,
// and the two angle commands.
#include <wx/intl.h>
#include <wx/log.h>

#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "app/myWxToolBar.h"
#include "commands/AppPrompter.h"
#include "commands/SelectionBook.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"

namespace {

// Lets a tool use what is already selected: a fitting selection is built from at once, otherwise
// the tool's construction mode starts, save where the user cancels. Fit is judged by
// Selection.Signature() against the constants here, by NormalToolCreation, or by checking the
// types of SelectedObjects(). The vector tool puts two steps ahead of this, its popup menu for a
// click in the corner and a switch over the chosen variant. Objects made directly here go through
// Document.Create and then ShowCreated.
constexpr std::uint64_t OnePoint = 1;
constexpr std::uint64_t TwoPoints = PicksOf({KYN_POINT, KYN_POINT});
constexpr std::uint64_t TwoVectors = 126;
// A point, then a line or segment, a plane, a circle or a sphere: bound without asking.
constexpr std::uint64_t PointThenCarrier[] = {41, 61, 81, 101};
// Left untranslated here and looked up at each use, because a constant set at start-up would miss
// a language chosen later.
const char* const AngleNotCreated = "Fataler Fehler, Punkt konnte nicht erzeugt werden!";

} // namespace

void Hauptfenster::OnSegmentTool(wxCommandEvent& event) {
    // Starting from the size test keeps an empty or single selection out, which the loop alone
    // would let through. A null object also clears the flag.
    bool allPoints = Selection.size() >= 2;
    for (KynObject* object : SelectedObjects())
        allPoints = allPoints && object && object->GetType() == 1;
    if (allPoints)
        OnSegmentsFromSelection(event);
    else
        StartConstruction(SegmentId);
}

void Hauptfenster::OnNormalTool(wxCommandEvent&) {
    const CreationCommand command = NormalToolCreation(Document, Selection, false);
    // Count stands for no fitting creation; a creation that fits but returns null shows nothing
    // and starts no mode.
    if (command == CreationCommand::Count) {
        StartConstruction(NormalId);
        return;
    }
    if (KynObject* made = Document.Create(command, Selection))
        ShowCreated(made, wxString());
}

void Hauptfenster::OnParallelTool(wxCommandEvent&) {
    const CreationCommand command = NormalToolCreation(Document, Selection, true);
    if (command == CreationCommand::Count) {
        StartConstruction(ParallelId);
        return;
    }
    if (KynObject* made = Document.Create(command, Selection))
        ShowCreated(made, wxString());
}

void Hauptfenster::OnBindPointTool(wxCommandEvent&) {
    if (Selection.Signature() == TwoPoints) {
        AppPrompter* prompter = GetAppPrompter();
        const KynObjectList points = SelectedObjects();
        // Without a prompter or both objects the question cannot be put, so nothing is bound and
        // no mode starts.
        if (!prompter || points.size() != 2 || !points[0] || !points[1])
            return;
        // The placeholders take the names as they are: as printf widths they would pad a
        // one-letter second name with a space.
        wxString question = _("Soll wirklich der Punkt %1s an den Punkt %2s gebunden werden?");
        question.Replace("%1s", points[0]->GetName());
        question.Replace("%2s", points[1]->GetName());
        switch (prompter->AskYesNoCancel(question, _("Frage:"))) {
        case AppPrompter::Yes:
            BindPickedPoint();
            return;
        case AppPrompter::Cancel:
            return;
        // No leaves the switch and reaches StartConstruction below, so the points can be picked
        // afresh; Cancel ends the command.
        case AppPrompter::No:
            break;
        }
    } else {
        for (std::uint64_t signature : PointThenCarrier)
            if (Selection.Signature() == signature) {
                BindPickedPoint();
                return;
            }
    }
    StartConstruction(BindPointToolId);
}

void Hauptfenster::OnUnbindPointTool(wxCommandEvent&) {
    if (Selection.Signature() == OnePoint)
        ReleasePickedPoint();
    else
        StartConstruction(UnbindPointToolId);
}

bool Hauptfenster::ClickInToolCorner(int toolId) const {
    const wxRect tool = MainToolBar->ToolRect(toolId);
    // The corner is tested in the tool's own coordinates: a tool at x 100 with the mouse at 112
    // gives 12. An empty rectangle does not count as a hit.
    return !tool.IsEmpty() &&
           InToolVariantCorner(MainToolBar->MouseX - tool.x, MainToolBar->MouseY - tool.y);
}

void Hauptfenster::OnVectorTool(wxCommandEvent& event) {
    if (ClickInToolCorner(VectorToolId)) {
        if (AppPrompter* prompter = GetAppPrompter())
            prompter->ShowPopupMenu(*this, *VectorPopupMenu);
        return;
    }
    // Variants 0 to 3 are vector, sum, difference and cross product; any other value does nothing.
    // Variant 0 needs two points and the rest two vectors.
    switch (VectorToolVariant) {
    case 0:
        if (Selection.Signature() == TwoPoints)
            OnVectorFromSelection(event);
        else
            StartConstruction(VectorFromPointsId);
        break;
    case 1:
        if (Selection.Signature() == TwoVectors)
            OnVectorSumFromSelection(event);
        else
            StartConstruction(VectorSumId);
        break;
    case 2:
        if (Selection.Signature() == TwoVectors)
            OnVectorDifferenceFromSelection(event);
        else
            StartConstruction(VectorDifferenceId);
        break;
    case 3:
        if (Selection.Signature() == TwoVectors) {
            if (KynObject* made = Document.Create(CreationCommand::CreateCrossProduct, Selection))
                ShowCreated(made, wxString());
        } else
            StartConstruction(VectorToolId);
        break;
    default:
        break;
    }
}

void Hauptfenster::OnMeasureAngleTwoObjects(wxCommandEvent&) {
    const KynObjectList objects = SelectedObjects();
    // The size test comes first so that the indexing stays in range, and dynamic_cast turns a null
    // object into a misfit.
    const bool fits = objects.size() == 2 && dynamic_cast<HasDirectionOrNormal*>(objects[0]) &&
                      dynamic_cast<HasDirectionOrNormal*>(objects[1]);
    if (fits)
        ShowCreated(Document.Create(CreationCommand::CreateAngleTermTwoObjects, Selection),
                    wxGetTranslation(AngleNotCreated));
    else
        StartConstruction(AngleTwoObjectsId);
}

void Hauptfenster::OnMeasureAngleThreePoints(wxCommandEvent&) {
    const KynObjectList objects = SelectedObjects();
    // The loop can only clear this flag, so two points, or three entries with a null among them,
    // start the mode.
    bool fits = objects.size() == 3;
    for (KynObject* object : objects)
        fits = fits && dynamic_cast<KynPoint*>(object);
    if (fits)
        ShowCreated(Document.Create(CreationCommand::CreateAngleTermThreePoints, Selection),
                    wxGetTranslation(AngleNotCreated));
    else
        StartConstruction(AngleThreePointsId);
}
