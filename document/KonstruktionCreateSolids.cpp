// Konstruktion: the creation commands beyond the table for solids and the like: models, shadows,
// and the sphere and circle whose radius is a term the user may choose first.
#include <wx/intl.h>

#include "document/CreationRow.h"
#include "document/Konstruktion.h"
#include "objects/KynCircle.h"
#include "objects/KynModel.h"
#include "objects/KynSphere.h"
#include "objects/StoredTexts.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"

KynModel* Konstruktion::CreateModel(const wxString& fileName) {
    // The name is stored as it stands, and a tag in it would end the element early.
    if (RefusedForTag(
            fileName,
            wxTRANSLATE("Der Dateiname %s enthaelt ein Tag; das Modell wird nicht eingefuegt.")))
        return nullptr;
    BeginUndoStep({}, wxGetTranslation("Modell einfuegen"));
    auto model = std::make_unique<KynModel>();
    model->SetFileName(fileName);
    return AddCreated(std::move(model), wxGetTranslation("MOD"));
}

KynShadow* Konstruktion::CreateShadow(ObjectIndexList parents) {
    if (parents.size() < 3)
        return nullptr;
    for (int position : parents)
        if (!GetObject(size_t(position)))
            return nullptr;
    BeginUndoStep(parents, wxGetTranslation("Schatten erstellen"));
    auto shadow = std::make_unique<KynShadow>();
    shadow->DefineByObjects(ObjectsAt(parents));
    return AddCreated(std::move(shadow), wxGetTranslation("Schatten"));
}

// The step of the solid is begun before the radius term's own commands run and is finished
// after them; its record is set aside meanwhile, since every command begins a record of its own.
KynObject* Konstruktion::CreateWithRadiusTerm(CreationCommand command, ObjectIndexList positions) {
    const CreationRow& row = CreationRowOf(command);
    if (positions.size() + 1 != static_cast<size_t>(row.parents.count))
        return Create(command, positions);
    if (!AcceptsParents(row, positions))
        return nullptr;
    const std::optional<RadiusAnswer> answer = AskRadius();
    if (!answer)
        return nullptr;
    BeginUndoStep(positions, wxGetTranslation(row.label));
    const UndoEvent solidRecord = m_currentUndoEvent;
    KynTerm* radius = ChooseRadiusTerm(*answer);
    m_currentUndoEvent = solidRecord;

    positions.push_back(PositionOf(radius));
    const KynObjectList parents = ObjectsAt(positions);
    std::unique_ptr<KynObject> solid = row.build(parents);
    return solid ? AddCreated(std::move(solid), wxGetTranslation(row.nameText)) : nullptr;
}

KynSphere* Konstruktion::CreateSphereWithRadiusTerm(ObjectIndexList parents) {
    return dynamic_cast<KynSphere*>(
        CreateWithRadiusTerm(CreationCommand::CreateSphereWithRadiusTerm, std::move(parents)));
}

KynCircle* Konstruktion::CreateCircleWithRadiusTerm(ObjectIndexList parents) {
    return dynamic_cast<KynCircle*>(
        CreateWithRadiusTerm(CreationCommand::CreateCircleWithRadiusTerm, std::move(parents)));
}
