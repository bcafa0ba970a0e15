// KynPoint: binding a free point to a line, plane, circle, sphere or point, and releasing it.
#include <algorithm>

#include "objects/KynPoint.h"

bool KynPoint::BindToLine(KynObject* line) { return BindTo(PointKind::ONLINE, line, KYN_LINE); }

bool KynPoint::BindToPlane(KynObject* plane) {
    return BindTo(PointKind::ONPLANE, plane, KYN_PLANE);
}

bool KynPoint::BindToCircle(KynObject* circle) {
    return BindTo(PointKind::ONCIRCLE, circle, KYN_CIRCLE);
}

bool KynPoint::BindToSphere(KynObject* sphere) {
    return BindTo(PointKind::ONSPHERE, sphere, KYN_SPHERE);
}

bool KynPoint::BindToPoint(KynPoint* point) { return BindTo(PointKind::ONPOINT, point, KYN_POINT); }

// The carrier becomes the only parent. Its typed reference is taken from the parent list by the
// update that follows, which also projects the point onto the carrier.
bool KynPoint::BindTo(int kind, KynObject* carrier, int carrierType) {
    if (m_kind != PointKind::FREE || !carrier || carrier == this ||
        carrier->GetType() != carrierType || HasDescendant(carrier))
        return false;
    m_kind = kind;
    m_parents.push_back(carrier);
    carrier->AddChild(this);
    m_state->changed = true;
    Update();
    return true;
}

bool KynPoint::ReleaseFromLine() { return ReleaseFrom(PointKind::ONLINE, true); }
bool KynPoint::ReleaseFromPlane() { return ReleaseFrom(PointKind::ONPLANE, true); }
bool KynPoint::ReleaseFromCircle() { return ReleaseFrom(PointKind::ONCIRCLE, true); }
bool KynPoint::ReleaseFromSphere() { return ReleaseFrom(PointKind::ONSPHERE, true); }
bool KynPoint::ReleaseFromPoint() { return ReleaseFrom(PointKind::ONPOINT, false); }

// A locus samples along the point's carrier, so it would lose its track.
bool KynPoint::ReleaseFrom(int kind, bool refuseUnderLocus) {
    if (m_kind != kind)
        return false;
    if (refuseUnderLocus && std::any_of(m_children.begin(), m_children.end(), [](KynObject* child) {
            return child->GetType() == KYN_LOCUS;
        }))
        return false;
    m_kind = PointKind::FREE;
    // The carrier and everything above it forget the point in their cached dependents too, so
    // none of them keeps a pointer to it once it is deleted.
    if (!m_parents.empty())
        m_parents.front()->RemoveChild(this, true);
    m_parents.clear();
    ClearParentReferences();
    return true;
}
