// A construction file damaged in its character set (cut inside a character, a byte or unit that
// is no character) loads as incomplete, every letter around the damage as it was written; whole
// files in every character set, and old Windows-1252 files, load whole.
#include <string>
#include <vector>

#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"
#include "support/TextEncodings.h"

namespace {

const TextEncoding Encodings[] = {
    {"UTF-8", 1, false, false},
    {"UTF-8 with its mark", 1, false, true},
    {"UTF-16 little-endian", 2, false, true},
    {"UTF-16 big-endian", 2, true, true},
    {"UTF-32 little-endian", 4, false, true},
    {"UTF-32 big-endian", 4, true, true},
};

// The first point's name: a letter of two bytes in UTF-8, and one beyond U+FFFF, of four bytes
// in UTF-8 and a surrogate pair in UTF-16.
struct NamedCube {
    const char* letter;
    const char* what;
};
const NamedCube Cubes[] = {{"\xc3\xbc", "umlaut"}, {"\xf0\x9d\x94\xb8", "beyond U+FFFF"}};

struct LoadedFile {
    bool incomplete = false;
    std::vector<std::string> names;
};

struct DamagedEncoding : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;
    ScratchFolder folder;

    // The cube example with its first objects named as given, as the program saves it.
    static std::string CubeText(const std::vector<std::string>& names) {
        Konstruktion cube;
        EXPECT_TRUE(cube.Load(
            wxString::FromUTF8((ProgramDataDir() / "Beispiele/Wuerfel.kynsave").string())));
        for (size_t i = 0; i < names.size(); ++i) {
            const wxString name = wxString::FromUTF8(names[i]);
            EXPECT_EQ(cube.RenameObject(cube.GetObject(i), name), name);
        }
        return cube.BuildFileText().utf8_string();
    }
    // The same with its first point named P and the letter.
    static std::string CubeText(const std::string& letter) {
        return CubeText(std::vector<std::string>{"P" + letter});
    }

    LoadedFile Load(const std::string& bytes) {
        const wxString path = folder.File("geladen.kynsave");
        WriteBytes(path, bytes);
        Konstruktion loaded;
        LoadedFile file;
        EXPECT_TRUE(loaded.Load(path));
        file.incomplete = loaded.LoadedIncomplete();
        for (KynObject* object : loaded.GetObjects())
            file.names.push_back(object->GetName().utf8_string());
        return file;
    }
};

} // namespace

TEST_F(DamagedEncoding, WholeFilesInEveryCharacterSetLoadWholeWithTheirLetters) {
    for (const NamedCube& cube : Cubes) {
        const std::string whole = CubeText(cube.letter);
        const LoadedFile asWritten = Load(whole);
        ASSERT_EQ(asWritten.names.size(), 25u);
        EXPECT_EQ(asWritten.names[0], "P" + std::string(cube.letter));
        for (const TextEncoding& encoding : Encodings) {
            SCOPED_TRACE(std::string(cube.what) + ", " + encoding.what);
            const LoadedFile loaded = Load(Encode(whole, encoding));
            EXPECT_FALSE(loaded.incomplete);
            EXPECT_EQ(loaded.names, asWritten.names);
        }
    }
    // An older program wrote its files in Windows-1252.
    const std::string whole = CubeText(Cubes[0].letter);
    const LoadedFile loaded = Load(Encode(whole, Windows1252));
    EXPECT_FALSE(loaded.incomplete);
    EXPECT_EQ(loaded.names, Load(whole).names);
}

// In Windows-1252 a sharp s and an opening quotation mark are DF 93, one whole UTF-8 character;
// the umlauts beside them are bytes that are no UTF-8 character, and outnumber it.
TEST_F(DamagedEncoding, AnOldFileWhoseLettersPairIntoAUtf8CharacterLoadsWhole) {
    const std::vector<std::string> names = {"Fu\xc3\x9f\xe2\x80\x9c", "P\xc3\xbc", "Q\xc3\xb6"};
    const std::string whole = CubeText(names);
    const LoadedFile loaded = Load(Encode(whole, Windows1252));
    EXPECT_FALSE(loaded.incomplete);
    EXPECT_EQ(loaded.names, Load(whole).names);
    ASSERT_EQ(loaded.names.size(), 25u);
    EXPECT_EQ(std::vector<std::string>(loaded.names.begin(), loaded.names.begin() + 3), names);
}

// Cut inside the name of the first point where the last object built on it names it: the objects
// before load, as from the file cut on the letter's edge, and as incomplete.
TEST_F(DamagedEncoding, ACutInsideALetterLoadsWhatTheCutOnItsEdgeLoads) {
    for (const NamedCube& cube : Cubes) {
        const std::string whole = CubeText(cube.letter);
        const std::string letter = cube.letter;
        const size_t at = whole.rfind(letter, whole.rfind("</objekte>"));
        ASSERT_GT(at, whole.find("</objekte>"));
        for (const TextEncoding& encoding : Encodings) {
            SCOPED_TRACE(std::string(cube.what) + ", " + encoding.what);
            const std::string edge = Encode(whole.substr(0, at), encoding);
            const std::string past = Encode(whole.substr(0, at + letter.size()), encoding);
            const LoadedFile onTheEdge = Load(edge);
            EXPECT_TRUE(onTheEdge.incomplete);
            EXPECT_GT(onTheEdge.names.size(), 1u);
            EXPECT_LT(onTheEdge.names.size(), 25u);
            for (size_t cut = edge.size() + 1; cut < past.size(); ++cut) {
                SCOPED_TRACE(cut - edge.size());
                const LoadedFile loaded = Load(past.substr(0, cut));
                EXPECT_TRUE(loaded.incomplete);
                EXPECT_EQ(loaded.names, onTheEdge.names);
            }
        }
    }
}

// A byte of the protocol replaced by one that is no character, or the last byte of a file in
// UTF-16 or UTF-32 lost (half of its last line break): every object loads, as incomplete.
TEST_F(DamagedEncoding, ABadByteOrUnitOrALastUnitCutShortLoadsEveryObjectAsIncomplete) {
    for (const NamedCube& cube : Cubes) {
        const std::string whole = CubeText(cube.letter);
        const std::vector<std::string> names = Load(whole).names;
        // The first letter of the protocol, an ASCII digit of its first entry's time.
        const size_t protocol = whole.rfind("<Konstruktionsprotokoll>\n") + 25;
        for (const TextEncoding& encoding : Encodings) {
            SCOPED_TRACE(std::string(cube.what) + ", " + encoding.what);
            std::vector<std::string> damaged;
            const std::string before = Encode(whole.substr(0, protocol), encoding);
            const std::string after = Encode(whole.substr(protocol + 1), encoding, false);
            if (encoding.width == 1) {
                for (const char* bad : {"\xe9", "\xff"})
                    damaged.push_back(before + bad + after);
            } else {
                for (unsigned long bad :
                     {0xDC00ul, 0xD800ul, encoding.width == 4 ? 0x110000ul : 0xDFFFul})
                    damaged.push_back(before + EncodeUnit(bad, encoding) + after);
                const std::string encoded = Encode(whole, encoding);
                damaged.push_back(encoded.substr(0, encoded.size() - 1));
            }
            for (const std::string& bytes : damaged) {
                const LoadedFile loaded = Load(bytes);
                EXPECT_TRUE(loaded.incomplete);
                EXPECT_EQ(loaded.names, names);
            }
        }
    }
}
