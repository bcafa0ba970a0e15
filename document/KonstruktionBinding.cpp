// Konstruktion: binding a free point to a line, point, circle, plane or sphere afterwards, and
// releasing a bound point, each as one undoable step that keeps the list in construction order.
#include <wx/intl.h>
#include <wx/log.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"

namespace {

template <bool (KynPoint::*Bind)(KynObject*)> bool BindTo(KynPoint& point, KynObject& carrier) {
    return (point.*Bind)(&carrier);
}

bool BindToPointCarrier(KynPoint& point, KynObject& carrier) {
    return point.BindToPoint(dynamic_cast<KynPoint*>(&carrier));
}

// Shown as they stand: these texts are not in the message catalog.
const char* const BindRefused = "Das Anbinden des Punktes war schon grundsaetzlich nicht moeglich!";
const char* const ReleaseRefused =
    "Das Abloesen des Punktes war schon grundsaetzlich nicht moeglich!";
const char* const SortFailed = "Die Sortierung ist fehlgeschlagen!";
const char* const Fatal = "Fataler Fehler!";

} // namespace

bool Konstruktion::BindPoint(const ObjectIndexList& positions, PointBinding bind, PointRelease undo,
                             const char* label) {
    auto* point =
        positions.size() == 2 ? dynamic_cast<KynPoint*>(GetObject(size_t(positions[0]))) : nullptr;
    KynObject* carrier = point ? GetObject(size_t(positions[1])) : nullptr;
    if (!carrier)
        return false;
    BeginUndoStep(positions, wxGetTranslation(label));
    if (!bind(*point, *carrier)) {
        ShowUserMessage(BindRefused);
        return false;
    }
    if (!SortTopologically()) {
        if (!(point->*undo)())
            wxLogError(Fatal);
        ShowUserMessage(SortFailed);
        return false;
    }
    FinishUndoStepForObjects({});
    // A point bound to a point stands on it; on any other carrier it goes where the user clicked,
    // projected onto the carrier by the update.
    if (bind != &BindToPointCarrier && m_canvas)
        point->SetPosition(m_canvas->GetPickPoint());
    point->UpdateDependents();
    return true;
}

bool Konstruktion::ReleasePoint(const ObjectIndexList& positions, PointRelease release,
                                const char* label) {
    auto* point =
        positions.empty() ? nullptr : dynamic_cast<KynPoint*>(GetObject(size_t(positions[0])));
    if (!point || point->GetParents().empty())
        return false;
    const bool fromLine = release == &KynPoint::ReleaseFromLine;
    if (fromLine && point->GetKind() != PointKind::ONLINE)
        return false;
    // The step saves the point and its carrier as they are before the release.
    ObjectIndexList saved = {positions[0]};
    const int carrier = PositionOf(point->GetParents().front());
    if (carrier >= 0)
        saved.push_back(carrier);
    BeginUndoStep(saved, wxGetTranslation(label));
    if (!(point->*release)()) {
        ShowUserMessage(ReleaseRefused);
        return false;
    }
    FinishUndoStepForObjects({});
    // Releasing takes a parent away, which never puts a child before its parent; the order is
    // checked all the same except for a line.
    if (fromLine || SortTopologically())
        return true;
    m_undoStack.pop_back();
    ShowUserMessage(Fatal);
    return false;
}

bool Konstruktion::BindPointToLine(ObjectIndexList positions) {
    return BindPoint(positions, BindTo<&KynPoint::BindToLine>, &KynPoint::ReleaseFromLine,
                     wxTRANSLATE("Punkt an Linie binden"));
}

bool Konstruktion::BindPointToPoint(ObjectIndexList positions) {
    return BindPoint(positions, BindToPointCarrier, &KynPoint::ReleaseFromPoint,
                     wxTRANSLATE("Punkt an Punkt binden"));
}

bool Konstruktion::BindPointToCircle(ObjectIndexList positions) {
    return BindPoint(positions, BindTo<&KynPoint::BindToCircle>, &KynPoint::ReleaseFromCircle,
                     wxTRANSLATE("Punkt an Kreis binden"));
}

bool Konstruktion::BindPointToPlane(ObjectIndexList positions) {
    return BindPoint(positions, BindTo<&KynPoint::BindToPlane>, &KynPoint::ReleaseFromPlane,
                     wxTRANSLATE("Punkt an Ebene binden"));
}

bool Konstruktion::BindPointToSphere(ObjectIndexList positions) {
    return BindPoint(positions, BindTo<&KynPoint::BindToSphere>, &KynPoint::ReleaseFromSphere,
                     wxTRANSLATE("Punkt an Kugel binden"));
}

bool Konstruktion::ReleasePointFromLine(ObjectIndexList positions) {
    return ReleasePoint(positions, &KynPoint::ReleaseFromLine,
                        wxTRANSLATE("Punkt von Linie abloesen"));
}

bool Konstruktion::ReleasePointFromPoint(ObjectIndexList positions) {
    return ReleasePoint(positions, &KynPoint::ReleaseFromPoint,
                        wxTRANSLATE("Punkt von Punkt abloesen"));
}

bool Konstruktion::ReleasePointFromCircle(ObjectIndexList positions) {
    return ReleasePoint(positions, &KynPoint::ReleaseFromCircle,
                        wxTRANSLATE("Punkt von Kreis abloesen"));
}

bool Konstruktion::ReleasePointFromPlane(ObjectIndexList positions) {
    return ReleasePoint(positions, &KynPoint::ReleaseFromPlane,
                        wxTRANSLATE("Punkt von Ebene abloesen"));
}

bool Konstruktion::ReleasePointFromSphere(ObjectIndexList positions) {
    return ReleasePoint(positions, &KynPoint::ReleaseFromSphere,
                        wxTRANSLATE("Punkt von Kugel abloesen"));
}
