// The main frame's menu bar, built from its table, and the menu commands the frame handles
// itself: quitting, the about window and the language.
#include "app/Hauptfenster.h"

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "app/AppPrompter.h"
#include "app/FrameIds.h"
#include "app/Language.h"
#include "dialogs/AboutWindow.h"

namespace {

struct MenuRow {
    const char* menu; // the menu's title; rows of one menu stand together
    int id;           // wxID_SEPARATOR for a separator
    const char* label;
};

const MenuRow MenuRows[] = {
    {"Datei", NewId, "Neu"},
    {"Datei", OpenId, "Laden"},
    {"Datei", SaveId, "Speichern"},
    {"Datei", SaveAsId, "Speichern unter"},
    {"Datei", wxID_SEPARATOR, ""},
    {"Datei", LoadSettingsFromFileId, "Load settings from file"},
    {"Datei", wxID_SEPARATOR, ""},
    {"Datei", QuitId, "Ende"},
    {"Extras", ToggleAnimationsId, "Animation(en) Starten / Stoppen"},
    {"Extras", ToggleBlinkId, "Ausgewaehlte Objekte blinken"},
    {"Extras", SwitchLanguageId, "Sprache umschalten"},
    {"Hilfe", AboutId, "Ueber"},
};

} // namespace

void Hauptfenster::CreateMenuBar() {
    auto* bar = new wxMenuBar;
    wxMenu* menu = nullptr;
    const char* title = nullptr;
    for (const MenuRow& row : MenuRows) {
        if (!title || wxStrcmp(title, row.menu) != 0) {
            if (menu)
                bar->Append(menu, wxGetTranslation(title));
            menu = new wxMenu;
            title = row.menu;
        }
        if (row.id == wxID_SEPARATOR)
            menu->AppendSeparator();
        else
            menu->Append(row.id, wxGetTranslation(row.label));
    }
    bar->Append(menu, wxGetTranslation(title));
    SetMenuBar(bar);
}

void Hauptfenster::OnQuit(wxCommandEvent&) { Close(); }

void Hauptfenster::OnAbout(wxCommandEvent&) { AboutWin->Show(); }

void Hauptfenster::OnSwitchLanguage(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    wxConfigBase* config = wxConfigBase::Get(false);
    if (prompter && config && SwitchLanguage(*config, *prompter))
        Refresh();
}
