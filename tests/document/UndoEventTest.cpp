// The undo record: its tagged text, read back field by field, and its protocol description.
#include <gtest/gtest.h>

#include "document/ObjectFactory.h"
#include "document/UndoEvent.h"

namespace {

// Values come back trimmed, so the stored texts here end without a line break.
UndoEvent Creation() {
    UndoEvent record(nullptr, "Punkt erstellen", UndoEvent::OBJECT_CHANGE);
    record.addedObjects = {"P", "Q"};
    record.changedObjects = {"<Name>\nA\n</Name>"};
    record.deletedObjects = {"<Name>\nB\n</Name>\n<Size>\n2\n</Size>"};
    return record;
}

UndoEvent Rename() {
    UndoEvent record(nullptr, "Name aendern", UndoEvent::RENAME);
    record.oldName = "P";
    record.newName = "Q";
    return record;
}

UndoEvent Move() {
    UndoEvent record(nullptr, "Bewegung von A", UndoEvent::POINT_MOVE);
    record.movedNames = {"A", "B"};
    record.positions = {{1.2345678f, -2.0f, 0.0f}, {1e7f, 0.5f, -0.25f}};
    return record;
}

void ExpectSameStoredFields(const UndoEvent& read, const UndoEvent& written) {
    EXPECT_EQ(read.label, written.label);
    EXPECT_EQ(read.type, written.type);
    EXPECT_EQ(read.addedObjects, written.addedObjects);
    EXPECT_EQ(read.changedObjects, written.changedObjects);
    EXPECT_EQ(read.deletedObjects, written.deletedObjects);
    EXPECT_EQ(read.oldName, written.oldName);
    EXPECT_EQ(read.newName, written.newName);
    EXPECT_EQ(read.movedNames, written.movedNames);
    ASSERT_EQ(read.positions.size(), written.positions.size());
}

} // namespace

TEST(UndoEvent, TextOfEachKindOfRecord) {
    EXPECT_EQ(UndoEvent(nullptr, "Sequenz", UndoEvent::SEQUENCE_END).ToText(),
              "<UndoAltname>\n\n</UndoAltname>\n<UndoNeuname>\n\n</UndoNeuname>\n"
              "<UndoTyp>\n3\n</UndoTyp>\n<UndoName>\nSequenz\n</UndoName>\n");
    EXPECT_EQ(Rename().ToText(),
              "<UndoAltname>\nP\n</UndoAltname>\n<UndoNeuname>\nQ\n</UndoNeuname>\n"
              "<UndoTyp>\n1\n</UndoTyp>\n<UndoName>\nName aendern\n</UndoName>\n");
    EXPECT_EQ(Creation().ToText(),
              "<AddedObjects>\nP\n</AddedObjects>\n<AddedObjects>\nQ\n</AddedObjects>\n"
              "<ChangedObjects>\n<Name>\nA\n</Name>\n</ChangedObjects>\n"
              "<DeletedObjects>\n<Name>\nB\n</Name>\n<Size>\n2\n</Size>\n</DeletedObjects>\n"
              "<UndoAltname>\n\n</UndoAltname>\n<UndoNeuname>\n\n</UndoNeuname>\n"
              "<UndoTyp>\n0\n</UndoTyp>\n<UndoName>\nPunkt erstellen\n</UndoName>\n");
    EXPECT_EQ(Move().ToText(),
              "<MotionNamen>\nA\n</MotionNamen>\n<MotionNamen>\nB\n</MotionNamen>\n"
              "<UndoAltname>\n\n</UndoAltname>\n<UndoNeuname>\n\n</UndoNeuname>\n"
              "<UndoPositionen>\n<UndoPosXKoord>\n1.23457\n</UndoPosXKoord>\n"
              "<UndoPosYKoord>\n-2\n</UndoPosYKoord>\n<UndoPosZKoord>\n0\n</UndoPosZKoord>\n\n"
              "</UndoPositionen>\n"
              "<UndoPositionen>\n<UndoPosXKoord>\n1e+007\n</UndoPosXKoord>\n"
              "<UndoPosYKoord>\n0.5\n</UndoPosYKoord>\n<UndoPosZKoord>\n-0.25\n</UndoPosZKoord>\n\n"
              "</UndoPositionen>\n"
              "<UndoTyp>\n4\n</UndoTyp>\n<UndoName>\nBewegung von A\n</UndoName>\n");
}

