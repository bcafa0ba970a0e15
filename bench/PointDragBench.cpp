// Figures for dragging one free point with N dependent objects (a chain of midpoints, a wide fan of
// midpoints, a layered lattice of midpoints, lines and line intersections, points bound on a line,
// a circle or a plane the dragged point carries, and a fan of lines with their crossings with a
// line and a plane): one drag step, the
// recomputation alone or the whole step with the refresh of tree rows and scene nodes, as a ratio
// to a plain loop doing the same arithmetic, timed in the same benchmark; and the memory per
// object.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "FastestRun.h"
#include "geometry/Geometry.h"
#include "objects/FrameRefresh.h"
#include "objects/Globals.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/FakeDocument.h"

namespace {

// A construction as a list of steps over numbered elements; the objects and the plain loop are
// both built from it, so they do the same work on the same positions.
// A bound point's place on its carrier (line parameter, angle or plane coordinates) is where the
// plain loop puts it; the object starts at that place and keeps its own.
struct Step {
    enum Kind {
        Free,
        Midpoint,
        Line,
        LineIntersection,
        Plane,
        Circle,
        OnLine,
        OnCircle,
        OnPlane,
        LinePlaneIntersection
    } kind;
    int a, b;
    osg::Vec3f position;
    int c;
    osg::Vec2f place;

