// The kind and subtype tests of construction steps.
#include "commands/ConstructionKinds.h"

#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"

namespace {

// Decides whether an object fits a construction step, without keeping any state. KindAccepts tests
// the type or pick filter first, and SubtypeAccepts then narrows a plain type by construction
// kind, relying on the first test having passed.
bool IsPointOfKind(KynObject& object, int first, int second) {
    if (object.GetType() != KYN_POINT)
        return false;
    const int kind = object.GetKind();
    return kind == first || kind == second;
}

} // namespace

// Must name the same filters as the cases in KindAccepts; one left out here would have its subtype
// compared with the object's kind.
bool IsFilterKind(int kind) {
    switch (kind) {
    case StepKind::LineOrCircle:
    case StepKind::AnyObject:
    case StepKind::Directed:
    case StepKind::Carrier:
    case StepKind::CurveDriver:
    case StepKind::SurfaceDriver:
        return true;
    default:
        return false;
    }
}

bool KindAccepts(KynObject& object, int kind) {
    const int type = object.GetType();
    switch (kind) {
    case StepKind::LineOrCircle:
        return type == KYN_LINE || type == KYN_CIRCLE;
    case StepKind::AnyObject:
        return true;
    case StepKind::Directed:
        return dynamic_cast<HasDirectionOrNormal*>(&object) != nullptr;
    case StepKind::Carrier:
        return type == KYN_LINE || type == KYN_CIRCLE || type == KYN_PLANE || type == KYN_SPHERE ||
               type == KYN_POINT;
    case StepKind::CurveDriver:
        return object.GetKindName() == "SCHIEBEREGLER" ||
               IsPointOfKind(object, PointKind::ONLINE, PointKind::ONCIRCLE);
    case StepKind::SurfaceDriver:
        return IsPointOfKind(object, PointKind::ONPLANE, PointKind::ONSPHERE);
    // A number without a case, such as 19, is compared as a type number.
    default:
        return type == kind;
    }
}

bool SubtypeAccepts(KynObject& object, int kind, int subtype) {
    if (IsFilterKind(kind) || subtype == StepSubtype::Any)
        return true;
    // The subtype 21 has this meaning for points only; for another type it is compared with
    // GetKind() like any other number.
    if (kind == KYN_POINT && subtype == StepSubtype::OnLineOrCircle)
        return object.GetKind() == PointKind::ONLINE || object.GetKind() == PointKind::ONCIRCLE;
    return object.GetKind() == subtype;
}