TEST(UndoEvent, TextReadsBackEveryStoredField) {
    // The label of a move of several points ends in a blank.
    for (const UndoEvent& written :
         {Creation(), Rename(), Move(), UndoEvent(nullptr, "", UndoEvent::SEQUENCE_BEGIN),
          UndoEvent(nullptr, "Bewegung ", UndoEvent::POINT_MOVE)}) {
        UndoEvent read(nullptr, "Unbekannt", UndoEvent::OBJECT_CHANGE);
        SCOPED_TRACE(written.ToText().utf8_string());
        EXPECT_TRUE(read.FromText(written.ToText()));
        ExpectSameStoredFields(read, written);
    }
    // Coordinates come back with six significant digits.
    UndoEvent read(nullptr, "Unbekannt", UndoEvent::OBJECT_CHANGE);
    read.FromText(Move().ToText());
    EXPECT_EQ(read.positions[0], osg::Vec3f(1.23457f, -2.0f, 0.0f));
    EXPECT_EQ(read.positions[1], osg::Vec3f(1e7f, 0.5f, -0.25f));
}

TEST(UndoEvent, MissingTypeAndLabelReadAsObjectChangeWithoutLabel) {
    UndoEvent read(nullptr, "Unbekannt", UndoEvent::RENAME);
    read.FromText("<UndoName>\n\n</UndoName>\n<AddedObjects>\nP\n</AddedObjects>\n");
    EXPECT_EQ(read.type, UndoEvent::OBJECT_CHANGE);
    EXPECT_EQ(read.addedObjects, std::vector<wxString>{"P"});
    read.FromText("<UndoTyp>\n4\n</UndoTyp>\n");
    EXPECT_EQ(read.type, UndoEvent::POINT_MOVE);
    EXPECT_EQ(read.label, "");
}

// A record of a damaged file: the object text it holds carries a type and a label in its name,
// and an added name runs into a position. Only the record's own elements count, and every name
// ends before a tag. The record is not read whole.
TEST(UndoEvent, DamagedTextIsReadFromTheRecordsOwnElements) {
    UndoEvent read(nullptr, "Unbekannt", UndoEvent::OBJECT_CHANGE);
    EXPECT_FALSE(read.FromText(
        "<ChangedObjects>\n<Name>\nP<UndoTyp>4</UndoTyp><UndoName>x</UndoName>\n"
        "</Name>\n</ChangedObjects>\n<AddedObjects>\nQ<PosX>1</PosX>\n</AddedObjects>\n"
        "<UndoAltname>\n<UndoTyp>4</UndoTyp>\n</UndoAltname>\n"
        "<UndoTyp>\n0\n</UndoTyp>\n<UndoName>\nEinstellungen P\n</UndoName>\n"));
    EXPECT_EQ(read.type, UndoEvent::OBJECT_CHANGE);
    EXPECT_EQ(read.label, "Einstellungen P");
    EXPECT_EQ(read.addedObjects, std::vector<wxString>{"Q"});
    EXPECT_EQ(read.oldName, "");
    EXPECT_EQ(read.GetDescription("12:00:00"), "12:00:00\tEinstellungen P\nErstellt: Q\n");
}

