// The main frame's controls: the view in the middle, the side panel with the object tree, the
// object list and the command line on its left, the status bar below.
#include "app/Hauptfenster.h"

#include <wx/intl.h>
#include <wx/laywin.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "app/FrameIds.h"
#include "app/ObjectListView.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "terms/AngleUnit.h"
#include "view/TestGLCanvas.h"

// The generic tree control needs the tree declarations first.
#include <wx/treectrl.h>

#include <wx/generic/treectlg.h>

// Builds the frame's windows and later fits them to the settings. FrameSizer stacks the user tool
// bar panel over WorkAreaSizer, which sets the side panel beside the view; CreateSidePanel fills
// that panel. The refresh methods refill the lists from the document, and RefreshMacroList decides
// whether a macro list is seen. ApplyViewSettings carries the settings into panel, document and
// canvas and calls the macro refreshes itself, so the controls must exist before it runs.
void Hauptfenster::CreateControls() {
    // The 3D view of the frame's construction, in the settings' colours and projection.
    Canvas = new TestGLCanvas(Document, this, ViewId);
    Document.SetCanvas(&Canvas->Interaction());

    CreateMenuBar();

    MainStatusBar = new wxStatusBar(this, StatusBarId, wxST_SIZEGRIP | wxNO_BORDER, "statusBar");
    MainStatusBar->SetFieldsCount(2);
    SetStatusBar(MainStatusBar);
    CreateMainToolBar();

    FrameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(FrameSizer);
    UserToolBarPanel = new wxPanel(this, UserToolBarPanelId, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL, "panel");
    FrameSizer->Add(UserToolBarPanel, 0, wxEXPAND | wxALL, 0);
    UserToolBarSizer = new wxBoxSizer(wxHORIZONTAL);
    UserToolBarPanel->SetSizer(UserToolBarSizer);

    WorkAreaSizer = new wxBoxSizer(wxHORIZONTAL);
    FrameSizer->Add(WorkAreaSizer, 1, wxEXPAND | wxALL, 0);
    CreateSidePanel();
    // Added after CreateSidePanel because the sizer places its entries from left to right in the
    // order of adding. The view has the only proportion above 0 here, so it takes all the width
    // the side panel leaves.
    WorkAreaSizer->Add(FindWindow(ViewId), 2, wxEXPAND | wxALL, 0);
    FindMenuMembers();

    // Comes after the tool bars are made: the side one is looked up by its id among the frame's
    // descendants, and both pointers are used directly.
    for (wxWindow* toolBar : {static_cast<wxWindow*>(MainToolBar), FindWindow(SideToolBarId)}) {
        toolBar->Bind(wxEVT_ENTER_WINDOW, &Hauptfenster::OnToolBarEnter, this);
        toolBar->Bind(wxEVT_LEAVE_WINDOW, &Hauptfenster::OnToolBarLeave, this);
    }
    // A dialog closing gives the frame back its activation; menus, the bar's and the popups,
    // tell the frame when they close.
    Bind(wxEVT_ACTIVATE, &Hauptfenster::OnActivated, this);
    Bind(wxEVT_MENU_CLOSE, &Hauptfenster::OnMenuClosed, this);
}

