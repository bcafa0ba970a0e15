// The common end of a property dialog's change to an object.
#include "dialogs/ObjectChange.h"

#include "document/Konstruktion.h"
#include "objects/KynObject.h"
#include "view/TestGLCanvas.h"

void ShowObjectChange(KynObject& object, TestGLCanvas* view) {
    object.ResetUpdateCounters();
    object.Update();
    object.UpdateDependents();
    if (auto* document = dynamic_cast<Konstruktion*>(object.GetDocument()))
        document->SetModified(true);
    if (view)
        view->Render();
}

void MarkConstructionModified(TestGLCanvas* view) {
    if (view)
        view->GetDocument().SetModified(true);
}
