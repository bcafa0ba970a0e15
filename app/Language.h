// The user's language: the table offered at the first start, the stored choice under "Sprache"
// and the application locale that translates every text.
#pragma once

#include <vector>

#include <wx/string.h>

class wxConfigBase;
class AppPrompter;

struct LanguageChoice {
    const char* text; // shown untranslated, so a user finds their language whatever is set
    int code;         // the framework's wxLANGUAGE_* value
};

// The five rows of the language question, in their fixed order.
const std::vector<LanguageChoice>& LanguageChoices();

// Asks for the language; a cancelled question chooses the system's default language.
int AskLanguage(AppPrompter& prompter);

// The stored language, or -1 when none is stored or the stored value is unreadable.
int ReadStoredLanguage(wxConfigBase& config);

// The stored language; when none is stored, asks once (without a prompter, the system default)
// and stores the answer. Either way the language is then applied.
int SettleLanguage(wxConfigBase& config, AppPrompter* prompter);

// Replaces the application locale by one for the language with the "zentrik" catalog (German
// message ids), looked up below StartDirectory's "locale" folder. A language the system cannot
// set or a missing catalog leaves the German texts. Numbers keep the "C" form afterwards.
void ApplyLanguage(int code);

// Drops the application locale; before the framework shuts down.
void ReleaseLanguage();

// Asks for a new language; unless the user cancels, applies and stores it. True when changed.
bool SwitchLanguage(wxConfigBase& config, AppPrompter& prompter);
