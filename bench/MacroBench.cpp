// Figures for applying a macro with two recursions (each application halves the segment between
// its inputs and recurses into both halves) to depths of 2^7 - 1 to 2^13 - 1 applications, as
// time per added object. A flat figure per object means the work grows with the objects added,
// not with the construction already there.
#include <memory>

#include <benchmark/benchmark.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"

namespace {

const char* const HalvingMacro =
    "<objekte><Name>A</Name><NamenChildren>M</NamenChildren><objekttyp>Punkt</objekttyp>"
    "<ObjGegeben>1</ObjGegeben></objekte>"
    "<objekte><Name>B</Name><NamenChildren>M</NamenChildren><objekttyp>Punkt</objekttyp>"
    "<PosX>8</PosX><ObjGegeben>2</ObjGegeben></objekte>"
    "<objekte><Name>M</Name><NamenParents>A</NamenParents><NamenParents>B</NamenParents>"
    "<objekttyp>Punkt</objekttyp><PunktTyp>6</PunktTyp></objekte>"
    "<Rekursion><RName>A</RName><RName>M</RName></Rekursion>"
    "<Rekursion><RName>M</RName><RName>B</RName></Rekursion>";

// Answers the depth question with the depth under measurement and agrees to large work.
struct DepthPrompter : UserPrompter {
    long depth = 0;
    void ShowMessage(const wxString&, const wxString&) override {}
    bool AskYesNo(const wxString&, const wxString&) override { return true; }
    long AskNumber(const wxString&, const wxString&, const wxString&, long, long, long) override {
        return depth;
    }
    void BeginBusy() override {}
    void EndBusy() override {}
};

void BM_ApplyMacroWithRecursions(benchmark::State& state) {
    DepthPrompter prompter;
    prompter.depth = long(state.range(0));
    UserPrompter* previous = Prompter;
    Prompter = &prompter;
    size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Konstruktion>();
        for (const char* name : {"P", "Q"}) {
            auto* point = new KynPoint;
            point->SetName(name);
            document->AddObject(point);
        }
        state.ResumeTiming();
        document->ApplyMacroText(HalvingMacro, "Halbieren", {0, 1});
        state.PauseTiming();
        added = document->GetObjects().size() - 2;
        document.reset();
        state.ResumeTiming();
    }
    Prompter = previous;
    state.counters["per object"] = benchmark::Counter(
        double(added), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ApplyMacroWithRecursions)->DenseRange(6, 12, 3)->Unit(benchmark::kMillisecond);
