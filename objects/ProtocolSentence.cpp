// Joining the pieces of a construction-protocol sentence, and the measures of round objects.
#include "objects/ProtocolSentence.h"

#include "objects/Globals.h"

namespace {

// The bounds test runs first, so a short list is never indexed; a null entry also gives an empty
// name.
wxString NameAt(const KynObjectList& objects, size_t index) {
    return index < objects.size() && objects[index] ? objects[index]->GetName() : wxString();
}

} // namespace

wxString ComposeSentence(const Sentence& sentence, const KynObjectList& parents) {
    wxString text;
    for (const SentencePiece& piece : sentence.pieces) {
        switch (piece.kind) {
        // Pieces left out of a table are zero, which is End: a table of three stops at its fourth
        // piece, and one filling all twelve leaves by the loop's end.
        case SentencePiece::End:
            return text;
        case SentencePiece::Phrase:
            text += wxGetTranslation(wxString::FromUTF8(piece.text));
            break;
        case SentencePiece::Literal:
            // Not looked up in the catalog, and converted by wxString's default rather than as
            // UTF-8, so literals should stay ASCII.
            text += piece.text;
            break;
        case SentencePiece::ParentName:
            text += NameAt(parents, piece.parent);
            break;
        case SentencePiece::FirstParentsParentName:
            // The index counts in the first parent's own list: 1 names that parent's second
            // parent.
            if (!parents.empty() && parents.front())
                text += NameAt(parents.front()->GetParents(), piece.parent);
            break;
        }
    }
    return text;
}

wxString UnusualKindSentence() {
    return wxGetTranslation(wxString::FromUTF8(" sehr ungewöhnlich!"));
}

wxString CentreAndRadiusText(const osg::Vec3f& centre, double radius) {
    const int k = DecimalPlaces;
    // Each * takes its precision from the int before the value: with k = 2, 1.5 becomes "1.50"
    // padded on the left to seven characters.
    return wxGetTranslation("Mittelpunkt: ") +
           wxString::Format("(%7.*f|%7.*f|%7.*f)", k, centre.x(), k, centre.y(), k, centre.z()) +
           wxGetTranslation(" Radius: ") + wxString::Format("%7.*f", k, radius);
}
