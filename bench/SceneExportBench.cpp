// Figures for writing the visible scene to a file: a grid of labelled free points with a line
// through each pair (half as many lines as points), written by the document in the text form
// (".osg") and the compact form (".ive"), per object and as ratios to the scene library writing
// the visible scene straight, timed in turn within each round so that a loaded machine changes
// both sides alike. Straight, the compact writer leaves the markers and labels out (its warnings
// about them silenced here); beside that figure stands the ratio to writing the copy with them,
// made beforehand, which shows what making the copy adds. The copy alone closes the file.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <osgDB/WriteFile>
#include <unistd.h>

#include "FastestRun.h"
#include "PointGrid.h"
#include "document/CompactSceneCopy.h"

namespace {

std::string ExportScratchPath(const char* what, const char* extension) {
    return "/tmp/zentrik-bench-" + std::to_string(getpid()) + "-" + what + "." + extension;
}

// The scene as the document writes it: its objects' nodes without the axes and the overlay.
osg::ref_ptr<osg::Group> VisibleScene(const Konstruktion& document) {
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    const osg::Group& all = *document.GetSceneGroup();
    for (unsigned int i = 0; i < all.getNumChildren(); ++i) {
        const osg::Node* child = all.getChild(i);
        if (child != document.GetAxesGeode().get() && child != document.GetHudCamera().get())
            scene->addChild(const_cast<osg::Node*>(child));
    }
    return scene;
}

struct Silence : osg::NotifyHandler {
    void notify(osg::NotifySeverity, const char*) override {}
};

// A straight write by the library, with its notices dropped.
void WriteStraight(osg::Node& scene, const std::string& path) {
    osg::ref_ptr<osg::NotifyHandler> before = osg::getNotifyHandler();
    osg::setNotifyHandler(new Silence);
    osgDB::writeNodeFile(scene, path);
    osg::setNotifyHandler(before.get());
}

void ReportPerExportedObject(benchmark::State& state, const Konstruktion& document) {
    state.counters["per object"] = benchmark::Counter(
        double(document.GetObjects().size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SceneExport(benchmark::State& state, const char* extension) {
    PointGrid grid(static_cast<int>(state.range(0)), 800, 600, true);
    const std::string exported = ExportScratchPath("export", extension);
    const std::string straight = ExportScratchPath("straight", extension);
    const std::string copied = ExportScratchPath("copied", extension);
    osg::ref_ptr<osg::Group> scene = VisibleScene(grid.document);
    const bool compact = std::string(extension) == "ive";
    osg::ref_ptr<osg::Node> copy = compact ? CopyWithDrawablesInGeodes(*scene) : nullptr;
    double export_ = 0, plain = 0, copyWrite = 0;
    bool exportFirst = false;
    for (auto _ : state) {
        // Whichever runs first finds the caches cold: the order changes from round to round.
        exportFirst = !exportFirst;
        double took = 0;
        const auto exportScene = [&] {
            took = SecondsTaken([&] {
                if (!grid.document.ExportModel(wxString::FromUTF8(exported)).written)
                    state.SkipWithError("the scene could not be written");
            });
        };
        if (exportFirst)
            exportScene();
        plain += SecondsTaken([&] { WriteStraight(*scene, straight); });
        if (copy)
            copyWrite += SecondsTaken([&] { WriteStraight(*copy, copied); });
        if (!exportFirst)
            exportScene();
        export_ += took;
        state.SetIterationTime(took);
    }
    state.counters["to straight write"] = export_ / plain;
    if (copy)
        state.counters["to copy's write"] = export_ / copyWrite;
    for (const std::string& path : {exported, straight, copied})
        std::remove(path.c_str());
    ReportPerExportedObject(state, grid.document);
}
// An even number of rounds, so that each order runs as often.
void ExportSizes(benchmark::internal::Benchmark* run) {
    run->Arg(1000)->Arg(10000)->Iterations(6)->Unit(benchmark::kMillisecond)->UseManualTime();
}
BENCHMARK_CAPTURE(SceneExport, osg, "osg")->Apply(ExportSizes);
BENCHMARK_CAPTURE(SceneExport, ive, "ive")->Apply(ExportSizes);

void CompactCopy(benchmark::State& state) {
    PointGrid grid(static_cast<int>(state.range(0)), 800, 600, true);
    osg::ref_ptr<osg::Group> scene = VisibleScene(grid.document);
    for (auto _ : state)
        benchmark::DoNotOptimize(CopyWithDrawablesInGeodes(*scene));
    ReportPerExportedObject(state, grid.document);
}
BENCHMARK(CompactCopy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
