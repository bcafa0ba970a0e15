// The hits of a line on an object's drawn geometry, as intersection points of that line keep
// them from update to update: records ordered along the line, and the sets they are kept in.
#pragma once

#include <set>
#include <vector>

#include <osg/Vec3d>

struct IntersectionCandidate {
    osg::Vec3d position;
    // True for records carried over from the previous update, false for a new hit.
    bool fromPrevious = false;
    // Where the hit lies along its intersector's segment: 0 at the start, 1 at the end.
    double ratio = -1000.0;
    bool valid = true;
    // Place in the candidate list.
    int index = -1;
};

// By ratio, then new hits before carried records; records equal in both count as one.
struct CandidateOrder {
    bool operator()(const IntersectionCandidate& a, const IntersectionCandidate& b) const {
        if (a.ratio != b.ratio)
            return a.ratio < b.ratio;
        return a.fromPrevious < b.fromPrevious;
    }
};

using CandidateSet = std::set<IntersectionCandidate, CandidateOrder>;
using CandidateList = std::vector<IntersectionCandidate>;
