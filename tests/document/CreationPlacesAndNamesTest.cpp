// What creation commands do beyond their rows: names counted up per name text and images named
// after their source, the label of the perpendicular or parallel line, the free point on the
// work plane, sliders in the overlay grid, lights in the view's state set, and further
// intersection points of a line with an object.
#include <vector>

#include "support/CreationFixture.h"

#include "support/MemoryCatalog.h"
#include "terms/KynLight.h"

namespace {

using Cmd = CreationCommand;

} // namespace

TEST_F(CreationTest, NamesCountUpPerNameTextThatLinesAndSegmentsShare) {
    const struct {
        Cmd command;
        std::initializer_list<const char*> parents;
    } steps[] = {{Cmd::CreateSegmentFromTwoPoints, {"B", "D"}},
                 {Cmd::CreateLineThroughTwoPoints, {"B", "D"}},
                 {Cmd::CreateCylinderWithVectorRadius, {"B", "D", "v"}},
                 {Cmd::CreateCylinderWithVectorRadius, {"C", "D", "v"}},
                 {Cmd::CreateMidpoint, {"B", "D"}},
                 {Cmd::CreateMidpoint, {"C", "D"}}};
    std::vector<wxString> names;
    for (const auto& step : steps)
        names.push_back(Create(step.command, step.parents)->GetName());
    EXPECT_EQ(names, (std::vector<wxString>{"G", "G2", "Z", "Z2", "P", "P2"}));
}

TEST_F(CreationTest, ImagesAreNamedAfterTheirSourceWithAMark) {
    std::vector<wxString> names;
    names.push_back(Create(Cmd::CreateImageOfPoint, {"A", "m"})->GetName());
    names.push_back(Create(Cmd::CreateImageOfPoint, {"A", "m"})->GetName());
    names.push_back(Create(Cmd::CreateImageOfPoint, {"A'", "m"})->GetName());
    names.push_back(Create(Cmd::CreateImageOfLine, {"g", "m"})->GetName());
    EXPECT_EQ(names, (std::vector<wxString>{"A'", "A'2", "A''", "g'"}));
}

TEST_F(CreationTest, PerpendicularOrParallelLineIsLabelledByItsSecondParent) {
    const struct {
        const char* second;
        const char* label;
    } cases[] = {{"e", "Lotgerade erstellen"},        {"t", "Lotgerade erstellen"},
                 {"q", "Lotgerade erstellen"},        {"c", "Lotgerade erstellen"},
                 {"g", "Parallele Gerade erstellen"}, {"v", "Parallele Gerade erstellen"}};
    for (const auto& c : cases) {
        ASSERT_NE(Create(Cmd::CreatePerpendicularOrParallelLine, {"D", c.second}), nullptr);
        EXPECT_EQ(document.GetUndoStack().back().label, c.label) << c.second;
    }
}

TEST_F(CreationTest, SecondCreationFromTheSameParentsIsKeptAndReportedAsDuplicate) {
    KynObject* line = Create(Cmd::CreateLineThroughTwoPoints, {"A", "B"});
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetName(), "G");
    EXPECT_EQ(prompter.messages,
              std::vector<wxString>{"Das Objekt G gibt es schon unter dem Namen  g"});
    EXPECT_EQ(document.GetUndoStack().size(), 1u);
    // The other order is another line.
    Create(Cmd::CreateLineThroughTwoPoints, {"B", "A"});
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(CreationTest, FreePointLiesOnTheWorkPlaneWhileOneIsSet) {
    KynPoint* free = document.CreateFreePoint();
    EXPECT_EQ(free->GetName(), "P");
    EXPECT_EQ(free->GetKind(), PointKind::FREE);
    EXPECT_TRUE(free->GetParents().empty());

    auto* e = dynamic_cast<KynPlane*>(Named("e"));
    document.SetWorkPlane(e);
    KynPoint* onPlane = document.CreateFreePoint();
    EXPECT_EQ(onPlane->GetName(), "P2");
    EXPECT_EQ(onPlane->GetKind(), PointKind::ONPLANE);
    EXPECT_EQ(onPlane->GetParents(), KynObjectList{e});
    EXPECT_EQ(e->ChildList().back(), onPlane);
    onPlane->SetPosition({0.3f, 0.4f, 2.0f});
    onPlane->Update();
    EXPECT_NEAR(onPlane->GetPosition().z(), 0.0f, 1e-6);
    for (const UndoEvent& record : document.GetUndoStack()) {
        EXPECT_EQ(record.label, "Punkt erstellen");
        EXPECT_TRUE(record.changedObjects.empty());
    }

    // A plane that is not in the construction is no place for a point.
    KynPlane foreign;
    document.SetWorkPlane(&foreign);
    EXPECT_EQ(document.CreateFreePoint()->GetKind(), PointKind::FREE);
    document.SetWorkPlane(nullptr);
}

