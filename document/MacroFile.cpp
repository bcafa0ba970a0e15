// Reading a macro file's objects and recursions, and the checks that keep an application from
// indexing past its inputs or running without end.
#include "document/MacroFile.h"

#include <algorithm>
#include <limits>
#include <set>

#include <wx/intl.h>

#include "objects/TagElements.h"
#include "objects/TaggedText.h"

namespace {

// Turns a macro file's text into object records and lists of recursion names, then judges them
// without building anything. ParseMacroText fills a MacroFile; the two check functions read it and
// answer either an empty string or the first problem found, worded for the user; CountMacroWork
// works out how much an application would create. The arithmetic stops at this highest 64-bit
// value instead of wrapping round, so a huge count cannot pass for a small one.
const std::uint64_t Saturated = std::numeric_limits<std::uint64_t>::max();

// Dividing the limit by a finds an overflow before it happens; the test for a != 0 keeps that
// division from running on zero, where the product is 0 anyway.
std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > Saturated / a ? Saturated : a * b;
}

// Saturated - a cannot wrap, whereas a + b may already have wrapped by the time it is compared.
std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
    return b > Saturated - a ? Saturated : a + b;
}

// Recursion names must still name an object after every application but the deepest one.
bool StaysForRecursions(const MacroObjectText& object) {
    // Given objects pass even when marked final or unneeded, because the inputs stand in for them.
    return object.givenNumber > 0 || (!object.final && !object.unneeded);
}

} // namespace

// Takes the highest number, not how many objects carry one: given numbers 1 and 3 make 3. Starting
// at 0 covers a macro without inputs and ignores negative numbers.
int MacroFile::CountInputs() const {
    int inputs = 0;
    for (const MacroObjectText& object : objects)
        inputs = std::max(inputs, object.givenNumber);
    return inputs;
}

MacroFile ParseMacroText(const wxString& text) {
    MacroFile macro;
    // Like a construction file, only from the file's own elements.
    const std::vector<TagElement> elements = ReadTopLevelElements(text);
    for (const wxString& objectText : ElementValues(elements, "objekte")) {
        MacroObjectText object;
        object.text = objectText;
        // Read as the object itself will be read when it is made.
        bool cut = false;
        // The name and marks come from this copy, while the record's text keeps the element as it
        // was read.
        const wxString sound = SoundFlatText(objectText, &cut);
        object.name = GetTagValue("Name", sound);
        object.givenNumber = TextToInt(GetTagValue("ObjGegeben", sound));
        object.auxiliary = TextToInt(GetTagValue("Hilfsobjekt", sound)) != 0;
        object.unneeded = TextToInt(GetTagValue("ObjUnnoetig", sound)) != 0;
        object.final = TextToInt(GetTagValue("ObjFinal", sound)) != 0;
        macro.objects.push_back(object);
    }
    for (const wxString& recursion : ElementValues(elements, "Rekursion"))
        macro.recursions.push_back(ReadRecursionNames(recursion));
    return macro;
}

std::vector<wxString> ReadRecursionNames(const wxString& recursion) {
    std::vector<wxString> names;
    for (const wxString& name : ElementValues(ReadTopLevelElements(recursion), "RName"))
        names.push_back(TrimWhitespace(CutAtFirstTag(name)));
    return names;
}

wxString CheckMacroInputs(const MacroFile& macro, size_t inputCount) {
    const int needed = macro.CountInputs();
    // Surplus inputs pass; only too few are refused.
    if (size_t(needed) > inputCount)
        return wxString::Format(
            wxGetTranslation("Das Makro braucht %d Eingabeobjekte, gewaehlt sind %d."), needed,
            int(inputCount));
    // Names link the macro's objects to each other: an empty one would stand in for every name
    // that links nowhere.
    std::set<wxString> names;
    for (const MacroObjectText& object : macro.objects) {
        if (object.name.empty())
            return wxGetTranslation("Das Makro enthaelt ein Objekt ohne Namen.");
        if (!names.insert(object.name).second)
            return wxString::Format(wxGetTranslation("Das Makro enthaelt den Namen %s mehrfach."),
                                    object.name);
    }
    return {};
}

wxString CheckMacroRecursions(const MacroFile& macro) {
    const size_t needed = size_t(std::max(macro.CountInputs(), 0));
    for (size_t i = 0; i < macro.recursions.size(); ++i) {
        const std::vector<wxString>& names = macro.recursions[i];
        if (names.size() < needed)
            return wxString::Format(
                wxGetTranslation("Die Rekursion %d nennt %d Objekte, das Makro braucht %d."),
                int(i + 1), int(names.size()), int(needed));
        for (const wxString& name : names) {
            // Takes the first object of that name; duplicates are refused by CheckMacroInputs, not
            // here.
            auto named = std::find_if(macro.objects.begin(), macro.objects.end(),
                                      [&name](const MacroObjectText& o) { return o.name == name; });
            // The end test has to come first, since the iterator must not be dereferenced there.
            if (named == macro.objects.end() || !StaysForRecursions(*named))
                return wxString::Format(
                    wxGetTranslation("Die Rekursion %d nennt das Objekt %s, das das Makro "
                                     "nicht erzeugt."),
                    int(i + 1), name);
        }
    }
    return {};
}

// Two recursions to depth 3 give 1 + 2 + 4 + 8 = 15 applications; with four added objects each,
// the work is 60.
std::uint64_t CountMacroWork(const MacroFile& macro, size_t inputCount, long depth) {
    const std::uint64_t recursions = macro.recursions.size();
    std::uint64_t applications = 1;
    // One recursion means one application per level, so 1 + depth needs no loop. A depth of 0 or
    // below leaves the single application.
    if (depth > 0 && recursions == 1)
        applications = SaturatingSum(1, std::uint64_t(depth));
    // With two or more recursions the count saturates within 64 levels.
    std::uint64_t levelApplications = 1;
    for (long level = 1; recursions > 1 && level <= depth && applications != Saturated; ++level) {
        levelApplications = SaturatingProduct(levelApplications, recursions);
        applications = SaturatingSum(applications, levelApplications);
    }
    std::uint64_t added = 0;
    // Without inputs nothing stands in for the given objects, so they count as added too.
    for (const MacroObjectText& object : macro.objects)
        if (inputCount == 0 || object.givenNumber <= 0)
            ++added;
    return SaturatingProduct(applications, std::max<std::uint64_t>(added, 1));
}
