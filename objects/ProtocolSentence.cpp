// Joining the pieces of a construction-protocol sentence, and the measures of round objects.
#include "objects/ProtocolSentence.h"

#include "objects/Globals.h"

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

wxString CentreAndRadiusText(const osg::Vec3f& centre, double radius) {
    const int k = DecimalPlaces;
    return wxGetTranslation("Mittelpunkt: ") +
           wxString::Format("(%7.*f|%7.*f|%7.*f)", k, centre.x(), k, centre.y(), k, centre.z()) +
           wxGetTranslation(" Radius: ") + wxString::Format("%7.*f", k, radius);
}
