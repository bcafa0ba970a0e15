// UndoEvent: tagged text and protocol description.
#include "document/UndoEvent.h"

#include <wx/intl.h>

#include "objects/TaggedText.h"

namespace {

const char* const PositionTag = "UndoPositionen";
const char* const CoordinateTags[3] = {"UndoPosXKoord", "UndoPosYKoord", "UndoPosZKoord"};

// "Heading: a, b, c\n"; nothing for an empty list.
wxString NameLine(const char* heading, const std::vector<wxString>& names) {
    if (names.empty())
        return {};
    wxString line = wxGetTranslation(heading);
    for (size_t i = 0; i < names.size(); ++i)
        line << (i ? ", " : "") << names[i];
    return line + "\n";
}

} // namespace

UndoEvent::UndoEvent(Konstruktion* owner, const wxString& label, int type)
    : label(label), type(type), owner(owner) {}

wxString UndoEvent::ToText() const {
    std::vector<wxString> positionItems;
    for (const osg::Vec3f& position : positions) {
        wxString item;
        for (int axis = 0; axis < 3; ++axis)
            item += WriteTag(CoordinateTags[axis], DoubleToText(position[axis]));
        positionItems.push_back(item);
    }
    return WriteTagList("AddedObjects", addedObjects) +
           WriteTagList("ChangedObjects", changedObjects) +
           WriteTagList("DeletedObjects", deletedObjects) +
           WriteTagList("MotionNamen", movedNames) + WriteTag("UndoAltname", oldName) +
           WriteTag("UndoNeuname", newName) + WriteTagList(PositionTag, positionItems) +
           WriteTag("UndoTyp", IntToText(type)) + WriteTag("UndoName", label);
}

void UndoEvent::FromText(const wxString& text) {
    addedObjects = ReadTagList("AddedObjects", text);
    // Object texts come back exactly as they were saved, so that saving them again changes no byte.
    changedObjects = ReadTagListUnframed("ChangedObjects", text);
    deletedObjects = ReadTagListUnframed("DeletedObjects", text);
    movedNames = ReadTagList("MotionNamen", text);
    oldName = GetTagValue("UndoAltname", text);
    newName = GetTagValue("UndoNeuname", text);
    positions.clear();
    for (const wxString& item : ReadTagList(PositionTag, text)) {
        osg::Vec3f position;
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = float(TextToDouble(GetTagValue(CoordinateTags[axis], item)));
        positions.push_back(position);
    }
    type = TextToInt(GetTagValue("UndoTyp", text));
    label = GetTagValue("UndoName", text);
}

wxString UndoEvent::GetDescription(const wxString& timeOfDay) const {
    wxString description = timeOfDay + "\t" + label + "\n";
    switch (type) {
    case OBJECT_CHANGE: {
        std::vector<wxString> deletedNames;
        for (const wxString& deleted : deletedObjects)
            deletedNames.push_back(GetTagValue("Name", deleted));
        description += NameLine("Erstellt: ", addedObjects) + NameLine("Geloescht: ", deletedNames);
        break;
    }
    case RENAME:
        description += wxGetTranslation("Alter Name: ") + oldName +
                       wxGetTranslation("Neuer Name: ") + newName + "\n";
        break;
    case POINT_MOVE:
        description += NameLine("Bewegt: ", movedNames);
        break;
    default:
        break;
    }
    return description;
}
