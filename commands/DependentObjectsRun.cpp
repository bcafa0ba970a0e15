// The dependent-object and intersection run: the tables of DependentObjects carried out on the
// document, group by group.
#include "commands/DependentObjectsRun.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/log.h>

#include "commands/CreationRules.h"
#include "commands/SelectionBook.h"
#include "document/Konstruktion.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/GuiServices.h"
#include "objects/KynGroup.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "objects/NameList.h"
#include "terms/KynLocus.h"

namespace {

// Both texts stay untranslated here and go through wxGetTranslation when shown, so the language
// active at that moment applies.
const char* const DependentPointNotCreated = "Fataler Fehler, Punkt konnte nicht erzeugt werden!";
const char* const NoImageUnderMapping =
    "Fuer diese Objekte gibt es kein Bild unter der Abbildung: %s";
constexpr int MappingType = 7;
constexpr int GroupType = 14;
// Groups inside groups are followed this deep; a deeper nesting is not mapped or intersected.
constexpr int MaxGroupDepth = 16;

// Works on its own copy, so the caller's list keeps its order.
ObjectIndexList Reversed(ObjectIndexList positions) {
    std::reverse(positions.begin(), positions.end());
    return positions;
}

// The list positions of the group's members that are still in the document, found by name.
ObjectIndexList MemberPositions(Konstruktion& document, const KynObject& group) {
    ObjectIndexList positions;
    for (KynObject* member : group.GetParents())
        if (member) {
            // A negative index means no object bears the name any more; such a member is left out,
            // and the rest keep the group's order.
            const int position = document.FindObjectIndexByName(member->GetName());
            if (position >= 0)
                positions.push_back(position);
        }
    return positions;
}

} // namespace

DependentObjectsRun::DependentObjectsRun(Konstruktion& document, DependentObjectsHost& host)
    : m_document(document), m_host(host) {}

// Tries the dependent-point table first, and a matching row ends the run. Otherwise the last pick
// is tried as a mapping, then, with exactly two picks, the second as a line or locus.
// MakeGroupImage calls back in here for a group's members.
bool DependentObjectsRun::Build(const ObjectIndexList& picks, int depth,
                                const wxString& groupName) {
    // Only a top-level run starts afresh: nested runs add to the same three lists, which are
    // evaluated once the outermost call has mapped everything.
    if (depth == 0) {
        m_groupImageMembers.clear();
        m_groupImages.clear();
        m_withoutImage.clear();
    }
    const std::uint64_t signature = SelectionSignatureAt(m_document, picks);
    if (const DependentPointRow* row = FindDependentPointRow(signature)) {
        const ObjectIndexList parents = row->swapped && picks.size() == 2 ? Reversed(picks) : picks;
        KynObject* result = m_document.Create(row->first, parents);
        // Count marks a row with a single creation. With a second one, the first object is listed
        // and updated here, because result is about to be overwritten and the code below handles
        // only the last object.
        if (row->second != CreationCommand::Count) {
            if (result) {
                m_host.ListMadeObject(*result);
                result->Update();
            }
            result = m_document.Create(row->second, parents);
        }
        if (!result) {
            wxLogError(wxGetTranslation(DependentPointNotCreated));
            return false;
        }
        m_host.ListMadeObject(*result);
        if (auto* point = dynamic_cast<KynPoint*>(result); point && row->atPick)
            // On a segment a pick beyond its ends leaves the point at the midpoint.
            PlaceDoubleClickPoint(m_document, *point, picks, signature, m_host.PickPoint());
        else
            result->Update();
        return true;
    }
    const bool mapped = MapImages(picks, depth, groupName);
    bool intersected = false;
    if (picks.size() == 2) {
        KynObject* second = m_document.GetObject(static_cast<size_t>(picks[1]));
        // The order of the picks matters: only the second is tested, so a line or locus picked
        // first does not lead here.
        if (dynamic_cast<KynLine*>(second) || dynamic_cast<KynLocus*>(second)) {
            intersected = IntersectWithLine(picks);
            if (!intersected)
                return false;
        }
    } else if (!mapped) {
        m_host.OfferPointMenu();
    }
    // Group images wait for the outermost run, since only then are the members of all nesting
    // levels collected.
    if (depth == 0 && !m_groupImages.empty())
        CompleteGroupImages();
    if (depth == 0 && !m_withoutImage.empty())
        ShowUserMessage(
            wxString::Format(wxGetTranslation(NoImageUnderMapping), NameListText(m_withoutImage)));
    return mapped || intersected;
}

