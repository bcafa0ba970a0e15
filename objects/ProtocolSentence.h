// Construction-protocol sentences as tables of pieces: phrases that pass through the message
// catalog, fixed punctuation, and the names of the object's parents.
#pragma once

#include <cstddef>
#include <wx/intl.h>
#include <wx/string.h>

#include "objects/KynObject.h"

struct SentencePiece {
    // End closes a sentence shorter than the room it has; a value-initialized piece is one.
    enum Kind { End, Phrase, Literal, ParentName, FirstParentsParentName };
    Kind kind;
    const char* text;
    size_t parent;
};

// A sentence of at most MaxPieces pieces, kept in place so that kind tables can be constant.
struct Sentence {
    static constexpr size_t MaxPieces = 12;
    SentencePiece pieces[MaxPieces];
};

// Mark phrases with wxTRANSLATE where the tables spell them, so the catalog tools find them.
// Phrases are UTF-8.
constexpr SentencePiece Phrase(const char* text) { return {SentencePiece::Phrase, text, 0}; }
constexpr SentencePiece Literal(const char* text) { return {SentencePiece::Literal, text, 0}; }
constexpr SentencePiece NameOfParent(size_t index) {
    return {SentencePiece::ParentName, "", index};
}
// The parents of the first parent, for objects that are named after what their parent is built
// on.
constexpr SentencePiece NameOfFirstParentsParent(size_t index) {
    return {SentencePiece::FirstParentsParentName, "", index};
}

// The pieces joined; a parent the list does not hold (a damaged file) leaves its place empty.
wxString ComposeSentence(const Sentence& sentence, const KynObjectList& parents);

// What an object writes for a kind its class does not know.
wxString UnusualKindSentence();

// The closing measures of round objects: "Mittelpunkt: (x|y|z) Radius: r", with the decimals
// setting.
wxString CentreAndRadiusText(const osg::Vec3f& centre, double radius);
