// The frame's view commands of the menu "Extras": projection, 2D display, the 2D mode that
// constructs in one plane with the "2D" tool bar, and stereo.
#include "app/Hauptfenster.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "app/FrameIds.h"
#include "document/NamedObjects.h"
#include "objects/Einstellungen.h"
#include "objects/GuiServices.h"
#include "objects/KynPlane.h"
#include "objects/KynVector.h"
#include "view/StereoSettings.h"
#include "view/TestGLCanvas.h"

namespace {

// CreateUserToolbars compares bar names with the same text and hides that bar at the start. The
// comparison is exact, so a bar with another spelling would never be shown or hidden by the 2D
// mode.
const char* const TwoDToolbarName = "2D";
// These numbers go to the canvas and into the setting "Projektion". Enter2DMode compares the
// stored number with 1, so a stored 3 counts as not parallel and brings central projection back on
// leaving.
const int ParallelProjectionMode = 1;
const int CentralProjectionMode = 3;

} // namespace

// Canvas and setting change together because Enter2DMode reads the projection from the setting,
// not from the canvas.
void Hauptfenster::SetProjection(int mode, int itemId) {
    Canvas->SetProjectionMode(mode);
    GlobalSettings().DoubleValues["Projektion"] = mode;
    // The 2D mode comes here without a click on a projection item, so the mark has to be set by
    // code.
    if (wxMenuBar* bar = GetMenuBar())
        bar->Check(itemId, true);
}

void Hauptfenster::OnProjectionParallel(wxCommandEvent&) {
    SetProjection(ParallelProjectionMode, ParallelProjectionId);
}

void Hauptfenster::OnProjectionCentral(wxCommandEvent&) {
    SetProjection(CentralProjectionMode, CentralProjectionId);
}

// The 2D mode calls this with its own event: entering passes a checked one and so switches the
// display on, leaving passes an unchecked one and so switches it off.
void Hauptfenster::On2DDisplay(wxCommandEvent& event) {
    Einstellungen& settings = GlobalSettings();
    const bool on = event.IsChecked();
    Canvas->Interaction().Set2DMode(on);
    Canvas->Render();
    settings.BoolValues["2D"] = on;
    // The display has already changed by now. A "no", or a frame without a prompter, leaves the z
    // bounds as they were.
    const bool yes =
        Prompter && (on ? Prompter->AskYesNo(_("Soll die z-Achse versteckt werden?"),
                                             _("Verstecken der z-Achse"))
                        : Prompter->AskYesNo(_("Soll die z-Achse wieder gezeigt werden?"),
                                             _("Zeigen der z-Achse")));
    if (yes) {
        // Equal bounds draw the z axis with no length.
        settings.DoubleValues["zmin"] = on ? 100.0 : -10.0;
        settings.DoubleValues["zmax"] = on ? 100.0 : 10.0;
        ApplyViewSettings();
    }
    Update();
    Refresh();
}

// The mark follows the setting, so it is also right after the 2D mode has switched the display.
void Hauptfenster::OnUpdate2DDisplay(wxUpdateUIEvent& event) {
    event.Check(GlobalSettings().BoolValues["2D"]);
}

void Hauptfenster::On2DMode(wxCommandEvent& event) {
    if (event.IsChecked())
        Enter2DMode(event);
    else
        Leave2DMode(event);
}

void Hauptfenster::Enter2DMode(wxCommandEvent& event) {
    // An index past the end gives null, and a dynamic_cast of null is null again, so short
    // selections need no separate test.
    auto selected = [this](size_t k) {
        return k < Selection.size() ? Document.GetObject(Selection[k]) : nullptr;
    };
    // Reads the selection afresh, so the second call sees what Create2DModeObjects selected. The
    // order counts: plane, vector, vector fits, while vector, plane, vector does not.
    auto fits = [&] {
        return Selection.size() == 3 && dynamic_cast<KynPlane*>(selected(0)) &&
               dynamic_cast<KynVector*>(selected(1)) && dynamic_cast<KynVector*>(selected(2));
    };
    if (!fits()) {
        const bool useXYPlane =
            Prompter &&
            Prompter->AskYesNo(
                _("Fuer die Aktivierung des 2D-Modus muessen eine Ebene, in der konstruiert wird, "
                  "sowie zwei Vektoren, die die Ebene aufspannen, markiert sein. Soll der 2D "
                  "Modus fuer die xy-Ebene aktiviert werden?"),
                _("xyEbene Verwenden?"));
        if (useXYPlane)
            Create2DModeObjects();
        // Covers a "no", a missing prompter and a plane or vector that could not be selected.
        if (!fits()) {
            // No mode was entered, so the item must not claim one.
            if (wxMenuBar* bar = GetMenuBar())
                bar->Check(TwoDModeId, false);
            return;
        }
    }
    Einstellungen& settings = GlobalSettings();
    // Both values must be saved before the calls below overwrite their settings. With "Projektion"
    // at 3 the saved flag is false: parallel is switched on now and central again on leaving.
    Saved2DDisplay = settings.BoolValues["2D"];
    SavedParallelProjection = settings.DoubleValues["Projektion"] == ParallelProjectionMode;
    Canvas->Set2DViewObjects(dynamic_cast<KynPlane*>(selected(0)),
                             dynamic_cast<KynVector*>(selected(1)),
                             dynamic_cast<KynVector*>(selected(2)));
    if (!*SavedParallelProjection)
        OnProjectionParallel(event);
    if (!*Saved2DDisplay)
        On2DDisplay(event);
    Canvas->Render();
    for (const auto& bar : CustomToolbars) {
        if (bar->GetName() != TwoDToolbarName)
            continue;
        // A disabled box takes no click, so the user cannot make OnUserToolbarTool clear the
        // preselection stored below.
        if (bar->window && bar->checkBoxId != 0)
            if (wxWindow* box = bar->window->FindWindow(bar->checkBoxId))
                box->Disable();
        if (bar->window)
            UserToolBarSizer->Show(bar->window);
        // The plane and its two vectors become the first inputs of a macro started from this bar,
        // so the user picks just the remaining ones.
        SetBarPreselection(*bar, Selection);
        UserToolBarSizer->Layout();
    }
}

