// Konstruktion: applying a macro file to selected objects, again and again along its recursions,
// as one undoable step; and the recursions the document itself carries for the macros saved
// from it.
#include <algorithm>
#include <cstddef>
#include <memory>

#include <wx/filename.h>
#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "document/MacroFile.h"
#include "document/ObjectFactory.h"
#include "document/TextFile.h"
#include "objects/StoredTexts.h"

namespace {

// Above this much work the user is asked first; above the limit the macro is refused, since
// every further level multiplies it.
const std::uint64_t WorkToAskAbout = 10000;
const std::uint64_t WorkLimit = 200000;

struct PendingApplication {
    std::vector<wxString> inputNames;
    long level = 0;
};

// "%1%", "%2%", ... in a macro object's name stand for the names of the inputs.
wxString WithInputNames(wxString name, const std::vector<wxString>& inputNames) {
    for (size_t j = 0; j < inputNames.size(); ++j)
        name.Replace(wxString::Format("%%%d%%", int(j + 1)), inputNames[j]);
    return name;
}

long AskDepth() {
    if (!Prompter)
        return -1;
    return Prompter->AskNumber("Gib die Anzahl der Rekursionen ein: ", wxGetTranslation("Zahl:"),
                               wxGetTranslation("Rekursionstiefe"), 1, 0, 100);
}

// False when the work is beyond the limit, or the user declines it.
bool AcceptWork(std::uint64_t work) {
    if (work > WorkLimit) {
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Das Makro wuerde zu viele Objekte erzeugen (hoechstens %s)."),
            wxString::Format("%llu", static_cast<unsigned long long>(WorkLimit))));
        return false;
    }
    if (work <= WorkToAskAbout)
        return true;
    return Prompter && Prompter->AskYesNo(
                           wxString::Format(
                               wxGetTranslation("Das Makro erzeugt %s Objekte. Trotzdem anwenden?"),
                               wxString::Format("%llu", static_cast<unsigned long long>(work))),
                           wxGetTranslation("Frage:"));
}

// A free text of the macro as it can be stored, the user told when it had to end before a tag.
wxString StorableMacroText(const wxString& text) {
    return StorableFreeText(
        text, wxTRANSLATE("Beschreibung und Hilfetexte eines Makros duerfen keine Tags "
                          "enthalten und enden daher vor dem ersten."));
}

} // namespace

void Konstruktion::ApplyMacro(const wxString& path, ObjectIndexList inputs) {
    const Utf8FileContent file = ReadTextFileUtf8(path);
    if (file.state == TextFileState::Missing)
        return;
    if (file.state == TextFileState::Unreadable) {
        ShowUserMessage(
            wxString::Format(wxGetTranslation("Die Datei %s kann nicht gelesen werden."), path));
        return;
    }
    // A damaged macro would build what survived of it, under names and with parents the
    // damage may have changed, and give the user no way to tell: it is not applied at all.
    if (!IsWholeFileText(file.utf8, file.damaged)) {
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Die Makrodatei %s ist beschaedigt; das Makro wird nicht angewandt."),
            path));
        return;
    }
    wxString text;
    AssignUtf8(text, file.utf8);
    ApplyMacroText(text, wxFileName(path).GetName(), std::move(inputs));
}

