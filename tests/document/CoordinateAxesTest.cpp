// The coordinate system's geode: the initial system, systems sized to a view box, their tick
// numbers and marks, and how the document swaps them.
#include <cmath>
#include <limits>

#include <osg/Material>
#include <osg/ShapeDrawable>
#include <osgText/Text>

#include "document/CoordinateAxes.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/DocumentFixture.h"
#include "support/ScopedGlobal.h"

namespace {

// The geode's drawables, read back by kind.
struct AxesContent {
    osg::ref_ptr<const osg::Geode> geode;
    std::vector<const osg::ShapeDrawable*> shapes;
    std::vector<const osgText::Text*> texts;

    explicit AxesContent(osg::ref_ptr<const osg::Geode> built) : geode(built) {
        for (unsigned i = 0; i < geode->getNumDrawables(); ++i) {
            const osg::Drawable* drawable = geode->getDrawable(i);
            if (auto* text = dynamic_cast<const osgText::Text*>(drawable))
                texts.push_back(text);
            else if (auto* shape = dynamic_cast<const osg::ShapeDrawable*>(drawable))
                shapes.push_back(shape);
        }
    }

    // The tick numbers of one axis (0 x, 1 y, 2 z), in the order they were added. The axes are
    // numbered one after the other, so a number at the origin belongs to the axis numbered then.
    std::vector<std::string> Numbers(int axis) const {
        std::vector<std::string> numbers;
        int current = 0;
        for (const osgText::Text* text : texts) {
            const std::string value = text->getText().createUTF8EncodedString();
            if (value == "X" || value == "Y" || value == "Z")
                continue;
            for (int i = 0; i < 3; ++i)
                if (text->getPosition()[i] != 0)
                    current = i;
            if (current == axis)
                numbers.push_back(value);
        }
        return numbers;
    }

    // Tick marks: the cylinders of height four times the axis radius.
    std::vector<osg::Vec3> Marks(const osg::Vec4& color) const {
        std::vector<osg::Vec3> marks;
        for (const osg::ShapeDrawable* shape : shapes) {
            auto* cylinder = dynamic_cast<const osg::Cylinder*>(shape->getShape());
            if (cylinder && shape->getColor() == color &&
                std::fabs(cylinder->getHeight() - 4 * cylinder->getRadius()) < 1e-9)
                marks.push_back(cylinder->getCenter());
        }
        return marks;
    }
};

std::string TextOf(const osg::Drawable* drawable) {
    return dynamic_cast<const osgText::Text&>(*drawable).getText().createUTF8EncodedString();
}

const osg::Vec4 AxisRed(1, 0, 0, 1), AxisGreen(0, 1, 0, 1), AxisBlue(0, 0, 1, 1);
const AxesBox DefaultBox{{-10, -10, -10}, {10, 10, 10}};

std::vector<std::string> AxisNumbers(std::initializer_list<const char*> texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

std::vector<std::string> WholeNumbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(wxString::Format("%3d", n).ToStdString());
    return numbers;
}

} // namespace

