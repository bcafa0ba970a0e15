// The words the kind tables' rows are written in, for the files that hold the tables.
#pragma once

#include <wx/intl.h>

#include "objects/KindTable.h"

// What the kind tables' rows are written in: the parent classes, the two marks and the sentence
// pieces most classes' sentences share ("<name> ist ... und ... .").
namespace KindRowWords {
using namespace Parent;
constexpr ChangedMark Keeps = ChangedMark::Keeps;
constexpr ChangedMark Sets = ChangedMark::Sets;
constexpr SentencePiece ist = Phrase(wxTRANSLATE(" ist"));
constexpr SentencePiece und = Phrase(wxTRANSLATE(" und "));
constexpr SentencePiece end = Literal(".\n");
} // namespace KindRowWords
