// Figures for deleting a point on which N lines are built, through the frame's delete button as
// the user does it (run under Xvfb): the document's delete step with its undo record, the N + 1
// tree items and list rows and the selection. The view's frame of what stays is left to its next
// paint; it is drawn after the timed delete and counted apart. The construction holds 2N + 1
// objects: the point, N further free points and a line through the point and each of them.
// Between two deletions the frame's undo brings everything back, untimed; the same deletion
// through the document alone gives the ratio of the window's delete to the document's.
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "document/CreationCommand.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "view/TestGLCanvas.h"

namespace {

template <typename Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SendToFrame(Hauptfenster& frame, wxEventType type, int id) {
    wxCommandEvent event(type, id);
    frame.ProcessWindowEvent(event);
}

void BM_DeletePointWithDependents(benchmark::State& state) {
    const int dependents = static_cast<int>(state.range(0));
    GlobalSettings().BoolValues["ZeigeListe"] = true;
    auto* frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
    frame->Show();
    Konstruktion& document = frame->Document;
    KynObject* point = document.CreateFreePoint();
    for (int i = 0; i < dependents; ++i) {
        document.CreateFreePoint();
        const int other = static_cast<int>(document.GetObjects().size()) - 1;
        document.Create(CreationCommand::CreateLineThroughTwoPoints, {0, other});
    }
    const wxString name = point->GetName();
    frame->RefillObjectList();
    wxTheApp->ProcessPendingEvents();
    auto selectPoint = [&] {
        frame->DeselectAll();
        frame->ObjectListBox->SetSelection(document.FindObjectIndexByName(name));
        frame->SyncSelectionWithList(false);
    };
    auto pressDelete = [&] { SendToFrame(*frame, wxEVT_BUTTON, DeleteSelectedId); };
    // The first deletion of the process touches memory new to it (the record's kept texts), which
    // the document's step, always timed second, would never pay: one round goes before timing.
    selectPoint();
    pressDelete();
    SendToFrame(*frame, wxEVT_MENU, UndoId);
    // The document's own delete step on the same objects, its tree rows included, for the ratio.
    double windowSeconds = 0, documentSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        selectPoint();
        state.ResumeTiming();
        windowSeconds += Seconds(pressDelete);
        state.PauseTiming();
        if (document.GetObjects().size() != static_cast<size_t>(dependents))
            state.SkipWithError("the point and its lines were not deleted");
        SendToFrame(*frame, wxEVT_MENU, UndoId);
        frame->DeselectAll();
        documentSeconds += Seconds([&] {
            document.DeleteObjects({document.FindObjectIndexByName(name)}, nullptr, false);
        });
        SendToFrame(*frame, wxEVT_MENU, UndoId);
        state.ResumeTiming();
    }
    // The frame the view's next paint draws after the deletion, timed in rounds of its own: drawn
    // between the rounds above, it left the heap such that the next deletion took longer. The
    // frame after it draws the same scene: what the first costs beyond it is what the deletion
    // left to the paint, chiefly letting go of what the frame before drew of the deleted objects.
    double frameSeconds = 0, sameSceneSeconds = 0;
    for (int round = 0; round < state.iterations(); ++round) {
        selectPoint();
        pressDelete();
        frameSeconds += Seconds([&] { frame->Canvas->Render(); });
        sameSceneSeconds += Seconds([&] { frame->Canvas->Render(); });
        SendToFrame(*frame, wxEVT_MENU, UndoId);
    }
    state.counters["per deleted object"] =
        benchmark::Counter(double(dependents + 1), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["x document delete"] = windowSeconds / documentSeconds;
    state.counters["with the frame"] = (windowSeconds + frameSeconds) / documentSeconds;
    state.counters["with what it leaves to the frame"] =
        (windowSeconds + frameSeconds - sameSceneSeconds) / documentSeconds;
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace

BENCHMARK(BM_DeletePointWithDependents)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
