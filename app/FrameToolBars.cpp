// The main frame's two tool bars, built from their tables: the construction tools above the
// work area and the small tools at the top of the side panel.
#include "app/Hauptfenster.h"

#include <wx/bitmap.h>
#include <wx/cshelp.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "app/FrameIds.h"
#include "app/ToolTile.h"
#include "app/myWxToolBar.h"

namespace {

struct ToolRow {
    int id;
    const char* icon;
    const char* label;
    wxString tooltip; // untranslated; empty for none
};

// clang-format off
const ToolRow MainTools[] = {
    {PointToolId, "punkt.png", "", "Erzeugt einen Punkt:\na) Frei (im Ursprung)\nb) Schnittpunkt Gerade / Gerade\nc) Schnittpunkte Gerade / Kreis\nd) Schnittpunkte zweier Kreise\ne) Schnittpunkte von Gerade und Kugel\nf) Schnittpunkt Gerade / Ebene\ng) Schnittpunkt dreier Ebenen\nh) auf einer Geraden\ni) auf einer Ebene\nj) auf einem Kreis\nk) auf einer Kugel\nl) definiert durch einen Term\nm) Abgebildeter Punkt\nn) Mittelpunkt zweier Punkte"},
    {LineToolId, "gerade.png", "", "Konstruiert eine Gerade\na) aus zwei Punkten\nb) als Schnitt zweier Ebenen\nc)Lotgerade oder Parallele"},
    {SegmentToolId, "strecke.png", "", "Konstruiert eine Strecke aus zwei Punkten"},
    {PlaneToolId, "ebene.png", "", "Konstruiert eine Ebene aus\na) Drei Punkten\nb) Punkt und Normalenvektor\nc) Punkt und Normale (Gerade)\nd) Stuetzpunkt und zwei Richtungsvektoren"},
    {TriangleToolId, "dreieck.png", "", "Konstruiert ein Dreieck aus den drei Eckpunkten\n"},
    {ParallelogramToolId, "parallelogramm.png", "", "Konstruiert ein Parallelogramm\naus drei Punkten, Reihenfolge\nEcke - Scheitel - Ecke\n"},
    {CircleToolId, "kreis.png", "", "Konstruiert einen Kreis aus\na) Mittelpunkt, Randpunkt und Normalenvektor\nb) Mittelpunkt, Radiusvektor und Normalenvektor\nc) Mittelpunkt, Randpunkt und Kreisebene\nd) Als Schnitt zweier Kugeln\ne) Als Schnitt von Kugel und Ebene"},
    {SphereToolId, "kugel.png", "", "Konstruiert eine Kugel aus\na) Mittelpunkt und Radiusvektor\nb) Mittelpunkt und Randpunkt\n"},
    {LocusSurfaceToolId, "ortsflaeche.png", "", "Konstruiert eine Ortslinie oder -flaeche.\n\nOrtslinien:\n\n- Punkt auf Gerade und Punkt\n- Punkt auf Kreis und Punkt\n\nOrtsflaechen:\n\n- Punkt auf Ebene und Punkt\n- Punkt auf Kugel und Punkt\n- zwei Punkte auf zwei Geraden und Punkt\n\n- Punkt auf Gerade und Kreis"},
    {LocusCurveToolId, "ortslinie.png", "", "Konstruiert eine Ortslinie\na) Aus einem Punkt auf einer Geraden und einem abhaengigen Punkt\nb) Aus einem Punkt auf einem Kreis und einem abhaengigen Punkt\n"},
    {VectorToolId, "vektor.png", "", "Konstruiert einen Vektor aus Anfangs- und Endpunkt\n"},
    {GeneralIntersectionToolId, "SchnittAllgemein.png", "", ""},
    {TransformToolId, "abbildung.png", "", "Erzeugt ein Abbildungsobjekt. \n\nBei Auswahl von\n1. Einem Punkt: Punktspiegelung\n2. Einer Ebene: Ebenenspiegelung\n3. Einer Geraden und zwei Vektoren: Drehung um die Gerade    mit dem Winkel zwischen den Vektoren als Drehwinkel\n4. Einer Geraden und einem Vekor: Drehung um die Gerade    mit der Laenge des Vektors als Drehwinkel\n5. Einer Geraden und einem Term: Drehung um die Gerade mit    dem Ergebnis des Terms als Drehwinkel.\n6. Einem Vektor: Verschiebung um den Vektor \n7. Drei Vektoren: Lineare Abbildung mit den drei Vektoren als Bilder  der Basisvektoren (also als Spalten der Abbildungsmatrix)\n8. Einer Ebene und einem Punkt: Zentralprojektion auf die Ebene mit dem Punkt als Zentrum.\n9. Einer Ebene und einem Vektor: Parallelprojektion auf die Ebene entlang des Vektors\n10. Einer Geraden: Spiegelung an der Geraden\n11. Einem Punkt und einem Term: Zentrische Streckung mit dem Punkt als Zentrum und dem Wert des Terms als Streckfaktor\n12. Zwei Abbildungen: " + wxString::FromUTF8("Verkn\xC3\xBCpfung") + " der beiden Abbildungen"},
    {ModelToolId, "modell.png", "", "Laedt ein 3D-Modell aus einer Datei. Dies kann ein\nselbst erstelltes Modell sein (Format .osg), oder ein\nModell in einem gaengigen Format wie .3ds oder .x.\n\nDas Modell kann innerhalb der Zeichnung frei positioniert,\ngedreht und skaliert werden.\n"},
};

const ToolRow SideTools[] = {
    {NormalToolId, "NormaleKlein.png", "", "Normale zu beliebigem Objekt"},
    {ParallelToolId, "ParalleleKlein.png", "", "Parallele zu beliebigem Objekt"},
    {IntersectObjectsToolId, "SchnittKlein.png", "Schnitt beliebiger Objekte", "Schnitt beliebiger Objekte"},
    {SliderToolId, "SchiebKlein.png", "Schieberegler", "Schieberegler"},
    {BindPointToolId, "AnbindenKlein.png", "", "Punkt an Linie / Ebene binden"},
    {UnbindPointToolId, "AbloesenKlein.png", "", "Punkt abloesen"},
    {GroupToolId, "GruppeKlein.png", "", "Objekte gruppieren"},
};
// clang-format on

// The icon the frame's lookup gives; a missing or unreadable file gives an empty tile of the
// tool bar's size, so the tool is still there.
wxBitmap ToolIcon(const char* name, int size) {
    return BitmapOrEmptyTile(Hauptfenster::GetBitmapResource(name), size);
}

void AddTools(wxToolBarBase& toolBar, const ToolRow* begin, const ToolRow* end, int size) {
    toolBar.SetToolSeparation(0);
    toolBar.SetToolPacking(0);
    toolBar.SetToolBitmapSize(wxSize(size, size));
    for (const ToolRow* row = begin; row != end; ++row) {
        const wxString tooltip = row->tooltip.empty() ? wxString() : wxGetTranslation(row->tooltip);
        const wxString label = *row->label ? wxGetTranslation(row->label) : wxString();
        toolBar.AddTool(row->id, label, ToolIcon(row->icon, size), wxNullBitmap, wxITEM_NORMAL,
                        tooltip, wxEmptyString);
    }
}

} // namespace

wxToolBar* Hauptfenster::OnCreateToolBar(long style, wxWindowID id, const wxString&) {
    return new myWxToolBar(this, id, wxDefaultPosition, wxDefaultSize, style);
}

void Hauptfenster::CreateMainToolBar() {
    MainToolBar = static_cast<myWxToolBar*>(CreateToolBar(wxTB_HORIZONTAL, MainToolBarId));
    AddTools(*MainToolBar, std::begin(MainTools), std::end(MainTools), 64);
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
    AddTools(*toolBar, std::begin(SideTools), std::end(SideTools), 32);
    toolBar->Realize();
    SidePanelSizer->Add(toolBar, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
}
