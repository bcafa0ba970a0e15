// The checks of a whole construction, free of the test framework so that the fuzz targets share
// them.
#include "support/ConstructionChecks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "document/Konstruktion.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSpannedPolygon.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "terms/KynTerm.h"

namespace {

std::string NameOf(KynObject* object) { return object->GetName().utf8_string(); }

// The numbers an object of one class holds: its points and directions, and its lengths.
struct Numbers {
    std::vector<osg::Vec3f> vectors;
    std::vector<double> scalars;
};

// One row per class with numbers of its own; an object takes the rows of all its classes.
struct NumberReader {
    bool (*read)(KynObject& object, Numbers& numbers);
};

// The dynamic_cast also matches classes derived from T, so an object can add numbers through
// several rows. When the cast fails, numbers stays as it was, which lets a caller run the readers
// one after another on the same Numbers.
template <typename T, typename Read> bool ReadAs(KynObject& object, Numbers& numbers, Read read) {
    T* typed = dynamic_cast<T*>(&object);
    if (typed)
        read(*typed, numbers);
    return typed != nullptr;
}

// A class with numbers of its own needs a row here to be checked for finite values; an object that
// matches no row yields empty Numbers and passes. The lambdas capture nothing, so they convert to
// the plain function pointer in NumberReader.
const NumberReader NumberReaders[] = {
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynPoint>(
            o, n, [](KynPoint& p, Numbers& n) { n.vectors.push_back(p.GetPosition()); });
    }},
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynVector>(o, n, [](KynVector& v, Numbers& n) {
            n.vectors.insert(n.vectors.end(), {v.GetStart(), v.GetEnd()});
        });
    }},
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynLine>(o, n, [](KynLine& l, Numbers& n) {
            n.vectors.insert(n.vectors.end(), {l.GetSupportPoint(), l.GetUnitDirection(),
                                               l.GetFirstPoint(), l.GetSecondPoint()});
        });
    }},
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynPlane>(o, n, [](KynPlane& e, Numbers& n) {
            n.vectors.insert(n.vectors.end(), {e.GetSupportPoint(), e.GetNormal()});
        });
    }},
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynSphere>(o, n, [](KynSphere& k, Numbers& n) {
            n.vectors.push_back(k.GetCentre());
            n.scalars.push_back(k.GetRadius());
        });
    }},
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynCircle>(o, n, [](KynCircle& c, Numbers& n) {
            n.vectors.insert(n.vectors.end(), {c.GetCentre(), c.GetNormal()});
            n.scalars.push_back(c.GetRadius());
        });
    }},
    {[](KynObject& o, Numbers& n) {
        return ReadAs<KynSpannedPolygon>(o, n, [](KynSpannedPolygon& s, Numbers& n) {
            for (const osg::Vec3f& corner : s.GetCorners())
                n.vectors.push_back(corner);
        });
    }},
    {[](KynObject& o, Numbers& n) {
        KynTerm* term = o.AsTerm();
        if (!term)
            return false;
        // A value that is neither a number nor a vector adds nothing, so such a term cannot fail
        // the finite check.
        const KynAlgObject value = term->GetValue();
        if (value.IsNumber())
            n.scalars.push_back(value.GetNumber());
        else if (value.IsVector())
            n.vectors.emplace_back(value.GetX(), value.GetY(), value.GetZ());
        return true;
    }},
};

// One infinite or NaN component is enough to fail. Empty Numbers count as finite.
bool IsFinite(const Numbers& numbers) {
    for (const osg::Vec3f& v : numbers.vectors)
        if (!std::isfinite(v.x()) || !std::isfinite(v.y()) || !std::isfinite(v.z()))
            return false;
    return std::all_of(numbers.scalars.begin(), numbers.scalars.end(),
                       [](double n) { return std::isfinite(n); });
}

void Append(Faults& faults, const Faults& more, const std::string& prefix = "") {
    for (const std::string& fault : more)
        faults.push_back(prefix + fault);
}

} // namespace

Faults NameFaults(const KynObjectList& objects) {
    Faults faults;
    std::set<wxString> names;
    // The insert fails for each object after the first with a given name, so three objects named A
    // give two faults.
    for (KynObject* object : objects)
        if (!names.insert(object->GetName()).second)
            faults.push_back("two objects named " + NameOf(object));
    return faults;
}