    Step(Kind kind, int a, int b, osg::Vec3f position = {}, int c = -1, osg::Vec2f place = {})
        : kind(kind), a(a), b(b), position(position), c(c), place(place) {}
};
using Plan = std::vector<Step>;

// Element 0 is the dragged point; element 1 a second free point.
Plan Chain(int n) {
    Plan plan{{Step::Free, -1, -1, {0, 0, 0}}, {Step::Free, -1, -1, {10, 5, 0}}};
    for (int i = 0; i < n; ++i)
        plan.push_back({Step::Midpoint, i == 0 ? 0 : static_cast<int>(plan.size()) - 1, 1, {}});
    return plan;
}

// Every dependent hangs on the dragged point directly, paired with one of 16 other points.
Plan Fan(int n) {
    const int others = 16;
    Plan plan{{Step::Free, -1, -1, {0, 0, 0}}};
    for (int i = 0; i < others; ++i)
        plan.push_back({Step::Free, -1, -1, {float(i), 10, 0}});
    for (int i = 0; i < n; ++i)
        plan.push_back({Step::Midpoint, 0, 1 + i % others, {}});
    return plan;
}

// Layer 0: midpoints of the dragged point and W points on a circle. Each next layer takes the
// centroid of every three neighbours as the meet of two medians: W midpoints, 2W lines and W
// intersection points. All of it lies in z = 0 and depends on the dragged point.
Plan Lattice(int n) {
    const int width = 50;
    Plan plan{{Step::Free, -1, -1, {0, 0, 0}}};
    for (int i = 0; i < width; ++i) {
        const float angle = 2.0f * float(M_PI) * i / width;
        plan.push_back({Step::Free, -1, -1, {10 * std::cos(angle), 10 * std::sin(angle), 0}});
    }
    std::vector<int> layer;
    for (int i = 0; i < width; ++i) {
        layer.push_back(static_cast<int>(plan.size()));
        plan.push_back({Step::Midpoint, 0, 1 + i, {}});
    }
    int dependents = width;
    while (dependents + 4 * width <= n) {
        auto at = [&](const std::vector<int>& row, int i) { return row[i % width]; };
        std::vector<int> mids, first, second, next;
        for (int i = 0; i < width; ++i) {
            mids.push_back(static_cast<int>(plan.size()));
            plan.push_back({Step::Midpoint, at(layer, i), at(layer, i + 1), {}});
        }
        for (int i = 0; i < width; ++i) {
            first.push_back(static_cast<int>(plan.size()));
            plan.push_back({Step::Line, at(layer, i), at(mids, i + 1), {}});
            second.push_back(static_cast<int>(plan.size()));
            plan.push_back({Step::Line, at(layer, i + 2), at(mids, i), {}});
        }
        for (int i = 0; i < width; ++i) {
            next.push_back(static_cast<int>(plan.size()));
            plan.push_back({Step::LineIntersection, first[i], second[i], {}});
        }
        layer = next;
        dependents += 4 * width;
    }
    return plan;
}

// Element 0 is the dragged point, element 1 a second free point, element 2 a third one above the
// plane z = 0. The carrier hangs on the first two (a circle takes the third as its axis) and the
// n points lie on it. Their places repeat every 1,000 points.
Plan OnCarrier(Step::Kind carrier, Step::Kind bound, int n) {
    Plan plan{{Step::Free, -1, -1, {0, 0, 0}},   {Step::Free, -1, -1, {10, 5, 0}},
              {Step::Free, -1, -1, {0, 10, 0}},  {Step::Free, -1, -1, {20, 20, 0}},
              {Step::Free, -1, -1, {20, 20, 1}}, {Step::Line, 3, 4, {}}};
    const int carrierAt = static_cast<int>(plan.size());
    if (carrier == Step::Circle)
        plan.push_back({Step::Circle, 0, 1, {}, 5});
    else
        plan.push_back({carrier, 0, 1, {}, 2});
    const osg::Vec3f along = UnitVector({10, 5, 0});
    const float radius = osg::Vec3f(10, 5, 0).length();
    for (int i = 0; i < n; ++i) {
        const float t = 0.01f * float(i % 1000);
        Step step{bound, carrierAt, -1, {}, -1, {t, 0.5f * t}};
        if (bound == Step::OnLine)
            step.position = along * t;
        else if (bound == Step::OnCircle)
            step.position = osg::Vec3f(std::cos(t), std::sin(t), 0) * radius;
        else
            step.position = {t, 0.5f * t, 0};
        plan.push_back(step);
    }
    return plan;
}

// Lines from the dragged point to 16 other points, each crossed with a fixed line and a fixed
// plane: n/3 lines, n/3 line crossings and n/3 line-plane crossings.
Plan Crossings(int n) {
    const int others = 16;
    Plan plan{{Step::Free, -1, -1, {0, 0, 0}}};
    for (int i = 0; i < others; ++i)
        plan.push_back({Step::Free, -1, -1, {float(i - others / 2), 10, 0}});
    const int fixed = static_cast<int>(plan.size());
    for (const osg::Vec3f& p : {osg::Vec3f(-100, 5, 0), osg::Vec3f(100, 5, 0), osg::Vec3f(0, 7, 0),
                                osg::Vec3f(1, 7, 0), osg::Vec3f(0, 7, 1)})
        plan.push_back({Step::Free, -1, -1, p});
    const int fixedLine = static_cast<int>(plan.size());
    plan.push_back({Step::Line, fixed, fixed + 1, {}});
    const int fixedPlane = static_cast<int>(plan.size());
    plan.push_back({Step::Plane, fixed + 2, fixed + 3, {}, fixed + 4});
    for (int i = 0; i + 3 <= n; i += 3) {
        const int line = static_cast<int>(plan.size());
        plan.push_back({Step::Line, 0, 1 + (i / 3) % others, {}});
        plan.push_back({Step::LineIntersection, line, fixedLine, {}});
        plan.push_back({Step::LinePlaneIntersection, line, fixedPlane, {}});
    }
    return plan;
}

Plan MakePlan(int shape, int n) {
    switch (shape) {
    case 0:
        return Chain(n);
    case 1:
        return Fan(n);
    case 2:
        return Lattice(n);
    case 3:
        return OnCarrier(Step::Line, Step::OnLine, n);
    case 4:
        return OnCarrier(Step::Circle, Step::OnCircle, n);
    case 5:
        return OnCarrier(Step::Plane, Step::OnPlane, n);
    default:
        return Crossings(n);
    }
}

const char* const ShapeNames[] = {"chain",     "fan",      "lattice",  "on line",
                                  "on circle", "on plane", "crossings"};
constexpr int ShapeCount = 7;

// The drag moves the first point around a small loop in z = 0.
osg::Vec3f DragPosition(size_t step) {
    const float angle = 0.7f * float(step % 9);
    return {0.3f * std::cos(angle), 0.3f * std::sin(angle), 0.0f};
}

// An object tree that keeps its texts in memory, about as cheap as a tree can be. Like a window,
// it shows some fifty rows; they are the first ones.
class MemoryTree : public ObjectTreeControl {
public:
    static constexpr size_t RowsInView = 50;

    std::vector<KynObject*> ShownRowOwners() const override {
        std::vector<KynObject*> owners;
        for (size_t i = 0; i < std::min(RowsInView, m_owners.size()); ++i)
            if (m_owners[i] && (owners.empty() || owners.back() != m_owners[i]))
                owners.push_back(m_owners[i]);
        return owners;
    }
    TreeItemId AppendItem(TreeItemId, const wxString& text, KynObject* owner) override {
        m_texts.push_back(text);
        m_owners.push_back(owner);
        return TreeItemId{m_texts.size()};
    }
    void Delete(TreeItemId) override {}
    void ForgetRowOwner(TreeItemId item) override { m_owners[item.value - 1] = nullptr; }
    wxString GetItemText(TreeItemId item) const override { return m_texts[item.value - 1]; }
    void SetItemText(TreeItemId item, const wxString& text) override {
        m_texts[item.value - 1] = text;
    }
    void SelectItem(TreeItemId) override {}

private:
    std::vector<wxString> m_texts;
    std::vector<KynObject*> m_owners;
};

size_t HeapInUse() { return mallinfo2().uordblks; }

// The objects of a plan, linked both ways, in construction order.
struct PlannedConstruction {
    FakeDocument document;
    KynObjectList& objects = document.objects;
    KynPoint* dragged = nullptr;
    size_t dependents = 0;
    double bytesPerObject = 0;

