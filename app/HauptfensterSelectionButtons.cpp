// Hauptfenster: the side panel's buttons and the construction tools that build from the objects
// already selected. The decisions are the tables of commands/SelectionButtons; this file lists,
// deselects and draws, and pops up the construction menus.
#include <memory>

#include <wx/menu.h>

#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/MenuTable.h"
#include "app/ObjectListView.h"
#include "commands/AppPrompter.h"
#include "commands/SelectionBook.h"

namespace {

// The menu entry of a button whose selection fits no row pops up no menu.
constexpr int NoMenu = 0;
constexpr std::uint64_t ThreePoints = PicksOf({KYN_POINT, KYN_POINT, KYN_POINT});

// The rows of the menu of the bar that holds the entry; null when no menu holds it.
const std::vector<MenuRow>* RowsHoldingEntry(const std::vector<MenuRow>& rows, int entryId) {
    for (const MenuRow& row : rows) {
        if (row.id == entryId && !row.submenu)
            return &rows;
        if (row.submenu)
            if (const std::vector<MenuRow>* found = RowsHoldingEntry(*row.submenu, entryId))
                return found;
    }
    return nullptr;
}

using SelectionCommand = void (Hauptfenster::*)(wxCommandEvent&);

// The commands the construction modes of these codes end in.
struct SelectionCommandRow {
    int firstCode, lastCode;
    SelectionCommand command;
};
const SelectionCommandRow SelectionCommandRows[] = {
    {23, 28, &Hauptfenster::OnCircleFromSelection},
    {78, 78, &Hauptfenster::OnCircleFromSelection},
    {47, 50, &Hauptfenster::OnTransformFromSelection},
    {51, 51, &Hauptfenster::OnLocusFromSelection},
    {72, 72, &Hauptfenster::OnLocusFromSelection},
    {70, 70, &Hauptfenster::OnMeasureAngleTwoObjects},
    {71, 71, &Hauptfenster::OnMeasureAngleThreePoints},
    {77, 77, &Hauptfenster::OnSphereFromSelection},
    {52, 52, &Hauptfenster::OnDependentPointButton},
    {55, 58, &Hauptfenster::OnDependentPointButton},
    {69, 69, &Hauptfenster::OnDependentPointButton},
    // Two picked objects: their intersection in one sequence.
    {66, 66, &Hauptfenster::OnIntersectObjectsTool},
};

} // namespace

void Hauptfenster::RunSelectionCommand(int code) {
    for (const SelectionCommandRow& row : SelectionCommandRows)
        if (code >= row.firstCode && code <= row.lastCode) {
            wxCommandEvent event(wxEVT_NULL, 0);
            (this->*row.command)(event);
            return;
        }
}

void Hauptfenster::PopUpConstructionMenu(int menuEntryId) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    // A menu of the bar cannot be popped up itself, so the popup is a copy built from the same
    // rows; its entries reach the frame by the same ids.
    for (const MenuBarRow& bar : MenuBarRows())
        if (const std::vector<MenuRow>* rows = RowsHoldingEntry(*bar.rows, menuEntryId)) {
            std::unique_ptr<wxMenu> menu(BuildMenu(*rows, &Hauptfenster::GetBitmapResource));
            prompter->ShowPopupMenu(*this, *menu);
            return;
        }
}

void Hauptfenster::ShowBuiltFromSelection(size_t countBefore, bool render) {
    const KynObjectList& objects = Document.GetObjects();
    // A sphere or circle that made its own radius term lists the term before itself.
    for (size_t i = countBefore; i < objects.size(); ++i)
        ObjectListBox->Append(objects[i]->GetName());
    objects.back()->Update();
    DeselectAll();
    if (render)
        RenderView();
}

