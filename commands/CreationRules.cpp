// The tables of the one-click creation and measuring commands and the decisions read from them.
#include "commands/CreationRules.h"

#include "commands/CommandIds.h"
#include "commands/SelectionBook.h"
#include "document/Konstruktion.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "terms/KynLight.h"

namespace {

using C = CreationCommand;

// One selected object of the type: the signature is the type itself.
constexpr std::uint64_t OneLine = KYN_LINE;

// Ties a one-object signature to the creation that puts a point on that object. A signature
// without a row makes DoubleClickCreation answer Count, which CreateDoubleClickPoint turns into a
// free point.
struct DoubleClickCarrier {
    std::uint64_t signature;
    CreationCommand command;
};

// clang-format off
const DoubleClickCarrier DoubleClickCarriers[] = {
    {KYN_LINE, C::CreatePointOnLine},
    {KYN_PLANE, C::CreatePointOnPlane},
    {KYN_CIRCLE, C::CreatePointOnCircle},
    {KYN_SPHERE, C::CreatePointOnSphere},
};

// With two points picked, only the order tells which one is bound and which one carries it, so the
// point to bind leads every row.
const PointBinding PointBindings[] = {
    {PicksOf({KYN_POINT, KYN_POINT}), &Konstruktion::BindPointToPoint, "Der Punkt konnte nicht an diesen Punkt angebunden werden!"},
    {PicksOf({KYN_POINT, KYN_LINE}), &Konstruktion::BindPointToLine, "Der Punkt konnte nicht an diese Linie angebunden werden!"},
    {PicksOf({KYN_POINT, KYN_PLANE}), &Konstruktion::BindPointToPlane, "Der Punkt konnte nicht an diese Ebene angebunden werden!"},
    {PicksOf({KYN_POINT, KYN_CIRCLE}), &Konstruktion::BindPointToCircle, "Der Punkt konnte nicht an diesen Kreis angebunden werden!"},
    {PicksOf({KYN_POINT, KYN_SPHERE}), &Konstruktion::BindPointToSphere, "Der Punkt konnte nicht an diese Kugel angebunden werden!"},
};

struct PointRelease {
    int pointKind;
    PointCommand release;
};

// Keyed by how the point was constructed, not by a selection signature. A bound kind without a row
// here cannot be released, because FindPointRelease answers null for it.
const PointRelease PointReleases[] = {
    {PointKind::ONPLANE, &Konstruktion::ReleasePointFromPlane},
    {PointKind::ONLINE, &Konstruktion::ReleasePointFromLine},
    {PointKind::ONCIRCLE, &Konstruktion::ReleasePointFromCircle},
    {PointKind::ONSPHERE, &Konstruktion::ReleasePointFromSphere},
    {PointKind::ONPOINT, &Konstruktion::ReleasePointFromPoint},
};

// Item and signature form the key together: the length item has one row for a vector and another
// for a line, each with its own command.
struct Measurement {
    int itemId;
    std::uint64_t signature;
    CreationCommand command;
    // The item is enabled only for a segment between two points or the image of one, though the
    // command runs for any line.
    bool enabledForSegmentsOnly;
};

const Measurement Measurements[] = {
    {LengthId, KYN_VECTOR, C::CreateVectorLengthTerm, false},
    {LengthId, OneLine, C::CreateSegmentLengthTerm, true},
    {ScalarProductId, PicksOf({KYN_VECTOR, KYN_VECTOR}), C::CreateScalarProductTerm, false},
};
// clang-format on

const Measurement* FindMeasurement(int itemId, std::uint64_t signature) {
    for (const Measurement& row : Measurements)
        if (row.itemId == itemId && row.signature == signature)
            return &row;
    return nullptr;
}

using EnablingRule = bool (*)(int itemId, const Konstruktion& document,
                              const ObjectIndexList& selection, std::uint64_t signature);

// A matching row is enough unless it is flagged. A flagged row needs the line itself, because the
// signature tells only its type and not how it was constructed.
bool MeasurementFits(int itemId, const Konstruktion& document, const ObjectIndexList& selection,
                     std::uint64_t signature) {
    const Measurement* row = FindMeasurement(itemId, signature);
    if (!row || !row->enabledForSegmentsOnly)
        return row != nullptr;
    // Selection and signature arrive as separate arguments, so the list is tested before its front
    // is read; an empty list or a null object leaves the item disabled.
    const KynObject* line = selection.empty() ? nullptr : document.GetObject(selection.front());
    return line &&
           (line->GetKind() == KynLine::SEGMENT_PP || line->GetKind() == KynLine::ABB_SEGMENT);
}

// A light first, then the objects that cast shadows, then the one that receives them.
bool ShadowFits(int, const Konstruktion& document, const ObjectIndexList& selection,
                std::uint64_t) {
    // Three picks are the minimum: light, one caster, receiver. Only the first pick's type is
    // tested, and the size test runs before it so that selection[0] exists.
    return selection.size() > 2 && dynamic_cast<KynLight*>(document.GetObject(selection[0]));
}

// The point that moves, then the line, circle or slider it runs along.
bool AnimationFits(int, const Konstruktion& document, const ObjectIndexList& selection,
                   std::uint64_t) {
    return selection.size() == 2 && document.IsPoint(selection[0]) &&
           document.IsLinear(selection[1]);
}

// The rules share one parameter list so that a table can hold them. The item id is passed along
// because MeasurementFits serves two items and needs it to find the row.
struct EnablingRow {
    int itemId;
    EnablingRule fits;
};

const EnablingRow EnablingRules[] = {
    {LengthId, MeasurementFits},
    {ScalarProductId, MeasurementFits},
    {NewShadowId, ShadowFits},
    {NewAnimationId, AnimationFits},
};

} // namespace

