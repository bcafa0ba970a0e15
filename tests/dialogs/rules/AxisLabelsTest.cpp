// The settings' axis-label warning: the count per axis against the limit, zero steps.
#include <gtest/gtest.h>

#include "dialogs/rules/AxisLabels.h"

TEST(AxisLabels, WarnsOnlyAboveTheLimitOnAnyAxis) {
    struct Case {
        AxisBox box;
        bool warns;
    };
    const Case cases[] = {
        {{-10, 10, -10, 10, -10, 10, 0.1}, false},  // exactly 200 labels
        {{-10, 10, -10, 10, -10, 10, 0.09}, true},  // 222 labels
        {{-1, 1, -1, 1, -10, 10, 0.09}, true},      // only z has too many
        {{10, -10, -1, 1, -1, 1, 0.09}, true},      // reversed bounds count by size
        {{-1, 1, -1, 1, -1, 1, -0.001}, true},      // a negative step counts by size
        {{-10, 10, -10, 10, -10, 10, 0}, true},     // infinite quotient
        {{-1, 1, 2, 2, 3, 3, 0}, true},             // one infinite axis is enough
        {{1, 1, 2, 2, 3, 3, 0}, false},             // 0 / 0 everywhere: not a number
        {{-10, 10, -10, 10, -10, 10, -0.1}, false}, // -200
    };
    for (const Case& c : cases)
        EXPECT_EQ(TooManyAxisLabels(c.box), c.warns)
            << c.box.xmin << ".." << c.box.xmax << " " << c.box.ymin << ".." << c.box.ymax << " "
            << c.box.zmin << ".." << c.box.zmax << " step " << c.box.step;
}
