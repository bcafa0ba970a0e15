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

// The menu bar's pictures, then the tool icons.
const char* const FramePictureNames[] = {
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

// The point menu's pictures, then those of the two tool popups.
const char* const PopupPictureNames[] = {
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
    "vektor.png",
    "vektorsumme.png",
    "vektordifferenz.png",
    "Kreuzprodukt.png",
    "SchnittAllgemeinKlein.PNG",
    "SchnittAllgemeinGeradeKlein.PNG",
};

template <size_t N> wxBitmap KnownPicture(const char* const (&names)[N], const wxString& name) {
    if (std::none_of(std::begin(names), std::end(names),
                     [&name](const char* known) { return name == known; }))
        return wxNullBitmap;
    // A missing or unreadable picture leaves its item without one; the program goes on quietly.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(DataFilePath(name), wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}

} // namespace

wxBitmap Hauptfenster::GetBitmapResource(const wxString& name) {
    return KnownPicture(FramePictureNames, name);
}

wxBitmap GetPopupBitmapResource(const wxString& name) {
    return KnownPicture(PopupPictureNames, name);
}
