// What every command says when the document refuses to create an object: one message, with the
// reason where the parents show it, so that no command ends in silence.
#pragma once

#include <wx/string.h>

#include "document/CreationCommand.h"
#include "document/ObjectIndexList.h"

class Konstruktion;
class KynObject;

// The message for a construction that needs different objects where the one of the name stands
// at two places.
wxString RepeatedObjectMessage(const wxString& name);

// Tells the user that the document refused the command on the parents, and why.
void TellRefusedCreation(const Konstruktion& document, CreationCommand command,
                         const ObjectIndexList& parents);

// The document's creation; when the document refuses, the user is told why and null answered.
KynObject* CreateOrTellWhy(Konstruktion& document, CreationCommand command,
                           const ObjectIndexList& parents);