TEST(CoordinateAxes, InitialSystem) {
    osg::ref_ptr<osg::Geode> geode = BuildInitialAxes();
    ASSERT_EQ(geode->getNumDrawables(), 3u + 3u + 60u + 3u);

    const osg::Vec4 colors[] = {{1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}};
    for (unsigned i = 0; i < 3; ++i) {
        auto* drawable = dynamic_cast<osg::ShapeDrawable*>(geode->getDrawable(i));
        ASSERT_TRUE(drawable);
        auto* cylinder = dynamic_cast<const osg::Cylinder*>(drawable->getShape());
        ASSERT_TRUE(cylinder);
        EXPECT_EQ(cylinder->getCenter(), osg::Vec3());
        EXPECT_FLOAT_EQ(cylinder->getRadius(), 0.01f);
        EXPECT_FLOAT_EQ(cylinder->getHeight(), 20.0f);
        EXPECT_EQ(drawable->getColor(), colors[i]);
        // Each axis cylinder is turned from z onto its axis.
        osg::Vec3 axis;
        axis[i] = 1;
        EXPECT_LT(((cylinder->getRotation() * osg::Vec3(0, 0, 1)) ^ axis).length(), 1e-6);
    }
    const char* letters[] = {"X", "Y", "Z"};
    for (unsigned i = 0; i < 3; ++i) {
        auto* text = dynamic_cast<osgText::Text*>(geode->getDrawable(3 + i));
        ASSERT_TRUE(text);
        EXPECT_EQ(TextOf(text), letters[i]);
        osg::Vec3 at;
        at[i] = 10.8f;
        EXPECT_EQ(text->getPosition(), at);
        EXPECT_FLOAT_EQ(text->getCharacterHeight(), 1.0f);
        EXPECT_TRUE(text->getAutoRotateToScreen());
    }
    // Each number n from -10 to 9 on the three axes; 10 is where the arrow stands.
    for (int n = -10; n < 10; ++n) {
        const unsigned first = 6 + 3 * (n + 10);
        for (unsigned i = 0; i < 3; ++i) {
            auto* text = dynamic_cast<osgText::Text*>(geode->getDrawable(first + i));
            ASSERT_TRUE(text);
            EXPECT_EQ(TextOf(text), std::to_string(n));
            osg::Vec3 at;
            at[i] = n;
            EXPECT_EQ(text->getPosition(), at);
            EXPECT_FLOAT_EQ(text->getCharacterHeight(), 0.3f);
        }
    }
    for (unsigned i = 0; i < 3; ++i) {
        auto* drawable = dynamic_cast<osg::ShapeDrawable*>(geode->getDrawable(66 + i));
        ASSERT_TRUE(drawable);
        auto* cone = dynamic_cast<const osg::Cone*>(drawable->getShape());
        ASSERT_TRUE(cone);
        osg::Vec3 tip;
        tip[i] = 1;
        EXPECT_EQ(cone->getCenter(), tip * 10);
        EXPECT_FLOAT_EQ(cone->getRadius(), 0.5f);
        EXPECT_LT((cone->getRotation() * osg::Vec3(0, 0, 1) - tip).length(), 1e-6);
    }

    auto* material = dynamic_cast<const osg::Material*>(
        geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->getColorMode(), osg::Material::AMBIENT_AND_DIFFUSE);
    EXPECT_EQ(material->getDiffuse(osg::Material::FRONT), osg::Vec4(1, 0, 0, 1));
}

TEST(CoordinateAxes, DefaultBoxNumbersEveryUnitAndMarksAllButZero) {
    osg::ref_ptr<osg::Geode> geode = BuildAxes(DefaultBox, 1.0);
    const AxesContent content(geode.get());
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(content.Numbers(axis), WholeNumbers(-10, 9)) << "axis " << axis;
    EXPECT_EQ(content.Marks(AxisRed).size(), 19u);
    EXPECT_EQ(content.Marks(AxisGreen).size(), 19u);
    EXPECT_EQ(content.Marks(AxisBlue).size(), 19u);
    EXPECT_EQ(content.Marks(AxisRed).front(), osg::Vec3(-10, 0, 0));
    for (const osg::Vec3& mark : content.Marks(AxisBlue))
        EXPECT_NE(mark, osg::Vec3());
    // Three axes, 57 marks, three cones; three letters and 60 numbers.
    EXPECT_EQ(content.shapes.size(), 3u + 57u + 3u);
    EXPECT_EQ(content.texts.size(), 3u + 60u);

    // Sizes follow the longest side L = 20: axis radius L/1000, letters L/20 at L/25 beyond the
    // end, numbers L/40 standing on the axis, cones L/40 wide at the ends.
    auto* xAxis = dynamic_cast<const osg::Cylinder*>(content.shapes[0]->getShape());
    EXPECT_FLOAT_EQ(xAxis->getRadius(), 0.02f);
    EXPECT_FLOAT_EQ(xAxis->getHeight(), 20.0f);
    EXPECT_EQ(content.shapes[0]->getColor(), AxisRed);
    EXPECT_EQ(TextOf(geode->getDrawable(3)), "X");
    EXPECT_EQ(content.texts[0]->getPosition(), osg::Vec3(10.8f, 0, 0));
    EXPECT_FLOAT_EQ(content.texts[0]->getCharacterHeight(), 1.0f);
    EXPECT_EQ(content.texts[0]->getBackdropType(), osgText::Text::OUTLINE);
    EXPECT_FLOAT_EQ(content.texts[3]->getCharacterHeight(), 0.5f);
    EXPECT_EQ(content.texts[3]->getAlignment(), osgText::Text::CENTER_BOTTOM);
    auto* zCone = dynamic_cast<const osg::Cone*>(content.shapes.back()->getShape());
    ASSERT_TRUE(zCone);
    EXPECT_EQ(zCone->getCenter(), osg::Vec3(0, 0, 10));
    EXPECT_FLOAT_EQ(zCone->getRadius(), 0.5f);
}

