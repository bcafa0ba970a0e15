// Hauptfenster: the dependent-object command (points on and between the selected objects, images
// under a mapping with their auxiliary segments and group images) and the intersection of two
// selected objects of any types with its group pass. The tables are in commands/DependentObjects.
#include <wx/intl.h>
#include <wx/log.h>

#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/GuiServices.h"
#include "objects/KynGroup.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "terms/KynLocus.h"
#include "commands/CreationRules.h"
#include "commands/DependentObjects.h"
#include "view/TestGLCanvas.h"

namespace {

const char* const DependentPointNotCreated = "Fataler Fehler, Punkt konnte nicht erzeugt werden!";
constexpr int MappingType = 7;
constexpr int GroupType = 14;
constexpr int PointMenuEntry = 10007;
constexpr int IntersectObjectsStarterId = 10366;
constexpr int IntersectWithPlaneStarterId = 10344;
constexpr int IntersectWithLineStarterId = 10345;
constexpr int GeneralIntersectionToolId = 10342;
// Groups inside groups are followed this deep; a deeper nesting is not mapped or intersected.
constexpr int MaxGroupDepth = 16;

// Gives the frame's selection back when the scope ends, however a nested run ended.
class SelectionRestorer {
public:
    explicit SelectionRestorer(ObjectIndexList& selection)
        : m_selection(selection), m_saved(selection) {}
    ~SelectionRestorer() { m_selection = m_saved; }

private:
    ObjectIndexList& m_selection;
    const ObjectIndexList m_saved;
};

// The list positions of the group's members that are still in the document, found by name.
ObjectIndexList MemberPositions(Konstruktion& document, const KynObject& group) {
    ObjectIndexList positions;
    for (KynObject* member : group.GetParents())
        if (member) {
            const int position = document.FindObjectIndexByName(member->GetName());
            if (position >= 0)
                positions.push_back(position);
        }
    return positions;
}

} // namespace

void Hauptfenster::CreateDependentObjectsFromSelection(int depth, const wxString& groupName) {
    if (depth == 0) {
        m_groupImageMembers.clear();
        m_groupImages.clear();
    }
    if (const DependentPointRow* row = FindDependentPointRow(Signature)) {
        const ObjectIndexList parents =
            row->swapped && Selection.size() == 2 ? ReverseIndexArray(Selection) : Selection;
        KynObject* result = Document.Create(row->first, parents);
        if (row->second != CreationCommand::Count) {
            if (result) {
                ObjectListBox->Append(result->GetName());
                result->Update();
            }
            result = Document.Create(row->second, parents);
        }
        if (!result) {
            wxLogError(wxGetTranslation(DependentPointNotCreated));
            return;
        }
        ObjectListBox->Append(result->GetName());
        if (auto* point = dynamic_cast<KynPoint*>(result); point && row->atPick)
            // On a segment a pick beyond its ends leaves the point at the midpoint.
            PlaceDoubleClickPoint(Document, *point, Selection, Signature, Canvas->GetPickPoint());
        else
            result->Update();
        DeselectAll();
        RenderView();
        return;
    }
    const bool mapped = MapSelectionImages(depth, groupName);
    bool intersected = false;
    if (Selection.size() == 2) {
        KynObject* second = Document.GetObject(static_cast<size_t>(Selection[1]));
        if (dynamic_cast<KynLine*>(second) || dynamic_cast<KynLocus*>(second)) {
            intersected = IntersectObjectAndLine();
            if (!intersected)
                return;
        }
    } else if (!mapped) {
        PopUpConstructionMenu(PointMenuEntry);
    }
    if (depth == 0 && !m_groupImages.empty())
        CompleteGroupImages();
    if (mapped || intersected) {
        DeselectAll();
        RenderView();
    }
}