Faults LinkFaults(const KynObjectList& objects) {
    Faults faults;
    // Links are looked up here by address before anything is called on them. A parent or child
    // that has left the list may already be freed, so its fault names just the object holding the
    // link, and the loop moves on without touching the pointer.
    std::unordered_map<const KynObject*, size_t> positions;
    for (size_t i = 0; i < objects.size(); ++i)
        positions.emplace(objects[i], i);
    for (size_t i = 0; i < objects.size(); ++i) {
        KynObject* object = objects[i];
        for (KynObject* parent : object->ParentList()) {
            auto parentPosition = positions.find(parent);
            if (parentPosition == positions.end()) {
                faults.push_back(NameOf(object) + ": parent gone");
                continue;
            }
            // Equality counts as well, so an object listed as its own parent is reported. With the
            // parent at 3 and the child at 2 the test is 3 >= 2, a fault.
            if (parentPosition->second >= i)
                faults.push_back(NameOf(object) + " stands before its parent " + NameOf(parent));
            // Reached only for a parent found in the list, as its child list is read here. A count
            // of 0 means the link back is missing, 2 or more that the child was entered
            // repeatedly.
            const KynObjectList& children = parent->ChildList();
            if (std::count(children.begin(), children.end(), object) != 1)
                faults.push_back(NameOf(parent) + " does not hold " + NameOf(object) + " once");
        }
        for (KynObject* child : object->ChildList()) {
            if (!positions.count(child)) {
                faults.push_back(NameOf(object) + ": child gone");
                continue;
            }
            // One mention of the parent is enough in this direction; how often the parent holds
            // the child is counted in the parent loop above.
            const KynObjectList& parents = child->ParentList();
            if (std::find(parents.begin(), parents.end(), object) == parents.end())
                faults.push_back(NameOf(child) + " does not name its parent " + NameOf(object));
        }
    }
    return faults;
}

Faults NonFiniteFaults(const KynObjectList& objects) {
    Faults faults;
    for (KynObject* object : objects) {
        // Undefined objects are skipped: their coordinates carry no promise, and the rule covers
        // defined objects alone.
        if (!object->IsDefined())
            continue;
        Numbers numbers;
        for (const NumberReader& reader : NumberReaders)
            reader.read(*object, numbers);
        if (!IsFinite(numbers))
            faults.push_back(NameOf(object) + " is defined with a number that is not finite");
    }
    return faults;
}

// Compares two saved texts rather than two object graphs, so a value lost or altered in loading
// shows up as soon as it changes the second text. If loading fails, that is the single fault,
// since there is no loaded construction to check.
Faults SaveLoadSaveFaults(Konstruktion& document) {
    const wxString saved = document.BuildFileText();
    Konstruktion fresh;
    if (!fresh.LoadFileText(saved))
        return {"the saved text does not load"};
    Faults faults;
    Append(faults, LinkFaults(fresh.GetObjects()), "after loading: ");
    const wxString again = fresh.BuildFileText();
    if (again != saved)
        faults.push_back("saved again after loading, the text differs at " +
                         FirstDifference(saved, again));
    return faults;
}

Faults InMemoryFaults(Konstruktion& document) {
    Faults faults = NameFaults(document.GetObjects());
    Append(faults, LinkFaults(document.GetObjects()));
    Append(faults, NonFiniteFaults(document.GetObjects()));
    return faults;
}

// The in-memory rules act as a gate: with one fault there, the save and load round trip is left
// out and its faults are not reported.
Faults ConstructionFaults(Konstruktion& document) {
    Faults faults = InMemoryFaults(document);
    // Saving a construction whose links are broken would read freed objects.
    if (faults.empty())
        Append(faults, SaveLoadSaveFaults(document));
    return faults;
}

std::string FirstDifference(const wxString& a, const wxString& b) {
    size_t start = 0, line = 1;
    while (true) {
        const size_t endA = a.find('\n', start), endB = b.find('\n', start);
        const wxString lineA = a.substr(start, endA == wxString::npos ? endA : endA - start);
        const wxString lineB = b.substr(start, endB == wxString::npos ? endB : endB - start);
        if (lineA != lineB || endA != endB || endA == wxString::npos)
            return "line " + std::to_string(line) + ": " + lineA.utf8_string() + " | " +
                   lineB.utf8_string();
        start = endA + 1;
        ++line;
    }
}

std::string FaultText(const Faults& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// The map is keyed by name, so of two objects sharing a name the later one's text replaces the
// earlier one's. Compare such sets for constructions that pass NameFaults.
ObjectTexts TextsOf(Konstruktion& document) {
    document.MarkUnneededObjects();
    ObjectTexts texts;
    for (KynObject* object : document.GetObjects())
        texts[object->GetName()] = object->Save();
    return texts;
}

// Goes through the expected names in map order first, so a missing or changed object is reported
// ahead of an extra one. Expected A and B against actual A and C, with A unchanged, gives "object
// B missing", not "object C extra".
std::string FirstChangedObject(const ObjectTexts& expected, const ObjectTexts& actual) {
    for (const auto& [name, text] : expected) {
        auto found = actual.find(name);
        if (found == actual.end())
            return "object " + name.utf8_string() + " missing";
        if (found->second != text)
            return "object " + name.utf8_string() + " differs at " +
                   FirstDifference(text, found->second);
    }
    for (const auto& entry : actual)
        if (!expected.count(entry.first))
            return "object " + entry.first.utf8_string() + " extra";
    return "no object";
}
