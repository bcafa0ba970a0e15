// Which objects a construction step takes: its kind is a plain type number (1 to 14) or one of
// the pick filters below, and a step of a plain type may further ask for a construction kind (its
// subtype).
#pragma once

class KynObject;

namespace StepKind {
enum : int {
    LineOrCircle = 15,  // a line, segment or circle
    AnyObject = 16,     // whatever was picked
    Directed = 17,      // an object with a direction or a normal
    Carrier = 18,       // a line, circle, plane, sphere or point
    CurveDriver = 20,   // a slider, or a point bound to a line or a circle
    SurfaceDriver = 21, // a point bound to a plane or a sphere
};
} // namespace StepKind

namespace StepSubtype {
enum : int {
    OnLineOrCircle = 21, // for a point step: bound to a line or a circle
    Any = 99,            // any object of the step's kind
};
} // namespace StepSubtype

// Whether the kind is one of the pick filters above, which objects of several types pass.
bool IsFilterKind(int kind);
// Whether the object fits a step of the kind; a number no filter uses is a plain type number.
bool KindAccepts(KynObject& object, int kind);
// Whether an object of a step's plain type also fits the step's subtype; filter kinds have none.
bool SubtypeAccepts(KynObject& object, int kind, int subtype);
