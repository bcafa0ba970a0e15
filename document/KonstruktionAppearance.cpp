// Konstruktion: taking the settings block of another construction file and, if the user wants,
// the colours and sizes it gives each class of object.
#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "document/TextFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/TaggedText.h"
#include "terms/AngleUnit.h"
#include "terms/KynLocus.h"

namespace {

// The settings keys of an object's colour and size; no size key for classes without one, no
// keys at all for classes whose look the settings do not give.
struct AppearanceKeys {
    const char* color = nullptr;
    const char* size = nullptr;
};

AppearanceKeys KeysFor(KynObject& object) {
    switch (object.GetType()) {
    case KYN_POINT:
        return {"Punktfarbe", "Punktgr"};
    case KYN_LINE:
        return object.IsSegment() ? AppearanceKeys{"Streckenfarbe", "Streckengr"}
                                  : AppearanceKeys{"Geradenfarbe", "Geradengr"};
    case KYN_PLANE:
        return {"Ebenenfarbe", "Ebenengr"};
    case KYN_CIRCLE:
        return {"Kreisfarbe", "Kreisgr"};
    case KYN_SPHERE:
        return {"Kugelfarbe"};
    case KYN_VECTOR:
        return {"Vektorfarbe", "Vektorgr"};
    case KYN_TRIANGLE:
        return {"Dreiecksfarbe"};
    case KYN_PARALLEL:
        return {"Parafarbe"};
    case KYN_LOCUS: {
        auto* locus = dynamic_cast<KynLocus*>(&object);
        return locus && locus->IsCurve() ? AppearanceKeys{"Ortslinienfarbe", "Ortsliniengr"}
                                         : AppearanceKeys{"Ortsflaechenfarbe"};
    }
    default:
        return {};
    }
}

} // namespace

bool Konstruktion::LoadSettingsFromFile(const wxString& path) {
    const TextFileContent file = ReadTextFile(path);
    if (file.state == TextFileState::Missing)
        return false;
    Einstellungen& settings = GlobalSettings();
    const wxString block = GetTagValue("Einstellungen", file.text);
    if (!block.empty())
        settings.FromText(block, false);
    ApplyDisplaySettings(settings);
    SetAngleUnit(settings.BoolValues["UseDegree"]);
    if (!Prompter || !Prompter->AskYesNo(wxGetTranslation("Should the new settings be applied "
                                                          "to all existing objects?"),
                                         wxGetTranslation("Apply settings")))
        return true;
    for (KynObject* object : m_objects) {
        const AppearanceKeys keys = KeysFor(*object);
        if (keys.color)
            object->SetColorVec4(settings.Vec4Values[keys.color]);
        if (keys.size)
            object->SetSize(float(settings.DoubleValues[keys.size]));
    }
    return true;
}