bool Hauptfenster::MapSelectionImages(int depth, const wxString& groupName) {
    if (Selection.size() < 2)
        return false;
    const int mappingPosition = Selection.back();
    KynObject* mapping = Document.GetObject(static_cast<size_t>(mappingPosition));
    if (!mapping || mapping->GetType() != MappingType)
        return false;
    const bool auxiliary = ImageGetsAuxiliarySegment(
        mapping->GetKind(), GlobalSettings().BoolValues["ZeigeHilfslinien"]);
    const ObjectIndexList mapped(Selection.begin(), Selection.end() - 1);
    for (int position : mapped) {
        KynObject* object = Document.GetObject(static_cast<size_t>(position));
        if (!object)
            continue;
        if (object->GetType() == GroupType) {
            MakeGroupImage(*object, mappingPosition, depth, groupName);
            continue;
        }
        const CreationCommand command = ImageCommandOf(object->GetType());
        if (command == CreationCommand::Count)
            continue;
        KynObject* image = Document.Create(command, {position, mappingPosition});
        if (!image)
            continue;
        ObjectListBox->Append(image->GetName());
        image->SetHidden(object->IsHidden());
        image->Update();
        if (depth > 0 && !groupName.empty())
            m_groupImageMembers[groupName].push_back(image);
        if (!auxiliary || !dynamic_cast<KynPoint*>(image))
            continue;
        KynObject* segment = Document.Create(CreationCommand::CreateSegmentFromTwoPoints,
                                             {position, Document.PositionOf(image)});
        if (!segment)
            continue;
        ObjectListBox->Append(segment->GetName());
        segment->SetColor(0.3f, 0.3f, 0.3f, 0.3f);
        segment->SetSize(0.01f);
        segment->SetAuxiliary(true);
        segment->Update();
    }
    return true;
}

void Hauptfenster::MakeGroupImage(KynObject& group, int mappingPosition, int depth,
                                  const wxString& groupName) {
    if (depth >= MaxGroupDepth)
        return;
    auto* image = new KynGroup;
    image->SetName(Document.ReserveUniqueName(group.GetName() + "'"));
    if (depth > 0 && !groupName.empty())
        m_groupImageMembers[groupName].push_back(image);
    m_groupImages.push_back(image);
    const SelectionRestorer restore(Selection);
    Selection = MemberPositions(Document, group);
    Selection.push_back(mappingPosition);
    CreateDependentObjectsFromSelection(depth + 1, image->GetName());
}

void Hauptfenster::CompleteGroupImages() {
    // The last made first, so that inner groups are complete before the groups holding them.
    for (auto it = m_groupImages.rbegin(); it != m_groupImages.rend(); ++it) {
        KynObject* group = *it;
        const KynObjectList& members = m_groupImageMembers[group->GetName()];
        ObjectIndexList positions;
        for (KynObject* member : members)
            positions.push_back(Document.PositionOf(member));
        // A creation record like any object's, so that undo and redo take the group along.
        Document.BeginUndoStep(positions, _("Gruppe erstellen"));
        for (KynObject* member : members)
            member->AddChild(group);
        group->SetParents(members);
        group->Realize();
        Document.AddObject(group);
        Document.FinishCreationUndoStep(group);
        ObjectListBox->Append(group->GetName());
    }
    m_groupImages.clear();
    Document.InvalidateAllDependentLists();
}

bool Hauptfenster::IntersectObjectAndLine() {
    long count = -1;
    if (UserPrompter* prompter = Prompter)
        count =
            prompter->AskNumber(_("Es gibt moeglicherweise mehrere Schnittpunkte. Wie viele "
                                  "Schnittpunkte sollen maximal bestimmt werden?"),
                                _("Anzahl Schnittpunkte:"), _("Anzahl Schnittpunkte"), 2, 0, 50);
    auto* first = dynamic_cast<KynPoint*>(
        Document.Create(CreationCommand::CreateIntersectionPointObjectLine, Selection));
    if (!first) {
        wxLogError(wxGetTranslation(DependentPointNotCreated));
        return false;
    }
    ObjectListBox->Append(first->GetName());
    first->Update();
    for (long i = 1; i < count; ++i)
        if (KynPoint* further =
                Document.CreateFurtherIntersectionPointObjectLine(first, static_cast<int>(i))) {
            ObjectListBox->Append(further->GetName());
            further->Update();
        }
    return true;
}

void Hauptfenster::IntersectSelectedPair(int flag) { IntersectSelectedPairAt(flag, 0); }

