// The main frame's commands on existing objects: colour, thickness and density of the selection,
// the object popup menu (hide, name and label, description, auxiliary object), and the variant
// choice under the vector and general-intersection tools.
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"

#include <algorithm>

#include <wx/colour.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include "app/MenuTable.h"
#include "app/ObjectListView.h"
#include "app/myWxToolBar.h"
#include "commands/AppPrompter.h"
#include "dialogs/NameandLabelDialog.h"
#include "objects/GivenSize.h"
#include "objects/TaggedText.h"
#include "view/TestGLCanvas.h"

namespace {

// A choice of a tool's popup menu: what the tool builds from then on and the picture it shows.
struct ToolVariantRow {
    int menuId;
    int variant;
    const char* picture;
};

// clang-format off
const ToolVariantRow VectorToolRows[] = {
    {VectorFromPointsVariantId, 0, "vektor.png"},
    {VectorSumVariantId, 1, "vektorsumme.png"},
    {VectorDifferenceVariantId, 2, "vektordifferenz.png"},
    {CrossProductVariantId, 3, "Kreuzprodukt.png"},
};
const ToolVariantRow IntersectionToolRows[] = {
    {IntersectWithPlaneVariantId, 0, "SchnittAllgemein.png"},
    {IntersectWithLineVariantId, 1, "SchnittAllgemeinGerade.png"},
};
// clang-format on

template <size_t N>
const ToolVariantRow* FindToolVariant(const ToolVariantRow (&rows)[N], int menuId) {
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [menuId](const ToolVariantRow& r) { return r.menuId == menuId; });
    return row == std::end(rows) ? nullptr : row;
}

void ShowToolPicture(wxToolBar& toolBar, int toolId, const char* picture) {
    toolBar.SetToolNormalBitmap(toolId, GetPopupBitmapResource(picture));
    toolBar.Realize();
}

} // namespace

void Hauptfenster::ChangeSelectedObjects(const std::function<void(KynObject&)>& change) {
    const KynObjectList objects = SelectedObjects();
    if (objects.empty())
        return;
    for (KynObject* object : objects) {
        change(*object);
        object->Update();
    }
    // No undo step, but the change is saved data: quitting asks to save it.
    Document.SetModified(true);
    RenderView();
}

void Hauptfenster::OnColour(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    const wxColour colour = prompter ? prompter->ChooseColour(this, wxEmptyString) : wxColour();
    if (!colour.IsOk())
        return;
    const float red = colour.Red() / 255.0f;
    const float green = colour.Green() / 255.0f;
    const float blue = colour.Blue() / 255.0f;
    const float alpha = DensitySpin->GetValue() / 100.0f;
    ChangeSelectedObjects([&](KynObject& object) { object.SetColor(red, green, blue, alpha); });
}

void Hauptfenster::OnThickness(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    const std::optional<wxString> answer =
        prompter ? prompter->AskText(_("Neue Dicke:"), "Input Text", wxEmptyString) : std::nullopt;
    // An answer that is no thickness is refused with a word why; Cancel and an empty answer
    // change nothing without one.
    const std::optional<double> size = answer ? ReadGivenSize(*answer) : std::nullopt;
    if (!size)
        return;
    ChangeSelectedObjects(
        [size = *size](KynObject& object) { object.SetSize(static_cast<float>(size)); });
}

void Hauptfenster::OnDensityText(wxCommandEvent&) {
    const float alpha = DensitySpin->GetValue() / 100.0f;
    ChangeSelectedObjects([alpha](KynObject& object) {
        const osg::Vec4f colour = object.GetColor();
        object.SetColor(colour.r(), colour.g(), colour.b(), alpha);
    });
}

void Hauptfenster::OnCanvasPopupRequest(wxCommandEvent& event) {
    const int position = Document.FindObjectIndexByName(event.GetString());
    if (position < 0)
        return;
    PopupObject = Document.GetObject(position);
    // The selection stays: the menu's commands act on the popup object.
    if (AppPrompter* prompter = GetAppPrompter(); prompter && PopupObject)
        prompter->ShowPopupMenu(*this, *ObjectPopupMenu);
}

void Hauptfenster::OnUpdatePopupHide(wxUpdateUIEvent& event) {
    if (PopupObject)
        event.Check(PopupObject->IsHidden());
}

