// KynLocus: the straight segments of the grid, each in a line-segment intersector, that
// intersection points run over an object's geometry in place of a line.
#include <algorithm>

#include <osgUtil/LineSegmentIntersector>

#include "terms/KynLocus.h"

namespace {

void AddSegment(osgUtil::IntersectorGroup& group, const osg::Vec3f& start, const osg::Vec3f& end) {
    group.addIntersector(new osgUtil::LineSegmentIntersector(osg::Vec3d(start), osg::Vec3d(end)));
}

} // namespace

// A curve offers the segments between consecutive valid samples of its centre line; a surface
// those along its rows and along the diagonals of its cells, never along its columns.
osg::ref_ptr<osgUtil::IntersectorGroup> KynLocus::CreateSegmentIntersectors() const {
    osg::ref_ptr<osgUtil::IntersectorGroup> group = new osgUtil::IntersectorGroup;
    if (m_Validity.empty())
        return group;
    if (m_IsCurve) {
        const std::vector<bool>& valid = m_Validity[0];
        const size_t n = std::min(m_CentreLine.size(), valid.size());
        for (size_t i = 0; i + 1 < n; ++i)
            if (valid[i] && valid[i + 1])
                AddSegment(*group, m_CentreLine[i], m_CentreLine[i + 1]);
        return group;
    }
    for (size_t j = 0; j + 1 < m_Positions.size(); ++j) {
        const Row& row = m_Positions[j];
        const Row& next = m_Positions[j + 1];
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            if (m_Validity[j][i] && m_Validity[j][i + 1])
                AddSegment(*group, row[i], row[i + 1]);
            if (i + 1 < next.size() && m_Validity[j][i] && m_Validity[j + 1][i + 1])
                AddSegment(*group, row[i], next[i + 1]);
        }
    }
    return group;
}
