// Language table, stored choice and the application locale.
#include "app/Language.h"

#include <clocale>
#include <memory>

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "commands/AppPrompter.h"
#include "objects/Globals.h"

namespace {

const char* const LanguageKey = "Sprache";

// Built on first use: the locale must not exist before the application object does.
std::unique_ptr<wxLocale>& ApplicationLocale() {
    static std::unique_ptr<wxLocale> locale;
    return locale;
}

} // namespace

const std::vector<LanguageChoice>& LanguageChoices() {
    static const std::vector<LanguageChoice> choices = {
        {"System default", wxLANGUAGE_DEFAULT},
        {"French", wxLANGUAGE_FRENCH},
        {"German", wxLANGUAGE_GERMAN},
        {"English", wxLANGUAGE_ENGLISH},
        {"Traditional Chinese", wxLANGUAGE_CHINESE_TRADITIONAL},
    };
    return choices;
}

namespace {

// The chosen language's code, or -1 when the question is cancelled.
int ChooseLanguage(AppPrompter& prompter) {
    std::vector<wxString> texts;
    for (const LanguageChoice& choice : LanguageChoices())
        texts.push_back(choice.text);
    const int row = prompter.AskChoice("Please choose language:", "Language", texts);
    if (row < 0 || row >= static_cast<int>(texts.size()))
        return -1;
    return LanguageChoices()[row].code;
}

void StoreLanguage(wxConfigBase& config, int code) {
    config.Write(LanguageKey, static_cast<long>(code));
    config.Flush();
}

} // namespace

int AskLanguage(AppPrompter& prompter) {
    const int code = ChooseLanguage(prompter);
    return code == -1 ? wxLANGUAGE_DEFAULT : code;
}

int ReadStoredLanguage(wxConfigBase& config) {
    long code = -1;
    if (!config.Read(LanguageKey, &code) || code < -1 || code >= wxLANGUAGE_USER_DEFINED)
        return -1;
    return static_cast<int>(code);
}

int SettleLanguage(wxConfigBase& config, AppPrompter* prompter) {
    int code = ReadStoredLanguage(config);
    if (code == -1) {
        code = prompter ? AskLanguage(*prompter) : wxLANGUAGE_DEFAULT;
        StoreLanguage(config, code);
    }
    ApplyLanguage(code);
    return code;
}

void ApplyLanguage(int code) {
    // The framework warns when the system lacks the locale; the program then simply stays German.
    wxLogNull quiet;
    std::unique_ptr<wxLocale>& locale = ApplicationLocale();
    locale.reset(); // a locale is initialised once, so a new choice needs a new one
    locale = std::make_unique<wxLocale>();
    wxLocale::AddCatalogLookupPathPrefix(StartDirectory + "/locale");
    locale->Init(code, wxLOCALE_LOAD_DEFAULT);
    locale->AddCatalog("zentrik", wxLANGUAGE_GERMAN, "utf-8");
    std::setlocale(LC_NUMERIC, "C");
}

void ReleaseLanguage() { ApplicationLocale().reset(); }

bool SwitchLanguage(wxConfigBase& config, AppPrompter& prompter) {
    const int code = ChooseLanguage(prompter);
    if (code == -1)
        return false;
    ApplyLanguage(code);
    StoreLanguage(config, code);
    return true;
}
