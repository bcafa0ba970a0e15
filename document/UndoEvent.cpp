// UndoEvent: tagged text and protocol description.
#include "document/UndoEvent.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <wx/intl.h>

#include "document/ObjectFactory.h"
#include "objects/TagElements.h"
#include "objects/TaggedText.h"

namespace {

const char* const PositionTag = "UndoPositionen";
const char* const CoordinateTags[3] = {"UndoPosXKoord", "UndoPosYKoord", "UndoPosZKoord"};

// Appends "Heading: a, b, c\n", each name appended by appendName(text, i) for i from 0 to
// count - 1; nothing when there are none. The names go straight into the text, with no list of
// them: a deletion names every object it took.
template <typename AppendName>
void AppendNameLine(wxString& text, const char* heading, size_t count, AppendName appendName) {
    if (count == 0)
        return;
    text += wxGetTranslation(heading);
    for (size_t i = 0; i < count; ++i) {
        if (i)
            text.append(L", ", 2);
        appendName(text, i);
    }
    text.append(L"\n", 1);
}

void AppendNameLine(wxString& text, const char* heading, const std::vector<wxString>& names) {
    AppendNameLine(text, heading, names.size(),
                   [&](wxString& line, size_t i) { line += names[i]; });
}

// The name an object text held as bytes begins with, read as NameInObjectText reads it: the
// trimmed value of a leading name element that holds no tag. None for any other text.
std::optional<std::string_view> LeadingAsciiName(std::string_view text) {
    constexpr std::string_view open = "<Name>", close = "</Name>", whitespace = " \t\n\r\v\f";
    if (text.compare(0, open.size(), open) != 0)
        return std::nullopt;
    const size_t end = text.find('<', open.size());
    if (end == std::string_view::npos || text.compare(end, close.size(), close) != 0)
        return std::nullopt;
    const std::string_view name = text.substr(open.size(), end - open.size());
    const size_t first = name.find_first_not_of(whitespace);
    if (first == std::string_view::npos)
        return std::string_view();
    return name.substr(first, name.find_last_not_of(whitespace) - first + 1);
}

// A name stored in a record, read as names are read everywhere: trimmed, and ending before a tag
// that a damaged file put into it.
wxString NameValue(const wxString& raw) { return TrimWhitespace(CutAtFirstTag(raw)); }

std::vector<wxString> NameValues(const std::vector<TagElement>& elements, const char* key) {
    std::vector<wxString> names;
    for (const wxString& raw : ElementValues(elements, key))
        names.push_back(NameValue(raw));
    return names;
}

std::vector<wxString> UnframedValues(const std::vector<TagElement>& elements, const char* key) {
    std::vector<wxString> values;
    for (const wxString& raw : ElementValues(elements, key))
        values.push_back(Unframed(raw));
    return values;
}

// Whether a value of a record reads as it was written: an object text or a position as a whole
// flat text, any other value without a tag.
bool IsWholeValue(const TagElement& element) {
    const bool holdsElements = element.key == "ChangedObjects" || element.key == "DeletedObjects" ||
                               element.key == PositionTag;
    return holdsElements ? IsWholeElementSequence(element.value, true) : !HoldsTag(element.value);
}

} // namespace

UndoEvent::UndoEvent(Konstruktion* owner, const wxString& label, int type)
    : label(CutAtFirstTag(label)), type(type), owner(owner) {}

wxString UndoEvent::ToText() const {
    std::vector<wxString> positionItems;
    for (const osg::Vec3f& position : positions) {
        wxString item;
        for (int axis = 0; axis < 3; ++axis)
            item += WriteTag(CoordinateTags[axis], DoubleToText(position[axis]));
        positionItems.push_back(item);
    }
    return WriteTagList("AddedObjects", addedObjects) +
           WriteTagList("ChangedObjects", changedObjects) + DeletedObjectsText() +
           WriteTagList("MotionNamen", movedNames) + WriteTag("UndoAltname", oldName) +
           WriteTag("UndoNeuname", newName) + WriteTagList(PositionTag, positionItems) +
           WriteTag("UndoTyp", IntToText(type)) + WriteTag("UndoName", label);
}

