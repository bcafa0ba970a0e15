// Konstruktion: terms from a text, and the radius term the user chooses for a sphere or circle.
#include <cmath>

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/TagElements.h"
#include "objects/TaggedText.h"
#include "objects/TypedNumber.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"
#include "terms/TermSyntax.h"

namespace {

// A new slider's value stands in the middle of its range, which runs from 0 for a positive value;
// a value of 0 still gets a range to slide over.
struct SliderRange {
    double minimum, value, maximum;
};

SliderRange SliderRangeAround(double x) {
    const double halfRange = x != 0.0 ? std::abs(x) : 1.0;
    return {x - halfRange, x, x + halfRange};
}

// A term's text is stored as it stands: a tag in it would end the element early or start others,
// so the text ends before its first tag; and it is read back without white space at its ends.
wxString StorableTermText(const wxString& typed) { return TrimWhitespace(CutAtFirstTag(typed)); }

void TellTermTextCut(const KynTerm& term, const wxString& typed) {
    if (HoldsTag(typed))
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Der Text des Terms %s darf keine Tags enthalten und endet daher vor "
                             "dem ersten: %s"),
            term.GetName(), term.GetTermString()));
}

KynTerm* TermNamed(Konstruktion& document, const wxString& name) {
    KynObject* found = document.FindObjectByName(name);
    return found ? found->AsTerm() : nullptr;
}

} // namespace

bool Konstruktion::AcceptsTermText(const wxString& text) {
    if (text.find(wxUniChar(0)) == wxString::npos)
        return true;
    ShowUserMessage(wxGetTranslation(
        "Der Text eines Terms darf kein Nullzeichen enthalten und wird nicht uebernommen!"));
    return false;
}

KynTerm* Konstruktion::CreateTerm(const wxString& text) {
    if (!AcceptsTermText(text))
        return nullptr;
    BeginUndoStep({}, wxGetTranslation("Term erstellen"));
    auto term = std::make_unique<KynTerm>();
    term->DefineAsExpression(StorableTermText(text));
    KynTerm* created = AddCreated(std::move(term), wxGetTranslation("TERM"));
    TellTermTextCut(*created, text);
    return created;
}

bool Konstruktion::ChangeTermText(KynTerm& term, const wxString& text) {
    if (!AcceptsTermText(text))
        return false;
    term.SetTermString(StorableTermText(text));
    TellTermTextCut(term, text);
    return true;
}

std::optional<RadiusAnswer> Konstruktion::AskRadius() {
    RadiusAnswer answer =
        Prompter ? Prompter->AskRadius(wxGetTranslation("Radius")) : RadiusAnswer();
    if (answer.value.empty())
        answer.value = "1";
    if (answer.name.empty())
        answer.name = "t";
    if (!AcceptsTermText(answer.value))
        return std::nullopt;
    if (answer.choice == RadiusAnswer::NewSlider) {
        const TypedNumber value = ReadTypedNumber(answer.value);
        if (!value) {
            ShowUserMessage(TypedNumberRefusal(value.fault, wxGetTranslation("Value")));
            return std::nullopt;
        }
        // The file keeps a slider's bounds as floats: bounds beyond them would read back as 0.
        const SliderRange range = SliderRangeAround(value.value);
        if (IsStorableReal(range.minimum) && IsStorableReal(range.maximum))
            return answer;
        ShowUserMessage(wxGetTranslation("Der Wert ist zu gross fuer einen Schieberegler: ") +
                        answer.value);
        return std::nullopt;
    }
    if (answer.choice == RadiusAnswer::ExistingTerm && TermNamed(*this, answer.name))
        return answer;
    // A new expression, also for a name that no term bears: a text that does not parse would
    // give a faulty term and a solid of no radius.
    if (TermTextsParseOrTell({answer.value}))
        return answer;
    return std::nullopt;
}

KynTerm* Konstruktion::ChooseRadiusTerm(const RadiusAnswer& answer) {
    if (answer.choice == RadiusAnswer::ExistingTerm)
        if (KynTerm* term = TermNamed(*this, answer.name))
            return term;
    if (answer.choice == RadiusAnswer::NewSlider) {
        KynSchieberegler* slider = CreateSlider();
        const SliderRange range = SliderRangeAround(ReadTypedNumber(answer.value).value);
        slider->SetMin(range.minimum);
        slider->SetMax(range.maximum);
        slider->Update();
        slider->SetValue(range.value);
        RenameObject(slider, answer.name, true);
        slider->Update();
        return slider;
    }
    // A new expression, also when no term bears the name asked for.
    KynTerm* term = CreateTerm(answer.value);
    RenameObject(term, answer.name, true);
    return term;
}
