// Which editor an object opens, by a double click on its list row or "Einstellungen" in its
// popup menu: a settings dialog of its class, its description, or its equation.
#pragma once

class KynObject;

enum class ObjectEditor {
    None,        // nothing opens
    Model,       // the model's position, scale and angle (a model point too)
    Point,       // the point's coordinates
    Locus,       // the locus settings
    Animation,   // the animation settings
    Description, // a mapping says what it is
    Slider,      // the slider's range and value
    Term,        // the term's text, name and parameters
    Equation,    // a line's or plane's equation, where it was entered as one
};

ObjectEditor EditorOf(KynObject& object);
