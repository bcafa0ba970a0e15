// ConstructionModeController: the creation dispatcher. It ends the mode's look (blinking, prompt)
// and builds by the code's row from the picked objects in pick order.
#include <cstdint>

#include "document/Konstruktion.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"
#include "commands/ConstructionCodes.h"
#include "commands/ConstructionModeController.h"
#include "commands/ConstructionModeHost.h"

namespace {

// Two vectors picked, in either order.
constexpr std::uint64_t TwoVectors = 126;

} // namespace

// Finishes a mode in a fixed order: selection, look, building, then clearing the picks. Build
// reads the picks from the host, so the rows may be cleared only after it returns.
void ConstructionModeController::Dispatch() {
    // FollowStep selects the last pick's row just before this runs, so the selection has to catch
    // up or the final pick would be missing.
    m_host.SyncSelection();
    if (!Mode.RepeatConstruction)
        m_host.StopBlinking();
    // Blinking may have left a picked object hidden, so visibility is restored before the redraw.
    m_document.RestoreVisibility(m_host.PickedPositions());
    m_host.Render();
    m_host.ShowPrompt(wxString(), wxString());
    const ConstructionCode* row = FindConstructionCode(Mode.Code);
    if (!row)
        return; // the picks stay selected
    Build(*row);
    m_host.DeselectAllRows();
    m_host.SyncSelection();
}

void ConstructionModeController::Build(const ConstructionCode& row) {
    // The host hands out a reference to its own list; the copy gives both creations of a
    // two-command row the same picks.
    const ObjectIndexList picked = m_host.PickedPositions();
    if (row.endsSubtypeTest)
        Mode.CheckSubtypes = false;
    using Action = ConstructionCode::Action;
    // Stays false for the actions handed to the host, so the redraw at the end is left to them.
    bool built = false;
    switch (row.action) {
    case Action::Create: {
        KynObject* made = m_document.Create(row.command, picked);
        AppendMade(made, row.startsAtClick, true);
        built = made != nullptr;
        // The second command runs even when the first made nothing. With code 1, if only the
        // second intersection point comes about, built is still true and the view is drawn once.
        if (row.second != CreationCommand::Count) {
            KynObject* second = m_document.Create(row.second, picked);
            AppendMade(second, row.startsAtClick, true);
            built = built || second != nullptr;
        }
        break;
    }
    case Action::ChooseByFlatSecond: {
        // With fewer than two picks second is null, the cast gives null too, and the choice falls
        // to row.second. Code 64 with a flat second pick creates the line, otherwise the plane;
        // code 65 does the reverse.
        KynObject* second = picked.size() > 1 ? m_document.GetObject(picked[1]) : nullptr;
        const bool flat = dynamic_cast<KynWithNormal*>(second) != nullptr;
        KynObject* made = m_document.Create(flat ? row.command : row.second, picked);
        AppendMade(made, false, true);
        built = made != nullptr;
        break;
    }
    case Action::CrossProduct: {
        // On other picks nothing is built, yet Dispatch still clears the selection.
        if (m_host.SelectionSignature() != TwoVectors)
            break;
        KynObject* made = m_document.Create(row.command, picked);
        AppendMade(made, false, false);
        built = made != nullptr;
        break;
    }
    case Action::PlayMacro:
        m_host.ApplyMacroToPicks(); // it shows the list anew and draws
        break;
    case Action::BindPoint:
        m_host.BindPickedPoint();
        break;
    case Action::ReleasePoint:
        m_host.ReleasePickedPoint();
        break;
    case Action::StorePreselection:
        m_host.StorePickedPreselection();
        break;
    case Action::SelectionCommand:
        m_host.RunSelectionCommand(row.code); // it lists, updates and draws what it builds
        break;
    }
    if (built)
        m_host.Render();
}

void ConstructionModeController::AppendMade(KynObject* made, bool startsAtClick, bool update) {
    if (!made)
        return;
    // Rows and document positions share one numbering, which Pick and PickListRow rely on, so
    // every object made here needs its row.
    m_host.AppendRow(made->GetName());
    // The position is set before Update, so that Update already works from the clicked place.
    if (startsAtClick)
        if (auto* point = dynamic_cast<KynPoint*>(made))
            point->SetPosition(m_host.PickPoint());
    if (update)
        made->Update();
}
