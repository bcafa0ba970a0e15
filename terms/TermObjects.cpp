// Construction objects as the values of names in term texts.
#include "terms/TermObjects.h"

#include "objects/ConstructionDocument.h"
#include "objects/KynObject.h"

namespace {

KynAlgObject VectorValue(const osg::Vec3f& v) { return KynAlgObject(v.x(), v.y(), v.z()); }

} // namespace

namespace {

bool GivesNameAValue(const KynObject& object) {
    const int type = object.GetType();
    return type == KYN_POINT || type == KYN_VECTOR || type == KYN_TERM;
}

} // namespace

KynObject* FindTermObject(ConstructionDocument& document, const wxString& name) {
    // The name index finds the earliest bearer at once; only when that one gives no value may a
    // later namesake, which the walk finds.
    KynObject* named = document.FindObjectByName(name);
    if (!named || GivesNameAValue(*named))
        return named;
    return FindTermObjectIn(document.GetObjects(), name);
}

KynObject* FindTermObjectIn(const KynObjectList& objects, const wxString& name) {
    for (KynObject* object : objects)
        if (GivesNameAValue(*object) && object->GetName() == name)
            return object;
    return nullptr;
}

KynAlgObject TermObjectValue(KynObject* object) {
    switch (object->GetType()) {
    case KYN_POINT:
        // Points (models and lights too) hang their label at their position.
        return VectorValue(object->GetAnchorPoint());
    case KYN_VECTOR: {
        // A realized vector keeps its direction as its first export point.
        const std::vector<osg::Vec3f>& points = object->GetExportPoints();
        return points.empty() ? KynAlgObject() : VectorValue(points.front());
    }
    case KYN_TERM:
        if (auto* term = dynamic_cast<CallableTerm*>(object))
            return term->GetValue();
        return KynAlgObject();
    default:
        return KynAlgObject();
    }
}

KynAlgObject CallTermObject(KynObject* object, const std::deque<KynAlgObject>& arguments) {
    auto* term = object->GetType() == KYN_TERM ? dynamic_cast<CallableTerm*>(object) : nullptr;
    return term ? term->CallWithArguments(arguments) : KynAlgObject();
}

bool IsSelfOrDescendant(KynObject* object, KynObject* term) {
    return object == term || term->HasDescendant(object);
}

void LinkTermParent(KynObject* parent, KynObject* term) {
    term->AddParent(parent);
    parent->AddChild(term);
}
