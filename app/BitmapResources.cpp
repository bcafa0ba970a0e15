// The pictures of the menus and tool bars, looked up by their exact file name (case counts) and
// read from the data folder each time they are asked for.
#include "app/Hauptfenster.h"

#include <algorithm>
#include <iterator>

#include <wx/image.h>
#include <wx/log.h>

#include "app/MenuTable.h"
#include "objects/Globals.h"

namespace {

// The point submenu's pictures, which both lookups know.
const char* const PointPictureNames[] = {
    "SchnittpunktGeradeGerade.png",
    "SchnittpunkteGeradeKreis.png",
    "SchnittpunkteKreisKreis.png",
    "SchnittpunkteGeradeKugel.png",
    "SchnittGeradeEbene.png",
    "SchnittDreiEbenen.png",
    "PunktAufGerade.png",
    "PunktAufEbene.png",
    "PunktAufKreis.png",
    "PunktAufKugel.png",
    "PunktAusTerm.png",
    "Mittelpunkt.png",
};

// The menu bar's other pictures, then the tool icons.
const char* const FramePictureNames[] = {
    "GeradeDurchZweiPunkte.png",
    "Schnittgerade.png",
    "normale2.png",
    "EbeneDurchDreiPunkte.png",
    "EbenePunktNormale.png",
    "EbenePunktNormaleg.png",
    "EbenePunktRichtungsvektoren.png",
    "strecke2.png",
    "dreieck2.png",
    "parallelogramm2.png",
    "KreisMitteRandNormalenvektor.png",
    "KreisMitteRadiusvNormalenv.png",
    "KreisMitteRandKreisebene.png",
    "SchnittkreisKugelKugel.png",
    "SchnittkreisKugelEbene.png",
    "KugelMittelpunktRandpunkt.png",
    "KugelMittelpunktRadiusvektor.png",
    "OrtslinieGerade.png",
    "OrtslinieKreis.png",
    "OrtsflaecheEbene.png",
    "OrtsflaecheGeradeGerade.png",
    "OrtsflaecheKugel.png",
    "OrtsflaecheKreis.png",
    "punkt.png",
    "gerade.png",
    "strecke.png",
    "ebene.png",
    "dreieck.png",
    "parallelogramm.png",
    "kreis.png",
    "kugel.png",
    "ortsflaeche.png",
    "ortslinie.png",
    "vektor.png",
    "SchnittAllgemein.png",
    "abbildung.png",
    "modell.png",
    "NormaleKlein.png",
    "ParalleleKlein.png",
    "SchnittKlein.png",
    "SchiebKlein.png",
    "AnbindenKlein.png",
    "AbloesenKlein.png",
    "GruppeKlein.png",
};

// The pictures of the two tool popups, beside the point pictures of the point menu, and those a
// choice in them puts on its tool.
const char* const PopupPictureNames[] = {
    "vektor.png",
    "vektorsumme.png",
    "vektordifferenz.png",
    "Kreuzprodukt.png",
    "SchnittAllgemeinKlein.PNG",
    "SchnittAllgemeinGeradeKlein.PNG",
    "SchnittAllgemein.png",
    "SchnittAllgemeinGerade.png",
};

template <size_t N> bool Lists(const char* const (&names)[N], const wxString& name) {
    return std::any_of(std::begin(names), std::end(names),
                       [&name](const char* known) { return name == known; });
}

// A missing or unreadable picture leaves its item without one; the program goes on quietly.
wxBitmap LoadPicture(const wxString& name) {
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(DataFilePath(name), wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}

} // namespace

wxBitmap Hauptfenster::GetBitmapResource(const wxString& name) {
    return Lists(PointPictureNames, name) || Lists(FramePictureNames, name) ? LoadPicture(name)
                                                                            : wxNullBitmap;
}

wxBitmap GetPopupBitmapResource(const wxString& name) {
    return Lists(PointPictureNames, name) || Lists(PopupPictureNames, name) ? LoadPicture(name)
                                                                            : wxNullBitmap;
}
