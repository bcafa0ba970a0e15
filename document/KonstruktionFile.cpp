// Konstruktion: the construction file. Writing the whole construction as tagged text, reading it
// back into a fresh scene, and the object factory that reading and undo share.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <wx/intl.h>
#include <wx/log.h>

#include "document/ConstructionFileText.h"
#include "document/Konstruktion.h"
#include "document/MacroFile.h"
#include "document/ObjectFactory.h"
#include "document/TextFile.h"
#include "document/TextSink.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/ObjectFiles.h"
#include "objects/TagElements.h"
#include "objects/TaggedText.h"
#include "terms/AngleUnit.h"
#include "terms/KynTerm.h"

namespace {

struct CounterField {
    const char* tag;
    std::int32_t ConstructionCounters::*field;
};

// The file stores the macro signature between these two groups.
const std::vector<CounterField> CountersBeforeSignature = {
    {"Punktezaehler", &ConstructionCounters::Punktezaehler},
    {"Ebenenzaehler", &ConstructionCounters::Ebenenzaehler},
    {"Vektorenzaehler", &ConstructionCounters::Vektorenzaehler},
    {"Parallelzaehler", &ConstructionCounters::Parallelzaehler},
    {"Modellzaehler", &ConstructionCounters::Modellzaehler},
    {"Dreieckszaehler", &ConstructionCounters::Dreieckszaehler},
    {"Kugelzaehler", &ConstructionCounters::Kugelzaehler},
    {"Geradenzaehler", &ConstructionCounters::Geradenzaehler},
    {"Kreiszaehler", &ConstructionCounters::Kreiszaehler},
    {"Locuszaehler", &ConstructionCounters::Locuszaehler},
    {"Abbildungenzaehler", &ConstructionCounters::Abbildungenzaehler},
    {"Makrozaehler", &ConstructionCounters::Makrozaehler},
};
const std::vector<CounterField> CountersAfterSignature = {
    {"Termzaehler", &ConstructionCounters::Termzaehler},
    {"Lichtzaehler", &ConstructionCounters::Lichtzaehler},
    {"Schattenzaehler", &ConstructionCounters::Schattenzaehler},
    {"Animationenzaehler", &ConstructionCounters::Animationenzaehler},
};

wxString Utf8Text(std::string_view utf8) {
    wxString text;
    AssignUtf8(text, utf8);
    return text;
}

std::vector<std::string_view> ByteValues(const std::vector<ByteElement>& elements,
                                         std::string_view key) {
    std::vector<std::string_view> values;
    for (const ByteElement& element : elements)
        if (element.key == key)
            values.push_back(element.value);
    return values;
}

// The raw value of the first element of the key, "" when there is none.
wxString FirstValue(const std::vector<ByteElement>& elements, std::string_view key) {
    for (const ByteElement& element : elements)
        if (element.key == key)
            return Utf8Text(element.value);
    return wxString();
}

std::uint64_t PowerWrapping(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent; exponent >>= 1, base *= base)
        if (exponent & 1)
            result *= base;
    return result;
}

// The factory answers a word no class answers to with a plain object. Its type number does not
// tell: a shadow answers the base's own.
bool IsOfKnownKind(const KynObject& object) { return typeid(object) != typeid(KynObject); }

// The file's undo records in their order, each owned by owner; false when one of them cannot be
// read whole.
bool ReadUndoRecords(const std::vector<ByteElement>& elements, Konstruktion* owner,
                     std::vector<UndoEvent>& records) {
    bool whole = true;
    for (std::string_view recordText : ByteValues(elements, "UndoEvents")) {
        records.emplace_back(owner, wxGetTranslation("Unbekannt"), UndoEvent::OBJECT_CHANGE);
        whole = records.back().FromText(TrimWhitespace(Utf8Text(recordText))) && whole;
    }
    return whole;
}

// An element of the file around a value written verbatim, as AppendBlock writes it.
void AppendBlockTo(TextSink& sink, const char* key, const wxString& value) {
    const size_t keyLength = std::strlen(key);
    sink.AppendAscii("<", 1);
    sink.AppendAscii(key, keyLength);
    sink.AppendAscii(">\n", 2);
    sink.Append(value);
    sink.AppendAscii("</", 2);
    sink.AppendAscii(key, keyLength);
    sink.AppendAscii(">\n", 2);
}

} // namespace

std::uint64_t Konstruktion::ComputeMacroSignature() const {
    std::uint64_t signature = 0;
    for (KynObject* object : m_objects)
        if (object->GetGivenNumber() > 0)
            signature += std::uint64_t(std::int64_t(object->GetType())) *
                         PowerWrapping(20, std::uint64_t(object->GetGivenNumber() - 1));
    return signature;
}