// Returns true as soon as the last pick is a mapping, even if no image came about; false means
// that this was no mapping command.
bool DependentObjectsRun::MapImages(const ObjectIndexList& picks, int depth,
                                    const wxString& groupName) {
    if (picks.size() < 2)
        return false;
    const int mappingPosition = picks.back();
    KynObject* mapping = m_document.GetObject(static_cast<size_t>(mappingPosition));
    if (!mapping || mapping->GetType() != MappingType)
        return false;
    const bool auxiliary = ImageGetsAuxiliarySegment(
        mapping->GetKind(), GlobalSettings().BoolValues["ZeigeHilfslinien"]);
    const ObjectIndexList mapped(picks.begin(), picks.end() - 1);
    for (int position : mapped) {
        KynObject* object = m_document.GetObject(static_cast<size_t>(position));
        if (!object)
            continue;
        // Groups must branch off before the command lookup, which yields Count for them and would
        // report them as having no image.
        if (object->GetType() == GroupType) {
            MakeGroupImage(*object, mappingPosition, depth, groupName);
            continue;
        }
        const CreationCommand command = ImageCommandOf(object->GetType());
        if (command == CreationCommand::Count) {
            m_withoutImage.push_back(object);
            continue;
        }
        KynObject* image = m_document.Create(command, {position, mappingPosition});
        if (!image)
            continue;
        m_host.ListMadeObject(*image);
        image->SetHidden(object->IsHidden());
        image->Update();
        // Only inside a group is the image noted as a member, under the name of the group image
        // being filled. The auxiliary segment made further down is not noted, so it stays outside
        // that group.
        if (depth > 0 && !groupName.empty())
            m_groupImageMembers[groupName].push_back(image);
        if (!auxiliary || !dynamic_cast<KynPoint*>(image))
            continue;
        KynObject* segment = m_document.Create(CreationCommand::CreateSegmentFromTwoPoints,
                                               {position, m_document.PositionOf(image)});
        if (!segment)
            continue;
        m_host.ListMadeObject(*segment);
        segment->SetColor(0.3f, 0.3f, 0.3f, 0.3f);
        segment->SetSize(0.01f);
        segment->SetAuxiliary(true);
        segment->Update();
    }
    return true;
}

void DependentObjectsRun::MakeGroupImage(KynObject& group, int mappingPosition, int depth,
                                         const wxString& groupName) {
    // Checked before anything is allocated or named: depths 0 to 15 get an image, a group met at
    // depth 16 is skipped.
    if (depth >= MaxGroupDepth)
        return;
    auto* image = new KynGroup;
    // The name is also the key of m_groupImageMembers, so it has to be unique before any member is
    // mapped. A group G asks for G'.
    image->SetName(m_document.ReserveUniqueName(group.GetName() + "'"));
    if (depth > 0 && !groupName.empty())
        m_groupImageMembers[groupName].push_back(image);
    // Entered before the members are mapped, so an outer image precedes its inner ones. For G
    // holding H the list is G', H', and the backward pass completes H' first.
    m_groupImages.push_back(image);
    ObjectIndexList members = MemberPositions(m_document, group);
    // The mapping goes last because MapImages takes the last position as the mapping.
    members.push_back(mappingPosition);
    Build(members, depth + 1, image->GetName());
}

void DependentObjectsRun::CompleteGroupImages() {
    // The last made first, so that inner groups are complete before the groups holding them.
    for (auto it = m_groupImages.rbegin(); it != m_groupImages.rend(); ++it) {
        KynObject* group = *it;
        const KynObjectList& members = m_groupImageMembers[group->GetName()];
        ObjectIndexList positions;
        for (KynObject* member : members)
            positions.push_back(m_document.PositionOf(member));
        // A creation record like any object's, so that undo and redo take the group along.
        m_document.BeginUndoStep(positions, _("Gruppe erstellen"));
        // The link is made in both directions, children on the members and parents on the group,
        // before the group is realized and added.
        for (KynObject* member : members)
            member->AddChild(group);
        group->SetParents(members);
        group->Realize();
        m_document.AddObject(group);
        m_document.FinishCreationUndoStep(group);
        m_host.ListMadeObject(*group);
    }
    m_groupImages.clear();
    m_document.InvalidateAllDependentLists();
}

