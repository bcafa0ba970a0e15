// Making a construction object from the type word its saved text carries ("objekttyp").
#pragma once

#include <memory>

#include <osg/StateSet>
#include <wx/string.h>

#include "objects/KynObject.h"

// A new object of the class the word names, with the colour and size the settings give its
// class; null for a word no class answers to. The word must match exactly, case included.
// Lights switch themselves on in the scene state set.
std::unique_ptr<KynObject> MakeObjectOfTypeWord(const wxString& word, osg::StateSet* sceneStateSet);
// Loads the object from a saved text read element by element (SoundFlatText): no value is taken
// from inside another, and none keeps a tag. Answers whether a value had to be cut at a tag.
bool LoadObjectText(KynObject& object, const wxString& text);
// The name a saved text gives its object, read as LoadObjectText reads it.
wxString NameInObjectText(const wxString& text);
// The object a saved text describes, loaded from it but neither linked nor realized. An unknown
// type word gives a plain object and an error in the log. *cut as for LoadObjectText.
std::unique_ptr<KynObject> MakeObjectFromText(const wxString& text, osg::StateSet* sceneStateSet,
                                              bool* cut = nullptr);
// The same from a text the caller no longer needs: it is made sound in place, without a copy.
std::unique_ptr<KynObject> MakeObjectFromOwnText(wxString& text, osg::StateSet* sceneStateSet,
                                                 bool* cut = nullptr);