    PlannedConstruction(const Plan& plan, bool withTree, bool withScene) {
        const size_t before = HeapInUse();
        for (const Step& step : plan)
            Create(step);
        for (size_t i = 0; i < plan.size(); ++i)
            Define(plan[i], i);
        for (KynObject* object : objects) {
            if (withScene)
                object->Realize();
            else if (withTree)
                object->AddToObjectTree();
            object->Update();
        }
        bytesPerObject = double(HeapInUse() - before) / objects.size();
        dragged = dynamic_cast<KynPoint*>(objects.front());
        // The first drag collects the dependents; the figures are of the drags after it.
        dragged->SetPosition(DragPosition(0));
        dragged->UpdateDependents();
        dependents = dragged->GetDependents().size();
    }

    void Create(const Step& step) {
        std::unique_ptr<KynObject> object;
        if (step.kind == Step::Line) {
            object = std::make_unique<KynLine>();
        } else if (step.kind == Step::Plane) {
            object = std::make_unique<KynPlane>();
        } else if (step.kind == Step::Circle) {
            object = std::make_unique<KynCircle>();
        } else {
            auto point = std::make_unique<KynPoint>();
            point->SetPosition(step.position);
            object = std::move(point);
        }
        document.Add(std::move(object), wxString::Format("P%zu", objects.size()));
    }

    void Define(const Step& step, size_t index) {
        if (step.kind == Step::Free)
            return;
        KynObject* object = objects[index];
        for (int parent : {step.a, step.b, step.c})
            if (parent >= 0)
                objects[parent]->AddChild(object);
        switch (step.kind) {
        case Step::Line:
            dynamic_cast<KynLine*>(object)->DefineByTwoPoints(Point(step.a), Point(step.b));
            break;
        case Step::Plane:
            dynamic_cast<KynPlane*>(object)->DefineByThreePoints(Point(step.a), Point(step.b),
                                                                 Point(step.c));
            break;
        case Step::Circle:
            dynamic_cast<KynCircle*>(object)->DefineByCentreBoundaryPointAndNormal(
                Point(step.a), Point(step.b), dynamic_cast<KynLine*>(objects[step.c]));
            break;
        case Step::Midpoint:
            Point(index)->DefineAsMidpoint(Point(step.a), Point(step.b));
            break;
        case Step::LineIntersection:
            Point(index)->DefineAsLineLineIntersection(objects[step.a], objects[step.b]);
            break;
        case Step::LinePlaneIntersection:
            Point(index)->DefineAsLinePlaneIntersection(objects[step.a], objects[step.b]);
            break;
        case Step::OnLine:
            Point(index)->DefineOnLine(objects[step.a]);
            break;
        case Step::OnCircle:
            Point(index)->DefineOnCircle(objects[step.a]);
            break;
        case Step::OnPlane:
            Point(index)->DefineOnPlane(objects[step.a]);
            break;
        case Step::Free:
            break;
        }
    }
    KynPoint* Point(size_t index) { return dynamic_cast<KynPoint*>(objects[index]); }
};

// The same arithmetic on the same positions in plain arrays: midpoints, line directions, the
// two-by-two solve of the line intersection with its skew test, the crossing of a line with a
// plane, a plane's axes and a circle's radius and axes, and a bound point from its place.
class PlainLoop {
public:
    explicit PlainLoop(const Plan& plan) : m_plan(plan), m_position(plan.size()) {
        for (size_t i = 0; i < plan.size(); ++i)
            m_position[i] = plan[i].position;
        m_direction.resize(plan.size());
        m_second.resize(plan.size());
    }

