// The main frame's two tool bars, built from the ids of their tools and the tools' records: the
// construction tools above the work area and the small tools at the top of the side panel.
#include "app/Hauptfenster.h"

#include <wx/bitmap.h>
#include <wx/cshelp.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "app/FrameIds.h"
#include "app/MenuTable.h"
#include "app/ToolTile.h"
#include "app/myWxToolBar.h"
#include "commands/CommandRecords.h"

namespace {

const std::vector<int> MainTools = {
    PointToolId,        LineToolId,          SegmentToolId, PlaneToolId,
    TriangleToolId,     ParallelogramToolId, CircleToolId,  SphereToolId,
    LocusSurfaceToolId, LocusCurveToolId,    VectorToolId,  GeneralIntersectionToolId,
    TransformToolId,    ModelToolId,
};

const std::vector<int> SideTools = {
    NormalToolId,      ParallelToolId, IntersectObjectsToolId, SliderToolId, BindPointToolId,
    UnbindPointToolId, GroupToolId,
};

// The icon the frame's lookup gives; a missing or unreadable file gives an empty tile of the
// tool bar's size, so the tool is still there.
wxBitmap ToolIcon(const char* name, int size) {
    return BitmapOrEmptyTile(Hauptfenster::GetBitmapResource(name), size);
}

void AddTools(wxToolBarBase& toolBar, const std::vector<int>& ids, int size) {
    toolBar.SetToolSeparation(0);
    toolBar.SetToolPacking(0);
    toolBar.SetToolBitmapSize(wxSize(size, size));
    for (int id : ids) {
        const CommandRecord& record = RecordOf(id);
        toolBar.AddTool(id, TranslatedText(record.label), ToolIcon(record.picture, size),
                        wxNullBitmap, wxITEM_NORMAL, TranslatedText(record.tooltip), wxEmptyString);
    }
}

} // namespace

const std::vector<int>& MainToolIds() { return MainTools; }
const std::vector<int>& SideToolIds() { return SideTools; }

wxToolBar* Hauptfenster::OnCreateToolBar(long style, wxWindowID id, const wxString&) {
    return new myWxToolBar(this, id, wxDefaultPosition, wxDefaultSize, style);
}

void Hauptfenster::CreateMainToolBar() {
    MainToolBar = static_cast<myWxToolBar*>(CreateToolBar(wxTB_HORIZONTAL, MainToolBarId));
    AddTools(*MainToolBar, MainTools, 64);
    auto* help = new wxContextHelpButton(MainToolBar, wxID_CONTEXT_HELP, wxDefaultPosition,
                                         wxSize(20, -1), wxBU_AUTODRAW);
    help->SetToolTip(_("Klicken Sie auf ein Element, um Hilfe zu erhalten!"));
    MainToolBar->AddControl(help);
    MainToolBar->Realize();
    SetToolBar(MainToolBar);
}

void Hauptfenster::CreateSideToolBar() {
    auto* toolBar = new wxToolBar(SidePanel, SideToolBarId, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_FLAT, "toolbar");
    AddTools(*toolBar, SideTools, 32);
    toolBar->Realize();
    SidePanelSizer->Add(toolBar, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
}
