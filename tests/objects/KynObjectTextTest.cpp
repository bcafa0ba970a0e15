// The common part of the object text: tag order, round trips, load-time corrections, renaming.
#include <cmath>

#include <gtest/gtest.h>

#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/ProbeObject.h"

namespace {

// An object with the four texture-coordinate pairs of the flat classes.
struct TexturedProbe : ProbeObject {
    // Loading fills the places that exist and adds none, so the number of pairs has to be set
    // here.
    TexturedProbe() { m_texture.coords->resize(4); }
};

// Collects the keys of the opening tags in the order of the text. Closing tags are skipped, and
// neighbouring tags with the same key count once, so a list of three names gives one entry. The
// values must not contain an angle bracket, since it would be taken for the start of a tag.
std::vector<wxString> TagOrder(const wxString& text) {
    std::vector<wxString> keys;
    for (size_t pos = text.find('<'); pos != wxString::npos; pos = text.find('<', pos + 1)) {
        size_t end = text.find('>', pos);
        wxString key = text.substr(pos + 1, end - pos - 1);
        // Only the last key is compared, so a key that comes back later in the text is listed
        // again and breaks the expected order.
        if (!key.StartsWith("/") && (keys.empty() || keys.back() != key))
            keys.push_back(key);
    }
    return keys;
}

} // namespace

TEST(KynObjectText, SaveWritesTheCommonTagsInOrder) {
    FakeDocument document;
    ProbeObject* parent = document.Add(MakeProbe(), "A");
    ProbeObject* object = document.Add(MakeProbe(), "B", {parent});
    // B gets a child besides its parent, so that both name lists in its text have an entry.
    document.Add(MakeProbe(), "C", {object});
    std::vector<wxString> expected{
        "Name",           "NamenChildren",  "NamenParents", "Rot",           "Gruen",
        "Blau",           "Alpha",          "Size",         "Texturdatei",   "Hidden",
        "Hilfsobjekt",    "ObjGegeben",     "ObjUnnoetig",  "ObjFinal",      "ConstructedAs",
        "TextureMultX",   "TextureMultY",   "LabelString",  "LabelPosX",     "LabelPosY",
        "LabelPosZ",      "LabelColorR",    "LabelColorG",  "LabelColorB",   "LabelColorOutR",
        "LabelColorOutG", "LabelColorOutB", "LabelFont",    "LabelFontSize", "ShowLabel",
        "ShowLabelAnchor"};
    wxString text = object->Save();
    EXPECT_EQ(TagOrder(text), expected);
    // Reals are written in short form, so the float nearest to 0.02 appears as 0.02 and not with
    // its further digits.
    EXPECT_EQ(GetTagValue("Size", text), "0.02");
    EXPECT_EQ(GetTagValue("Rot", text), "0.5");
    EXPECT_EQ(GetTagValue("LabelFont", text), "arial.ttf");
    EXPECT_EQ(GetTagValue("NamenParents", text), "A");
    EXPECT_EQ(GetTagValue("NamenChildren", text), "C");
}

TEST(KynObjectText, SaveTakesTheCurrentNamesOfTheLinks) {
    FakeDocument document;
    ProbeObject* object = document.Add(MakeProbe(), "A");
    ProbeObject* child = document.Add(MakeProbe(), "B", {object});
    // The child is renamed after it was linked. Saving has to ask the linked object for its name,
    // since a name stored at linking time would still be B.
    child->SetName("B2");
    EXPECT_EQ(ReadTagList("NamenChildren", object->Save()), std::vector<wxString>{"B2"});
}

