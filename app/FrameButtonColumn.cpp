// The side panel's column of construction and property buttons, built from its table, with the
// density control between "Dicke" and "Textur".
#include "app/Hauptfenster.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/FrameIds.h"

namespace {

enum class Entry { Button, Line, DensityRow };

struct ButtonRow {
    Entry entry;
    int id;
    const char* label;
    int flags; // sizer flags; proportion is 0 for every row
    int border;
    const char* tooltip; // untranslated; empty for none
    long style = 0;
    bool hidden = false;
};

constexpr int Expand = wxEXPAND | wxALL;
constexpr int Centred = wxALIGN_CENTER_HORIZONTAL | wxALL;
constexpr int ExpandNoLeft = wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM;

// clang-format off
const ButtonRow Buttons[] = {
    {Entry::Button, PlaneButtonId, "(Ebene)\n", Expand, 0, "Konstruiert eine Ebene aus\na) Drei Punkten\nb) Punkt und Normalenvektor\nc) Punkt und Normale (Gerade)\nd) Stuetzpunkt und zwei Richtungsvektoren", wxBU_EXACTFIT},
    {Entry::Button, ParallelogramButtonId, "Parallelogramm", Expand, 0, "Konstruiert ein Parallelogramm\naus drei Punkten, Reihenfolge\nEcke - Scheitel - Ecke"},
    {Entry::Button, TriangleButtonId, "&Dreieck", Expand, 0, "Konstruiert ein Dreieck aus den drei Eckpunkten"},
    {Entry::Button, VectorButtonId, "&Vektor", Expand, 0, "Konstruiert einen Vektor aus Anfangs- und Endpunkt"},
    {Entry::Button, LineButtonId, "Gerade", Expand, 0, "Konstruiert eine Gerade\na) aus zwei Punkten\nb) als Schnitt zweier Ebenen"},
    {Entry::Button, SegmentsButtonId, "Strecke", Expand, 0, ""},
    {Entry::Button, DependentObjectsId, "(Abhaengiger Punkt)", Expand, 0, "Erzeugt einen abhaengigen Punkt:\na) frei auf einer Geraden\nb) frei auf einer Ebene\nc) Schnitt Gerade/Ebene\nd) Schnitt Gerade / Gerade\ne) Schnitt Kreis / Kreis\nf) Schnitt Gerade / Kugel\ng) Schnitt Gerade / Kreis\nh) Schnitt von drei Ebenen"},
    {Entry::Button, FreePointButtonId, "&Freier Punkt", Expand, 0, "Freier Punkt im Ursprung. \n\nBei Doppelrechtsklick im Bild: \nFreier Punkt \"hinter\" dem Mauszeiger"},
    {Entry::Button, SphereButtonId, "&Kugel\n", Expand, 0, "Konstruiert eine Kugel aus\na) Mittelpunkt und Radiusvektor\nb) Mittelpunkt und Randpunkt"},
    {Entry::Button, CircleButtonId, "K&reis\n ", Expand, 0, "Konstruiert einen Kreis aus\na) Mittelpunkt, Randpunkt und Normalenvektor\nb) Mittelpunkt, Radiusvektor und Normalenvektor\nc) Als Schnitt zweier Kugeln"},
    {Entry::Button, ModelButtonId, "Modell", Expand, 0, "Laedt ein 3D-Modell aus einer Datei. Dies kann ein\nselbst erstelltes Modell sein (Format .osg), oder ein\nModell in einem gaengigen Format wie .3ds oder .x.\n\nDas Modell kann innerhalb der Zeichnung frei positioniert,\ngedreht und skaliert werden."},
    {Entry::Button, NormalButtonId, "&Normale", Expand, 0, ""},
    {Entry::Button, LocusButtonId, "&Ortsflaeche", Expand, 0, ""},
    {Entry::Button, VectorSumButtonId, "V1 &+  V2", Expand, 0, ""},
    {Entry::Button, VectorDifferenceButtonId, "V1 &- V2", Expand, 0, ""},
    {Entry::Button, TransformButtonId, "Abbildung", ExpandNoLeft, 0, "Erzeugt ein Abbildungsobjekt. Bei Auswahl von\n\na) einem Punkt: Punktspiegelung\nb) einer Geraden: Achsenspiegelung\nc) einer Ebene: Ebenenspiegelung\nd) einer Gerade und zwei Vektoren: Drehung um die Gerade\n    mit dem Winkel zwischen den Vektoren als Drehwinkel\ne) einer Gerade und einem Vekor: Drehung um die Gerade\n    mit der Laenge des Vektors als Drehwinkel\nf) einer Gerade und einem Term: Drehung um die Gerade mit \n   dem Ergebnis des Terms als Drehwinkel.\ng) drei Vektoren: Lineare Abbildung mit den drei Vektoren \n   als Bilder  der Basisvektoren (also als Spalten der Abbildungsmatrix)\n\n"},
    {Entry::Line, wxID_STATIC, "", ExpandNoLeft, 1, ""},
    {Entry::Button, ColourButtonId, "Farbe", Centred, 0, ""},
    {Entry::Button, ThicknessButtonId, "Dicke", Centred, 0, "", 0, true},
    {Entry::DensityRow, wxID_ANY, "", wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxTOP | wxBOTTOM, 0, ""},
    {Entry::Button, TextureButtonId, "Textur", Centred, 0, "", 0, true},
    {Entry::Button, TextureCoordinatesButtonId, "Texturkoordinaten", Centred, 0, "", 0, true},
    {Entry::Line, wxID_STATIC, "", ExpandNoLeft, 1, ""},
    {Entry::Button, BindPointButtonId, "(Anbinden)", Expand, 0, ""},
    {Entry::Button, UnbindPointButtonId, "(Abloesen)", Expand, 0, ""},
    {Entry::Line, wxID_STATIC, "", Expand, 1, ""},
    {Entry::Button, HideSelectedButtonId, "Ve&rstecken", Centred, 0, ""},
    {Entry::Button, DeleteSelectedId, "Ausgewaehlte\nObjekte Loeschen", Centred, 0, ""},
};
// clang-format on

} // namespace

