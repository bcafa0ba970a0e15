// Figures for deleting a point on which N lines are built, through the frame's delete button as
// the user does it (run under Xvfb): the document's delete step with its undo record, the N + 1
// tree items and list rows, the selection and the redraw. The construction holds 2N + 1 objects:
// the point, N further free points and a line through the point and each of them. Between two
// deletions the frame's undo brings everything back, untimed; the same deletion through the
// document alone gives the ratio of the window's delete to the document's.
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
    // The document's own delete step on the same objects, its tree rows included, for the ratio.
    double windowSeconds = 0, documentSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frame->DeselectAll();
        frame->ObjectListBox->SetSelection(document.FindObjectIndexByName(name));
        frame->SyncSelectionWithList(false);
        state.ResumeTiming();
        windowSeconds += Seconds([&] { SendToFrame(*frame, wxEVT_BUTTON, DeleteSelectedId); });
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
    state.counters["per deleted object"] =
        benchmark::Counter(double(dependents + 1), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["x document delete"] = windowSeconds / documentSeconds;
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace

BENCHMARK(BM_DeletePointWithDependents)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