CreationCommand DoubleClickCreation(std::uint64_t signature) {
    for (const DoubleClickCarrier& row : DoubleClickCarriers)
        if (row.signature == signature)
            return row.command;
    return C::Count;
}

// The result is null when the creation yields null or something other than a KynPoint. Test it
// before calling PlaceDoubleClickPoint, which takes a reference.
KynPoint* CreateDoubleClickPoint(Konstruktion& document, const ObjectIndexList& selection,
                                 std::uint64_t signature) {
    const CreationCommand command = DoubleClickCreation(signature);
    if (command == C::Count)
        return document.CreateFreePoint();
    return dynamic_cast<KynPoint*>(document.Create(command, selection));
}

void PlaceDoubleClickPoint(Konstruktion& document, KynPoint& point,
                           const ObjectIndexList& selection, std::uint64_t signature,
                           const osg::Vec3f& click) {
    // The click is tried first and Update works out whether the point is defined there; the test
    // below depends on that fresh result.
    point.SetPosition(click);
    point.Update();
    if (signature != OneLine || point.IsDefined() || selection.empty())
        return;
    // A line that is not a segment has no midpoint to fall back on, so the point keeps the click
    // position even though it is undefined there.
    const auto* line = dynamic_cast<KynLine*>(document.GetObject(selection.front()));
    if (!line || !line->IsSegment())
        return;
    // For a segment from (0,0,0) to (4,0,0) the point moves to (2,0,0). The second Update is
    // needed because the first one worked with the click.
    point.SetPosition((line->GetFirstPoint() + line->GetSecondPoint()) * 0.5f);
    point.Update();
}

const PointBinding* FindPointBinding(std::uint64_t signature) {
    for (const PointBinding& row : PointBindings)
        if (row.signature == signature)
            return &row;
    return nullptr;
}

PointCommand FindPointRelease(int pointKind) {
    for (const PointRelease& row : PointReleases)
        if (row.pointKind == pointKind)
            return row.release;
    return nullptr;
}

// Does not look at enabledForSegmentsOnly, so a signature of one line gives the segment length
// command whatever kind of line it is; that limit lies in CreationItemEnabled alone.
CreationCommand MeasurementCreation(int itemId, std::uint64_t signature) {
    const Measurement* row = FindMeasurement(itemId, signature);
    return row ? row->command : C::Count;
}

bool CreationItemEnabled(int itemId, const Konstruktion& document, const ObjectIndexList& selection,
                         std::uint64_t signature) {
    for (const EnablingRow& row : EnablingRules)
        if (row.itemId == itemId)
            return row.fits(itemId, document, selection, signature);
    return true;
}
