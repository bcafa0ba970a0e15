// One field list drives the object text writer and reader: what is written reads back, and
// missing elements read as 0.
#include "objects/TagFields.h"

#include <gtest/gtest.h>

namespace {

struct Stored {
    int count = 0;
    bool flag = false;
    float single = 0.0f;
    double real = 0.0;
    wxString text;
    osg::Vec3d place;
};

// The order here is the order in the text. The last entry stores only index 1 of the place, its y,
// so x and z are neither written nor read.
const TagField<Stored> Fields[] = {
    IntegerField<Stored>("Count", &Stored::count),
    FlagField<Stored>("Flag", &Stored::flag),
    SingleField<Stored>("Single", &Stored::single),
    RealField<Stored>("Real", &Stored::real),
    TextField<Stored>("Text", &Stored::text),
    ComponentField<Stored>("PlaceY", &Stored::place, 1),
};

} // namespace

TEST(TagFields, WrittenFieldsReadBackInListOrder) {
    // The value 0.1f is written with six digits as 0.1, which still reads back as the same float.
    const Stored written{-7, true, 0.1f, 1e+06, "P 1", {4.0, -2.5, 8.0}};
    const wxString text = WriteTagFields(written, Fields);
    EXPECT_EQ(text, WriteTag("Count", "-7") + WriteTag("Flag", "1") +
                        WriteTag("Single", DoubleToText(0.1f)) +
                        WriteTag("Real", DoubleToText(1e+06)) + WriteTag("Text", "P 1") +
                        WriteTag("PlaceY", DoubleToText(-2.5)));

    // Each starting value differs from the written one, so a field the reader skipped would show.
    Stored read{1, false, 5.0f, 5.0, "Q", {1.0, 1.0, 1.0}};
    ReadTagFields(read, Fields, text);
    EXPECT_EQ(read.count, -7);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.single, 0.1f);
    EXPECT_EQ(read.real, 1e+06);
    EXPECT_EQ(read.text, "P 1");
    // Only the stored coordinate changes.
    EXPECT_EQ(read.place, osg::Vec3d(1.0, -2.5, 1.0));
}

TEST(TagFields, MissingElementsReadAsZeroAndFlagsAsSetForAnythingButZero) {
    Stored read{3, true, 2.0f, 2.0, "Q", {1.0, 1.0, 1.0}};
    // Only the flag is in the text, and its 2 counts as set. The other listed fields lose their
    // old values, but x and z of the place stay 1.
    ReadTagFields(read, Fields, WriteTag("Flag", "2"));
    EXPECT_EQ(read.count, 0);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.single, 0.0f);
    EXPECT_EQ(read.real, 0.0);
    EXPECT_EQ(read.text, "");
    EXPECT_EQ(read.place, osg::Vec3d(1.0, 0.0, 1.0));
}