TEST_F(DocumentTest, SlidersFillRowsOfFiveOnTheOverlayFromTheTop) {
    // A slider's position is its plate's lower left corner on the 1280 by 1024 overlay; the plate
    // is 150 by 100 pixels, and every plate stands whole on the screen.
    auto placeOf = [](float x, float y) { return osg::Vec3f(x, y, 0.0f); };
    std::vector<KynSchieberegler*> sliders;
    for (int i = 0; i < 11; ++i)
        sliders.push_back(document.CreateSlider());
    const struct {
        int index;
        float x, y;
    } places[] = {{0, 60, 900}, {1, 220, 900}, {4, 700, 900}, {5, 60, 790}, {10, 60, 680}};
    for (const auto& place : places)
        EXPECT_EQ(sliders[place.index]->GetPosition(), placeOf(place.x, place.y)) << place.index;
    EXPECT_EQ(sliders[0]->GetName(), "s");
    EXPECT_EQ(sliders[1]->GetName(), "s2");
    EXPECT_EQ(document.GetUndoStack().back().label, "Schieberegler erstellen");
    // Only the overlay shows a slider.
    EXPECT_TRUE(document.GetHudCamera()->containsNode(sliders[0]->GetHudNode().get()));
    EXPECT_EQ(document.GetSceneGroup()->getNumChildren(), 2u);

    // The place follows the number of sliders, not the free places.
    document.DeleteObjects({1}, nullptr, false);
    EXPECT_EQ(document.CreateSlider()->GetPosition(), placeOf(60, 680));
}

TEST_F(DocumentTest, LightShinesInTheStateSetTheViewDraws) {
    FakeCanvas canvas;
    document.SetCanvas(&canvas);
    KynLight* light = document.CreateLight();
    EXPECT_EQ(light->GetName(), "Licht");
    EXPECT_EQ(document.GetUndoStack().back().label, "Licht erstellen");
    EXPECT_TRUE(document.GetSceneGroup()->containsNode(light->GetSceneNode().get()));
    EXPECT_EQ(document.GetSceneStateSet(), document.GetRootGroup()->getStateSet());
    EXPECT_EQ(document.GetSceneStateSet()->getMode(GL_LIGHT0 + light->GetLightNumber()),
              osg::StateAttribute::ON);

    document.Clear();
    EXPECT_EQ(document.GetSceneStateSet(), canvas.sceneStateSet);
    EXPECT_EQ(document.GetSceneStateSet(), document.GetRootGroup()->getStateSet());
    light = document.CreateLight();
    EXPECT_EQ(canvas.sceneStateSet->getMode(GL_LIGHT0 + light->GetLightNumber()),
              osg::StateAttribute::ON);
}

TEST_F(CreationTest, FurtherIntersectionPointsHangOnTheFirstOne) {
    auto* first =
        dynamic_cast<KynPoint*>(Create(Cmd::CreateIntersectionPointObjectLine, {"s", "g"}));
    ASSERT_NE(first, nullptr);
    const size_t childrenOfLine = Named("g")->ChildList().size();

    KynPoint* second = document.CreateFurtherIntersectionPointObjectLine(first, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), "P2");
    EXPECT_EQ(second->GetKind(), PointKind::OSG_INTERSECT_SECONDARY);
    EXPECT_EQ(second->GetParents(), KynObjectList{first});
    EXPECT_EQ(first->ChildList(), KynObjectList{second});
    EXPECT_EQ(Named("g")->ChildList().size(), childrenOfLine);
    EXPECT_TRUE(second->IsDefined());
    EXPECT_EQ(document.GetUndoStack().back().changedObjects.size(), 1u);
    // The line meets the sphere twice: a third hit is asked for all the same, and undefined once
    // updated, as the caller does after every creation.
    KynPoint* third = document.CreateFurtherIntersectionPointObjectLine(first, 2);
    ASSERT_NE(third, nullptr);
    third->Update();
    EXPECT_FALSE(third->IsDefined());

    const size_t objects = document.GetObjects().size();
    KynPoint outside;
    for (KynPoint* notFirst : {A, static_cast<KynPoint*>(nullptr), &outside})
        EXPECT_EQ(document.CreateFurtherIntersectionPointObjectLine(notFirst, 1), nullptr);
    EXPECT_EQ(document.GetObjects().size(), objects);
}

TEST_F(CreationTest, LabelsAndNameTextsComeFromTheMessageCatalog) {
    MemoryCatalog english({{"Punkt erstellen", "Create point"},
                           {"P", "Pt"},
                           {"Abgebildeten Punkt erstellen", "Create image point"}});
    KynObject* midpoint = Create(Cmd::CreateMidpoint, {"A", "B"});
    EXPECT_EQ(midpoint->GetName(), "Pt");
    EXPECT_EQ(document.GetUndoStack().back().label, "Create point");
    EXPECT_EQ(document.CreateFreePoint()->GetName(), "Pt2");
    // The mark of an image is no word.
    EXPECT_EQ(Create(Cmd::CreateImageOfPoint, {"A", "m"})->GetName(), "A'");
    EXPECT_EQ(document.GetUndoStack().back().label, "Create image point");
}