bool UndoEvent::FromText(const wxString& text) {
    // Only the record's own elements count: the object texts it holds may carry, in a damaged
    // file, anything that looks like one of them.
    bool strayTags = false;
    const std::vector<TagElement> elements = ReadTopLevelElements(text, &strayTags);
    addedObjects = NameValues(elements, "AddedObjects");
    // Object texts come back exactly as they were saved, so that saving them again changes no byte.
    changedObjects = UnframedValues(elements, "ChangedObjects");
    deletedObjects = KeptTexts();
    for (const wxString& raw : ElementValues(elements, "DeletedObjects")) {
        wxString text = Unframed(raw);
        deletedObjects.Take(text);
    }
    movedNames = NameValues(elements, "MotionNamen");
    oldName = NameValue(FirstElementValue(elements, "UndoAltname"));
    newName = NameValue(FirstElementValue(elements, "UndoNeuname"));
    positions.clear();
    for (const wxString& item : ElementValues(elements, PositionTag)) {
        bool cut = false;
        const wxString sound = SoundFlatText(item, &cut);
        osg::Vec3f position;
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = float(TextToDouble(GetTagValue(CoordinateTags[axis], sound)));
        positions.push_back(position);
    }
    type = TextToInt(FirstElementValue(elements, "UndoTyp"));
    // A label may end in a blank ("Bewegung "): only the writer's line breaks go.
    label = CutAtFirstTag(Unframed(FirstElementValue(elements, "UndoName")));
    return !strayTags && std::all_of(elements.begin(), elements.end(), IsWholeValue);
}

void UndoEvent::VisitObjectTexts(const std::function<void(const wxString&)>& visit) const {
    for (const wxString& text : changedObjects)
        visit(text);
    for (size_t i = 0; i < deletedObjects.size(); ++i)
        visit(deletedObjects[i]);
}

void UndoEvent::EditObjectTexts(const std::function<bool(wxString&)>& edit) {
    for (wxString& text : changedObjects)
        edit(text);
    // Kept texts cannot change in place: from the first one edit changed on, they are kept anew.
    std::optional<KeptTexts> kept;
    for (size_t i = 0; i < deletedObjects.size(); ++i) {
        wxString text = deletedObjects[i];
        if (!edit(text) && !kept)
            continue;
        if (!kept) {
            kept.emplace();
            kept->reserve(deletedObjects.size());
            for (size_t before = 0; before < i; ++before)
                kept->push_back(deletedObjects[before]);
        }
        kept->Take(text);
    }
    if (kept)
        deletedObjects = std::move(*kept);
}

wxString UndoEvent::DeletedObjectsText() const {
    const wxString key = "DeletedObjects";
    wxString text;
    for (size_t i = 0; i < deletedObjects.size(); ++i)
        text += WriteTag(key, deletedObjects[i]);
    return text;
}

// An object text begins with its name, and most deleted objects were kept as bytes: the name is
// copied from there. Any other text is read whole.
void UndoEvent::AppendDeletedName(wxString& text, size_t index) const {
    if (const std::optional<std::string_view> bytes = deletedObjects.AsciiBytes(index))
        if (const std::optional<std::string_view> name = LeadingAsciiName(*bytes)) {
            AppendAscii(text, name->data(), name->size());
            return;
        }
    text += NameInObjectText(deletedObjects[index]);
}

wxString UndoEvent::GetDescription(const wxString& timeOfDay) const {
    wxString description = timeOfDay + "\t" + label + "\n";
    switch (type) {
    case OBJECT_CHANGE:
        AppendNameLine(description, "Erstellt: ", addedObjects);
        AppendNameLine(description, "Geloescht: ", deletedObjects.size(),
                       [&](wxString& line, size_t i) { AppendDeletedName(line, i); });
        break;
    case RENAME:
        description += wxGetTranslation("Alter Name: ") + oldName +
                       wxGetTranslation("Neuer Name: ") + newName + "\n";
        break;
    case POINT_MOVE:
        AppendNameLine(description, "Bewegt: ", movedNames);
        break;
    default:
        break;
    }
    return description;
}
