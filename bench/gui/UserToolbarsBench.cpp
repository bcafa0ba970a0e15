// Figures for building the user tool bars at start (run under Xvfb): N tool-bar files of 10 tools
// with 3 macros each, read and parsed, each macro's signature read from its file, the icons
// loaded and the bars made on the frame's strip. A fresh frame without bars is made for each
// round, untimed.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "commands/CustomToolbar.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/SourceTree.h"

namespace {

// The bar files below a fresh folder, with one macro file and one picture they all name.
std::filesystem::path WriteToolbarFiles(int bars) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("zentrik-toolbar-bench-" + std::to_string(bars));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "leiste");
    std::filesystem::copy_file(ProgramDataDir() / "StandardMakros" / "Mittelebene.kynsave",
                               root / "leiste" / "mitte.kynsave");
    std::filesystem::copy_file(ProgramDataDir() / "EbeneDurchDreiPunkte.png",
                               root / "leiste" / "bild.png");
    for (int b = 0; b < bars; ++b) {
        CustomToolbar bar;
        bar.name = wxString::Format("Leiste %d", b);
        bar.folder = "leiste";
        for (int t = 0; t < 10; ++t) {
            bar.commands.emplace_back(wxString::Format("Werkzeug %d", t), "bild.png", "Hilfe",
                                      &bar);
            for (int m = 0; m < 3; ++m)
                bar.commands.back().macros.emplace_back("Makro", "mitte.kynsave", "bild.png",
                                                        m == 2);
        }
        std::ofstream(root / ("leiste" + std::to_string(b) + ".kyntoolbar"))
            << bar.Serialize().utf8_str();
    }
    return root;
}

void BM_CreateUserToolbars(benchmark::State& state) {
    const int bars = static_cast<int>(state.range(0));
    const std::filesystem::path root = WriteToolbarFiles(bars);
    const wxString folder = wxString::FromUTF8(root.string());
    GlobalSettings().StringValues["SystemToolbars"] = wxString();
    GlobalSettings().StringValues["UserToolbars"] = wxString();
    for (auto _ : state) {
        state.PauseTiming();
        auto* frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
        frame->Show();
        GlobalSettings().StringValues["UserToolbars"] = folder;
        state.ResumeTiming();
        frame->CreateUserToolbars(folder);
        state.PauseTiming();
        if (frame->CustomToolbars.size() != static_cast<size_t>(bars))
            state.SkipWithError("not every bar was made");
        GlobalSettings().StringValues["UserToolbars"] = wxString();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.counters["per bar"] = benchmark::Counter(
        double(bars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(root);
}

} // namespace

BENCHMARK(BM_CreateUserToolbars)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);