    void Run(size_t dragStep) {
        m_position[0] = DragPosition(dragStep);
        for (size_t i = 1; i < m_plan.size(); ++i) {
            const Step& step = m_plan[i];
            switch (step.kind) {
            case Step::Free:
                break;
            case Step::Midpoint:
                m_position[i] = m_position[step.a] * 0.5f + m_position[step.b] * 0.5f;
                break;
            case Step::Line:
                m_position[i] = m_position[step.a];
                m_direction[i] = m_position[step.b] - m_position[step.a];
                m_direction[i].normalize();
                break;
            case Step::LineIntersection: {
                const osg::Vec3f &a = m_direction[step.a], &b = m_direction[step.b];
                const osg::Vec3f &s1 = m_position[step.a], &s2 = m_position[step.b];
                double rows[2][4] = {{-a.x(), b.x(), s1.x() - s2.x(), 0},
                                     {-a.y(), b.y(), s1.y() - s2.y(), 0}};
                double ts[2] = {0, 0};
                SolveGauss(rows, 2, ts);
                const osg::Vec3f x = s1 + a * float(ts[0]);
                if ((x - (s2 + b * float(ts[1]))).length2() <= 0.0001f)
                    m_position[i] = x;
                break;
            }
            case Step::Plane:
            case Step::Circle: {
                // Position: the support or centre; direction and second: the two axes.
                const osg::Vec3f& origin = m_position[step.a];
                osg::Vec3f normal = step.kind == Step::Plane ? (m_position[step.b] - origin) ^
                                                                   (m_position[step.c] - origin)
                                                             : m_direction[step.c];
                normal.normalize();
                m_position[i] = origin;
                MakePerpendicularPair(normal, m_direction[i], m_second[i]);
                if (step.kind == Step::Circle) {
                    const float radius = (m_position[step.b] - origin).length();
                    m_direction[i] *= radius;
                    m_second[i] *= radius;
                }
                break;
            }
            case Step::OnLine:
                m_position[i] = m_position[step.a] + m_direction[step.a] * step.place.x();
                break;
            case Step::OnCircle:
                m_position[i] = m_position[step.a] +
                                m_direction[step.a] * float(std::cos(double(step.place.x()))) +
                                m_second[step.a] * float(std::sin(double(step.place.x())));
                break;
            case Step::OnPlane:
                m_position[i] = m_position[step.a] + m_direction[step.a] * step.place.x() +
                                m_second[step.a] * step.place.y();
                break;
            case Step::LinePlaneIntersection: {
                const osg::Vec3f& d = m_direction[step.a];
                osg::Vec3f n = m_direction[step.b] ^ m_second[step.b];
                const float along = d * n;
                if (std::fabs(along) > 0.0001f)
                    m_position[i] = m_position[step.a] +
                                    d * ((m_position[step.b] - m_position[step.a]) * n / along);
                break;
            }
            }
        }
        benchmark::DoNotOptimize(m_position.data());
        benchmark::ClobberMemory();
    }

private:
    const Plan& m_plan;
    std::vector<osg::Vec3f> m_position, m_direction, m_second;
};

// What a drag step includes: the recomputation alone, or the whole step with the once-per-frame
// refresh of tree rows and scene nodes.
enum Parts { RecomputeOnly, WholeStep };

// One drag step; the counter "ratio" is its fastest time over the plain loop's fastest time,
// both taken in this benchmark.
void DragStep(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    const int parts = static_cast<int>(state.range(2));
    const Plan plan = MakePlan(shape, static_cast<int>(state.range(1)));
    MemoryTree tree;
    if (parts == WholeStep)
        ObjectTree = &tree;
    SetRefreshOncePerFrame(true);
    {
        PlannedConstruction construction(plan, parts == WholeStep, parts == WholeStep);
        FlushPendingRefresh();
        size_t step = 1;
        auto dragStep = [&](int) {
            construction.dragged->SetPosition(DragPosition(step++));
            construction.dragged->UpdateDependents();
            if (parts == WholeStep)
                FlushPendingRefresh();
        };
        double fastest = 1e30;
        for (auto _ : state)
            fastest = std::min(fastest, FastestSeconds(1, dragStep));
        PlainLoop loop(plan);
        const double plain =
            FastestSeconds(std::max(5, int(state.iterations())), [&](int i) { loop.Run(i); });
        state.SetLabel(ShapeNames[shape]);
        state.counters["dependents"] = double(construction.dependents);
        state.counters["ratio"] = fastest / plain;
        state.counters["ns_per_dependent"] = fastest * 1e9 / double(construction.dependents);
        state.counters["bytes_per_object"] = construction.bytesPerObject;
    }
    SetRefreshOncePerFrame(false);
    ObjectTree = nullptr;
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int shape = 0; shape < ShapeCount; ++shape)
        for (int n : {1000, 10000, 100000})
            for (int parts : {RecomputeOnly, WholeStep})
                benchmark->Args({shape, n, parts});
}

BENCHMARK(DragStep)
    ->ArgNames({"shape", "n", "parts"})
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b); })
    ->Unit(benchmark::kMicrosecond);

} // namespace