void Hauptfenster::OnUpdatePopupAuxiliary(wxUpdateUIEvent& event) {
    if (PopupObject)
        event.Check(PopupObject->IsAuxiliary());
}

void Hauptfenster::OnPopupHide(wxCommandEvent&) {
    if (!PopupObject)
        return;
    Document.RecordObjectSettingsChange(PopupObject);
    PopupObject->SetHidden(!PopupObject->IsHidden());
    RenderView();
}

void Hauptfenster::OnPopupDescription(wxCommandEvent&) {
    if (!PopupObject)
        return;
    PopupObject->Update();
    if (Prompter)
        Prompter->ShowMessage(PopupObject->Describe(), _("Beschreibung"));
}

void Hauptfenster::OnPopupAuxiliary(wxCommandEvent&) {
    if (!PopupObject)
        return;
    const bool auxiliary = !PopupObject->IsAuxiliary();
    KynObjectList objects{PopupObject};
    if (Selection.size() > 1) {
        AppPrompter* prompter = GetAppPrompter();
        if (!prompter ||
            prompter->AskYesNoCancel(
                _("Soll die Einstellung auf alle markierten Objekte angewendet werden?"),
                _("Nachfrage")) != AppPrompter::Yes)
            return;
        objects = SelectedObjects();
    }
    // The flag moves tree items between the two roots; the moved ones are selected again.
    SyncingSelection = true;
    for (KynObject* object : objects)
        object->SetAuxiliary(auxiliary);
    SelectTreeItemsOfSelection(true);
    SyncingSelection = false;
    Document.SetModified(true);
}

void Hauptfenster::OnNameAndLabel(wxCommandEvent&) {
    KynObject* object = PopupObject;
    AppPrompter* prompter = GetAppPrompter();
    if (!object || !prompter)
        return;
    NameandLabelDialog dialog(this, NameandLabelDialog::DialogId, _("Name and Label"));
    dialog.SetObject(object, Canvas);
    dialog.LoadFromObject();
    const wxString textBefore = object->Save();
    // The name confirmed with OK; the dialog comes again while the typed name is taken.
    wxString wanted;
    for (;;) {
        const bool confirmed = prompter->RunModal(dialog) == wxID_OK;
        // The object could only go through another window's command; then there is none to name.
        if (PopupObject != object)
            return;
        wanted = confirmed ? dialog.GetName() : wxString();
        if (wanted.empty() || wanted == object->GetName() ||
            Document.FindObjectIndexByName(wanted) < 0)
            break;
        prompter->ShowMessage(_("Diesen Namen gibt es schon!"), "Message");
    }
    // The label the object showed while the dialog was open becomes an edit of the document:
    // the rename takes a label that follows the name along, and a label of the user's own is an
    // undoable step of its own, refused where the file could not keep it.
    dialog.RestoreLoadedLabel();
    if (!wanted.empty() && wanted != object->GetName()) {
        const int position = Document.PositionOf(object);
        ObjectListBox->SetString(position, Document.RenameObject(object, wanted, true));
        UpdateSelectionStatus();
    }
    Document.ChangeLabel(object, dialog.GetTypedLabel());
    // The label's look changes without an undo step, but quitting asks to save it.
    if (object->Save() != textBefore)
        Document.SetModified(true);
    RenderView();
}

void Hauptfenster::OnNameObject(wxCommandEvent& event) {
    if (Selection.size() != 1)
        return;
    if (KynObject* object = Document.GetObject(Selection.front())) {
        PopupObject = object;
        OnNameAndLabel(event);
    }
}

void Hauptfenster::OnChooseVectorTool(wxCommandEvent& event) {
    const ToolVariantRow* row = FindToolVariant(VectorToolRows, event.GetId());
    if (!row)
        row = &VectorToolRows[0];
    VectorToolVariant = row->variant;
    ShowToolPicture(*MainToolBar, VectorToolId, row->picture);
}

void Hauptfenster::OnChooseIntersectionTool(wxCommandEvent& event) {
    const ToolVariantRow* row = FindToolVariant(IntersectionToolRows, event.GetId());
    if (!row)
        return;
    IntersectionToolVariant = row->variant;
    ShowToolPicture(*MainToolBar, GeneralIntersectionToolId, row->picture);
}

ObjectIndexList Hauptfenster::ReverseIndexArray(ObjectIndexList indices) {
    std::reverse(indices.begin(), indices.end());
    return indices;
}
