// "dat\string.dat": rows land at their numbers, in Shift-JIS, and the game's
// loader reads them back as written.
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "app/data/text_table.h"
#include "content_test_support.h"
#include "kit/text/text_encoding.h"

namespace {

using namespace content_test;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "the last row has no line feed";
    return lines;
}

// Runs the game's loader on a run folder (it reads from the working directory).
void LoadTextTableFrom(const fs::path& run) {
    fs::path previous = fs::current_path();
    fs::current_path(run);
    EXPECT_TRUE(LoadTextTable());
    fs::current_path(previous);
}

TEST(TextTable, RowsLandAtTheirNumbersAndRoundTrip) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    std::string longest;
    for (int i = 0; i < 63; ++i) longest += "あ";  // 126 bytes in Shift-JIS: just fits
    WriteFile(dir.Path() / "content/text/strings.txt",
              "# comment\n\n0: テスト\nen: Test\n99: last\nen: final\n7: " + longest +
                  "\nen: long\n12:   leading blanks go  \n   en:   blanks too  \n");
    GenResult result = RunGenerator(dir.Path() / "content", dir.Path() / "run", "text");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    std::string file = ReadFile(dir.Path() / "run/dat/string.dat");
    EXPECT_EQ(file.find('\r'), std::string::npos);
    std::vector<std::string> rows = SplitLines(file);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(SjisToUtf8(rows[0]), "テスト");
    EXPECT_EQ(rows[7].size(), 126u);
    EXPECT_EQ(SjisToUtf8(rows[7]), longest);
    EXPECT_EQ(rows[12], "leading blanks go");
    EXPECT_EQ(rows[99], "last");
    for (int r : {1, 6, 8, 98}) EXPECT_EQ(rows[r], "") << "row " << r;

    // The English table has the same rows, in English.
    std::vector<std::string> english = SplitLines(ReadFile(dir.Path() / "run/en/dat/string.dat"));
    ASSERT_EQ(english.size(), 100u);
    EXPECT_EQ(english[0], "Test");
    EXPECT_EQ(english[7], "long");
    EXPECT_EQ(english[12], "blanks too");
    EXPECT_EQ(english[99], "final");
    for (int r = 0; r < 100; ++r) EXPECT_EQ(english[r].empty(), rows[r].empty()) << "row " << r;

    LoadTextTableFrom(dir.Path() / "run");
    EXPECT_EQ(std::string(TextRow(0)), Utf8ToSjis("テスト"));
    EXPECT_EQ(std::string(TextRow(7)), rows[7]);
    EXPECT_EQ(std::string(TextRow(99)), "last");
    EXPECT_EQ(std::string(TextRow(5)), "");
}

// The project's table fills exactly the rows the game reads.
TEST(TextTable, ProjectTableFillsEveryRowTheGameReads) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    GenResult result = RunGenerator(SourceDir() / "content", dir.Path(), "text");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    std::set<int> used;
    for (int r = 0; r <= 2; ++r) used.insert(r);    // character help lines
    for (int r = 8; r <= 68; ++r) used.insert(r);   // title panels, help lines, stage menus
    for (int r = 72; r <= 80; ++r) used.insert(r);  // continue offer, practice menu, language row
    std::vector<std::string> rows = SplitLines(ReadFile(dir.Path() / "dat/string.dat"));
    ASSERT_EQ(rows.size(), 81u);
    for (int r = 0; r < int(rows.size()); ++r) {
        EXPECT_EQ(!rows[r].empty(), used.count(r) == 1) << "row " << r;
        EXPECT_LE(rows[r].size(), 126u) << "row " << r;
        EXPECT_EQ(Utf8ToSjis(SjisToUtf8(rows[r])), rows[r]) << "row " << r;
    }
    // The English table fills the same rows, in plain Latin text.
    std::vector<std::string> english = SplitLines(ReadFile(dir.Path() / "en/dat/string.dat"));
    ASSERT_EQ(english.size(), rows.size());
    for (int r = 0; r < int(rows.size()); ++r) {
        EXPECT_EQ(english[r].empty(), rows[r].empty()) << "row " << r;
        for (unsigned char c : english[r]) EXPECT_LT(c, 0x80) << "row " << r << ": " << SjisToUtf8(english[r]);
    }
}

}  // namespace
