// The side panel's buttons answer the framework's update queries: a label naming what they will
// build from the selection, or whether they can build from it at all (commands/ButtonLabels.h).
#include "app/Hauptfenster.h"

#include <wx/intl.h>

#include "app/FrameIds.h"
#include "objects/KynLine.h"
#include "commands/ButtonLabels.h"

// Ties two lists of button ids to two handlers, which work out their answer anew from the current
// selection at each query. The handlers only gather facts from the document; ReleaseButtonLabel,
// ButtonLabel and ButtonEnabled decide.
void Hauptfenster::BindButtonUpdates() {
    for (int id : LabelledButtonIds())
        Bind(wxEVT_UPDATE_UI, &Hauptfenster::OnUpdateButtonLabel, this, id);
    for (int id : EnabledButtonIds())
        Bind(wxEVT_UPDATE_UI, &Hauptfenster::OnUpdateButtonEnabled, this, id);
}

void Hauptfenster::OnUpdateButtonLabel(wxUpdateUIEvent& event) {
    const auto signature = static_cast<std::int64_t>(Selection.Signature());
    if (event.GetId() == UnbindPointButtonId) {
        const KynObject* point = Selection.size() == 1 ? Document.GetObject(Selection[0]) : nullptr;
        event.SetText(
            wxGetTranslation(ReleaseButtonLabel(signature, point ? point->GetKind() : 0)));
        return;
    }
    // Only the second pick is tested, so the order of selection matters. The cast turns a null
    // object into null, which makes the flag false.
    const bool twoWithLinearSecond =
        Selection.size() == 2 && dynamic_cast<KynLine*>(Document.GetObject(Selection[1]));
    // A null label sets no text, so the button keeps the one it has.
    if (const char* label = ButtonLabel(event.GetId(), signature, twoWithLinearSecond))
        event.SetText(wxGetTranslation(label));
}

void Hauptfenster::OnUpdateButtonEnabled(wxUpdateUIEvent& event) {
    std::vector<PickedObject> picked;
    for (int position : Selection) {
        const KynObject* object = Document.GetObject(position);
        // A position without an object still gets an entry, with kind 0, so picked matches the
        // selection in length and order.
        picked.push_back({Document.IsPoint(position), Document.IsPlane(position),
                          Document.IsLinear(position), object ? object->GetKind() : 0});
    }
    event.Enable(ButtonEnabled(event.GetId(), picked));
}
