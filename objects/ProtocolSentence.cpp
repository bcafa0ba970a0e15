// Joining the pieces of a construction-protocol sentence.
#include "objects/ProtocolSentence.h"

wxString ComposeSentence(const Sentence& sentence, const KynObjectList& parents) {
    wxString text;
    for (const SentencePiece& piece : sentence) {
        switch (piece.kind) {
        case SentencePiece::Phrase:
            text += wxGetTranslation(piece.text);
            break;
        case SentencePiece::Literal:
            text += piece.text;
            break;
        case SentencePiece::ParentName:
            if (piece.parent < parents.size() && parents[piece.parent])
                text += parents[piece.parent]->GetName();
            break;
        }
    }
    return text;
}

wxString UnusualKindSentence() {
    return wxGetTranslation(wxString::FromUTF8(" sehr ungewöhnlich!"));
}
