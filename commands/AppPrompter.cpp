// The application's prompter, found behind the core's.
#include "commands/AppPrompter.h"

AppPrompter* GetAppPrompter() { return dynamic_cast<AppPrompter*>(Prompter); }