void Konstruktion::WriteFileText(TextSink& sink) {
    m_macroSignature = ComputeMacroSignature();
    MarkUnneededObjects();
    // Each object's text goes to the sink as soon as it is written, so that a file of many
    // megabytes is never held whole.
    for (KynObject* object : m_objects)
        AppendBlockTo(sink, "objekte", object->Save());
    if (!GlobalSettings().BoolValues["UndoNichtSpeichern"])
        for (const UndoEvent& record : m_undoStack)
            AppendBlockTo(sink, "UndoEvents", record.ToText());
    wxString text;
    for (const KynObjectList& recursion : m_recursions) {
        wxString names;
        for (KynObject* object : recursion)
            AppendBlock(names, "RName", object->GetName());
        AppendBlock(text, "Rekursion", names);
    }
    for (const CounterField& counter : CountersBeforeSignature)
        AppendTag(text, counter.tag, m_counters.*counter.field);
    // Stored as the same 64 bits, read back the same way by the macro menus.
    AppendTag(text, "KombinationMakro", Int64ToText(std::int64_t(m_macroSignature)));
    for (const CounterField& counter : CountersAfterSignature)
        AppendTag(text, counter.tag, m_counters.*counter.field);
    AppendTag(text, "Einstellungen", GlobalSettings().ToText());
    AppendTag(text, "MakroBeschreibung", m_macroDescription);
    AppendTagList(text, "MakroHilfetexte", m_macroHelpTexts);
    AppendBlock(text, ProtocolKey, m_protocol);
    sink.Append(text);
}

wxString Konstruktion::BuildFileText() {
    wxString text;
    StringTextSink sink(text);
    WriteFileText(sink);
    return text;
}

bool Konstruktion::Save(const wxString& path) {
    if (!WriteTextFileReplacing(path, [this](TextSink& sink) { WriteFileText(sink); })) {
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Die Datei %s konnte nicht geschrieben werden."), path));
        return false;
    }
    m_modified = false;
    return true;
}

bool Konstruktion::Load(const wxString& path) {
    const Utf8FileContent file = ReadTextFileUtf8(path);
    if (file.state == TextFileState::Missing)
        return false;
    if (file.state == TextFileState::Unreadable) {
        ShowUserMessage(
            wxString::Format(wxGetTranslation("Die Datei %s kann nicht gelesen werden."), path));
        return false;
    }
    const MissingFilesReport missing;
    if (!LoadFileUtf8(file.utf8, file.damaged)) {
        ShowUserMessage(
            wxString::Format(wxGetTranslation("Die Datei %s enthaelt keine Konstruktion."), path));
        return false;
    }
    m_missingFiles = missing.Names();
    return true;
}

bool Konstruktion::LoadFileText(const wxString& text) { return LoadFileUtf8(text.utf8_string()); }

