// Figures for the polygon import: N quadrilaterals, each 4 corners, 2 triangles and 4 edges,
// read from the file's text and built through the creation commands. Every corner takes a
// default name, so a naming that searched from the first number each time would grow with the
// square of N; per-object figures that stay flat as N grows tenfold mean linear growth.
#include "DocumentBuildTiming.h"
#include "document/PolygonImport.h"

namespace {

constexpr int ObjectsPerQuadrilateral = 4 + 2 + 4;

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
        const size_t made =
            ImportPolygons(*document, ParseMathematicaPolygons(text), PolygonImportOptions{})
                .size();
        state.PauseTiming();
        if (made != size_t(quadrilaterals) * ObjectsPerQuadrilateral)
            state.SkipWithError("the import made other objects");
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(quadrilaterals * ObjectsPerQuadrilateral);
}

} // namespace

BENCHMARK(BM_ImportPolygons)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
