// Konstruktion: the creation commands. Every command makes one object as one undoable step:
// its parents are checked against the command's row before anything changes, then the object is
// built and defined, named, made a child of each parent, realized, added to the scene and the
// list, and the step is closed.
#include <algorithm>

#include <wx/intl.h>

#include "document/CreationRow.h"
#include "document/Konstruktion.h"
#include "objects/KynGroup.h"
#include "objects/KynModel.h"
#include "objects/KynPlane.h"
#include "terms/KynLight.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"

namespace {

// Sliders fill rows of five on the 1280 by 1024 overlay, the first row at the top. The place is
// where the plate's middle goes; its left edge stands at 60, 220, ... so that even the first
// column's plate, and the knob at either end of its bar, lie whole on the screen.
osg::Vec3f SliderPlace(int slidersBefore) {
    constexpr int HalfPlateWidth = 75;
    const int column = slidersBefore % 5;
    const int row = slidersBefore / 5;
    return osg::Vec3f(static_cast<float>(column * 160 + 60 + HalfPlateWidth),
                      static_cast<float>(950 - row * 110), 0.0f);
}

// The text with "%1s", "%2s", ... replaced by the names, in one pass: a name that holds such a
// placeholder itself stays as it is.
wxString FillWithNames(const wxString& text, const std::vector<wxString>& names) {
    wxString filled;
    for (size_t i = 0; i < text.length(); ++i) {
        const bool placeholder = text[i] == '%' && i + 2 < text.length() && text[i + 1] >= '1' &&
                                 text[i + 1] <= '9' && text[i + 2] == 's';
        const size_t index = placeholder ? size_t(text[i + 1].GetValue() - '1') : names.size();
        if (index < names.size()) {
            filled += names[index];
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// The name text of the row for the parents. Texts come from the message catalog; the mark of an
// image and the "_" that joins names are no words to translate.
wxString NameTextOf(const CreationRow& row, const KynObjectList& parents) {
    using Naming = CreationRow::Naming;
    const wxString text = row.nameText ? wxGetTranslation(row.nameText) : wxString();
    std::vector<wxString> names;
    for (KynObject* parent : parents)
        names.push_back(parent->GetName());
    switch (row.naming) {
    case Naming::ImageOfFirstParent:
        return names.front() + "'";
    case Naming::TextThenFirstParent:
        return text + names.front();
    case Naming::TextJoinedWithParents: {
        wxString joined = text;
        for (const wxString& name : names)
            joined += "_" + name;
        return joined;
    }
    case Naming::FormatOfParents:
        return FillWithNames(text, names);
    case Naming::ByText:
        break;
    }
    return text;
}

// A position that stands at two places of the list; -1 when each stands at one.
int RepeatedPosition(ObjectIndexList positions) {
    std::sort(positions.begin(), positions.end());
    const auto repeat = std::adjacent_find(positions.begin(), positions.end());
    return repeat == positions.end() ? -1 : *repeat;
}

} // namespace

bool Konstruktion::AcceptsParents(const CreationRow& row, const ObjectIndexList& positions) const {
    for (size_t i = 0; i < positions.size(); ++i) {
        const KynObject* parent = positions[i] < 0 ? nullptr : GetObject(size_t(positions[i]));
        if (!parent || !row.parents.Accepts(i, parent->GetType()))
            return false;
    }
    return true;
}

bool Konstruktion::FitParents(const CreationRow& row, ObjectIndexList& positions) const {
    const size_t count = static_cast<size_t>(row.parents.count);
    if (positions.size() < count ||
        (row.count == CreationRow::Count::Exact && positions.size() != count))
        return false;
    positions.resize(count);
    if (row.distinctParents && RepeatedPosition(positions) >= 0)
        return false;
    if (AcceptsParents(row, positions))
        return true;
    if (!row.eitherOrder || count != 2)
        return false;
    std::swap(positions[0], positions[1]);
    return AcceptsParents(row, positions);
}

KynObject* Konstruktion::RepeatedParentOf(CreationCommand command,
                                          ObjectIndexList positions) const {
    const CreationRow& row = CreationRowOf(command);
    if (!row.distinctParents)
        return nullptr;
    positions.resize(std::min(positions.size(), static_cast<size_t>(row.parents.count)));
    const int repeated = RepeatedPosition(positions);
    return repeated < 0 ? nullptr : GetObject(size_t(repeated));
}

template <typename T>
T* Konstruktion::AddCreated(std::unique_ptr<T> object, const wxString& nameText) {
    object->SetName(MakeUniqueName(nameText));
    for (KynObject* parent : object->GetParents())
        parent->AddChild(object.get());
    // What the build reads of the construction (a term the objects it names, a locus the objects
    // between its driver and itself) it finds through the document.
    object->SetDocument(this);
    object->Realize();
    // Realizing leaves the defined state to the first update: a new object takes it at once.
    object->Update();
    T* created = object.release();
    AddObject(created);
    FinishCreationUndoStep(created);
    return created;
}

KynObjectList Konstruktion::ObjectsAt(const ObjectIndexList& positions) const {
    KynObjectList objects;
    for (int position : positions)
        if (KynObject* object = GetObject(size_t(position)))
            objects.push_back(object);
    return objects;
}

KynObject* Konstruktion::Create(CreationCommand command, ObjectIndexList positions) {
    const CreationRow& row = CreationRowOf(command);
    if (!FitParents(row, positions))
        return nullptr;
    const KynObjectList parents = ObjectsAt(positions);
    std::unique_ptr<KynObject> object = row.build(parents);
    if (!object)
        return nullptr;

    const bool flatSecondParent = row.flatSecondParentLabel && parents.size() > 1 &&
                                  (ClassOf(parents[1]->GetType()) & Parent::WithNormal) != 0;
    BeginUndoStep(positions,
                  wxGetTranslation(flatSecondParent ? row.flatSecondParentLabel : row.label));
    return AddCreated(std::move(object), NameTextOf(row, parents));
}

KynPoint* Konstruktion::CreateFreePoint() { return CreateFreePoint({}); }

KynPoint* Konstruktion::CreateFreePoint(const std::function<void(KynPoint&)>& prepare) {
    BeginUndoStep({}, wxGetTranslation("Punkt erstellen"));
    auto point = std::make_unique<KynPoint>();
    // Deleting the plane clears the work plane; one that is not in this construction at all is
    // no place for its points either.
    if (m_workPlane && PositionOf(m_workPlane) >= 0)
        point->DefineOnPlane(m_workPlane);
    if (prepare)
        prepare(*point);
    return AddCreated(std::move(point), wxGetTranslation("P"));
}

KynSchieberegler* Konstruktion::CreateSlider() {
    const int slidersBefore = CountSliders();
    BeginUndoStep({}, wxGetTranslation("Schieberegler erstellen"));
    KynSchieberegler* slider =
        AddCreated(std::make_unique<KynSchieberegler>(), wxGetTranslation("s"));
    // The place is no step of its own: undoing the creation takes the slider away entirely.
    slider->SetPosition(SliderPlace(slidersBefore));
    slider->Update();
    return slider;
}

KynLight* Konstruktion::CreateLight() {
    BeginUndoStep({}, wxGetTranslation("Licht erstellen"));
    return AddCreated(std::make_unique<KynLight>(m_sceneStateSet.get()), wxGetTranslation("Licht"));
}

KynPoint* Konstruktion::CreateFurtherIntersectionPointObjectLine(KynPoint* firstIntersection,
                                                                 int ordinal) {
    // Looked up before it is touched: a point of another document, or one already deleted,
    // is refused.
    const int position = PositionOf(firstIntersection);
    if (position < 0 || firstIntersection->GetKind() != PointKind::OSG_INTERSECT)
        return nullptr;
    BeginUndoStep({position}, wxGetTranslation("Punkt erstellen"));
    auto point = std::make_unique<KynPoint>();
    point->DefineAsFurtherIntersection(firstIntersection, ordinal);
    return AddCreated(std::move(point), wxGetTranslation("P"));
}

// The commands beyond the table, in files of their own, finish through the same steps.
template KynObject* Konstruktion::AddCreated(std::unique_ptr<KynObject>, const wxString&);
template KynGroup* Konstruktion::AddCreated(std::unique_ptr<KynGroup>, const wxString&);
template KynModel* Konstruktion::AddCreated(std::unique_ptr<KynModel>, const wxString&);
template KynTerm* Konstruktion::AddCreated(std::unique_ptr<KynTerm>, const wxString&);
template KynShadow* Konstruktion::AddCreated(std::unique_ptr<KynShadow>, const wxString&);
