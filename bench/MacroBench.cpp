// Figures for applying a macro with two recursions (each application halves the segment between
// its inputs and recurses into both halves) to depths of 2^7 - 1 to 2^13 - 1 applications, as
// time per added object. A flat figure per object means the work grows with the objects added,
// not with the construction already there. Also the undo of one such application, which takes
// every added object out again in one step.
#include <memory>

#include <benchmark/benchmark.h>

#include "DocumentBuildTiming.h"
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

// Answers the depth question with the depth under measurement and agrees to large work; the
// documents' prompter while it lives.
struct DepthPrompter : UserPrompter {
    long depth;
    UserPrompter* previous = Prompter;
    explicit DepthPrompter(long depth) : depth(depth) { Prompter = this; }
    ~DepthPrompter() override { Prompter = previous; }
    void ShowMessage(const wxString&, const wxString&) override {}
    bool AskYesNo(const wxString&, const wxString&) override { return true; }
    long AskNumber(const wxString&, const wxString&, const wxString&, long, long, long) override {
        return depth;
    }
    void BeginBusy() override {}
    void EndBusy() override {}
};

// A document of the two points the macro is applied to.
std::unique_ptr<Konstruktion> TwoPoints() {
    auto document = std::make_unique<Konstruktion>();
    for (const char* name : {"P", "Q"}) {
        auto* point = new KynPoint;
        point->SetName(name);
        document->AddObject(point);
    }
    return document;
}

// The two points with the macro applied to them, as one undoable step.
std::unique_ptr<Konstruktion> AppliedMacro() {
    auto document = TwoPoints();
    document->ApplyMacroText(HalvingMacro, "Halbieren", {0, 1});
    return document;
}

void UndoLastStep(Konstruktion& document) {
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    document.Undo(removed, removedItems);
}

void BM_ApplyMacroWithRecursions(benchmark::State& state) {
    DepthPrompter prompter(long(state.range(0)));
    size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = TwoPoints();
        state.ResumeTiming();
        document->ApplyMacroText(HalvingMacro, "Halbieren", {0, 1});
        state.PauseTiming();
        added = document->GetObjects().size() - 2;
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(int(added));
}

// One application, then its undo; only the undo is timed. The first undo in a process takes
// longer than later ones, so one goes before the timed ones.
void BM_UndoMacroPlay(benchmark::State& state) {
    DepthPrompter prompter(long(state.range(0)));
    UndoLastStep(*AppliedMacro());
    size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = AppliedMacro();
        added = document->GetObjects().size() - 2;
        state.ResumeTiming();
        UndoLastStep(*document);
        state.PauseTiming();
        if (document->GetObjects().size() != 2)
            state.SkipWithError("undo left added objects behind");
        document.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] = PerObject(int(added));
}

} // namespace

BENCHMARK(BM_ApplyMacroWithRecursions)->DenseRange(6, 12, 3)->Unit(benchmark::kMillisecond);
// 4,095 added objects.
BENCHMARK(BM_UndoMacroPlay)->Arg(11)->Unit(benchmark::kMillisecond);
