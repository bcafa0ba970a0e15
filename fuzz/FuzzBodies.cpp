// The fuzz targets' work on one input, shared with the replay of found inputs.
#include "fuzz/FuzzBodies.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <wx/log.h>

#include "document/Konstruktion.h"
#include "document/TextDecoding.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/TagElements.h"
#include "objects/TagText.h"
#include "objects/TaggedText.h"
#include "support/CommandHistory.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/TextConstruction.h"
#include "support/TypedInputs.h"
#include "terms/KynTerm.h"
#include "terms/TermDiagnostics.h"

namespace {

const char* const Keys[] = {"objekte", "Name",      "NamenChildren", "NamenParents",
                            "PosX",    "objekttyp", "Einstellungen", "DoubleValues"};

class SilentTermTrace : public StandardTermDiagnostics {
public:
    void Trace(const std::string&) override {}
};

void Require(bool rule) {
    if (!rule)
        std::abort();
}

// Whether the text as a whole is a number ("1e+006", "-0.5", "inf", "-nan") that is not finite;
// words that only share letters with one ("info", "Banane") are no numbers. The numeric locale
// is "C" throughout the program.
bool IsNonFiniteNumber(const wxString& text) {
    const std::string digits = text.ToStdString();
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    return end != digits.c_str() && *end == '\0' && !std::isfinite(value);
}

// Numbers are saved as finite values only: a number written as infinite or not a number would
// not read back as itself.
void RequireFiniteNumbers(const wxString& saved) { Require(!SavesNonFiniteNumber(saved)); }

// A document with recording stand-ins for the GUI. Terms of hostile names trace their parsing;
// the trace is not under test and slows a run, so it is silenced meanwhile.
struct QuietDocument {
    QuietDocument() : diagnostics(SetTermDiagnostics(&silent)) {}
    ~QuietDocument() { SetTermDiagnostics(diagnostics); }
    QuietDocument(const QuietDocument&) = delete;
    QuietDocument& operator=(const QuietDocument&) = delete;

    SilentTermTrace silent;
    TermDiagnostics* diagnostics;
    FakeObjectTree tree;
    FakePrompter prompter;
    wxLogNull quiet;
    Konstruktion document;
};

void RequireNoFaults(const Faults& faults) {
    if (!faults.empty())
        std::fputs(FaultText(faults).c_str(), stderr);
    Require(faults.empty());
}

wxString AsText(const std::string& input) {
    return wxString(input.data(), wxConvISO8859_1, input.size());
}

} // namespace

bool SavesNonFiniteNumber(const wxString& saved) {
    static const char* const NumberKeys[] = {
        "PosX", "PosY",        "PosZ",          "Rot",       "Alpha",
        "Size", "EbenePunktX", "EbeneNormaleZ", "LabelPosX", "LabelFontSize"};
    for (const char* key : NumberKeys)
        for (const wxString& value : ReadTagList(key, saved))
            if (IsNonFiniteNumber(value))
                return true;
    return false;
}

std::string InputText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void RunTaggedText(const std::string& input) {
    const wxString text = AsText(input);
    for (const char* key : Keys) {
        HasTag(key, text);
        GetTagValue(key, text, input.size() % 7);
        GetTagValueRaw(key, text);
        const std::vector<wxString> values = ReadTagList(key, text);
        std::vector<wxString> raw = ReadTagListRaw(key, text);
        Require(values.size() == raw.size());
        AppendTagListRaw(raw, key, text);
    }
    // Written again from its elements, a text reads the same once more.
    bool cut = false;
    const wxString sound = SoundFlatText(text, &cut);
    // A text is read without writing it again exactly when SoundFlatText would keep it.
    Require(TagText(text).IsFlatSequence() == !cut);
    Require(SoundFlatText(sound, &cut) == sound && !cut);
    // The elements of the text in UTF-8 are those of its wide characters.
    bool stray = false, unclosed = false, byteStray = false, byteUnclosed = false;
    const std::vector<TagElement> elements = ReadTopLevelElements(text, &stray, &unclosed);
    const std::string utf8 = text.utf8_string();
    const std::vector<ByteElement> byteElements =
        ReadTopLevelByteElements(utf8, &byteStray, &byteUnclosed);
    Require(elements.size() == byteElements.size() && stray == byteStray &&
            unclosed == byteUnclosed);
    for (size_t i = 0; i < elements.size(); ++i) {
        const ByteElement& bytes = byteElements[i];
        Require(!elements[i].key.empty());
        Require(elements[i].key == wxString::FromUTF8(bytes.key.data(), bytes.key.size()));
        Require(elements[i].value == wxString::FromUTF8(bytes.value.data(), bytes.value.size()));
    }
    TextToInt(text);
    TextToLong(text);
    TextToInt64(text);
    Require(std::isfinite(TextToFloat(text)));
    const double real = TextToDouble(text);
    Require(std::isfinite(static_cast<float>(real)));
    Require(!IsNonFiniteNumber(DoubleToText(real)));
    RemoveAllWhitespace(text);
    StripWhitespaceExceptBlanks(text);
}

