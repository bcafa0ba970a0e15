// Typed and imported inputs run on a document, with the checks after each.
#include "support/TypedInputs.h"

#include "commands/CommandLine.h"
#include "commands/FormulaCommands.h"
#include "dialogs/rules/EquationConstruction.h"
#include "dialogs/rules/TermInput.h"
#include "document/Konstruktion.h"
#include "document/PolygonImport.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/TypedNumber.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

// Feeds text fields to the builders behind the dialogs, the command line and the imports, and
// checks the document afterwards. RunTypedInput pads the fields, lets Run pick the builder, looks
// for faults, then undoes and redoes the input's steps. TypedInputRecords makes such inputs from
// raw bytes. The document carries over from one input to the next, so an edit reaches the last
// term in the list that is no slider, whichever input made it.
KynTerm* LastPlainTerm(Konstruktion& document) {
    const KynObjectList& objects = document.GetObjects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (KynTerm* term = (*it)->AsTerm())
            if (!dynamic_cast<KynSchieberegler*>(term))
                return term;
    return nullptr;
}

void RunEquation(Konstruktion& document, const std::vector<wxString>& f) {
    // The digits '0' to '3' have the codes 48 to 51 and so pick the forms 0 to 3; an empty field
    // picks form 0.
    const auto form = static_cast<EquationForm>(f[0].empty() ? 0 : (f[0][0].GetValue() % 4));
    EquationInput input{form, {}, f[1] == "1", f[2] != "0"};
    // The form's texts start at field 3, so the 16 fields RunTypedInput provides hold at most 13
    // of them.
    for (size_t i = 0; i < EquationFormRowOf(form).textCount; ++i)
        input.texts.push_back(f[3 + i]);
    if (AcceptsEquationInput(document, input))
        BuildFromEquation(document, input, [](const wxString&) {});
}

void RunSettings(Konstruktion& document, const wxString& text) {
    // The settings are global to the program. The copy is put back at the end, after the point,
    // line and vector were made under the settings read from the text.
    const Einstellungen saved = GlobalSettings();
    GlobalSettings().FromText(text, true);
    KynPoint* point = document.CreateFreePoint();
    point->SetPosition({1, 2, 3});
    point->Update();
    const ObjectIndexList ends = {document.FindObjectIndexByName("A"),
                                  document.FindObjectIndexByName("B")};
    document.Create(CreationCommand::CreateLineThroughTwoPoints, ends);
    document.Create(CreationCommand::CreateVectorFromTwoPoints, ends);
    GlobalSettings() = saved;
}

void Run(Konstruktion& document, TypedInput input, const std::vector<wxString>& f) {
    switch (input) {
    case TypedInput::NewTerm:
        BuildTermFromInput(document, {f[0], f[1], f[2], true, 22});
        break;
    case TypedInput::EditTerm:
        // Without a plain term in the document the edit does nothing.
        if (KynTerm* term = LastPlainTerm(document))
            ApplyTermInput(document, *term, {f[0], wxString(), f[1], true, 20});
        break;
    case TypedInput::CommandLine:
        CommandLineExecutor(document, [](const wxString&) {}).Execute(f[0]);
        break;
    case TypedInput::Curve:
        BuildParametricCurve(document, {f[0], f[1], f[2], f[3], f[4], f[5]});
        break;
    case TypedInput::HeightFunction:
        BuildHeightFunction(document, {f[0], {}, {}, f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
        break;
    case TypedInput::Surface:
        BuildParametricSurface(document,
                               {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]});
        break;
    case TypedInput::Equation:
        RunEquation(document, f);
        break;
    case TypedInput::PolygonImport: {
        PolygonImportOptions options;
        options.pointSize = ReadTypedNumber(f[1]).value;
        options.edgeSize = ReadTypedNumber(f[2]).value;
        ImportPolygons(document, ParseMathematicaPolygons(f[0]).polygons, options);
        break;
    }
    case TypedInput::Settings:
        RunSettings(document, f[0]);
        break;
    case TypedInput::Count:
        break;
    }
}

} // namespace

// The points get their names before the term is made, since its text "A*2" refers to A.
// RunSettings later looks up A and B by these names too.
void BuildTypedInputStart(Konstruktion& document) {
    KynPoint* a = document.CreateFreePoint();
    a->SetPosition({1, 0, 0});
    a->Update();
    KynPoint* b = document.CreateFreePoint();
    b->SetPosition({0, 2, 0});
    b->Update();
    document.RenameObject(a, "A");
    document.RenameObject(b, "B");
    document.RenameObject(document.CreateSlider(), "t");
    document.RenameObject(document.CreateTerm("A*2"), "T");
}

Faults RunTypedInput(Konstruktion& document, TypedInput input,
                     const std::vector<wxString>& fields) {
    std::vector<wxString> f = fields;
    // Run and RunEquation index the fields without checking the count, so missing ones must exist
    // as empty strings.
    f.resize(16);
    const ObjectTexts before = TextsOf(document);
    // The document may already hold steps of earlier inputs; only those above this mark are
    // undone.
    const size_t steps = document.GetUndoStack().size();
    Run(document, input, f);
    // Checked before the undo, while the input's objects are still in the document.
    Faults faults = ConstructionFaults(document);
    // Undoing every step the input recorded gives back the texts from before.
    ObjectIndexList removed;
    std::vector<TreeItemId> items;
    // The guard ends the loop after 1000 rounds should an undo not shorten the stack.
    for (size_t guard = 0; document.GetUndoStack().size() > steps && guard < 1000; ++guard)
        document.Undo(removed, items);
    const ObjectTexts after = TextsOf(document);
    if (after != before)
        faults.push_back("undo does not give back the texts before the input: " +
                         FirstChangedObject(before, after));
    // Redone, the input's objects stay for the inputs after it.
    for (size_t guard = 0; !document.GetRedoStack().empty() && guard < 1000; ++guard)
        document.Redo(removed, items);
    return faults;
}

// A record "Ax\x1fy" gives input 65 % 9 = 2, the command line, with the fields "x" and "y".
std::vector<TypedInputRecord> TypedInputRecords(const std::string& bytes) {
    std::vector<TypedInputRecord> records;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\x1e', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string record = bytes.substr(start, end - start);
        start = end + 1;
        // Two separators in a row leave a record without the byte that picks the input.
        if (record.empty())
            continue;
        // The cast to uint8_t keeps bytes from 0x80 up from giving a negative remainder. One empty
        // field is there from the start, so back() is valid for the first character.
        TypedInputRecord parsed{
            static_cast<TypedInput>(uint8_t(record[0]) % int(TypedInput::Count)), {wxString()}};
        for (size_t i = 1; i < record.size(); ++i) {
            if (record[i] == '\x1f')
                parsed.fields.emplace_back();
            else
                parsed.fields.back() += wxUniChar(uint8_t(record[i]));
        }
        records.push_back(parsed);
    }
    return records;
}
