// KynObject: the common part of the object text and the stored names of the links.
#include <algorithm>
#include <cmath>
#include <utility>

#include "objects/KynObject.h"
#include "objects/ObjectFiles.h"
#include "objects/TagFields.h"
#include "objects/TaggedText.h"

namespace {

// The label's settings, in the order of the object text.
const TagField<ObjectLabel> LabelFields[] = {
    TextField<ObjectLabel>("LabelString", &ObjectLabel::text),
    ComponentField<ObjectLabel>("LabelPosX", &ObjectLabel::displacement, 0),
    ComponentField<ObjectLabel>("LabelPosY", &ObjectLabel::displacement, 1),
    ComponentField<ObjectLabel>("LabelPosZ", &ObjectLabel::displacement, 2),
    ComponentField<ObjectLabel>("LabelColorR", &ObjectLabel::color, 0),
    ComponentField<ObjectLabel>("LabelColorG", &ObjectLabel::color, 1),
    ComponentField<ObjectLabel>("LabelColorB", &ObjectLabel::color, 2),
    ComponentField<ObjectLabel>("LabelColorOutR", &ObjectLabel::outlineColor, 0),
    ComponentField<ObjectLabel>("LabelColorOutG", &ObjectLabel::outlineColor, 1),
    ComponentField<ObjectLabel>("LabelColorOutB", &ObjectLabel::outlineColor, 2),
    TextField<ObjectLabel>("LabelFont", &ObjectLabel::font),
    RealField<ObjectLabel>("LabelFontSize", &ObjectLabel::fontSize),
    FlagField<ObjectLabel>("ShowLabel", &ObjectLabel::show),
    FlagField<ObjectLabel>("ShowLabelAnchor", &ObjectLabel::showAnchor),
};

// Keeps the order and any duplicates of the list. Null entries are not allowed, as each pointer is
// followed.
std::vector<wxString> NamesOf(const KynObjectList& objects) {
    std::vector<wxString> names;
    for (KynObject* object : objects)
        names.push_back(object->GetName());
    return names;
}

wxString Renamed(RenameMap& renames, const wxString& name) { return renames[name]; }

// A texture's repeat count as the text holds it, fractions too. Older texts write 0 for once, and
// a count beyond the float range would be saved as 0 and so read back as once: both are once now.
float RepeatCount(const char* key, const TagText& text) {
    const float count = static_cast<float>(TagDouble(key, text));
    // Tested after narrowing to float: 1e-60 is not zero as a double but becomes 0 here and so
    // counts as once, while 0.5 stays 0.5.
    return count == 0.0f || !std::isfinite(count) ? 1.0f : count;
}

} // namespace

// Save and Load both walk this one table, so the tags written and read cannot drift apart. The
// keys are part of the stored text: with a changed key, existing texts lose that mark.
const TagField<KynObject> KynObject::StoredMarks[] = {
    FlagField<KynObject>("Hidden", &KynObject::m_hidden),
    FlagField<KynObject>("Hilfsobjekt", &KynObject::m_auxiliary),
    IntegerField<KynObject>("ObjGegeben", &KynObject::m_givenNumber),
    FlagField<KynObject>("ObjUnnoetig", &KynObject::m_unneeded),
    FlagField<KynObject>("ObjFinal", &KynObject::m_final),
    IntegerField<KynObject>("ConstructedAs", &KynObject::m_constructedAs),
};

// Not a pure read: the stored link names are replaced by those of the live links. When child names
// are left out, m_childNames stays as it was.
wxString KynObject::Save() {
    wxString text;
    AppendTag(text, "Name", m_name);
    if (m_savesChildNames) {
        m_childNames = NamesOf(m_children);
        AppendTagList(text, "NamenChildren", m_childNames);
    }
    m_parentNames = NamesOf(m_parents);
    AppendTagList(text, "NamenParents", m_parentNames);
    AppendTag(text, "Rot", double(m_color.r()));
    AppendTag(text, "Gruen", double(m_color.g()));
    AppendTag(text, "Blau", double(m_color.b()));
    AppendTag(text, "Alpha", double(m_color.a()));
    // A plain 0 would come back from Load as 0.1, so a size of exactly 0 goes out as a marker.
    if (m_size == 0.0f)
        AppendTag(text, "Size", wxString(ZeroSetOnPurpose));
    else
        AppendTag(text, "Size", double(m_size));
    AppendTag(text, TextureFileKey, m_texture.file);
    AppendTagFields(text, *this, StoredMarks);
    // All first coordinates are written, then all second ones, and Load pairs them by position:
    // corners (0, 0) and (1, 0) give X 0, X 1, Y 0, Y 0.
    for (size_t i = 0; i < m_texture.coords.size(); ++i)
        AppendTag(text, "TexturkoordinatenX", double(m_texture.coords[i].x()));
    for (size_t i = 0; i < m_texture.coords.size(); ++i)
        AppendTag(text, "TexturkoordinatenY", double(m_texture.coords[i].y()));
    AppendTag(text, "TextureMultX", double(m_texture.repeatX));
    AppendTag(text, "TextureMultY", double(m_texture.repeatY));
    AppendTagFields(text, m_label, LabelFields);
    AppendTagList(text, "TypischeEingabeterme", m_typicalInputTerms);
    return text;
}

