// A main frame made for each test, with a scripted prompter, the data folder as start directory
// and the frame destroyed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>

#include "AppTestEnvironment.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"

struct FrameTest : ::testing::Test {
    ScriptedPrompter prompter;
    Hauptfenster* frame = nullptr;

    void SetUp() override {
        StartDirectory = TestDataFolder();
        frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
        frame->Show();
    }
    void TearDown() override {
        if (frame && !wxTheApp->IsScheduledForDestruction(frame))
            frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // A free point added as one undoable step, so the construction is modified.
    KynPoint* AddPoint(const wxString& name) {
        frame->Document.BeginUndoStep({}, "Punkt");
        auto* point = new KynPoint;
        point->SetName(name);
        point->Realize();
        frame->Document.AddObject(point);
        frame->Document.FinishCreationUndoStep(point);
        return point;
    }

    // The menu command as the menu bar sends it.
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }

    template <typename Handler> void Command(Handler handler) {
        wxCommandEvent event;
        (frame->*handler)(event);
    }
};
