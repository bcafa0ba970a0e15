// The user tool bars in the frame: made from the tool-bar files of the two folders at start, a
// tool playing the first of its macros that fits the selection or popping up its macros, and the
// check box that stores a preselection.
#include "app/Hauptfenster.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/toolbar.h>

#include "app/FrameIds.h"
#include "commands/AppPrompter.h"
#include "commands/SelectionBook.h"
#include "dialogs/NewToolbarDialog.h"
#include "dialogs/WindowPlacement.h"
#include "document/TextFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynObject.h"
#include "view/TestGLCanvas.h"

namespace {

// The tool-bar files of the folder itself, by name, so the ids do not depend on the listing.
std::vector<wxString> ToolbarFiles(const wxString& folder) {
    std::vector<wxString> files;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, "*.kyntoolbar", wxDIR_FILES); more;
         more = dir.GetNext(&name))
        files.push_back(folder + wxFileName::GetPathSeparator() + name);
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

void Hauptfenster::LoadUserToolbars() {
    // A preselection naming an object about to go is dropped with its box.
    Document.AddForgetListener([this](const KynObjectList& going) {
        const auto isGoing = [&going](KynObject* object) {
            return std::find(going.begin(), going.end(), object) != going.end();
        };
        for (auto entry = PreselectedObjects.begin(); entry != PreselectedObjects.end();) {
            if (std::any_of(entry->second.begin(), entry->second.end(), isGoing)) {
                entry->first->ClearPreselection();
                entry = PreselectedObjects.erase(entry);
            } else {
                ++entry;
            }
        }
    });
    CreateUserToolbars(GlobalSettings().StringValues["SystemToolbars"]);
    CreateUserToolbars(GlobalSettings().StringValues["UserToolbars"]);
}

void Hauptfenster::CreateUserToolbars(const wxString& folder) {
    if (folder.empty() || !wxDirExists(folder))
        return;
    for (const wxString& file : ToolbarFiles(folder)) {
        wxString text = ReadTextFile(file).text;
        text.Replace("\n", wxEmptyString);
        auto bar = std::make_unique<CustomToolbar>();
        if (!bar->Parse(text)) {
            ShowUserMessage(wxString::Format(
                _("Die Werkzeugleiste %s nennt kein gueltiges Verzeichnis und wird nicht geladen."),
                wxFileName(file).GetFullName()));
            continue;
        }
        const wxString refused = bar->RefusedMacrosMessage(wxFileName(file).GetFullName());
        if (!refused.empty())
            ShowUserMessage(refused);
        bar->SetRootFolder(GlobalSettings().StringValues["UserToolbars"]);
        const int first = NextUserToolbarId;
        int last = first - 1;
        wxToolBar* window = bar->CreateToolBar(UserToolBarPanel, first, last);
        for (int id = first; id <= last; ++id)
            ToolbarOfId[id] = bar.get();
        TranslatableTexts.insert(TranslatableTexts.end(), bar->texts.begin(), bar->texts.end());
        UserToolBarSizer->Add(window, 0, wxALIGN_CENTER_VERTICAL, 0);
        UserToolBarSizer->Add(new wxStaticLine(UserToolBarPanel, wxID_ANY, wxDefaultPosition,
                                               wxDefaultSize, wxLI_VERTICAL, "staticLine"),
                              0, wxEXPAND | wxALL, 5);
        if (bar->GetName() == "2D")
            UserToolBarSizer->Hide(window);
        UserToolBarSizer->Layout();
        if (last >= first) {
            Bind(wxEVT_MENU, &Hauptfenster::OnUserToolbarTool, this, first, last);
            Bind(wxEVT_CHECKBOX, &Hauptfenster::OnUserToolbarTool, this, first, last);
        }
        // A bar with more ids than its block moves the next block on, so no id has two bars.
        NextUserToolbarId = std::max(first + CustomToolbar::IdBlock, last + 1);
        CustomToolbars.push_back(std::move(bar));
    }
}

