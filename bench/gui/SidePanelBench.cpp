// Figures for the side panel with many objects, in the real frame on a display (run under
// Xvfb): refilling the object list from the document, selecting all with the synchronisation
// that follows (signature, status text, tree selection), and sorting the tree by type.
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/treectrl.h>

#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "app/ProgramStart.h"
#include "document/CreationCommand.h"
#include "document/HugePageHeap.h"
#include "objects/SceneBuffers.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/SourceTree.h"

namespace {

inline benchmark::Counter PerObject(int count) {
    return benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

// A frame holding `count` objects: free points, and a line through every other pair of them,
// with the list shown and filled.
std::unique_ptr<Hauptfenster, void (*)(Hauptfenster*)> FrameWith(int count) {
    GlobalSettings().BoolValues["ZeigeListe"] = true;
    auto* frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
    frame->Show();
    Konstruktion& document = frame->Document;
    while (static_cast<int>(document.GetObjects().size()) < count) {
        const int first = static_cast<int>(document.GetObjects().size());
        document.CreateFreePoint();
        document.CreateFreePoint();
        document.Create(CreationCommand::CreateLineThroughTwoPoints, {first, first + 1});
    }
    frame->RefillObjectList();
    wxTheApp->ProcessPendingEvents();
    return {frame, [](Hauptfenster* gone) {
                gone->Destroy();
                wxTheApp->ProcessIdle();
            }};
}

void BM_RefillObjectList(benchmark::State& state) {
    const auto frame = FrameWith(static_cast<int>(state.range(0)));
    for (auto _ : state)
        frame->RefillObjectList();
    state.counters["per object"] = PerObject(static_cast<int>(frame->ObjectListBox->GetCount()));
}

void BM_SelectAllAndSync(benchmark::State& state) {
    const auto frame = FrameWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wxCommandEvent selectAll(wxEVT_MENU, SelectAllId);
        frame->ProcessWindowEvent(selectAll);
        state.PauseTiming();
        frame->DeselectAll();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(static_cast<int>(frame->ObjectListBox->GetCount()));
}

void BM_SortTreeByType(benchmark::State& state) {
    const auto frame = FrameWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wxCommandEvent sort(wxEVT_MENU, SortTreeByTypeId);
        frame->ProcessWindowEvent(sort);
    }
    state.counters["per object"] = PerObject(static_cast<int>(frame->ObjectListBox->GetCount()));
}

void Sizes(benchmark::internal::Benchmark* run) {
    run->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

BENCHMARK(BM_RefillObjectList)->Apply(Sizes);
BENCHMARK(BM_SelectAllAndSync)->Apply(Sizes);
BENCHMARK(BM_SortTreeByType)->Apply(Sizes);

int main(int argc, char** argv) {
    // On a heap that takes huge pages, with the scene's buffers sized for one context, as the
    // program's (see HugePageHeap.h and SceneBuffers.h).
    RestartWithHugePageHeap(argv);
    SizeSceneBuffersForOneContext();
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    char name[] = "zentrik_gui_bench";
    char* wxArgv[] = {name, nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 1;
    // The frames load their icons as the program's do.
    AddImageHandlers();
    // Log messages go to the output, never into a message box that waits for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // A framework assertion is reported, never left waiting in a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                          const wxString& condition, const wxString& message) {
        std::fprintf(stderr, "wx assertion %s:%d %s: %s %s\n", file.utf8_str().data(), line,
                     function.utf8_str().data(), condition.utf8_str().data(),
                     message.utf8_str().data());
    });
    StartDirectory = wxString::FromUTF8(ProgramDataDir().string());
    benchmark::RunSpecifiedBenchmarks();
    wxEntryCleanup();
    return 0;
}
