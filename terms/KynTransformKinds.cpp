// KynTransform: the table of construction kinds (stored number, parent classes, matrix, changed
// mark, protocol sentence). Mapping kinds have no names; the mapping answers the base's.
#include <iterator>

#include <wx/intl.h>

#include "terms/KynTransform.h"

// Answers the row for a mapping kind, the single place where a kind's number, parent classes,
// matrix method and sentence are tied together. Describe looks the row up by m_kind, puts the
// mapping's name before the composed sentence, and uses a general text when the answer is null.
// Parent order binds the columns of a row to each other: NameOfParent(0) means the first class in
// ParentsOf. RotationByTerm lists Line, then Term, so parent 0 is named as the axis and parent 1
// as the source of the angle. Reordering the classes alone would make the sentence name the wrong
// objects.
const KynTransform::KindRow* KynTransform::FindRow(int kind) {
    using M = KynTransform;
    using namespace Parent;
    // wxTRANSLATE only marks a text for the message catalogue and leaves it untranslated, which is
    // why it can stand in a constexpr value.
    constexpr auto Keeps = ChangedMark::Keeps;
    // The blanks at the edges are part of the catalogue keys and the only separators between the
    // pieces: a translation S by v reads "S", " ist", " die Verschiebung definiert durch den
    // Vektor ", "v", ".".
    constexpr auto ist = Phrase(wxTRANSLATE(" ist"));
    constexpr auto und = Phrase(wxTRANSLATE(" und "));
    constexpr auto rotation = Phrase(wxTRANSLATE(" die Drehung um "));
    constexpr auto end = Literal(".\n");
    // The sentences of the linear map and the rotations end with a blank after the line break.
    constexpr auto endAndBlank = Literal(".\n ");

    // The sentence follows the mapping's name.
    static constexpr KindRow rows[] = {
        {Translation,
         nullptr,
         ParentsOf(Vector),
         &M::TranslationByVector,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Verschiebung definiert durch den Vektor ")),
          NameOfParent(0), end}},
        {PointReflection,
         nullptr,
         ParentsOf(Point),
         &M::ReflectionInPoint,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Spiegelung am Punkt ")), NameOfParent(0), end}},
        {LineReflection,
         nullptr,
         ParentsOf(Line),
         &M::ReflectionInLine,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Spiegelung an der Geraden ")), NameOfParent(0), end}},
        {PlaneReflection,
         nullptr,
         ParentsOf(Plane),
         &M::ReflectionInPlane,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Spiegelung an der Ebene ")), NameOfParent(0), end}},
        {LinearMap,
         nullptr,
         ParentsOf(Vector, Vector, Vector),
         &M::LinearMapByVectors,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die lineare Abbildung gegeben durch die Vektoren ")),
          NameOfParent(0), Literal(", "), NameOfParent(1), und, NameOfParent(2), endAndBlank}},
        {RotationByTwoVectors,
         nullptr,
         ParentsOf(Line, Vector, Vector),
         &M::RotationBetweenVectors,
         Keeps,
         {ist, rotation, NameOfParent(0), Phrase(wxTRANSLATE(" mit dem Drehwinkel zwischen ")),
          NameOfParent(1), und, NameOfParent(2), endAndBlank}},
        {RotationByVectorLength,
         nullptr,
         ParentsOf(Line, Vector),
         &M::RotationByLength,
         Keeps,
         {ist, rotation, NameOfParent(0),
          Phrase(wxTRANSLATE(" mit dem Drehwinkel gegeben durch die Laenge von ")), NameOfParent(1),
          endAndBlank}},
        {RotationByTerm,
         nullptr,
         ParentsOf(Line, Term),
         &M::RotationByValue,
         Keeps,
         {ist, rotation, NameOfParent(0),
          Phrase(wxTRANSLATE(" mit dem Drehwinkel gegeben durch den Wert von ")), NameOfParent(1),
          endAndBlank}},
        {ParallelProjection,
         nullptr,
         ParentsOf(Plane, Vector),
         &M::ProjectionAlongVector,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Parallelprojektion auf ")), NameOfParent(0),
          Phrase(wxTRANSLATE(" in Richtung von ")), NameOfParent(1), end}},
        {CentralProjection,
         nullptr,
         ParentsOf(Plane, Point),
         &M::ProjectionFromPoint,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Zentralprojektion auf ")), NameOfParent(0),
          Phrase(wxTRANSLATE(" mit Zentrum ")), NameOfParent(1), end}},
        {Composition,
         nullptr,
         ParentsOf(Mapping, Mapping),
         &M::CompositionOfMappings,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die Verkettung der Abbildungen ")), NameOfParent(0),
          Phrase(wxTRANSLATE(" (zuerst) und ")), NameOfParent(1), end}},
        {CentralDilation,
         nullptr,
         ParentsOf(Point, Term),
         &M::DilationFromPoint,
         Keeps,
         {ist, Phrase(wxTRANSLATE(" die zentrische Streckung mit Zentrum ")), NameOfParent(0),
          Phrase(wxTRANSLATE(" und dem Faktor ")), NameOfParent(1), end}},
    };
    // A kind that is counted but has no row stops the build here.
    static_assert(std::size(rows) == KindCount, "one row per kind");
    // Save writes these numbers as AbbildungTyp, so renumbering a kind would turn mappings in
    // existing constructions into others.
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    // Load takes the number from the text without a range check, so an unknown kind can arrive
    // here.
    return FindKindRow(rows, kind);
}
