// Replacing a whole text file: names as long as a file name may be, files nobody may write, and
// symbolic links, which stay links while the file they lead to is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/TextFile.h"
#include "support/ScratchFiles.h"

namespace fs = std::filesystem;

namespace {

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(TextFileTest, NamesUpToTheFileSystemsLimitAreWrittenAndNoTemporaryFileStays) {
    ScratchFolder folder;
    for (size_t length : {1u, 200u, 248u, 249u, 250u, 254u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 1, 'k') + "s";
        ASSERT_TRUE(WriteTextFileReplacing(folder.File(name), "<objekte>\n"));
        EXPECT_EQ(Content(folder.path / name), "<objekte>\n");
        ASSERT_TRUE(WriteTextFileReplacing(folder.File(name), "again"));
        EXPECT_EQ(Content(folder.path / name), "again");
        fs::remove(folder.path / name);
    }
    // Letters of two bytes each: 127 of them and one more byte fill the 255.
    wxString umlauts;
    for (int i = 0; i < 127; ++i)
        umlauts += wxString::FromUTF8("\xc3\xa4");
    ASSERT_TRUE(WriteTextFileReplacing(folder.Path() + "/" + umlauts + "x", "wide"));
    EXPECT_EQ(folder.Names().size(), 1u);
}

TEST(TextFileTest, AFileNobodyMayWriteIsRefusedAndKept) {
    ScratchFolder folder;
    const fs::path target = folder.path / "fest.kynsave";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteTextFileReplacing(folder.File("fest.kynsave"), "new"));
    EXPECT_EQ(Content(target), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"fest.kynsave"});
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(WriteTextFileReplacing(folder.File("fest.kynsave"), "new"));
    EXPECT_EQ(Content(target), "new");
}

TEST(TextFileTest, ALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
    ScratchFolder folder;
    fs::create_directories(folder.path / "real");
    const fs::path real = folder.path / "real" / "stueck.kynsave";
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative link, a link to that link, and a link to a file not there yet.
    fs::create_symlink("real/stueck.kynsave", folder.path / "link.kynsave");
    fs::create_symlink(folder.path / "link.kynsave", folder.path / "chain.kynsave");
    fs::create_symlink("real/neu.kynsave", folder.path / "dangling.kynsave");

    ASSERT_TRUE(WriteTextFileReplacing(folder.File("link.kynsave"), "first"));
    EXPECT_TRUE(fs::is_symlink(folder.path / "link.kynsave"));
    EXPECT_EQ(Content(real), "first");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(WriteTextFileReplacing(folder.File("chain.kynsave"), "second"));
    EXPECT_TRUE(fs::is_symlink(folder.path / "chain.kynsave"));
    EXPECT_EQ(Content(real), "second");

    ASSERT_TRUE(WriteTextFileReplacing(folder.File("dangling.kynsave"), "made"));
    EXPECT_TRUE(fs::is_symlink(folder.path / "dangling.kynsave"));
    EXPECT_EQ(Content(folder.path / "real" / "neu.kynsave"), "made");
    EXPECT_EQ(folder.Names().size(), 4u);
}

// A text handed over in pieces (tags, ASCII values, letters beyond ASCII, over more than one of
// the blocks the file is written in) gives the bytes of the whole text converted at once; a piece
// the conversion refuses fails the write and keeps the old file.
TEST(TextFileTest, PiecesAreWrittenAsTheWholeTextAndAnUnconvertiblePieceKeepsTheOldFile) {
    ScratchFolder folder;
    const wxString umlauts = wxString::FromUTF8("\xc3\xa4\xe2\x82\xac");
    std::vector<wxString> pieces;
    wxString whole;
    for (int i = 0; i < 100000; ++i) {
        pieces.push_back(i % 7 == 0 ? "<Name>\n" + umlauts + wxString::Format("%d", i) + "\n"
                                    : wxString(size_t(i % 50), wxUniChar('a' + i % 26)));
        whole += (i % 3 == 0 ? wxString("<t>") : wxString()) + pieces.back();
    }
    const wxScopedCharBuffer expected = whole.mb_str(wxConvUTF8);
    const std::string expectedBytes(expected.data(), expected.length());
    ASSERT_GT(expectedBytes.size(), size_t(1) << 21);
    ASSERT_TRUE(WriteTextFileReplacing(folder.File("teile.kynsave"), [&](TextSink& sink) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i % 3 == 0)
                sink.AppendAscii("<t>", 3);
            sink.Append(pieces[i]);
        }
    }));
    EXPECT_EQ(Content(folder.path / "teile.kynsave"), expectedBytes);

    const wxString beyondUnicode(wxUniChar(0x110000));
    ASSERT_EQ(beyondUnicode.mb_str(wxConvUTF8).length(), 0u);
    EXPECT_FALSE(WriteTextFileReplacing(folder.File("teile.kynsave"), [&](TextSink& sink) {
        sink.Append(whole);
        sink.Append(beyondUnicode);
        sink.Append(whole);
    }));
    EXPECT_EQ(Content(folder.path / "teile.kynsave"), expectedBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"teile.kynsave"});
}
