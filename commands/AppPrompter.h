// The questions only the application asks (a choice from a list, yes/no/cancel, a line of
// text, files and folders), added to the core's prompter so that one object answers every question
// and tests script all of them.
#pragma once

#include <optional>
#include <vector>

#include "objects/GuiServices.h"

class wxColour;
class wxDialog;
class wxFont;
class wxMenu;
class wxWindow;

class AppPrompter : public UserPrompter {
public:
    enum Answer { Yes, No, Cancel };

    // Answers the chosen row, or -1 when the user cancels.
    virtual int AskChoice(const wxString& message, const wxString& caption,
                          const std::vector<wxString>& choices) = 0;
    virtual Answer AskYesNoCancel(const wxString& text, const wxString& caption) = 0;
    // A line of text the user types, starting from the value; none when the user cancels.
    virtual std::optional<wxString> AskText(const wxString& message, const wxString& caption,
                                            const wxString& value) = 0;
    // A file the user picks for opening (save false) or saving, starting in the folder; empty
    // when the user cancels. Saving answers the name the file will get: a name typed without an
    // extension gets the one of the chosen filter, else the default extension. Saving asks no
    // question about an existing file.
    wxString ChooseFile(const wxString& message, const wxString& folder,
                        const wxString& defaultName, const wxString& extension,
                        const wxString& wildcard, bool save);
    // The file as the chooser gives it, and the row of the wildcard's filter the user chose.
    struct ChosenFile {
        wxString path;
        int filter = 0;
    };
    virtual ChosenFile PickFile(const wxString& message, const wxString& folder,
                                const wxString& defaultName, const wxString& extension,
                                const wxString& wildcard, bool save) = 0;
    // A folder the user picks; empty when the user cancels.
    virtual wxString ChooseFolder(const wxString& message) = 0;
    // A colour the user picks over the parent window; an invalid colour when the user cancels.
    virtual wxColour ChooseColour(wxWindow* parent, const wxString& caption) = 0;
    // A font the user picks over the parent window; an invalid font when the user cancels.
    virtual wxFont ChooseFont(wxWindow* parent, const wxString& caption) = 0;
    // Runs the dialog modally and answers the id it ended with.
    virtual int RunModal(wxDialog& dialog) = 0;
    // Pops the menu up at the mouse over the window; the item the user picks reaches the window
    // as its menu command.
    virtual void ShowPopupMenu(wxWindow& window, wxMenu& menu) = 0;
};

// The installed prompter when it can ask the application's questions, else null.
AppPrompter* GetAppPrompter();