TEST(CoordinateAxes, StepsAndBoxes) {
    struct Case {
        const char* what;
        double xmin, xmax, step;
        std::vector<std::string> numbers;
    };
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::string> minusTwoToOne = AxisNumbers({" -2", " -1", "  0", "  1"});
    const Case cases[] = {
        {"half steps", -2, 1, 0.5, AxisNumbers({" -2", "-1.5", " -1", "-0.5", "  0", "0.5"})},
        {"negative step", -2, 2, -1, minusTwoToOne},
        {"zero step", -2, 2, 0, minusTwoToOne},
        {"no number", -2, 2, notANumber, minusTwoToOne},
        {"empty axis", 3, 3, 1, {}},
        {"reversed axis", 3, -3, 1, {}},
        {"step past the end", 0, 1, 5, AxisNumbers({"  0"})},
    };
    for (const Case& c : cases) {
        // The x axis as given; y from 1 to 2, so its numbers start off the origin; no z.
        const AxesContent content(BuildAxes({{c.xmin, 1, 0}, {c.xmax, 2, 0}}, c.step));
        EXPECT_EQ(content.Numbers(0), c.numbers) << c.what;
        const size_t marked = std::count_if(c.numbers.begin(), c.numbers.end(),
                                            [](const std::string& n) { return n != "  0"; });
        EXPECT_EQ(content.Marks(AxisRed).size(), marked) << c.what;
    }
}

// Summing the step in single precision drifts: 0.1 two hundred times from -10 ends just below
// 10, which would put a number "10.0" under the arrow and "0.0" with a mark off the origin.
TEST(CoordinateAxes, FineStepsLandOnTheirValues) {
    const AxesContent content(BuildAxes(DefaultBox, 0.1));
    const std::vector<std::string> numbers = content.Numbers(0);
    ASSERT_EQ(numbers.size(), 200u);
    EXPECT_EQ(numbers.front(), "-10");
    EXPECT_EQ(numbers[1], "-9.9");
    EXPECT_EQ(numbers[100], "  0");
    EXPECT_EQ(numbers.back(), "9.9");
    EXPECT_EQ(content.Marks(AxisRed).size(), 199u);
}

// A step that no longer advances a single-precision sum, or a box of billions of units, must
// neither hang nor build millions of drawables: each axis gets at most MaxTicksPerAxis ticks,
// still spread from the minimum to the maximum.
TEST(CoordinateAxes, TicksPerAxisAreCapped) {
    const AxesBox huge{{-2000000000.0, -10, -10}, {2000000000.0, 10, 10}};
    for (const auto& [box, step] :
         {std::pair{DefaultBox, 1e-7}, std::pair{DefaultBox, 1e-320}, std::pair{huge, 1.0}}) {
        const AxesContent content(BuildAxes(box, step));
        const std::vector<osg::Vec3> marks = content.Marks(AxisRed);
        EXPECT_LE(content.Numbers(0).size(), size_t(MaxTicksPerAxis));
        EXPECT_GE(content.Numbers(0).size(), size_t(MaxTicksPerAxis) / 2);
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks.front().x(), float(box.min.x()));
        EXPECT_GT(marks.back().x(), 0.9f * float(box.max.x()));
    }
}

namespace {
struct KonstruktionAxes : DocumentTest {
    ScopedGlobal<double> stepSetting{GlobalSettings().DoubleValues["step"]};
};
} // namespace

TEST_F(KonstruktionAxes, RebuildReplacesTheGeodeAsTheLastChildWithTheStepSetting) {
    AddProbe("A");
    osg::ref_ptr<osg::Geode> old = document.GetAxesGeode();
    document.ShowAxes(false);
    GlobalSettings().DoubleValues["step"] = 2;
    document.RebuildCoordinateSystem(-4, 4, -1, 1, 0, 1);

    osg::ref_ptr<osg::Geode> geode = document.GetAxesGeode();
    EXPECT_NE(geode, old);
    EXPECT_FALSE(document.GetSceneGroup()->containsNode(old.get()));
    const osg::Group& scene = *document.GetSceneGroup();
    EXPECT_EQ(scene.getChild(scene.getNumChildren() - 1), geode.get());
    EXPECT_EQ(geode->getNodeMask(), ~0u);
    EXPECT_EQ(AxesContent(geode.get()).Numbers(0), AxisNumbers({" -4", " -2", "  0", "  2"}));
}