bool DependentObjectsRun::IntersectWithLine(const ObjectIndexList& picks) {
    // Without a prompter the count stays -1, the loop below does not run and only the first point
    // is made.
    long count = -1;
    if (UserPrompter* prompter = Prompter)
        count =
            prompter->AskNumber(_("Es gibt moeglicherweise mehrere Schnittpunkte. Wie viele "
                                  "Schnittpunkte sollen maximal bestimmt werden?"),
                                _("Anzahl Schnittpunkte:"), _("Anzahl Schnittpunkte"), 2, 0, 50);
    // Null both when the creation fails and when it yields something other than a point.
    auto* first = dynamic_cast<KynPoint*>(
        m_document.Create(CreationCommand::CreateIntersectionPointObjectLine, picks));
    if (!first) {
        wxLogError(wxGetTranslation(DependentPointNotCreated));
        return false;
    }
    m_host.ListMadeObject(*first);
    first->Update();
    // The first point already counts as one: an answer of 5 tries indices 1 to 4, and any answer
    // below 2 adds none. An index that yields no point is skipped and the next still tried.
    for (long i = 1; i < count; ++i)
        if (KynPoint* further =
                m_document.CreateFurtherIntersectionPointObjectLine(first, static_cast<int>(i))) {
            m_host.ListMadeObject(*further);
            further->Update();
        }
    return true;
}

bool DependentObjectsRun::Intersect(const ObjectIndexList& pair, bool explain) {
    return IntersectAt(pair, explain, 0);
}

bool DependentObjectsRun::IntersectAt(ObjectIndexList pair, bool explain, int depth) {
    KynObject* first = pair.size() == 2 ? m_document.GetObject(size_t(pair[0])) : nullptr;
    KynObject* second = pair.size() == 2 ? m_document.GetObject(size_t(pair[1])) : nullptr;
    if (!first || !second)
        return false;
    // The decision expects the larger type first. Positions and pointers are swapped together, so
    // pair[1] still belongs to second; a group (14) paired with a mapping (7) always ends up
    // first.
    if (first->GetType() < second->GetType()) {
        pair = Reversed(pair);
        std::swap(first, second);
    }
    const PairDecision decision = DecideIntersectionPair(*first, *second);
    switch (decision.action) {
    case PairAction::ReversedDependent:
        return Build(Reversed(pair));
    case PairAction::DependentPoints:
        return Build(pair);
    case PairAction::IntersectionLine:
    case PairAction::IntersectionCircle:
    case PairAction::IntersectionSegment:
    case PairAction::IntersectionCurve:
        // The host does the building here, so the run itself reports nothing to draw.
        m_host.BuildPair(decision.action, pair);
        return false;
    case PairAction::GroupPass:
        if (depth >= MaxGroupDepth)
            return false;
        IntersectGroupMembers(*first, *second, pair[1], depth);
        return true;
    case PairAction::Message:
        // Member pairs of a group pass come with explain false, so the user is not shown a message
        // for each pair that cannot be intersected.
        if (UserPrompter* prompter = Prompter; prompter && explain)
            prompter->ShowMessage(wxGetTranslation(decision.message), "Message");
        return false;
    case PairAction::Nothing:
        break;
    }
    return false;
}

// Intersects each member of the first group with each of the second, then gathers what was
// appended to the document since the start mark into one new group.
void DependentObjectsRun::IntersectGroupMembers(KynObject& first, KynObject& second,
                                                int secondPosition, int depth) {
    const wxString firstName = first.GetName();
    const wxString secondName = second.GetName();
    m_groupPassFirst = static_cast<int>(m_document.GetObjects().size());
    const ObjectIndexList firstMembers = MemberPositions(m_document, first);
    // A second object that is no group counts as a list of one, so the same double loop serves
    // both cases.
    const ObjectIndexList secondMembers = second.GetType() == GroupType
                                              ? MemberPositions(m_document, second)
                                              : ObjectIndexList{secondPosition};
    for (int a : firstMembers)
        for (int b : secondMembers)
            IntersectAt({a, b}, false, depth + 1);
    // A nested pass has moved the start past what it grouped, so this group holds that group,
    // not its members.
    const int end = static_cast<int>(m_document.GetObjects().size());
    ObjectIndexList made;
    for (int position = m_groupPassFirst; position < end; ++position) {
        made.push_back(position);
        m_document.GetObject(static_cast<size_t>(position))->SetAuxiliary(true);
    }
    // A pass without results leaves no empty group behind.
    if (!made.empty())
        if (KynObject* group = m_document.CreateGroup(made)) {
            m_document.RenameObject(group, _("Schnitt_") + firstName + "_" + secondName);
            m_host.ListMadeObject(*group);
        }
    // The end was taken before the group was created. If a nested pass fills positions 10 to 12,
    // its group lands at 13 and the mark becomes 13, so the enclosing pass picks up the group
    // alone.
    m_groupPassFirst = end;
}