void Hauptfenster::CreateButtonColumn() {
    ButtonColumnSizer = new wxBoxSizer(wxVERTICAL);
    SidePanelRowSizer->Add(ButtonColumnSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (const ButtonRow& row : Buttons) {
        switch (row.entry) {
        case Entry::Button: {
            auto* button =
                new wxButton(SidePanel, row.id, wxGetTranslation(row.label), wxDefaultPosition,
                             wxDefaultSize, row.style, wxDefaultValidator, "button");
            if (*row.tooltip)
                button->SetToolTip(wxGetTranslation(row.tooltip));
            ButtonColumnSizer->Add(button, 0, row.flags, row.border);
            if (row.hidden)
                button->Hide();
            break;
        }
        case Entry::Line:
            ButtonColumnSizer->Add(new wxStaticLine(SidePanel, row.id, wxDefaultPosition,
                                                    wxDefaultSize, wxLI_HORIZONTAL, "staticLine"),
                                   0, row.flags, row.border);
            break;
        case Entry::DensityRow: {
            auto* densityRow = new wxBoxSizer(wxHORIZONTAL);
            ButtonColumnSizer->Add(densityRow, 0, row.flags, row.border);
            densityRow->Add(new wxStaticText(SidePanel, wxID_STATIC, _("Dichte:")), 0,
                            wxALIGN_CENTER_VERTICAL | wxALL, 0);
            DensitySpin = new wxSpinCtrl(SidePanel, DensitySpinId, "70", wxDefaultPosition,
                                         wxSize(50, -1), wxSP_ARROW_KEYS, 0, 100, 70, "wxSpinCtrl");
            densityRow->Add(DensitySpin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            break;
        }
        }
    }
}
