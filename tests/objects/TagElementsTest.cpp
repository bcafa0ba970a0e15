// Reading a tagged text at its top level, and cutting values at the tags they must not hold.
#include "objects/TagElements.h"

#include <gtest/gtest.h>

#include "objects/TaggedText.h"

namespace {

std::vector<wxString> KeysOf(const std::vector<TagElement>& elements) {
    std::vector<wxString> keys;
    for (const TagElement& element : elements)
        keys.push_back(element.key);
    return keys;
}

} // namespace

// Nothing inside a value is an element of the text: not the object texts a file holds, and not
// the tags a damaged name runs into.
TEST(TagElements, OnlyTheTopLevelCounts) {
    const wxString text = WriteTag("objekte", WriteTag("Name", "P") + WriteTag("PosX", "1")) +
                          WriteTag("MakroBeschreibung", "<objekte><Name>Q</Name></objekte>") +
                          WriteTag("Punktezaehler", "2");
    bool stray = true;
    const std::vector<TagElement> elements = ReadTopLevelElements(text, &stray);
    EXPECT_FALSE(stray);
    EXPECT_EQ(KeysOf(elements),
              (std::vector<wxString>{"objekte", "MakroBeschreibung", "Punktezaehler"}));
    EXPECT_EQ(ElementValues(elements, "objekte").size(), 1u);
    EXPECT_EQ(FirstElementValue(elements, "Punktezaehler"), "\n2\n");
    EXPECT_EQ(FirstElementValue(elements, "Name"), "");

    // Tags without a partner start nothing; the walk goes on behind them.
    const std::vector<TagElement> damaged =
        ReadTopLevelElements("</A><B>open<C>1</C><B><D>2</D>", &stray);
    EXPECT_TRUE(stray);
    EXPECT_EQ(KeysOf(damaged), (std::vector<wxString>{"C", "D"}));
    // Behind a key left unclosed, one whose close tags all stand before its open tag is unclosed
    // too, and one closed behind it still ends at its first close tag.
    const std::vector<TagElement> afterUnclosed =
        ReadTopLevelElements("<U>\n<A>1</A>\n</B>\n<B>2\n<A>3</A><A>4</A>\n<C>5</C><U>", &stray);
    EXPECT_EQ(KeysOf(afterUnclosed), (std::vector<wxString>{"A", "A", "A", "C"}));
    EXPECT_EQ(ElementValues(afterUnclosed, "A"), (std::vector<wxString>{"1", "3", "4"}));
    EXPECT_TRUE(ReadTopLevelElements("", &stray).empty());
    EXPECT_FALSE(stray);
}

// A file is read as UTF-8 bytes: its elements, stray and unclosed tags are those of the same text
// in wide characters, also where letters beyond ASCII stand in keys, values and tags.
TEST(TagElements, TheElementsOfUtf8BytesAreThoseOfItsText) {
    for (const char* utf8 :
         {"<objekte>\n<Name>\nM\xc3\xbc\n</Name>\n</objekte>\n<Punktezaehler>\n2\n</Punktezaehler>",
          "</A><B>open<C>1</C><B><D>2</D>", "<\xc3\xa4>x</\xc3\xa4><A>\xe2\x82\xac<</A></A>",
          "<A>1</A><A>2</A><B>\xc3\xa4</B \xc3\xa4><B>",
          "<U>\n<A>1</A>\n</B>\n<B>\xc3\xa4\n<A>3</A><A>4</A>\n<C>5</C><U>", ""}) {
        SCOPED_TRACE(utf8);
        const wxString text = wxString::FromUTF8(utf8);
        bool stray = false, unclosed = false, byteStray = true, byteUnclosed = true;
        const std::vector<TagElement> elements = ReadTopLevelElements(text, &stray, &unclosed);
        const std::vector<ByteElement> bytes =
            ReadTopLevelByteElements(utf8, &byteStray, &byteUnclosed);
        EXPECT_EQ(byteStray, stray);
        EXPECT_EQ(byteUnclosed, unclosed);
        ASSERT_EQ(bytes.size(), elements.size());
        for (size_t i = 0; i < bytes.size(); ++i) {
            EXPECT_EQ(wxString::FromUTF8(bytes[i].key.data(), bytes[i].key.size()),
                      elements[i].key);
            EXPECT_EQ(wxString::FromUTF8(bytes[i].value.data(), bytes[i].value.size()),
                      elements[i].value);
        }
    }
}

TEST(TagElements, ValuesEndBeforeTheirFirstTag) {
    struct Row {
        const char* text;
        bool holdsTag;
        const char* cut;
    } rows[] = {
        {"P", false, "P"},
        {"a<b", false, "a<b"},
        {"x > 1 < 2", false, "x > 1 < 2"},
        {"<>", false, "<>"},
        {"< PosX>", false, "< PosX>"},
        {"P <PosX>9</PosX>", true, "P "},
        {"1</TermString><PosX>7</PosX>", true, "1"},
        {"arial.ttf\n<LabelFontSize>", true, "arial.ttf\n"},
        {"<Name_2>", true, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(HoldsTag(wxString(row.text)), row.holdsTag) << row.text;
        EXPECT_EQ(HoldsTag(std::string_view(row.text)), row.holdsTag) << row.text;
        EXPECT_EQ(CutAtFirstTag(row.text), row.cut) << row.text;
    }
}

TEST(TagElements, SoundTextsPassUnchangedAndDamagedOnesAreWrittenAgain) {
    const wxString sound = WriteTag("Name", "P") + WriteTag("PosX", "1") + "\n";
    bool cut = true;
    EXPECT_EQ(SoundFlatText(sound, &cut), sound);
    EXPECT_FALSE(cut);

    // The name runs into a position of its own; the object's position comes after it.
    const wxString damaged =
        "<Name>\nP\n<PosX>\n9\n</PosX>\n</Name>\n<PosX>\n1\n</PosX>\n<LabelFont>x</LabelFont>";
    const wxString repaired = SoundFlatText(damaged, &cut);
    EXPECT_TRUE(cut);
    EXPECT_EQ(GetTagValue("Name", repaired), "P");
    EXPECT_EQ(GetTagValue("PosX", repaired), "1");
    EXPECT_EQ(GetTagValue("LabelFont", repaired), "x");
    EXPECT_EQ(SoundFlatText(repaired, &cut), repaired);
    EXPECT_FALSE(cut);

    // Tags outside every element are dropped.
    EXPECT_EQ(SoundFlatText("</Name><PosX>1</PosX><Name>", &cut), "<PosX>1</PosX>\n");
    EXPECT_TRUE(cut);
}