TEST(KynObjectText, SaveThenLoadGivesTheSameText) {
    TexturedProbe original;
    original.SetName("P");
    // One third has no exact short form, so it shows what rounding does: it is written as 0.333333
    // and read back as that value.
    original.SetColor(0.1f, 0.25f, 1.0f / 3, 1.0f);
    original.SetSize(0.125f);
    original.SetGivenNumber(2);
    original.SetUnneeded(true);
    original.SetLabelString("Label");
    (*original.GetTexCoords())[2].set(0.5f, 0.75f);
    original.SetHidden(true);
    wxString text = original.Save();

    TexturedProbe copy;
    ASSERT_TRUE(copy.Load(text));
    // The texts are compared and not the fields, because the rounded blue value differs from the
    // original but is written the same way again.
    EXPECT_EQ(copy.Save(), text);
    EXPECT_TRUE(copy.IsChanged());
    EXPECT_TRUE(copy.IsHidden());
    EXPECT_EQ(copy.GetLabelString(), "Label");
    EXPECT_EQ((*copy.GetTexCoords())[2], osg::Vec2f(0.5f, 0.75f));
    EXPECT_EQ(copy.GetColor().b(), 0.333333f) << "reals keep 6 significant digits";
    // The colour was loaded before there was a material, so Realize has to carry it over.
    copy.Realize();
    EXPECT_EQ(copy.GetMaterial()->getDiffuse(osg::Material::FRONT), copy.GetColor());
}

TEST(KynObjectText, LoadCorrectsZeroSizeRepeatCountsAndMissingLabel) {
    ProbeObject object;
    object.Load(WriteTag("Name", "Q") + WriteTag("Size", "0") + WriteTag("TextureMultX", "0") +
                WriteTag("TextureMultY", "3"));
    // A loaded 0 becomes 0.1, which is not the 0.02 that a fresh object starts with.
    EXPECT_FLOAT_EQ(object.GetSize(), 0.1f);
    wxString saved = object.Save();
    EXPECT_EQ(GetTagValue("TextureMultX", saved), "1");
    EXPECT_EQ(GetTagValue("TextureMultY", saved), "3");
    EXPECT_EQ(object.GetLabelString(), "Q") << "texts from before labels show the name";
    EXPECT_EQ(GetTagValue("ShowLabel", saved), "0");
    EXPECT_EQ(GetTagValue("LabelFontSize", saved), "0.6") << "other label fields keep defaults";
}

// A lesson's repeat counts stay as they are, fractions too, and whole counts are written as
// before; 0, a missing count and one beyond the float range repeat once.
TEST(KynObjectText, TextureRepeatCountsKeepFractionsAndWriteWholeCountsAsBefore) {
    // Each pair holds the count as loaded and as saved again. 1e40 is above the largest float,
    // about 3.4e38, and would become infinite.
    const std::pair<const char*, const char*> counts[] = {
        {"2.5", "2.5"}, {"0.5", "0.5"}, {"2", "2"}, {"100", "100"}, {"150", "150"},
        {"-3", "-3"},   {"0", "1"},     {"", "1"},  {"1e40", "1"},
    };
    for (const auto& [text, written] : counts) {
        SCOPED_TRACE(text);
        ProbeObject object;
        object.Load(WriteTag("Name", "Q") + WriteTag("TextureMultX", text) +
                    WriteTag("TextureMultY", "3"));
        const wxString saved = object.Save();
        EXPECT_EQ(GetTagValue("TextureMultX", saved), written);
        EXPECT_EQ(GetTagValue("TextureMultY", saved), "3");
    }
}

// A size of 0 set on the object is written so that it reads back as 0; the 0 of older texts, a
// missing and a damaged size still read as 0.1, and negative sizes as they are.
TEST(KynObjectText, ASizeOfZeroReadsBackAndOlderTextsKeepTheirMeaning) {
    // The minus sign marks a size that is really 0, as a plain 0 already means 0.1; blanks around
    // the mark are allowed. -1e-50 also turns into a negative zero as a float, yet it must read as
    // 0.1, so the sign of the converted number is not enough to recognise the mark.
    const std::pair<const char*, float> texts[] = {{"0", 0.1f},   {"", 0.1f},      {"abc", 0.1f},
                                                   {"-0", 0.0f},  {"\t-0 ", 0.0f}, {"-1e-50", 0.1f},
                                                   {"-1", -1.0f}, {"0.5", 0.5f}};
    for (const auto& [size, expected] : texts) {
        ProbeObject object;
        object.Load(WriteTag("Name", "Q") + WriteTag("Size", size));
        EXPECT_EQ(object.GetSize(), expected) << size;
    }
    ProbeObject object;
    object.SetName("Q");
    object.SetSize(0);
    const wxString text = object.Save();
    EXPECT_EQ(GetTagValue("Size", text), "-0");
    ProbeObject copy;
    copy.Load(text);
    EXPECT_EQ(copy.GetSize(), 0.0f);
    // Negative and positive zero compare equal, so the sign bit is checked separately: the minus
    // belongs to the text alone and must not reach the size.
    EXPECT_FALSE(std::signbit(copy.GetSize()));
    // Although the copy holds a positive 0, saving it writes the mark again, so repeated loading
    // and saving does not change the size.
    EXPECT_EQ(copy.Save(), text);
}

