// Random histories of creating, deleting, renaming, moving, undoing and redoing, checked after
// every step: names unique, parent and child links mirrored, parents before children, and every
// undo and redo giving back exactly the object texts from before.
#include <random>
#include <set>

#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/LinkChecks.h"
#include "support/ScratchFiles.h"

namespace {

struct UndoHistory : DocumentTest {
    FakePrompter prompter;
    std::mt19937 random;
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    // The texts before each step the undo stack holds, and before each one the redo stack holds.
    std::vector<Texts> past, future;

    size_t Pick(size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    }
    std::vector<KynPoint*> Points() {
        std::vector<KynPoint*> points;
        for (KynObject* object : document.GetObjects())
            if (auto* point = dynamic_cast<KynPoint*>(object))
                points.push_back(point);
        return points;
    }

    void CreateMidpoint() {
        const std::vector<KynPoint*> points = Points();
        if (points.size() < 2)
            return;
        const size_t first = Pick(points.size());
        KynPoint* a = points[first];
        KynPoint* b = points[(first + 1 + Pick(points.size() - 1)) % points.size()];
        document.BeginUndoStep({document.PositionOf(a), document.PositionOf(b)}, "Mittelpunkt");
        auto point = std::make_unique<KynPoint>();
        point->DefineAsMidpoint(a, b);
        document.FinishCreationUndoStep(Add(std::move(point), document.MakeUniqueName("M")));
    }
    void Delete() {
        document.DeleteObjects({int(Pick(document.GetObjects().size()))}, nullptr, false);
    }
    void Rename() {
        static const char* const names[] = {"A", "M", "Q", "M2"};
        document.RenameObject(document.GetObject(Pick(document.GetObjects().size())),
                              names[Pick(4)], false);
    }
    void Drag() {
        std::vector<KynPoint*> free;
        for (KynPoint* point : Points())
            if (point->IsFree())
                free.push_back(point);
        if (free.empty())
            return;
        KynPoint* point = free[Pick(free.size())];
        for (size_t step = 0, steps = 1 + Pick(3); step < steps; ++step) {
            document.RecordPointMove(point);
            point->SetPosition(point->GetPosition() + osg::Vec3f(float(Pick(5)), 1, 0));
            point->UpdateDependents();
        }
    }

    void Edit(void (UndoHistory::*edit)()) {
        const Texts before = Snapshot();
        const size_t records = document.GetUndoStack().size();
        // A drag right after a drag of the same point is undone with it.
        const bool joinsDrag = edit == &UndoHistory::Drag && records > 0 &&
                               document.GetUndoStack().back().type == UndoEvent::POINT_MOVE;
        (this->*edit)();
        if (document.GetUndoStack().size() == records)
            return;
        const bool joined = joinsDrag && document.GetUndoStack()[records - 1].movedNames ==
                                             document.GetUndoStack().back().movedNames;
        if (!joined)
            past.push_back(before);
        future.clear();
    }
    void Undo() {
        if (past.empty())
            return;
        future.push_back(Snapshot());
        document.Undo(removed, removedItems);
        EXPECT_EQ(Snapshot(), past.back());
        past.pop_back();
    }
    void Redo() {
        if (future.empty())
            return;
        past.push_back(Snapshot());
        document.Redo(removed, removedItems);
        EXPECT_EQ(Snapshot(), future.back());
        future.pop_back();
    }

    void ExpectSoundConstruction() {
        std::set<wxString> names;
        const KynObjectList& objects = document.GetObjects();
        for (KynObject* object : objects)
            EXPECT_TRUE(names.insert(object->GetName()).second) << object->GetName();
        ExpectLinksMirroredInOrder(objects);
    }
};

} // namespace

TEST_F(UndoHistory, RandomHistoriesKeepTheConstructionSoundAndUndoExact) {
    static const std::pair<void (UndoHistory::*)(), int> operations[] = {
        {&UndoHistory::CreateMidpoint, 4},
        {&UndoHistory::Delete, 1},
        {&UndoHistory::Rename, 2},
        {&UndoHistory::Drag, 2},
        {nullptr, 3},
    };
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        ASSERT_TRUE(document.Load(TestDataFile("constructions/points-and-line.kynsave")));
        past.clear();
        future.clear();
        prompter.messages.clear();
        for (int step = 0; step < 150 && !HasFailure(); ++step) {
            if (Points().size() < 2) {
                ASSERT_TRUE(document.Load(TestDataFile("constructions/points-and-line.kynsave")));
                past.clear();
                future.clear();
            }
            int choice = int(Pick(12));
            for (const auto& [edit, weight] : operations) {
                if ((choice -= weight) >= 0)
                    continue;
                if (edit)
                    Edit(edit);
                else if (Pick(2))
                    Undo();
                else
                    Redo();
                break;
            }
            ExpectSoundConstruction();
        }
    }
}