void Konstruktion::ApplyMacroText(const wxString& text, const wxString& label,
                                  ObjectIndexList inputs) {
    std::vector<wxString> inputNames;
    for (int position : inputs) {
        KynObject* input = position >= 0 ? GetObject(size_t(position)) : nullptr;
        if (!input) {
            ShowUserMessage(wxGetTranslation("Fehlerhafte Eingabe!"));
            return;
        }
        inputNames.push_back(input->GetName());
    }
    const MacroFile macro = ParseMacroText(text);
    wxString refusal = CheckMacroInputs(macro, inputs.size());
    const long depth = !refusal.empty() || macro.recursions.empty() ? 0 : AskDepth();
    if (depth > 0)
        refusal = CheckMacroRecursions(macro);
    if (!refusal.empty()) {
        ShowUserMessage(refusal);
        return;
    }
    if (!AcceptWork(CountMacroWork(macro, inputs.size(), depth)))
        return;

    BeginUndoStep(inputs, label);
    BusyGuard busy;
    KynObjectList added;
    KynObjectList orphans;
    KynObjectList cut;
    // Worked last in, first out: each application's recursions run before its siblings'.
    std::vector<PendingApplication> pending{{inputNames, 0}};
    while (!pending.empty()) {
        const PendingApplication application = pending.back();
        pending.pop_back();
        const RenameMap renames = ApplyMacroOnce(macro, application.inputNames,
                                                 application.level == depth, added, orphans, cut);
        if (application.level >= depth)
            continue;
        for (const std::vector<wxString>& recursion : macro.recursions) {
            PendingApplication next{{}, application.level + 1};
            for (const wxString& name : recursion)
                next.inputNames.push_back(renames.at(name));
            pending.push_back(next);
        }
    }

    InvalidateAllDependentLists();
    for (int position : inputs)
        m_objects[size_t(position)]->UpdateDependents();
    // Objects built on the macro's own free objects hang below no input.
    for (KynObject* object : added)
        if (object->ParentList().empty())
            object->UpdateDependents();
    MakeUndefined(orphans);
    ReportCutTexts(cut);
    if (!added.empty())
        FinishUndoStepForObjects(added);
}

RenameMap Konstruktion::ApplyMacroOnce(const MacroFile& macro,
                                       const std::vector<wxString>& inputNames, bool deepest,
                                       KynObjectList& added, KynObjectList& orphans,
                                       KynObjectList& cut) {
    RenameMap renames;
    std::vector<std::unique_ptr<KynObject>> kept;
    for (const MacroObjectText& entry : macro.objects) {
        const bool given = entry.givenNumber > 0;
        if (given)
            renames.emplace(entry.name, inputNames[size_t(entry.givenNumber - 1)]);
        else
            renames.emplace(entry.name,
                            ReserveUniqueName(entry.auxiliary
                                                  ? entry.name
                                                  : WithInputNames(entry.name, inputNames)));
        // Given objects stand for the inputs; objects that only served the saving of the macro
        // are left out unless it has no inputs.
        const bool dropped =
            (!inputNames.empty() && (given || entry.unneeded)) || (entry.final && !deepest);
        if (dropped)
            continue;
        bool textCut = false;
        kept.push_back(MakeObjectFromText(entry.text, m_sceneStateSet.get(), &textCut));
        if (textCut)
            cut.push_back(kept.back().get());
    }
    KynObjectList loaded;
    for (std::unique_ptr<KynObject>& object : kept) {
        object->ApplyRenames(renames);
        loaded.push_back(object.get());
        AddObject(object.release());
    }
    const KynObjectList unlinked = LinkObjectsByName(loaded);
    for (KynObject* object : loaded)
        RealizeIntoScene(*object);
    // An application that added nothing changed nothing, not even the count.
    if (!loaded.empty())
        ++m_counters.Makrozaehler;
    added.insert(added.end(), loaded.begin(), loaded.end());
    orphans.insert(orphans.end(), unlinked.begin(), unlinked.end());
    return renames;
}

void Konstruktion::RemoveRecursion(unsigned index) {
    if (index < m_recursions.size())
        m_recursions.erase(m_recursions.begin() + index);
}

// Taken in ascending places, each goes back where it stood before the ones above it were taken.
void Konstruktion::RestoreRecursions(const std::vector<KeptRecursion>& recursions) {
    for (const KeptRecursion& kept : recursions) {
        KynObjectList recursion;
        for (const wxString& name : kept.names)
            if (KynObject* object = FindObjectByName(name))
                recursion.push_back(object);
        if (recursion.size() != kept.names.size())
            continue;
        const size_t place = std::min(kept.place, m_recursions.size());
        m_recursions.insert(m_recursions.begin() + static_cast<std::ptrdiff_t>(place),
                            std::move(recursion));
    }
}

void Konstruktion::SetMacroDescription(const wxString& text) {
    m_macroDescription = StorableMacroText(text);
}

void Konstruktion::SetMacroHelpTexts(std::vector<wxString> texts) {
    for (wxString& text : texts)
        text = StorableMacroText(text);
    m_macroHelpTexts = std::move(texts);
}