void Hauptfenster::BuildFromSelection(SelectionButton button, int menuEntryId) {
    if (const SelectionRoute* route = FindSelectionRoute(button, Selection.Signature())) {
        const size_t before = Document.GetObjects().size();
        if (CreateByRoute(Document, *route, Selection))
            ShowBuiltFromSelection(before, button != SelectionButton::Transform);
        return;
    }
    switch (MisfitOf(button)) {
    case SelectionMisfit::PopupMenu:
        PopUpConstructionMenu(menuEntryId);
        break;
    case SelectionMisfit::ClosedChain:
        JoinSelectedPointsInChain();
        break;
    case SelectionMisfit::Nothing:
        break;
    }
}

void Hauptfenster::JoinSelectedPointsInChain() {
    bool built = false;
    for (const auto& [from, to] : ClosedChainSegments(Document, Selection))
        if (KynObject* segment =
                Document.Create(CreationCommand::CreateSegmentFromTwoPoints, {from, to})) {
            ObjectListBox->Append(segment->GetName());
            segment->Update();
            built = true;
        }
    // The chain leaves the selection as it is.
    if (built)
        RenderView();
}

void Hauptfenster::OnPlaneFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Plane, PlaneThroughThreePointsId);
}
void Hauptfenster::OnParallelogramFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Parallelogram, NoMenu);
}
void Hauptfenster::OnTriangleFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Triangle, NoMenu);
}
void Hauptfenster::OnVectorFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Vector, VectorFromPointsId);
}
void Hauptfenster::OnVectorSumFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::VectorSum, VectorFromPointsId);
}
void Hauptfenster::OnVectorDifferenceFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::VectorDifference, VectorFromPointsId);
}
void Hauptfenster::OnSphereFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Sphere, SphereFromCentreBoundaryId);
}
void Hauptfenster::OnLineFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Line, LineThroughTwoPointsId);
}
void Hauptfenster::OnCircleFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Circle, CircleFromCentreBoundaryNormalId);
}
void Hauptfenster::OnSegmentsFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Segments, NoMenu);
}
void Hauptfenster::OnTransformFromSelection(wxCommandEvent&) {
    BuildFromSelection(SelectionButton::Transform, PointReflectionId);
}

void Hauptfenster::OnNormalFromSelection(wxCommandEvent&) {
    bool swapped = false;
    if (!NormalFits(Document, Selection, swapped))
        return;
    const size_t before = Document.GetObjects().size();
    if (Document.Create(CreationCommand::CreatePerpendicularOrParallelLine,
                        swapped ? ReverseIndexArray(Selection) : Selection))
        ShowBuiltFromSelection(before, true);
}

void Hauptfenster::OnLocusFromSelection(wxCommandEvent&) {
    // A slider picked second goes first.
    ObjectIndexList picks = Selection;
    const CreationCommand command = LocusCreation(Document, picks);
    Selection.Assign(std::move(picks));
    if (command == CreationCommand::Count)
        return;
    const size_t before = Document.GetObjects().size();
    if (Document.Create(command, Selection))
        ShowBuiltFromSelection(before, true);
}

void Hauptfenster::OnTriangleTool(wxCommandEvent& event) {
    if (Selection.Signature() == ThreePoints)
        OnTriangleFromSelection(event);
    else
        StartConstruction(TriangleId);
}

void Hauptfenster::OnParallelogramTool(wxCommandEvent& event) {
    if (Selection.Signature() == ThreePoints)
        OnParallelogramFromSelection(event);
    else
        StartConstruction(ParallelogramId);
}

void Hauptfenster::OnLocusSurfaceTool(wxCommandEvent& event) {
    if (LocusToolFitsSelection(true))
        OnLocusFromSelection(event);
    else
        PopUpConstructionMenu(LocusSurfaceOnPlaneOrSphereId);
}

bool Hauptfenster::LocusToolFitsSelection(bool surface) {
    ObjectIndexList picks = Selection;
    const bool fits = LocusToolFits(Document, picks, surface);
    Selection.Assign(std::move(picks));
    return fits;
}

void Hauptfenster::OnLocusCurveTool(wxCommandEvent& event) {
    if (LocusToolFitsSelection(false))
        OnLocusFromSelection(event);
    else
        PopUpConstructionMenu(LocusLineOfDriverId);
}