TEST(KynObjectText, OverlongTextureCoordinateListsAreCut) {
    TexturedProbe object;
    wxString text = WriteTag("Name", "T");
    // Nine values for the first coordinate and two for the second meet room for four pairs. Pair 1
    // becomes (1, 11); pairs 2 and 3 lack a second value, and the values from index 4 on have no
    // place.
    for (int i = 0; i < 9; ++i)
        text += WriteTag("TexturkoordinatenX", IntToText(i));
    for (int i = 0; i < 2; ++i)
        text += WriteTag("TexturkoordinatenY", IntToText(10 + i));
    object.Load(text);
    ASSERT_EQ(object.GetTexCoords()->size(), 4u);
    EXPECT_EQ((*object.GetTexCoords())[1], osg::Vec2f(1, 11));
    EXPECT_EQ((*object.GetTexCoords())[2], osg::Vec2f(0, 0)) << "no t value: the pair is left";

    ProbeObject untextured;
    // An object without texture coordinates stays without them, even if the text has some.
    untextured.Load(text);
    EXPECT_TRUE(untextured.GetTexCoords()->empty());
}

TEST(KynObjectText, ApplyRenamesMapsEveryStoredName) {
    ProbeObject object;
    // The object is loaded outside a document, so its parents and children exist only as stored
    // names, and these are what the renaming works on.
    object.Load(WriteTag("Name", "A") + WriteTagList("NamenParents", {"P", "Q"}) +
                WriteTagList("NamenChildren", {"C"}) + WriteTag("LabelString", "A"));
    object.ApplyRenames({{"A", "A2"}, {"P", "P2"}, {"C", "C2"}});
    EXPECT_EQ(object.GetName(), "A2");
    // The label was the same as the old name, so it follows the new one; a label with a text of
    // its own is left alone, as the second object shows.
    EXPECT_EQ(object.GetLabelString(), "A2");
    // Q is not in the map, so its place is kept with an empty name and P2 remains the first of two
    // parents.
    EXPECT_EQ(object.GetParentNames(), (std::vector<wxString>{"P2", ""}));
    EXPECT_EQ(object.GetChildNames(), std::vector<wxString>{"C2"});

    ProbeObject labelled;
    labelled.Load(WriteTag("Name", "A") + WriteTag("LabelString", "own text"));
    labelled.ApplyRenames({{"A", "B"}});
    EXPECT_EQ(labelled.GetLabelString(), "own text");
}

TEST(KynObjectText, StoredNameListOperations) {
    FakeDocument document;
    ProbeObject* a = document.Add(MakeProbe(), "A");
    ProbeObject* b = document.Add(MakeProbe(), "B", {a});
    a->AddChildNames({"X", "Y", "X"});
    // Only the first X is removed. The list B, X, Y, X becomes B, Y, X.
    a->RemoveChildName("X");
    EXPECT_EQ(a->GetChildNames(), (std::vector<wxString>{"B", "Y", "X"}));
    b->SetName("B2");
    // The names are rebuilt from the linked objects, so Y and X, which have no object behind them,
    // disappear and B takes its current name B2.
    a->RefreshLinkNames();
    EXPECT_EQ(a->GetChildNames(), std::vector<wxString>{"B2"});
}