void RunObjectTexts(const std::string& input) {
    FakeObjectTree tree;
    TextConstruction construction(AsText(input));
    construction.DescribeAll();
    for (KynObject* object : construction.document.objects) {
        const bool hidden = object->IsHidden();
        object->SetHidden(!hidden);
        object->SetHidden(hidden);
    }
    for (KynObject* object : construction.document.objects)
        object->UpdateDependents();
    const wxString saved = construction.Save();
    RequireFiniteNumbers(saved);
    TextConstruction again(saved);
}

void RunConstructionFile(const std::string& input) {
    FakeObjectTree tree;
    FakePrompter prompter;
    // Unknown type words and objects without a scene are logged; the log is not under test.
    wxLogNull quiet;
    Konstruktion document;
    // Read as a file's bytes are read: its character set found, the damage in it replaced.
    const DecodedText text = DecodeText(input.data(), input.size());
    Require(text.utf8.empty() || !wxString::FromUTF8(text.utf8.data(), text.utf8.size()).empty());
    if (!document.LoadFileUtf8(text.utf8, text.IsDamaged()))
        return;
    const wxString saved = document.BuildFileText();
    RequireFiniteNumbers(saved);
    // The file's own history, however damaged, is taken back and done again.
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    while (!document.GetUndoStack().empty())
        document.Undo(removed, removedItems);
    while (!document.GetRedoStack().empty())
        document.Redo(removed, removedItems);
    Konstruktion again;
    Require(again.LoadFileText(saved));
}

void RunMacroFile(const std::string& input) {
    FakeObjectTree tree;
    FakePrompter prompter;
    wxLogNull quiet;
    Konstruktion document;
    Require(document.LoadFileText("<objekte><Name>A</Name><objekttyp>Punkt</objekttyp></objekte>"
                                  "<objekte><Name>B</Name><objekttyp>Punkt</objekttyp>"
                                  "<PosX>1</PosX></objekte>"));
    document.ApplyMacroText(AsText(input), "Makro", {0, 1});
    document.ApplyMacroText(AsText(input), "Makro", {});
    RequireFiniteNumbers(document.BuildFileText());
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    while (!document.GetUndoStack().empty())
        document.Undo(removed, removedItems);
    Require(document.GetObjects().size() == 2);
    while (!document.GetRedoStack().empty())
        document.Redo(removed, removedItems);
}

void RunTermText(const std::string& input) {
    FakeDocument document;
    KynTerm* term = document.Adopt(std::make_unique<KynTerm>())->AsTerm();
    term->SetName("T");
    term->DefineAsExpression(AsText(input));
    term->Realize();
    term->Update();
    term->Reparse();
    term->Update();
    const KynAlgObject value = term->GetValue();
    Require(value.FiniteOrUndefined().GetKind() == value.GetKind());
    term->Describe();
    term->Save();
}

void RunSettingsText(const std::string& input) {
    Einstellungen settings;
    settings.FromText(AsText(input), false);
    Einstellungen again;
    again.FromText(settings.ToText(), false);
}

void RunCommandHistory(const std::string& input) {
    QuietDocument quiet;
    ByteChoices choices(input);
    // A few dozen objects and steps, and saving only where the history saves and at its end,
    // keep an input short, so that a short run tries many histories.
    CommandHistory history(quiet.document, choices, 24, CommandHistory::SaveChecks::AtSaveAndEnd);
    RequireNoFaults(history.Run(64));
}

void RunTypedInputs(const std::string& input) {
    QuietDocument quiet;
    BuildTypedInputStart(quiet.document);
    Faults faults;
    // A few inputs per run keep a run short.
    const std::vector<TypedInputRecord> records = TypedInputRecords(input);
    for (size_t i = 0; i < records.size() && i < 8 && faults.empty(); ++i)
        faults = RunTypedInput(quiet.document, records[i].input, records[i].fields);
    RequireNoFaults(faults);
}