TEST(UndoEvent, DescriptionNamesWhatTheStepDid) {
    UndoEvent settings(nullptr, "Einstellungen P", UndoEvent::OBJECT_CHANGE);
    settings.changedObjects = {"<Name>\nP\n</Name>\n"};
    UndoEvent deletion(nullptr, "Objekte loeschen", UndoEvent::OBJECT_CHANGE);
    deletion.deletedObjects = {"<Name>\nA\n</Name>\n", "<Name>\nB\n</Name>\n"};
    struct Row {
        UndoEvent record;
        const char* expected;
    };
    const Row rows[] = {
        {Creation(), "12:00:00\tPunkt erstellen\nErstellt: P, Q\nGeloescht: B\n"},
        {settings, "12:00:00\tEinstellungen P\n"},
        {deletion, "12:00:00\tObjekte loeschen\nGeloescht: A, B\n"},
        {Rename(), "12:00:00\tName aendern\nAlter Name: PNeuer Name: Q\n"},
        {Move(), "12:00:00\tBewegung von A\nBewegt: A, B\n"},
        {UndoEvent(nullptr, "", UndoEvent::SEQUENCE_BEGIN), "12:00:00\t\n"},
        {UndoEvent(nullptr, "Achsen", UndoEvent::SEQUENCE_END), "12:00:00\tAchsen\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.record.GetDescription("12:00:00"), row.expected);
}

// However a deleted object's text begins, and however long or wide its name, the line names it as
// its whole text does.
TEST(UndoEvent, DeletionNamesEachObjectAsItsWholeTextDoes) {
    const wxString longName(200, 'x');
    UndoEvent deletion(nullptr, "Objekte loeschen", UndoEvent::OBJECT_CHANGE);
    deletion.deletedObjects = {
        "<Name>\nA\n</Name>\n<PosX>\n1\n</PosX>\n",
        wxString::FromUTF8("<Name>\n\xC3\x84\n</Name>\n"),
        "<objekttyp>\nPunkt\n</objekttyp>\n<Name>\nC\n</Name>\n",
        "<Name>\n" + longName + "\n</Name>\n",
        "<Name>\n  D \n</Name>\n",
        // A tag inside the name element, and a name element left open.
        "<Name>\nE<b>1</b>\n</Name>\n",
        "<Name>\nF\n",
    };
    EXPECT_EQ(deletion.GetDescription("12:00:00"),
              wxString::FromUTF8("12:00:00\tObjekte loeschen\nGeloescht: A, \xC3\x84, C, ") +
                  longName + ", D, " + NameInObjectText(deletion.deletedObjects[5]) + ", " +
                  NameInObjectText(deletion.deletedObjects[6]) + "\n");
}

// The record keeps texts of ASCII characters as bytes and any other as it is: each comes back
// character for character, in a copy as well, and an ASCII one gives its bytes.
TEST(KeptTexts, GiveEveryTextBackAsItWasKept) {
    const wxString texts[] = {
        "",
        "<Name>\nA\n</Name>\n\x7f",
        wxString::FromUTF8("<Name>\n\xC3\xA4\n</Name>\n"),
        wxString::FromUTF8("<Name>\nA\n</Name>\n\xF0\x9F\x98\x80"),
        wxString(300, 'a') + wxString::FromUTF8("\xE2\x82\xAC"),
        // Characters are narrowed sixteen at a time, then one by one: the other character in the
        // middle of a later run, and ASCII runs with no rest and with one.
        wxString(20, 'b') + wxString::FromUTF8("\xC3\xA4") + wxString(43, 'b'),
        wxString(32, 'c'),
        wxString(35, 'd'),
    };
    KeptTexts kept;
    for (wxString text : texts)
        kept.Take(text);
    kept.push_back(texts[2]);
    const KeptTexts copy = kept;
    ASSERT_EQ(kept.size(), std::size(texts) + 1);
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(kept[i], texts[i]) << i;
        EXPECT_EQ(copy[i], texts[i]) << i;
        const std::optional<std::string_view> bytes = kept.AsciiBytes(i);
        EXPECT_EQ(bytes.has_value(), texts[i].IsAscii()) << i;
        if (bytes) {
            EXPECT_EQ(wxString::FromAscii(bytes->data(), bytes->size()), texts[i]) << i;
        }
    }
    EXPECT_EQ(kept[std::size(texts)], texts[2]);
    EXPECT_EQ(copy, kept);
    KeptTexts other = copy;
    other.push_back("B");
    EXPECT_NE(other, kept);
}
