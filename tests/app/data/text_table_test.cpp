/*
 * Writes dat\string.dat into a temporary working directory, loads it with LoadTextTable and reads
 * the lines back through TextRow. The table is not held by the fixture, so a later load must also
 * clear rows left by an earlier one. Text stays in Shift-JIS bytes throughout, which is why
 * lengths here count bytes, not characters.
 */
#include <string>

#include "app/data/text_table.h"
#include "app/assets/assets_test_support.h"
#include "kit/text/text_encoding.h"

namespace {

using TextTableTest = TempWorkDirTest;

TEST_F(TextTableTest, MissingFileFails) { EXPECT_FALSE(LoadTextTable()); }

TEST_F(TextTableTest, HundredAndTwentyLinesFillTheHundredRows) {
    std::string text;
    for (int i = 0; i < 120; ++i) text += "line " + std::to_string(i) + "\n";
    WriteGameFile("dat\\string.dat", text);
    ASSERT_TRUE(LoadTextTable());
    // Lines past the last row are dropped without failing the load, and an index outside the table
    // gives an empty string, not null.
    for (int i = 0; i < kTextRows; ++i) EXPECT_EQ(std::string(TextRow(i)), "line " + std::to_string(i));
    EXPECT_STREQ(TextRow(100), "");
    EXPECT_STREQ(TextRow(-1), "");
}

TEST_F(TextTableTest, CrLfShortFilesAndReloads) {
    // The blank line takes up row 1, and the final line counts although nothing ends it.
    WriteGameFile("dat\\string.dat", "first\r\n\r\nthird\r\nlast without line feed");
    ASSERT_TRUE(LoadTextTable());
    EXPECT_STREQ(TextRow(0), "first");
    EXPECT_STREQ(TextRow(1), "");
    EXPECT_STREQ(TextRow(2), "third");
    EXPECT_STREQ(TextRow(3), "last without line feed");

    // A shorter file leaves every later row empty, also after a longer one.
    WriteGameFile("dat\\string.dat", "only\n");
    ASSERT_TRUE(LoadTextTable());
    EXPECT_STREQ(TextRow(0), "only");
    EXPECT_STREQ(TextRow(2), "");
    EXPECT_STREQ(TextRow(3), "");
}

// A line longer than a row keeps what fits, never half a double-byte
// character, and the next line still lands in the next row.
TEST_F(TextTableTest, LongLinesAreCutAtACharacterBoundary) {
    // At most 126 bytes of a line are kept. After 125 'c' the character would need bytes 126 and
    // 127, so it goes entirely; after 124 'd' it just fits. One 'e' and 62 characters make 125,
    // and a 63rd would make 127.
    const std::string kanji = "\x88\x9f";  // one double-byte Shift-JIS character
    struct Case {
        std::string line;
        std::string kept;
    } cases[] = {
        {std::string(126, 'a'), std::string(126, 'a')},
        {std::string(126, 'a') + "\r", std::string(126, 'a')},
        {std::string(300, 'b'), std::string(126, 'b')},
        {std::string(125, 'c') + kanji + "dd", std::string(125, 'c')},
        {std::string(124, 'd') + kanji + "ee", std::string(124, 'd') + kanji},
        {std::string(1, 'e') + [&] { std::string s; for (int i = 0; i < 80; ++i) s += kanji; return s; }(),
         std::string(1, 'e') + [&] { std::string s; for (int i = 0; i < 62; ++i) s += kanji; return s; }()},
    };
    std::string text;
    // Each case writes two lines, so case i is in row 2 * i and its "after" in row 2 * i + 1.
    for (const Case& c : cases) text += c.line + "\r\nafter\n";
    WriteGameFile("dat\\string.dat", text);
    ASSERT_TRUE(LoadTextTable());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(std::string(TextRow(int(2 * i))), cases[i].kept) << "case " << i;
        EXPECT_STREQ(TextRow(int(2 * i + 1)), "after") << "case " << i;
    }
}

TEST_F(TextTableTest, JapaneseTextIsKeptAsShiftJis) {
    // Seven characters of two bytes each, compared first as raw bytes and then converted back.
    std::string sjis = Utf8ToSjis("ゲームを始める");
    WriteGameFile("dat\\string.dat", sjis + "\r\n");
    ASSERT_TRUE(LoadTextTable());
    EXPECT_EQ(std::string(TextRow(0)), sjis);
    EXPECT_EQ(SjisToUtf8(TextRow(0)), "ゲームを始める");
}

}  // namespace
