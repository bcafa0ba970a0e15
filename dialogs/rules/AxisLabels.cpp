// The axis-label count of the settings' view box.
#include "dialogs/rules/AxisLabels.h"

#include <cmath>
#include <initializer_list>

bool TooManyAxisLabels(const AxisBox& box) {
    for (const double span : {box.xmax - box.xmin, box.ymax - box.ymin, box.zmax - box.zmin}) {
        // A NaN quotient compares false and so never warns.
        if (std::fabs(span / box.step) > MaxAxisLabels)
            return true;
    }
    return false;
}
