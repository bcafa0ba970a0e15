// Konstruktion: terms from a text, and the radius term the user chooses for a sphere or circle.
#include <cmath>
#include <cstdlib>

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/TagElements.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

// The number the text reads as, or 0 when it reads as none (or as an infinity).
double NumberOrZero(const wxString& text) {
    double number = 0.0;
    return text.ToCDouble(&number) && std::isfinite(number) ? number : 0.0;
}

} // namespace

KynTerm* Konstruktion::CreateTerm(const wxString& text) {
    BeginUndoStep({}, wxGetTranslation("Term erstellen"));
    auto term = std::make_unique<KynTerm>();
    // The text is stored as it stands: a tag in it would end the element early or start others.
    const wxString storable = CutAtFirstTag(text);
    term->DefineAsExpression(storable);
    // The build parses the text and links the objects it names, found in this document.
    term->SetDocument(this);
    KynTerm* created = AddCreated(std::move(term), wxGetTranslation("TERM"));
    if (storable.length() != text.length())
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Der Text des Terms %s darf keine Tags enthalten und endet daher vor "
                             "dem ersten: %s"),
            created->GetName(), storable));
    return created;
}

KynTerm* Konstruktion::ChooseRadiusTerm() {
    const RadiusAnswer answer =
        Prompter ? Prompter->AskRadius(wxGetTranslation("Radius")) : RadiusAnswer();
    const wxString value = answer.value.empty() ? wxString("1") : answer.value;
    const wxString name = answer.name.empty() ? wxString("t") : answer.name;

    if (answer.choice == RadiusAnswer::ExistingTerm)
        if (KynObject* found = FindObjectByName(name))
            if (KynTerm* term = found->AsTerm())
                return term;
    if (answer.choice == RadiusAnswer::NewSlider) {
        KynSchieberegler* slider = CreateSlider();
        // The value stands in the middle of the range, which runs from 0 for a positive value;
        // a value of 0 still gets a range to slide over.
        const double x = NumberOrZero(value);
        const double halfRange = x != 0.0 ? std::abs(x) : 1.0;
        slider->SetMin(x - halfRange);
        slider->SetMax(x + halfRange);
        slider->Update();
        slider->SetValue(x);
        RenameObject(slider, name, true);
        slider->Update();
        return slider;
    }
    // A new expression, also when no term bears the name asked for.
    KynTerm* term = CreateTerm(value);
    RenameObject(term, name, true);
    return term;
}
