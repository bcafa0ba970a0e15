// The installed GUI services and the small helpers built on them.
#include "objects/GuiServices.h"

UserPrompter* Prompter = nullptr;

void ShowUserMessage(const wxString& text) {
    if (Prompter)
        Prompter->ShowMessage(text, "Message");
}

BusyGuard::BusyGuard() {
    if (Prompter)
        Prompter->BeginBusy();
}

BusyGuard::~BusyGuard() {
    if (Prompter)
        Prompter->EndBusy();
}
