// The indexed readers answer what the plain searches answer, on sound and on damaged texts, and
// know a sound one as the element walk does.
#include "objects/TagText.h"

#include <gtest/gtest.h>
#include <random>

#include "objects/TagElements.h"
#include "objects/TaggedText.h"

namespace {

// Compares each reader that works on a prebuilt TagText with its counterpart that searches the
// plain wxString, so the plain searches are the reference and no expected values are written down.
// ExpectSameAnswers builds one index per text and asks it for every key listed here. The test
// feeds it hand-written edge cases first, then random joins of tag pieces. Some keys begin like
// others (Nam, Name, NamenParents), so a lookup that compares only the start of a tag name shows
// up as a difference.
const char* const Keys[] = {"Name", "Nam", "NamenParents", "PosX", "a_1", "objekttyp"};

void ExpectSameAnswers(const wxString& text) {
    SCOPED_TRACE(text.utf8_string());
    const TagText indexed(text);
    for (const char* key : Keys) {
        SCOPED_TRACE(key);
        const wxString wideKey(key);
        EXPECT_EQ(GetTagValue(key, indexed), GetTagValue(wideKey, text));
        EXPECT_EQ(GetTagValueRaw(key, indexed), GetTagValueRaw(wideKey, text));
        EXPECT_EQ(HasTag(key, indexed), HasTag(wideKey, text));
        EXPECT_EQ(ReadTagList(key, indexed), ReadTagList(wideKey, text));
        // The number readers must equal a plain read followed by the conversion, so a missing key
        // has to give what the empty text converts to.
        EXPECT_EQ(TagDouble(key, indexed), TextToDouble(GetTagValue(wideKey, text)));
        EXPECT_EQ(TagInt(key, indexed), TextToInt(GetTagValue(wideKey, text)));
    }
    // The tags found tell whether the text would have to be written again.
    bool cut = false;
    // Called only for the flag; the text it returns is not needed here.
    SoundFlatText(text, &cut);
    EXPECT_EQ(indexed.IsFlatSequence(), !cut);
}

} // namespace

TEST(TagText, AnswersAsThePlainSearches) {
    for (const char* text :
         {"", "<Name>\nP1\n</Name>\n<PosX>\n1e+006\n</PosX>\n",
          "<NamenParents>\nA\n</NamenParents>\n<NamenParents>\n B \n</NamenParents>\n",
          "</Name>x<Name>y</Name>", "<Name>a<Name>b</Name>c</Name>", "<Name>open only",
          "<<Name>>v</Name>>", "<Nam>1</Nam><Name>2</Name>", "<Name >x</Name>", "< Name>x</Name>",
          "<NamenParents>A</NamenParents>tail</NamenParents><NamenParents>B"})
        ExpectSameAnswers(wxString::FromUTF8(text));
    // Random texts of tags, stray brackets and words, many of them damaged.
    const char* const pieces[] = {"<Name>",
                                  "</Name>",
                                  "<PosX>",
                                  "</PosX>",
                                  "<a_1>",
                                  "</a_1>",
                                  "<NamenParents>",
                                  "</NamenParents>",
                                  "<",
                                  ">",
                                  "</",
                                  " 2.5 ",
                                  "x",
                                  "\n",
                                  "-7",
                                  "<objekttyp>",
                                  "</objekttyp>",
                                  "<Nam>",
                                  "\xc3\xa4"};
    // The fixed seed gives the same texts in every run, so a failing one comes up again.
    std::mt19937 random(64);
    for (int trial = 0; trial < 2000; ++trial) {
        std::string text;
        // Draws 0 to 23 pieces, so the empty text occurs too.
        for (int i = int(random() % 24); i > 0; --i)
            text += pieces[random() % (sizeof pieces / sizeof *pieces)];
        ExpectSameAnswers(wxString::FromUTF8(text));
    }
}
