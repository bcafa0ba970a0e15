// A picture the user picks as an object's texture: the chooser, and the picture brought beside
// the construction so that the construction keeps its pictures when it moves.
#pragma once

#include <wx/string.h>

// The picture the user picks, starting in the folder, which then becomes the picture's folder;
// empty when the user cancels. Files without an extension show too.
wxString ChooseTexturePicture(wxString& folder);

enum ReplaceRule { AskBeforeReplacing, ReplaceWithoutAsking };

// Copies the picked picture into the construction's folder unless it is that very file; another
// file of its name there is replaced (after a question, by the rule). Answers the picture's path
// there, or empty when there is none to use (a missing picture, a failed copy: both reported; a
// replacement the user declined keeps and answers the file that is there).
wxString PlaceTextureBesideConstruction(const wxString& chosen, const wxString& constructionFolder,
                                        ReplaceRule rule);

// The name an object keeps for the picture at the path: the bare name while the working
// directory is the picture's folder, else the full path.
wxString TextureName(const wxString& path);
