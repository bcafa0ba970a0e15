// The editor of each object type.
#include "commands/ObjectEditors.h"

#include "objects/KynModel.h"
#include "objects/KynPoint.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"

// Chooses the editor from the object's type number and, where the editor belongs to a class,
// confirms that class by a cast, so an object of another class opens nothing; a type without a
// case gets None.
ObjectEditor EditorOf(KynObject& object) {
    switch (object.GetType()) {
    case KYN_MODEL:
        return dynamic_cast<KynModel*>(&object) ? ObjectEditor::Model : ObjectEditor::None;
    case KYN_POINT:
        // An object can carry the point type and still be a model, so this test must come before
        // the point cast.
        if (object.IsModel())
            return dynamic_cast<KynModel*>(&object) ? ObjectEditor::Model : ObjectEditor::None;
        return dynamic_cast<KynPoint*>(&object) ? ObjectEditor::Point : ObjectEditor::None;
    case KYN_LOCUS:
        return dynamic_cast<KynLocus*>(&object) ? ObjectEditor::Locus : ObjectEditor::None;
    case KYN_ANIMATION:
        return dynamic_cast<KynAnimation*>(&object) ? ObjectEditor::Animation : ObjectEditor::None;
    case KYN_TRANSFORM:
        return ObjectEditor::Description;
    case KYN_TERM:
        // Sliders share KYN_TERM with other terms, so they are sorted out first.
        if (dynamic_cast<KynSchieberegler*>(&object))
            return ObjectEditor::Slider;
        return object.AsTerm() ? ObjectEditor::Term : ObjectEditor::None;
    case KYN_LINE:
    case KYN_PLANE:
        return ObjectEditor::Equation;
    default:
        return ObjectEditor::None;
    }
}
