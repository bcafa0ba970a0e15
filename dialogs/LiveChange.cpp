// The common end of the property dialogs' changes.
#include "dialogs/LiveChange.h"

#include "document/Konstruktion.h"
#include "objects/KynObject.h"
#include "view/TestGLCanvas.h"

// Updates a changed object first and its dependents after it, then marks the document and redraws;
// without a view only the updating is done.
void MarkConstructionModified(TestGLCanvas* view) {
    if (view)
        view->GetDocument().SetModified(true);
}

void ShowLiveChange(KynObject& object, TestGLCanvas* view) {
    object.ResetUpdateCounters();
    object.Update();
    object.UpdateDependents();
    MarkConstructionModified(view);
    if (view)
        view->Render();
}
