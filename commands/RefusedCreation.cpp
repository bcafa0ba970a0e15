// The message of a refused creation.
#include "commands/RefusedCreation.h"

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/GuiServices.h"

// Creates an object and, when the document refuses, tells the user why. CreateOrTellWhy calls
// TellRefusedCreation after a null result, which words the message with RepeatedObjectMessage if
// the document names a repeated parent.
wxString RepeatedObjectMessage(const wxString& name) {
    return wxString::Format(wxGetTranslation("Das Objekt konnte nicht erzeugt werden: %1s kommt "
                                             "mehrfach vor, die Konstruktion braucht aber "
                                             "verschiedene Objekte!"),
                            name);
}

void TellRefusedCreation(const Konstruktion& document, CreationCommand command,
                         const ObjectIndexList& parents) {
    // The repeated parent is asked for first because the message can name it; the general text
    // covers the other refusals.
    if (const KynObject* repeated = document.RepeatedParentOf(command, parents))
        ShowUserMessage(RepeatedObjectMessage(repeated->GetName()));
    else
        ShowUserMessage(wxGetTranslation("Das Objekt konnte nicht erzeugt werden: Die gewaehlten "
                                         "Objekte passen nicht zu dieser Konstruktion!"));
}

KynObject* CreateOrTellWhy(Konstruktion& document, CreationCommand command,
                           const ObjectIndexList& parents) {
    KynObject* made = document.Create(command, parents);
    // Null still goes back after the message, so the caller must test the result.
    if (!made)
        TellRefusedCreation(document, command, parents);
    return made;
}
