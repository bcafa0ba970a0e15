// A picture the user picks as an object's texture: the chooser, and the picture brought beside
// the construction so that the construction keeps its pictures when it moves; and the pictures and
// models it names carried along when it is saved into another folder.
#pragma once

#include <vector>

#include <wx/string.h>

// The picture the user picks, starting in the folder, which then becomes the picture's folder;
// empty when the user cancels. Files without an extension show too.
wxString ChooseTexturePicture(wxString& folder);

// Copies the picked picture into the construction's folder unless it is that very file; another
// file of its name there, which may be another construction's, is replaced only when the user
// agrees. Answers the picture's path there, or empty when there is none to use (a missing
// picture, a failed copy: both reported; a replacement the user declined keeps and answers the
// file that is there).
wxString PlaceTextureBesideConstruction(const wxString& chosen, const wxString& constructionFolder);

// Copies each file named by its bare name that lies in the old folder into the new one, so that
// a construction saved there finds its pictures and models by the names it keeps. A different
// file of the name in the new folder is replaced only when the user agrees; one with the same
// bytes is kept without a question. Names with a folder, files the old folder does not hold and a
// new folder that is the old one are left alone. Answers the names whose copy failed.
std::vector<wxString> CarryNamedFiles(const std::vector<wxString>& names, const wxString& oldFolder,
                                      const wxString& newFolder);

// The name an object keeps for the picture at the path: the bare name while the working
// directory is the picture's folder, else the full path.
wxString TextureName(const wxString& path);