// Stacks three parts: the side tool bar, a stretching row with tree, list column and buttons, and
// the command line. The row and list column sizers are kept as members because ApplyViewSettings
// and the refresh methods show and hide their entries later.
void Hauptfenster::CreateSidePanel() {
    SidePanel = new wxPanel(this, SidePanelId, wxDefaultPosition, wxDefaultSize,
                            wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WorkAreaSizer->Add(SidePanel, 0, wxEXPAND | wxALL, 1);
    SidePanelSizer = new wxBoxSizer(wxVERTICAL);
    SidePanel->SetSizer(SidePanelSizer);
    CreateSideToolBar();

    SidePanelRowSizer = new wxBoxSizer(wxHORIZONTAL);
    SidePanelSizer->Add(SidePanelRowSizer, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    TreeLayoutWindow = new wxSashLayoutWindow(SidePanel, TreeLayoutWindowId, wxDefaultPosition,
                                              wxDefaultSize, wxNO_BORDER | wxSW_3D, "layoutWindow");
    TreeLayoutWindow->SetSashVisible(wxSASH_RIGHT, true);
    TreeLayoutWindow->SetOrientation(wxLAYOUT_HORIZONTAL);
    TreeLayoutWindow->SetAlignment(wxLAYOUT_TOP);
    TreeLayoutWindow->SetMinSize(wxSize(240, 100));
    ObjectTreeCtrl =
        new wxGenericTreeCtrl(TreeLayoutWindow, ObjectTreeId, wxDefaultPosition, wxSize(230, 100),
                              wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_HIDE_ROOT,
                              wxDefaultValidator, "treeCtrl");
    SidePanelRowSizer->Add(TreeLayoutWindow, 1, wxEXPAND | wxALL, 5);

    ListColumnSizer = new wxBoxSizer(wxVERTICAL);
    SidePanelRowSizer->Add(ListColumnSizer, 0, wxEXPAND | wxALL, 5);
    ObjectListBox = new ObjectListView(SidePanel, ObjectListId);
    ObjectListBox->SetToolTip(_("Hier werden alle Elemente der Konstruktion angezeigt. Mit einem "
                                "Doppelklick kann man bei Punkten die Koordinaten aendern."));
    // The object list is the one stretching entry of its column, so height given up by a hidden
    // macro list goes back to it.
    ListColumnSizer->Add(ObjectListBox, 1, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM,
                         5);
    GivenLabel = new wxStaticText(SidePanel, wxID_STATIC, _("Gegeben:"));
    ListColumnSizer->Add(GivenLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The label stays hidden until RefreshMacroList finds entries to show under it.
    GivenLabel->Hide();
    GivenListBox = new wxListBox(SidePanel, GivenListId, wxDefaultPosition, wxDefaultSize, 0,
                                 nullptr, wxLB_SINGLE, wxDefaultValidator, "listBox");
    ListColumnSizer->Add(GivenListBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    RecursionLabel = new wxStaticText(SidePanel, wxID_STATIC, _("Rekursionen:"));
    ListColumnSizer->Add(RecursionLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    RecursionLabel->Hide();
    RecursionListBox = new wxListBox(SidePanel, RecursionListId, wxDefaultPosition, wxDefaultSize,
                                     0, nullptr, wxLB_SINGLE, wxDefaultValidator, "listBox");
    ListColumnSizer->Add(RecursionListBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    RecursionListBox->Hide();
    CreateButtonColumn();

    auto* commandRow = new wxBoxSizer(wxHORIZONTAL);
    SidePanelSizer->Add(commandRow, 0, wxEXPAND | wxALL, 5);
    commandRow->Add(new wxStaticText(SidePanel, wxID_STATIC, _("Eingabe:")), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Without wxTE_PROCESS_ENTER the text control would send no event for the Enter key.
    CommandLine = new wxTextCtrl(SidePanel, CommandLineId, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    commandRow->Add(CommandLine, 1, wxEXPAND | wxALL, 5);
}

// Pins the tree's width by making minimum and maximum equal, since its stretching place in the row
// would otherwise let the sizer choose another. A drag to 300 gives a width of exactly 300 and a
// height between 100 and 2000. The layout of the whole work area then lets the view take up the
// difference.
void Hauptfenster::OnSashDragged(wxSashEvent& event) {
    const int width = event.GetDragRect().width;
    TreeLayoutWindow->SetMinSize(wxSize(width, 100));
    TreeLayoutWindow->SetMaxSize(wxSize(width, 2000));
    TreeLayoutWindow->SetSize(width, TreeLayoutWindow->GetSize().GetHeight());
    WorkAreaSizer->Layout();
}

// Hidden entries take no room in a sizer, so after Layout the view fills the space of both panels.
// The menu bar and status bar are not touched here.
void Hauptfenster::SetFullScreenPanels(bool fullScreen) {
    FrameSizer->Show(UserToolBarPanel, !fullScreen);
    WorkAreaSizer->Show(SidePanel, !fullScreen);
    Layout();
}

// Painting stays off until OnToolBarLeave turns it on again, so the two handlers must stay bound
// as a pair. Skipping the event lets the tool bar's own mouse handling run.
void Hauptfenster::OnToolBarEnter(wxMouseEvent& event) {
    Canvas->SetPaintEnabled(false);
    event.Skip();
}

void Hauptfenster::OnToolBarLeave(wxMouseEvent& event) {
    Canvas->SetPaintEnabled(true);
    event.Skip();
}

// Whatever window or menu stood over the view has gone; its picture must not stay there, even
// while the pointer rests on a tool bar, where paints do not redraw.
void Hauptfenster::OnActivated(wxActivateEvent& event) {
    // Only gaining the activation redraws; losing it does not. The event is skipped in both cases
    // so that the default activation handling still runs.
    if (event.GetActive() && Canvas)
        Canvas->RedrawUncovered();
    event.Skip();
}

void Hauptfenster::OnMenuClosed(wxMenuEvent& event) {
    if (Canvas)
        Canvas->RedrawUncovered();
    event.Skip();
}

namespace {

// Fills a macro list and shows it with its label while it has entries, unless the whole list
// column is hidden: a window shown inside a hidden sizer would stand where the column was.
void RefreshMacroList(wxListBox& list, wxStaticText& label, const std::vector<wxString>& texts,
                      wxBoxSizer& column, bool columnShown) {
    list.Clear();
    for (const wxString& text : texts)
        list.Append(text);
    // Two texts in a shown column make label and list visible. The same two in a hidden column are
    // filled in but stay hidden, so the list must be refreshed again when the column returns.
    const bool show = columnShown && !texts.empty();
    column.Show(&label, show);
    column.Show(&list, show);
    column.Layout();
}

} // namespace

// Whether the column is shown is asked of the row sizer at each call, so the column's visibility
// must be settled before this runs.
void Hauptfenster::RefreshRecursionList() {
    RefreshMacroList(*RecursionListBox, *RecursionLabel, Document.GetRecursionDescriptions(),
                     *ListColumnSizer, SidePanelRowSizer->IsShown(ListColumnSizer));
}

void Hauptfenster::RefreshGivenList() {
    RefreshMacroList(*GivenListBox, *GivenLabel, Document.GetGivenObjectNames(), *ListColumnSizer,
                     SidePanelRowSizer->IsShown(ListColumnSizer));
}

// Replaces all rows with the document's current names. The status update has to follow, or it
// would read the old texts.
void Hauptfenster::RefillObjectList() {
    ObjectListBox->SetRows(Document.GetObjectNames());
    // The status bar names the selection by the rows' texts.
    UpdateSelectionStatus();
}

void Hauptfenster::ApplyViewSettings() {
    Einstellungen& settings = GlobalSettings();
    ApplyDisplaySettings(settings);
    // Showing a sizer shows everything inside it, including macro lists and labels without
    // entries. The two refreshes below must therefore come after these calls, to hide the empty
    // ones again.
    SidePanelRowSizer->Show(ButtonColumnSizer, settings.BoolValues["ZeigeKnopfleiste"]);
    SidePanelRowSizer->Show(ListColumnSizer, settings.BoolValues["ZeigeListe"]);
    Canvas->Interaction().SetRotationAllowed(!settings.BoolValues["RotationVerbieten"]);
    RefreshRecursionList();
    RefreshGivenList();
    Layout();
    auto box = [&settings](const char* key) { return TruncatedToInt(settings.DoubleValues[key]); };
    Document.RebuildCoordinateSystem(box("xmin"), box("xmax"), box("ymin"), box("ymax"),
                                     box("zmin"), box("zmax"));
    // Follows the rebuild, so the visibility setting is applied to the newly built coordinate
    // system.
    Document.ShowAxes(settings.BoolValues["ZeigeKoordinatensystem"]);
    SetAngleUnit(settings.BoolValues["UseDegree"]);
    Canvas->SetClearColor(osg::Vec4f(settings.Vec3Values["Hintergrundfarbe"], 1));
    Canvas->Interaction().Set2DMode(settings.BoolValues["2D"]);
    Canvas->Render();
    const double projection = settings.DoubleValues["Projektion"];
    Canvas->SetProjectionMode(TruncatedToInt(projection));
    // A projection of exactly 1 checks the parallel item, any other value the central one. Without
    // a menu bar or a matching item only the check mark is left out.
    if (wxMenuBar* bar = GetMenuBar())
        if (wxMenuItem* item =
                bar->FindItem(projection == 1 ? ParallelProjectionId : CentralProjectionId))
            item->Check();
    // Runs once the coordinate ranges and the angle unit are set, so the objects are updated under
    // the new values and the last Render shows the result.
    Document.UpdateAllObjects();
    Canvas->Render();
}