void Hauptfenster::IntersectSelectedPairAt(int flag, int depth) {
    KynObject* first = Selection.size() == 2 ? Document.GetObject(size_t(Selection[0])) : nullptr;
    KynObject* second = Selection.size() == 2 ? Document.GetObject(size_t(Selection[1])) : nullptr;
    if (first && second) {
        if (first->GetType() < second->GetType()) {
            Selection = ReverseIndexArray(Selection);
            std::swap(first, second);
        }
        UpdateSelectionSignature();
        wxCommandEvent event(wxEVT_NULL, 0);
        const PairDecision decision = DecideIntersectionPair(*first, *second);
        switch (decision.action) {
        case PairAction::ReversedDependent:
            Selection = ReverseIndexArray(Selection);
            UpdateSelectionSignature();
            CreateDependentObjectsFromSelection(0, wxString());
            break;
        case PairAction::DependentPoints:
            CreateDependentObjectsFromSelection(0, wxString());
            break;
        case PairAction::IntersectionLine:
            OnLineFromSelection(event);
            break;
        case PairAction::IntersectionCircle:
            OnCircleFromSelection(event);
            break;
        case PairAction::IntersectionSegment:
            OnSegmentsFromSelection(event);
            break;
        case PairAction::IntersectionCurve:
            OnLocusFromSelection(event);
            break;
        case PairAction::GroupPass:
            if (depth < MaxGroupDepth)
                IntersectGroupMembers(*first, *second, depth);
            break;
        case PairAction::Message:
            if (UserPrompter* prompter = Prompter; prompter && flag)
                prompter->ShowMessage(wxGetTranslation(decision.message), "Message");
            break;
        case PairAction::Nothing:
            break;
        }
    }
    DeselectAll();
}

void Hauptfenster::IntersectGroupMembers(KynObject& first, KynObject& second, int depth) {
    const wxString firstName = first.GetName();
    const wxString secondName = second.GetName();
    m_intersectionFirst = static_cast<int>(Document.GetObjects().size());
    const ObjectIndexList firstMembers = MemberPositions(Document, first);
    const ObjectIndexList secondMembers = second.GetType() == GroupType
                                              ? MemberPositions(Document, second)
                                              : ObjectIndexList{Selection[1]};
    for (int a : firstMembers)
        for (int b : secondMembers) {
            Selection = {a, b};
            IntersectSelectedPairAt(0, depth + 1);
        }
    m_intersectionEnd = static_cast<int>(Document.GetObjects().size());
    Selection.clear();
    for (int position = m_intersectionFirst; position < m_intersectionEnd; ++position) {
        Selection.push_back(position);
        Document.GetObject(static_cast<size_t>(position))->SetAuxiliary(true);
    }
    UpdateSelectionSignature();
    if (m_intersectionEnd > m_intersectionFirst)
        if (KynObject* group = Document.CreateGroup(Selection)) {
            Document.RenameObject(group, _("Schnitt_") + firstName + "_" + secondName);
            ObjectListBox->Append(group->GetName());
        }
    m_intersectionFirst = m_intersectionEnd;
    RenderView();
}

void Hauptfenster::OnDependentPointButton(wxCommandEvent&) {
    CreateDependentObjectsFromSelection(0, wxString());
}

void Hauptfenster::OnIntersectObjectsTool(wxCommandEvent&) {
    if (Selection.size() != 2) {
        StartConstruction(IntersectObjectsStarterId);
        return;
    }
    Document.BeginSequence();
    IntersectSelectedPair(1);
    Document.EndSequence(_("Schnitt zweier Objekte"));
}

void Hauptfenster::OnGeneralIntersectionTool(wxCommandEvent& event) {
    if (ClickInToolCorner(GeneralIntersectionToolId)) {
        if (AppPrompter* prompter = GetAppPrompter())
            prompter->ShowPopupMenu(*this, *IntersectionPopupMenu);
        return;
    }
    const KynObject* second =
        Selection.size() == 2 ? Document.GetObject(static_cast<size_t>(Selection[1])) : nullptr;
    const int secondType = second ? second->GetType() : 0;
    switch (IntersectionToolVariant) {
    case 0:
        if (secondType == 3)
            OnLocusFromSelection(event);
        else
            StartConstruction(IntersectWithPlaneStarterId);
        break;
    case 1:
        if (secondType == 2 || secondType == 11)
            OnDependentPointButton(event);
        else
            StartConstruction(IntersectWithLineStarterId);
        break;
    default:
        break;
    }
}