// Save reads the flag, which is therefore switched off just for this call. The parents' names are
// still refreshed and written.
wxString KynObject::SaveWithoutChildNames() {
    m_savesChildNames = false;
    const wxString text = Save();
    m_savesChildNames = true;
    return text;
}

// Restores only the names of parents and children; the pointer lists m_parents and m_children are
// not touched here.
bool KynObject::Load(const TagText& text) {
    auto real = [&text](const char* key) { return TagDouble(key, text); };

    // The name comes first because the label falls back to it further down.
    SetName(GetTagValue("Name", text));
    m_childNames = ReadTagList("NamenChildren", text);
    m_parentNames = ReadTagList("NamenParents", text);
    SetColor(real("Rot"), real("Gruen"), real("Blau"), real("Alpha"));
    // "0", or no size at all, is a text that kept no size; a size of 0 itself is written "-0".
    m_size = static_cast<float>(real("Size"));
    // Negative zero equals zero as a float, so "-0" enters this branch too and the raw text
    // decides: "-0" stays 0, "0" becomes 0.1, and 2.5 never gets here.
    if (m_size == 0.0f)
        m_size = IsZeroSetOnPurpose(GetTagValue("Size", text)) ? 0.0f : 0.1f;
    // The result is ignored on purpose of the flow: a texture that fails to load does not stop the
    // rest of the text from being read.
    LoadTexture(GetTagValue(TextureFileKey, text));
    ReadTagFields(*this, StoredMarks, text);

    // Pairs beyond the object's own array, or without a t value, are ignored.
    std::vector<wxString> texS = ReadTagList("TexturkoordinatenX", text);
    std::vector<wxString> texT = ReadTagList("TexturkoordinatenY", text);
    // With four s values, three t values and four corners, three pairs are set and the last corner
    // keeps the coordinates it had.
    size_t pairs = std::min({texS.size(), texT.size(), m_texture.coords.size()});
    for (size_t i = 0; i < pairs; ++i)
        (*m_texture.coords)[i].set(TextToFloat(texS[i]), TextToFloat(texT[i]));

    m_texture.repeatX = RepeatCount("TextureMultX", text);
    m_texture.repeatY = RepeatCount("TextureMultY", text);
    m_state->changed = true;
    // A text without this tag leaves the present terms in place, unlike the link names above,
    // which are always replaced.
    if (HasTag("TypischeEingabeterme", text))
        m_typicalInputTerms = ReadTagList("TypischeEingabeterme", text);

    m_labelFromText = HasTag("LabelString", text);
    if (m_labelFromText) {
        ReadTagFields(m_label, LabelFields, text);
    } else {
        // Without a stored label nothing is shown, but the text is set to the name so that
        // switching the label on later shows something useful.
        m_label.show = false;
        m_label.showAnchor = false;
        m_label.text = m_name;
    }
    return true;
}

// Replaces the whole list. The order is kept, and a term that is blank after trimming stays as an
// empty entry.
void KynObject::SetTypicalInputTerms(std::vector<wxString> texts) {
    for (wxString& text : texts)
        text = TrimWhitespace(text);
    m_typicalInputTerms = std::move(texts);
}

void KynObject::ApplyRenames(RenameMap renames) {
    for (wxString& name : m_childNames)
        name = Renamed(renames, name);
    for (wxString& name : m_parentNames)
        name = Renamed(renames, name);
    // Must run before m_name changes, since it compares with the old name. When P1 becomes P7, a
    // label reading P1 follows, while one reading Start stays.
    if (m_label.text == m_name)
        m_label.text = Renamed(renames, m_name);
    m_name = Renamed(renames, m_name);
    if (m_ownGroup.valid())
        m_ownGroup->setName(m_name.utf8_string());
}

// Overwrites both lists from the live links, so names added through AddChildNames without a
// matching child are lost.
void KynObject::RefreshLinkNames() {
    m_parentNames = NamesOf(m_parents);
    m_childNames = NamesOf(m_children);
}

// Appends without looking for duplicates and leaves m_children alone; a Save that writes child
// names rebuilds this list.
void KynObject::AddChildNames(std::vector<wxString> names) {
    m_childNames.insert(m_childNames.end(), names.begin(), names.end());
}

// Removes the first match only, so a name listed twice keeps its second entry. An unknown name
// changes nothing.
void KynObject::RemoveChildName(wxString name) {
    auto it = std::find(m_childNames.begin(), m_childNames.end(), name);
    if (it != m_childNames.end())
        m_childNames.erase(it);
}
