// Construction-protocol sentences as tables of pieces: phrases that pass through the message
// catalog, fixed punctuation, and the names of the object's parents.
#pragma once

#include <cstddef>
#include <vector>
#include <wx/intl.h>
#include <wx/string.h>

#include "objects/KynObject.h"

struct SentencePiece {
    enum Kind { Phrase, Literal, ParentName };
    Kind kind;
    const char* text;
    size_t parent;
};

using Sentence = std::vector<SentencePiece>;

// Mark phrases with wxTRANSLATE where the tables spell them, so the catalog tools find them.
inline SentencePiece Phrase(const char* text) { return {SentencePiece::Phrase, text, 0}; }
inline SentencePiece Literal(const char* text) { return {SentencePiece::Literal, text, 0}; }
inline SentencePiece NameOfParent(size_t index) { return {SentencePiece::ParentName, "", index}; }

// The table's sentence for a kind, or null for a kind outside the table (read from a file).
template <size_t N> const Sentence* SentenceFromTable(const Sentence (&table)[N], int kind) {
    return kind >= 0 && static_cast<size_t>(kind) < N ? &table[kind] : nullptr;
}

// The pieces joined; a parent the list does not hold (a damaged file) leaves its place empty.
wxString ComposeSentence(const Sentence& sentence, const KynObjectList& parents);

// What an object writes for a kind its class does not know.
wxString UnusualKindSentence();

// The closing measures of round objects: "Mittelpunkt: (x|y|z) Radius: r", with the decimals
// setting.
wxString CentreAndRadiusText(const osg::Vec3f& centre, double radius);
