// What a construction mode asks of the window that runs it: the prompt in the status bar and in
// the view, the blinking of the selection, the object list's selected rows and the selection that
// follows them, the view's redraw and last click point, and the dispatcher.
#pragma once

#include <cstdint>

#include <osg/Vec3f>
#include <wx/string.h>

#include "document/ObjectIndexList.h"

class ConstructionModeHost {
public:
    virtual ~ConstructionModeHost() = default;

    // Status-bar field 1 shows `status`, the view's prompt shows `view`.
    virtual void ShowPrompt(const wxString& status, const wxString& view) = 0;
    virtual void StartBlinking() = 0;
    virtual void StopBlinking() = 0;
    virtual bool IsBlinking() const = 0;

    // The object list: rows are list positions.
    virtual bool IsRowSelected(int position) const = 0;
    virtual void SelectRow(int position) = 0;
    virtual void DeselectRow(int position) = 0;
    virtual void DeselectAllRows() = 0;
    virtual void AppendRow(const wxString& name) = 0;
    // The selection follows the list's rows; objects that leave it show as they are again.
    virtual void SyncSelection() = 0;
    virtual const ObjectIndexList& PickedPositions() const = 0;
    virtual std::uint64_t SelectionSignature() const = 0;

    virtual void Render() = 0;
    // Where the last click met the picked object.
    virtual osg::Vec3f PickPoint() const = 0;
    // Builds what the mode collected (the controller's Dispatch, unless replaced).
    virtual void ExecuteConstruction() = 0;
    // Applies the macro whose inputs the mode picked to the selection, and shows the list anew.
    virtual void ApplyMacroToPicks() = 0;
    // Binds the first picked point to the second picked object; releases the one picked point
    // from its carrier. Each shows the list anew and draws when it changed something.
    virtual void BindPickedPoint() = 0;
    virtual void ReleasePickedPoint() = 0;
    // The picks, in pick order, become the preselection of the user tool bar that asked for them.
    virtual void StorePickedPreselection() = 0;
    // The window's command that builds from the selection for the code (a selection button, an
    // angle), run on the picks.
    virtual void RunSelectionCommand(int code) = 0;
};
