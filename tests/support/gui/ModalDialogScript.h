// Plays the user's part in the program's own modal dialogs, so that a test runs a real modal
// dialog without blocking: while the script lives, every dialog that starts a modal run is handed
// to it from inside that run; the script fills the dialog and ends it. A dialog the script leaves
// open is cancelled and the test fails.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

class ModalDialogScript : public wxModalDialogHook {
public:
    explicit ModalDialogScript(std::function<void(wxDialog&)> script)
        : m_script(std::move(script)) {
        Register();
    }
    ~ModalDialogScript() override { Unregister(); }
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    // Closes the dialog by its close box, as the user would.
    static void CloseBox(wxDialog& dialog) {
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog.GetId());
        close.SetEventObject(&dialog);
        close.SetCanVeto(true);
        dialog.ProcessWindowEvent(close);
    }

    // The titles of the dialogs run, in order.
    std::vector<wxString> titles;

protected:
    int Enter(wxDialog* dialog) override {
        titles.push_back(dialog->GetTitle());
        // Queued now, handled once the dialog's own event loop runs.
        dialog->CallAfter([this, dialog] {
            m_script(*dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog \"" << dialog->GetTitle() << "\" was left open";
                dialog->EndModal(wxID_CANCEL);
            }
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog&)> m_script;
};