// Each saved flag has three states: empty means the mode was not entered, false means the mode
// switched the option on and it goes back, true means it was on before and stays.
void Hauptfenster::Leave2DMode(wxCommandEvent& event) {
    Canvas->Clear2DViewObjects();
    // Without an entered mode there is nothing to restore.
    if (SavedParallelProjection && !*SavedParallelProjection)
        OnProjectionCentral(event);
    if (Saved2DDisplay && !*Saved2DDisplay)
        On2DDisplay(event);
    // Emptied so that leaving again without a new entry changes neither projection nor display.
    SavedParallelProjection.reset();
    Saved2DDisplay.reset();
    for (const auto& bar : CustomToolbars) {
        if (bar->GetName() != TwoDToolbarName)
            continue;
        if (bar->window)
            UserToolBarSizer->Hide(bar->window);
        UserToolBarSizer->Layout();
        bar->ClearPreselection();
        // The remembered objects go together with the positions, since PreselectionStillHolds
        // compares the two.
        PreselectedObjects.erase(bar.get());
    }
    Canvas->Render();
}

void Hauptfenster::Create2DModeObjects() {
    const NamedObjectsResult result =
        InsertNamedObjectSet(XYPlaneSet, _("Koordinatenebenen einfuegen"));
    DeselectAll();
    ObjectIndexList picked;
    // The names stand in the order that Enter2DMode tests: plane, then two vectors. A name without
    // a position is skipped, which leaves fewer than three objects, and the mode is then not
    // entered.
    for (const char* name : {"xyEbene", "e1", "e2"}) {
        const int position = Document.PositionOf(result.Find(name));
        if (position < 0)
            continue;
        picked.push_back(position);
        SelectRow(position);
    }
    Selection.Assign(std::move(picked));
    SyncSelectionWithList(true);
}

// This informs but does not refuse: the callers go on and set the stereo state or mode all the
// same.
void Hauptfenster::WarnWithoutStereoVisual() {
    if (!Canvas->HasStereoVisual())
        ShowUserMessage(_("Quad-Buffer-Stereo braucht eine Grafikausgabe mit Stereo-Puffern, die "
                          "hier fehlt. Die Ansicht zeigt weiter ein einfaches Bild."));
}

void Hauptfenster::OnStereo(wxCommandEvent& event) {
    if (event.IsChecked() && Canvas->GetStereoMode() == STEREO_QUAD_BUFFER)
        WarnWithoutStereoVisual();
    Canvas->SetStereo(event.IsChecked());
    Canvas->Render();
}

// An unchecked event changes no mode and just redraws. Switching stereo itself on or off is left
// to OnStereo, which checks for the quad-buffer mode again at that moment.
void Hauptfenster::ChooseStereoMode(wxCommandEvent& event, int mode) {
    if (event.IsChecked()) {
        if (mode == STEREO_QUAD_BUFFER)
            WarnWithoutStereoVisual();
        Canvas->SetStereoMode(mode);
    }
    Canvas->Render();
}

void Hauptfenster::OnStereoAnaglyph(wxCommandEvent& event) {
    ChooseStereoMode(event, STEREO_ANAGLYPH);
}

void Hauptfenster::OnStereoQuadBuffer(wxCommandEvent& event) {
    ChooseStereoMode(event, STEREO_QUAD_BUFFER);
}

void Hauptfenster::OnStereoHorizontalSplit(wxCommandEvent& event) {
    ChooseStereoMode(event, STEREO_HORIZONTAL_SPLIT);
}

void Hauptfenster::OnStereoVerticalSplit(wxCommandEvent& event) {
    ChooseStereoMode(event, STEREO_VERTICAL_SPLIT);
}
