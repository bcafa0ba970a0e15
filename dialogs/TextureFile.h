// A picture the user picks as an object's texture: the chooser, and the picture brought beside
// the construction so that the construction keeps its pictures when it moves; and the pictures and
// models it names carried along when it is saved into another folder, under free names where
// other files hold theirs.
#pragma once

#include <vector>

#include <wx/string.h>

#include "dialogs/rules/CarriedFiles.h"
#include "objects/KynObject.h"

// The picture the user picks, starting in the folder, which then becomes the picture's folder;
// empty when the user cancels. Files without an extension show too.
wxString ChooseTexturePicture(wxString& folder);

// Copies the picked picture into the construction's folder unless it is that very file; another
// file of its name there, which may be another construction's, is replaced only when the user
// agrees. Answers the picture's path there, or empty when there is none to use (a missing
// picture, a failed copy: both reported; a replacement the user declined keeps and answers the
// file that is there).
wxString PlaceTextureBesideConstruction(const wxString& chosen, const wxString& constructionFolder);

// The files the construction names by their bare names, found in the old folder, and where each
// goes in the new one (see PlanCarriedFiles); nothing asked, nothing written.
std::vector<CarriedFile> PlanCarriedFiles(const std::vector<wxString>& names,
                                          const wxString& oldFolder, const wxString& newFolder);
// The names the plan changes, each to the one it takes in the new folder; and the other way.
RenameMap CarriedRenames(const std::vector<CarriedFile>& plan);
RenameMap ReversedRenames(const RenameMap& renames);
// Makes the copies the plan holds, a failed one harming no file there. Answers the names of the
// files whose copy failed, as the new folder names them.
std::vector<wxString> CopyCarriedFiles(const std::vector<CarriedFile>& plan);

// The name an object keeps for the picture at the path: the bare name while the working
// directory is the picture's folder, else the full path.
wxString TextureName(const wxString& path);