bool Konstruktion::LoadFileUtf8(std::string_view utf8, bool damagedBytes) {
    // Everything is read before the construction is touched, and only from the file's own
    // elements: nothing inside an object, a record or a free text counts as one of them. The
    // elements are views into the bytes; each object's text is widened only when it is read.
    ConstructionText file = ReadConstructionText(utf8, damagedBytes);
    if (file.state == ConstructionTextState::NoConstruction)
        return false;
    std::vector<ByteElement>& elements = file.elements;
    const std::vector<std::string_view> objectTexts = ByteValues(elements, "objekte");
    // Damage the text's top level does not show: a record or an object that cannot be read
    // whole (a tag in it lost or damaged, an object of no known kind), or an object built on one
    // the file does not hold.
    std::vector<UndoEvent> records;
    bool damaged = !ReadUndoRecords(elements, this, records);
    std::vector<std::vector<wxString>> recursionNames;
    for (std::string_view recursion : ByteValues(elements, "Rekursion"))
        recursionNames.push_back(ReadRecursionNames(Utf8Text(recursion)));
    ConstructionCounters counters;
    for (const auto* group : {&CountersBeforeSignature, &CountersAfterSignature})
        for (const CounterField& counter : *group)
            counters.*counter.field = TextToInt(FirstValue(elements, counter.tag));
    std::vector<wxString> helpTexts;
    for (std::string_view helpText : ByteValues(elements, "MakroHilfetexte"))
        helpTexts.push_back(CutAtFirstTag(Unframed(Utf8Text(helpText))));

    const wxString settings = TrimWhitespace(FirstValue(elements, "Einstellungen"));
    if (!settings.empty()) {
        Einstellungen& store = GlobalSettings();
        store.FromText(settings, false);
        ApplyDisplaySettings(store);
        SetAngleUnit(store.BoolValues["UseDegree"]);
    }
    m_macroDescription = CutAtFirstTag(Unframed(FirstValue(elements, "MakroBeschreibung")));
    m_macroHelpTexts = std::move(helpTexts);
    m_undoStack = std::move(records);
    m_redoStack.clear();
    // Every entry ends in its own line break; only the one after the opening tag is the writer's.
    m_protocol = FirstValue(elements, ProtocolKey);
    std::vector<ByteElement>().swap(elements);
    if (m_protocol.StartsWith("\n"))
        m_protocol.erase(0, 1);
    m_counters = counters;

    ReplaceObjectsAndScene();
    KynObjectList cut;
    KynObjectList objects;
    objects.reserve(objectTexts.size());
    // One text, its room kept from object to object.
    wxString text;
    for (std::string_view objectText : objectTexts) {
        AssignUtf8(text, objectText);
        objects.push_back(CreateObjectFromOwnText(text, cut));
        damaged = !IsOfKnownKind(*objects.back()) || damaged;
    }
    ReportCutTexts(cut);
    const KynObjectList orphans = LinkObjectsByName(objects);
    m_loadedIncomplete = damaged || !cut.empty() || !orphans.empty() ||
                         file.state == ConstructionTextState::Incomplete;
    for (KynObject* object : objects)
        RealizeIntoScene(*object);
    for (const std::vector<wxString>& names : recursionNames) {
        ObjectIndexList positions;
        for (const wxString& name : names) {
            const int position = FindObjectIndexByName(name);
            if (position >= 0)
                positions.push_back(position);
        }
        if (!positions.empty())
            AddRecursion(positions);
    }
    UpdateAllObjects();
    MakeUndefined(orphans);
    return true;
}

bool Konstruktion::IsWholeFileText(std::string_view utf8, bool damagedBytes) {
    const ConstructionText file = ReadConstructionText(utf8, damagedBytes);
    std::vector<UndoEvent> records;
    if (file.state != ConstructionTextState::Whole ||
        !ReadUndoRecords(file.elements, nullptr, records))
        return false;
    // Each object is made as a load makes it, then dropped; the caller tells the user, in place
    // of the factory's complaint about a kind it does not know.
    wxLogNull quiet;
    wxString text;
    std::set<wxString> names;
    std::vector<wxString> parentNames;
    for (std::string_view objectText : ByteValues(file.elements, "objekte")) {
        AssignUtf8(text, objectText);
        bool cut = false;
        const std::unique_ptr<KynObject> object = MakeObjectFromOwnText(text, nullptr, &cut);
        if (cut || !IsOfKnownKind(*object))
            return false;
        names.insert(object->GetName());
        const std::vector<wxString> parents = object->GetParentNames();
        parentNames.insert(parentNames.end(), parents.begin(), parents.end());
    }
    // Every object is built on objects of the text: a parent it lacks would be looked for among
    // the objects of the construction the text is loaded or applied to.
    return std::all_of(parentNames.begin(), parentNames.end(),
                       [&names](const wxString& name) { return names.count(name) > 0; });
}

void Konstruktion::AppendLoadedObject(KynObject* object) {
    Index();
    m_objects.push_back(object);
    object->SetDocument(this);
    m_index.Append(object);
}

KynObjectList Konstruktion::CreateObjectsFromTexts(const std::vector<wxString>& texts,
                                                   KynObjectList& cut) {
    KynObjectList created;
    created.reserve(texts.size());
    for (const wxString& text : texts) {
        wxString own(text);
        created.push_back(CreateObjectFromOwnText(own, cut));
    }
    return created;
}

KynObject* Konstruktion::CreateObjectFromOwnText(wxString& text, KynObjectList& cut) {
    bool textCut = false;
    std::unique_ptr<KynObject> object =
        MakeObjectFromOwnText(text, m_sceneStateSet.get(), &textCut);
    if (textCut)
        cut.push_back(object.get());
    KynObject* created = object.release();
    AppendLoadedObject(created);
    return created;
}

void Konstruktion::RealizeIntoScene(KynObject& object) {
    object.Realize();
    AttachObjectNodes(object);
    object.ApplyHidden();
    if (KynTerm* term = object.AsTerm())
        term->SetDisplayHUD(term->IsDisplayHUD());
}

void Konstruktion::AddRecursion(const ObjectIndexList& positions) {
    KynObjectList recursion;
    for (int position : positions)
        if (KynObject* object = GetObject(size_t(position)))
            recursion.push_back(object);
    m_recursions.push_back(recursion);
}
