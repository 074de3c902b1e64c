// "dat\string.dat": rows land at their numbers, in Shift-JIS, and the game's
// loader reads them back as written.
#include <unistd.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/data/game_texts.h"
#include "app/data/text_table.h"
#include "app/language.h"
#include "content_test_support.h"
#include "kit/text/text_encoding.h"
#include "support/run_texts.h"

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
    WriteFile(dir.Path() / "content/text/texts.txt", "a.name: 名前\nen: Name\n");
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

// Named texts: written in the order given, a "\\n" as a line of its own
// starting with a tab, and read back by the game in the language it is set to.
TEST(NamedTexts, RoundTripInBothLanguages) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    WriteFile(dir.Path() / "content/text/strings.txt", "0: あ\nen: a\n");
    WriteFile(dir.Path() / "content/text/texts.txt",
              "# comment\nbox.title: 題名\nen: Title\nbox.two_lines: 一行目\\n二行目\nen: first\\nsecond\n");
    GenResult result = RunGenerator(dir.Path() / "content", dir.Path() / "run", "text");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(ReadFile(dir.Path() / "run/en/dat/texts.dat"), "box.title\tTitle\nbox.two_lines\tfirst\n\tsecond\n");

    fs::path previous = fs::current_path();
    fs::current_path(dir.Path() / "run");
    const uint8_t language = GameConfig.language;
    ASSERT_TRUE(LoadGameTexts());
    EXPECT_EQ(SjisToUtf8(GameText("box.title")), "題名");
    EXPECT_EQ(SjisToUtf8(GameText("box.two_lines")), "一行目\n二行目");
    EXPECT_STREQ(GameText("box.none"), "");
    GameConfig.language = kLanguageEnglish;
    ASSERT_TRUE(LoadGameTexts());
    EXPECT_STREQ(GameText("box.title"), "Title");
    EXPECT_STREQ(GameText("box.two_lines"), "first\nsecond");
    GameConfig.language = language;
    fs::current_path(previous);
    testsupport::LoadRunDirTexts();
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

// Every named text the game's sources ask for exists in both languages: the
// names written out in src/ and the numbered families the records scene
// builds ("record.menu.0" ...).
TEST(NamedTexts, EveryNameTheGameUsesIsInBothLanguages) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    GenResult result = RunGenerator(SourceDir() / "content", dir.Path(), "text");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::set<std::string> names[2];
    for (int language = 0; language < 2; ++language) {
        const std::string file = ReadFile(dir.Path() / (language ? "en/dat/texts.dat" : "dat/texts.dat"));
        for (const std::string& line : SplitLines(file))
            if (!line.empty() && line[0] != '\t') names[language].insert(line.substr(0, line.find('\t')));
    }
    EXPECT_EQ(names[0], names[1]);

    const std::regex name("\"((box|stage|bomb|card|music|spell|replay|result|record)\\.[a-z0-9_.]+)\"");
    std::set<std::string> used;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
            used.insert((*it)[1]);
    }
    for (int i = 0; i < 4; ++i) used.insert("record.menu." + std::to_string(i));
    for (int i = 0; i < 6; ++i) used.insert("record.level." + std::to_string(i));
    for (int i = 0; i < 6; ++i) used.insert("record.level_name." + std::to_string(i));
    for (int i = 0; i < 3; ++i) used.insert("record.character." + std::to_string(i));
    for (const char* stem : {"record.menu", "record.level_name"}) used.erase(stem);  // stems only, not names
    EXPECT_GT(used.size(), 60u);
    for (const std::string& n : used) EXPECT_EQ(names[0].count(n), 1u) << n << " is not in content/text/texts.txt";
}

}  // namespace