void Hauptfenster::OnUserToolbarTool(wxCommandEvent& event) {
    const int id = event.GetId();
    const auto found = ToolbarOfId.find(id);
    if (found == ToolbarOfId.end())
        return;
    CustomToolbar& bar = *found->second;
    AppPrompter* prompter = GetAppPrompter();

    if (id == bar.checkBoxId) {
        if (!event.IsChecked())
            return bar.ClearPreselection();
        if (static_cast<std::uint64_t>(bar.preselectionCode) == Selection.Signature()) {
            SetBarPreselection(bar, Selection);
            if (prompter)
                prompter->ShowMessage("Vorauswahl erfolgreich!", "Message");
            return;
        }
        PreselectingCheckBox = id;
        // The picks of a preselection are asked for as a macro's inputs without help texts.
        MacroInputSteps steps = MacroInputStepsOf(bar.preselectionCode, wxString(), KindWords);
        Construction.Start(PreselectionPicksCode, std::move(steps.expectedTypes),
                           std::move(steps.prompts));
        return;
    }

    if (!PreselectionStillHolds(bar))
        bar.ClearPreselection();
    const ObjectIndexList preselection = bar.GetPreselection();
    ObjectIndexList preselectionThenSelection = preselection;
    preselectionThenSelection.insert(preselectionThenSelection.end(), Selection.begin(),
                                     Selection.end());
    const auto combined =
        static_cast<std::int64_t>(SelectionSignatureAt(Document, preselectionThenSelection));

    wxString path;
    ObjectIndexList picked = Selection;
    if (bar.FindFittingMacro(id, static_cast<std::int64_t>(Selection.Signature()), combined, path,
                             picked)) {
        if (path.empty())
            return;
        Document.ApplyMacro(path, picked);
        RefillObjectList();
        DeselectAll();
        RenderView();
        return;
    }
    if (const KommandoDefinition* command = bar.GetCommand(id)) {
        const std::unique_ptr<wxMenu> menu(command->CreatePopupMenu());
        if (prompter)
            prompter->ShowPopupMenu(*this, *menu);
        return;
    }
    if (!bar.FindMacroByMenuId(id, path) || !StartMacroInputs(path))
        return;
    // The preselected objects fill the first inputs as if the user had clicked them.
    for (int position : preselection) {
        KynObject* object = Document.GetObject(position);
        if (!object || !Construction.Mode.IsConstructing)
            break;
        wxCommandEvent pick(wxEVT_CANVAS_PICK, ViewId);
        pick.SetString(object->GetName());
        OnCanvasPick(pick);
    }
}

void Hauptfenster::StorePickedPreselection() {
    const auto found = ToolbarOfId.find(PreselectingCheckBox);
    if (found != ToolbarOfId.end())
        SetBarPreselection(*found->second, Selection);
    PreselectingCheckBox = 0;
}

void Hauptfenster::SetBarPreselection(CustomToolbar& bar, const ObjectIndexList& positions) {
    std::vector<KynObject*> objects;
    for (int position : positions)
        objects.push_back(Document.GetObject(position));
    bar.SetPreselection(positions);
    PreselectedObjects[&bar] = std::move(objects);
}

bool Hauptfenster::PreselectionStillHolds(CustomToolbar& bar) const {
    const ObjectIndexList positions = bar.GetPreselection();
    if (positions.empty())
        return true;
    const auto stored = PreselectedObjects.find(&bar);
    if (stored == PreselectedObjects.end())
        return false;
    if (stored->second.size() != positions.size())
        return false;
    for (size_t k = 0; k < positions.size(); ++k)
        if (!stored->second[k] || Document.GetObject(positions[k]) != stored->second[k])
            return false;
    return true;
}

void Hauptfenster::OnEditCustomToolbar(wxCommandEvent&) {
    // An open editor, minimized or not, may hold input not yet saved: it is brought back rather
    // than covered by an empty one. One closed a moment ago waits only to be deleted.
    for (wxWindow* child : GetChildren()) {
        auto* open = wxDynamicCast(child, NewToolbarDialog);
        if (!open || wxTheApp->IsScheduledForDestruction(open))
            continue;
        if (open->IsIconized())
            open->Iconize(false);
        open->Show();
        open->Raise();
        return;
    }
    // The editor lives on its own until it is closed; the frame keeps no reference to it. It
    // stands over the frame, so that a click on the frame does not bury it and its questions.
    auto* editor = new NewToolbarDialog(
        this, NewToolbarDialog::WindowId, _("New Toolbar"), wxDefaultPosition, wxSize(600, 600),
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
    editor->ReadSelectionSignatureWith([this] { return Selection.Signature(); });
    ShowCentredOn(*editor, *this);
}
