// Figures for the polygon import: N quadrilaterals, each 4 corners, 2 triangles and 4 edges,
// read from the file's text and built through the creation commands. Every corner takes a
// default name, so a naming that searched from the first number each time would grow with the
// square of N; per-object figures that stay flat as N grows tenfold mean linear growth. The
// reader alone is timed per corner the same way.
#include "DocumentBuildTiming.h"
#include "document/PolygonImport.h"

namespace {

constexpr int CornersPerQuadrilateral = 4;
constexpr int ObjectsPerQuadrilateral = CornersPerQuadrilateral + 2 + 4;

wxString QuadrilateralsText(int count) {
    wxString text = "{";
    for (int i = 0; i < count; ++i)
        text += wxString::Format("Polygon[{{%d,0,0},{%d,1,0},{%d,1,1},{%d,0,1}}],\n", i, i, i, i);
    return text + "}";
}

void BM_ImportPolygons(benchmark::State& state) {
    const int quadrilaterals = int(state.range(0));
    const wxString text = QuadrilateralsText(quadrilaterals);
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Konstruktion>();
        state.ResumeTiming();
        const size_t made = ImportPolygons(*document, ParseMathematicaPolygons(text).polygons,
                                           PolygonImportOptions{})
                                .size();
        state.PauseTiming();
        if (made != size_t(quadrilaterals) * ObjectsPerQuadrilateral)
            state.SkipWithError("the import made other objects");
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(quadrilaterals * ObjectsPerQuadrilateral);
}

void BM_ReadPolygons(benchmark::State& state) {
    const int quadrilaterals = int(state.range(0));
    const wxString text = QuadrilateralsText(quadrilaterals);
    for (auto _ : state)
        if (ParseMathematicaPolygons(text).polygons.size() != size_t(quadrilaterals))
            state.SkipWithError("the reader found other polygons");
    state.counters["per corner"] = PerObject(quadrilaterals * CornersPerQuadrilateral);
}

} // namespace

BENCHMARK(BM_ImportPolygons)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
// 1,000, 10,000 and 100,000 corners.
BENCHMARK(BM_ReadPolygons)->Arg(250)->Arg(2500)->Arg(25000)->Unit(benchmark::kMicrosecond);
