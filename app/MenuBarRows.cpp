// The rows of the main frame's menu bar: eight menus and their submenus, top to bottom. The
// labels carry no mnemonics or accelerators: the shortcuts belong to the application's key table.
#include "app/FrameIds.h"
#include "app/MenuTable.h"

namespace {

constexpr wxItemKind Normal = wxITEM_NORMAL;
constexpr wxItemKind Check = wxITEM_CHECK;
constexpr wxItemKind Radio = wxITEM_RADIO;
constexpr MenuItemState Plain = MenuItemState::Plain;
constexpr MenuItemState Disabled = MenuItemState::Disabled;
constexpr MenuItemState Checked = MenuItemState::Checked;
const MenuRow Separator{wxID_SEPARATOR, "", wxITEM_SEPARATOR};

// clang-format off
const std::vector<MenuRow> FileRows = {
    {5002, "Neu", Normal},
    {5000, "Laden", Normal, "Laedt eine Datei, die mit dem Programm erstellt wurde."},
    {5003, "Speichern", Normal},
    {5004, "Speichern unter", Normal, "Speichert die Konstruktion ab."},
    Separator,
    {10434, "Load settings from file", Normal},
    Separator,
    {10025, "Als Modell Speichern", Normal, "Speichert die Datei im Format .osg oder .ive, so dass sie mit anderen 3d-Programmen angeschaut werden kann."},
    {10209, "Als Bitmap speichern", Normal},
    Separator,
    {QuitId, "Ende", Normal},
};

const std::vector<MenuRow> EditRows = {
    {5007, "Rueckgaengig", Normal},
    {5008, "Wiederherstellen", Normal},
    {5038, "Auswahl loeschen", Normal},
    {10127, "Auswahl verstecken/anzeigen", Normal},
    {5037, "Alles auswaehlen", Normal},
    {10128, "Objekt benennen", Normal},
    {10129, "Versteckte zeigen", Normal},
    Separator,
    {5032, "Kopieren", Normal},
    Separator,
    {10039, "Anbinden", Normal},
    {10041, "Abloesen", Normal},
    Separator,
    {10070, "Objektbaum nach Objekttyp sortieren", Normal},
};

const std::vector<MenuRow> PointRows = {
    {10007, "1. Freier Punkt", Normal},
    {10152, "2. Schnittpunkt zweier Geraden", Normal, "", "SchnittpunktGeradeGerade.png"},
    {10153, "3. Schnittpunkte von Gerade und Kreis", Normal, "", "SchnittpunkteGeradeKreis.png"},
    {10154, "4. Schnittpunkte zweier Kreise", Normal, "", "SchnittpunkteKreisKreis.png"},
    {10155, "5. Schnittpunkte von Gerade und Kugel", Normal, "", "SchnittpunkteGeradeKugel.png"},
    {10156, "6. Schnittpunkt von Gerade und Ebene", Normal, "", "SchnittGeradeEbene.png"},
    {10157, "7. Schnittpunkt von drei Ebenen", Normal, "", "SchnittDreiEbenen.png"},
    {10158, "8. Punkt auf einer Geraden", Normal, "", "PunktAufGerade.png"},
    {10159, "9. Punkt auf einer Ebene", Normal, "", "PunktAufEbene.png"},
    {10160, "10. Punkt auf einem Kreis", Normal, "", "PunktAufKreis.png"},
    {10161, "11. Punkt auf einer Kugel", Normal, "", "PunktAufKugel.png"},
    {10169, "12. Punkt aus Term", Normal, "", "PunktAusTerm.png"},
    {10170, "13. Abgebildeter Punkt", Normal},
    {10207, "14. Mittelpunkt zweier Punkte", Normal, "", "Mittelpunkt.png"},
    {10303, "15. Schnittpunkt von Gerade und Parallelogramm", Normal},
    {10361, "16. Schnittpunkt von Gerade und Dreieck", Normal},
    {10362, "17. Schnittpunkte von Kreis und Kugel", Normal},
    {10384, "18. Schnittpunkte von Kreis und Ebene", Normal},
    {10363, "19. Vektorspitze", Normal},
};

const std::vector<MenuRow> LineRows = {
    {10006, "1. Gerade durch zwei Punkte", Normal, "", "GeradeDurchZweiPunkte.png"},
    {10005, "2. Schnittgerade zweier Ebenen", Normal, "", "Schnittgerade.png"},
    {10199, "3. Lotgerade oder Parallele", Normal, "", "normale2.png"},
};

const std::vector<MenuRow> PlaneRows = {
    {10173, "1. Ebene durch drei Punkte", Normal, "", "EbeneDurchDreiPunkte.png"},
    {10174, "2. Ebene aus Stuetzpunkt und Normalenvektor", Normal, "", "EbenePunktNormale.png"},
    {10175, "3. Lotebene oder parallele Ebene", Normal, "", "EbenePunktNormaleg.png"},
    {10208, "4. Ebene aus Stuetzpunkt und zwei Richtungsvektoren", Normal, "", "EbenePunktRichtungsvektoren.png"},
};

const std::vector<MenuRow> CircleRows = {
    {10176, "1. Kreis aus Mittelpunkt, Randpunkt und Kreisnormale / Kreisebene", Normal, "", "KreisMitteRandNormalenvektor.png"},
    {10177, "2. Kreis aus Mittelpunkt, Randpunkt und Lotgerade", Normal, "", "", Disabled},
    {10178, "3. Kreis aus Mittelpunkt, Radiusvektor und Kreisnormale / Kreisebene", Normal, "", "KreisMitteRadiusvNormalenv.png"},
    {10179, "4. Kreis aus Mittelpunkt, Randpunkt und Kreisebene", Normal, "", "KreisMitteRandKreisebene.png", Disabled},
    {10180, "5. Schnittkreis zweier Kugeln", Normal, "", "SchnittkreisKugelKugel.png"},
    {10206, "6. Schnittkreis von Kugel und Ebene", Normal, "", "SchnittkreisKugelEbene.png"},
    {10450, "7. Kreis aus Mittelpunkt, Kreisnormale / Kreisebene und Radius", Normal},
};

const std::vector<MenuRow> SphereRows = {
    {10181, "1. Kugel aus Mittelpunkt und Randpunkt", Normal, "", "KugelMittelpunktRandpunkt.png"},
    {10182, "2. Kugel aus Mittelpunkt und Radiusvektor", Normal, "", "KugelMittelpunktRadiusvektor.png"},
    {10446, "3. Kugel aus Mittelpunkt und Radius", Normal},
};

const std::vector<MenuRow> LocusLineRows = {
    {10183, "1. Punkt auf Linie oder Schieberegler bewegt sich,abhaengiger Punkt wird verfolgt", Normal, "", "OrtslinieGerade.png"},
    {10184, "2. Punkt auf Kreis bewegt sich,abhaengiger Punkt wird verfolgt", Normal, "", "OrtslinieKreis.png", Disabled},
};

const std::vector<MenuRow> LocusSurfaceRows = {
    {10185, "1. Punkt auf Ebene oder Kugel bewegt sich,abhaengiger Punkt wird verfolgt", Normal, "", "OrtsflaecheEbene.png"},
    {10186, "2. Zwei Punkte auf zwei Linien oder Schieberegler bewegen sich,ein abhaengiger Punkt wird verfolgt", Normal, "", "OrtsflaecheGeradeGerade.png"},
    {10187, "3. Punkt auf Kugel bewegt sich, abhaengiger Punkt wird verfolgt", Normal, "", "OrtsflaecheKugel.png", Disabled},
    {10188, "4. Ein Punkt auf einer Linie oder ein Schieberegler bewegt sich, ein abhaengiger Kreis, eine Gerade oder Strecke wird verfolgt.", Normal, "", "OrtsflaecheKreis.png"},
};

const std::vector<MenuRow> VectorRows = {
    {10189, "1. Vektor aus Anfangs- und Endpunkt", Normal},
    {10190, "2. Vektor als Summe zweier Vektoren", Normal},
    {10191, "3. Vektor als Differenz zweier Vektoren", Normal},
};

const std::vector<MenuRow> TransformRows = {
    {10192, "1. Punktspiegelung", Normal},
    {10193, "2. Ebenenspiegelung", Normal},
    {10194, "3. Drehung um eine Gerade, Drehwinkel gegeben durch zwei Vektoren", Normal},
    {10195, "4. Drehung um eine Gerade, Drehwinkel gegeben durch die Laenge eines Vektors", Normal},
    {10196, "5. Drehung um eine Gerade, Drehwinkel gegeben durch einen Term", Normal},
    {10197, "6. Verschiebung gegeben durch einen Vektor", Normal},
    {10198, "7. Lineare Abbildung, gegeben durch drei Vektoren (Spalten der Matrix)", Normal},
    {10122, "8. Zentralprojektion aus Projektionsebene und Projektionszentrum", Normal},
    {10123, "9. Parallelprojektion aus Projektionsebene und Projektionsrichtung (Vektor)", Normal},
    {10451, "10. Achsenspiegelung", Normal},
    {10453, "11. Zentrische Streckung", Normal},
    {10454, "12. Verknuepfung", Normal},
};

const std::vector<MenuRow> GeneralIntersectionRows = {
    {10344, "Beliebiges Objekt mit Ebene", Normal},
    {10345, "Beliebiges Objekt mit Gerade", Normal},
};

const std::vector<MenuRow> NewObjectRows = {
    {10010, "Mehrmals konstruieren", Check},
    {10364, "Normale", Normal},
    {10365, "Parallele", Normal},
    {10366, "Schnitt", Normal},
    {10056, "Punkt", Normal, "", "", Plain, &PointRows},
    {10162, "Gerade", Normal, "", "", Plain, &LineRows},
    {10111, "Ebene", Normal, "", "", Plain, &PlaneRows},
    {10003, "Strecke", Normal, "", "strecke2.png"},
    {10000, "Dreieck", Normal, "", "dreieck2.png"},
    {10163, "Parallelogramm", Normal, "", "parallelogramm2.png"},
    {10164, "Kreis", Normal, "", "", Plain, &CircleRows},
    {10001, "Kugel", Normal, "", "", Plain, &SphereRows},
    {10002, "Ortslinie", Normal, "", "", Plain, &LocusLineRows},
    {10165, "Ortsflaeche", Normal, "", "", Plain, &LocusSurfaceRows},
    {10166, "Vektor", Normal, "", "", Plain, &VectorRows},
    {10167, "Abbildung", Normal, "", "", Plain, &TransformRows},
    {10168, "Modell", Normal},
    {10343, "Schnitt", Normal, "", "", Plain, &GeneralIntersectionRows},
};

const std::vector<MenuRow> MacroRows = {
    {10046, "Als gegeben markieren", Normal, "Definiert die markierten Objekte als Ausgangsobjekte des Makros. Wenn man das Makro spaeter abspielen will, muessen Objekte dieses Typs in der richtigen Reihenfolge markiert sein."},
    {10052, "Rekursion auf", Normal},
    {10053, "Als abschlieszend markieren", Normal},
    {10332, "Beschreibung und Hilfetexte eingeben", Normal},
    Separator,
    {10047, "Abspielen", Normal, "Spielt ein vorher gespeichertes Makro ab. Die Objekte, die bei der Konstruktion des Makros als gegeben markiert wurden, muessen in der aktuellen Konstruktion markiert sein."},
    {10048, "Makroverzeichnis waehlen", Normal, "Erlaubt, ein ganzes Verzeichnis mit Makros auszuwaehlen. Diese erscheinen dann im Makro-Menue."},
    {10325, "Makroverzeichnis auffrischen", Normal},
};

const std::vector<MenuRow> MeasureRows = {
    {10055, "Laenge", Normal},
    {10057, "Skalarprodukt", Normal},
    {10385, "Winkel zwischen zwei Objekten", Normal},
    {10386, "Winkel zwischen drei Punkten", Normal},
    {10066, "Termeingabe", Normal},
};

const std::vector<MenuRow> PlaneFormRows = {
    {10232, "Parameterform", Normal},
    {10233, "Normalenform", Normal},
    {10234, "Koordinatenform", Normal},
};

const std::vector<MenuRow> TaskRows = {
    {10146, "Gerade in Parameterform", Normal},
    {10226, "Ebene", Normal, "", "", Plain, &PlaneFormRows},
    {10227, "Kugel", Normal},
    {10228, "Parametrische Kurve", Normal},
    {10229, "Hoehenfunktion", Normal},
    {10230, "Parametrische Flaeche", Normal},
    {10276, "Koordinatenachsen", Normal},
    {10277, "Koordinatenebenen", Normal},
};

const std::vector<MenuRow> StereoModeRows = {
    {10076, "Anaglyphen", Radio, "", "", Checked},
    {10094, "Quad-Buffer (Shutter oder Doppelprojektor)", Radio},
    {10095, "Horizontal getrennt", Radio},
    {10096, "Vertikal getrennt", Radio},
};

const std::vector<MenuRow> ProjectionRows = {
    {10069, "Parallel", Radio},
    {10074, "Zentral", Radio, "", "", Checked},
    {10330, "2D Darstellung", Check},
    {10442, "2D Modus", Check},
};

const std::vector<MenuRow> ImportExportRows = {
    {10065, "Schreibe Konstruktion als Graph", Normal},
    {10328, "Cas Export", Normal},
    {10356, "Konstruktionsbeschreibung", Normal},
    {10376, "Konstruktionsprotokoll", Normal},
    {10278, "Mathematica Polygone importieren", Normal},
    {10360, "Ortsflaeche durch Polynom naehern", Normal},
};

const std::vector<MenuRow> ExtrasRows = {
    {10064, "Stereo", Check},
    {10075, "Stereo-Modus", Normal, "", "", Plain, &StereoModeRows},
    {10009, "Projektion", Normal, "", "", Plain, &ProjectionRows},
    Separator,
    {10359, "Import / Export", Normal, "", "", Plain, &ImportExportRows},
    {10031, "Optimiere", Normal, "", "", Disabled},
    Separator,
    {10063, "Schieberegler", Normal},
    {10286, "Licht", Normal},
    {10285, "Schatten", Normal},
    {10012, "Globale Schatten aktivieren", Normal},
    {10287, "Neue Animation", Normal},
    {10067, "Animation(en) Starten / Stoppen", Normal},
    {10419, "Edit custom toolbar", Normal},
    Separator,
    {10211, "Herumfliegen", Normal},
    {10327, "Versteckte Objekte zu Hilfsobjekten umwandeln", Normal},
    {10329, "Objekte gruppieren", Normal},
    {10072, "Ausgewaehlte Objekte blinken", Normal},
    {10367, "Ausgewaehlte Punkte fixieren", Normal},
    {10024, "Sprache umschalten", Normal},
    {5022, "Einstellungen", Normal},
};

const std::vector<MenuRow> TutorialRows = {
    {10378, "Navigation und Zugmodus", Normal},
    {10381, "Auswaehlen und Verstecken", Normal},
    {10382, "Grundkonstruktionen", Normal},
    {10383, "Konstruktion eines regelmaeszigen Tetraeders", Normal},
};

const std::vector<MenuRow> HelpRows = {
    {HelpContentsId, "Anleitung", Normal},
    {10171, "Stichwort", Normal, "", "", Disabled},
    {10377, "Tutorien", Normal, "", "", Plain, &TutorialRows},
    Separator,
    {5014, "Ueber", Normal},
};

const std::vector<MenuBarRow> MenuBarTable = {
    {"Datei", &FileRows},
    {"Bearbeiten", &EditRows},
    {"Neues Objekt", &NewObjectRows},
    {"Makro", &MacroRows},
    {"Messen und Rechnen", &MeasureRows},
    {"Typische Aufgaben", &TaskRows},
    {"Extras", &ExtrasRows},
    {"Hilfe", &HelpRows},
};
// clang-format on

} // namespace

const std::vector<MenuBarRow>& MenuBarRows() { return MenuBarTable; }
