// Hauptfenster: the command line. The frame only hands the typed text to the command line's
// executor, lists what it makes and, when the command ran to its end, selects the text and draws.
#include <wx/textctrl.h>

#include "app/Hauptfenster.h"
#include "commands/CommandLine.h"

void Hauptfenster::OnCommandLineEnter(wxCommandEvent& WXUNUSED(event)) {
    CommandLineExecutor executor(Document, [this](const wxString& name) { AppendRow(name); });
    if (executor.Execute(CommandLine->GetValue()) != CommandLineExecutor::Outcome::Done)
        return;
    CommandLine->SelectAll();
    RenderView();
}
