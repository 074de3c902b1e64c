// The spell-card names file and the results file.
#include "bosses/spell_cards/spell_records.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup_test_support.h"
#include "gen/content_test_support.h"
#include "kit/text/text_encoding.h"

namespace {

// Covers the two files behind the spell-card tables: the text list that fills SpellNames and the
// binary file of attempt and capture counts. A test puts a file into dat, or adds counts and saves
// them, then calls the loader and compares the accessors or the raw bytes with what it expects.
// Names and counts are globals, so the fixture clears both before and after each test. The last
// two tests run the content generator, first to feed its output to the same loader, then to see it
// reject edited sources.
const std::string kUnnamed = Utf8ToSjis("名称未設定");

void WriteDatFile(const char* name, const std::string& bytes) {
    std::filesystem::create_directories("dat");
    std::ofstream(std::string("dat/") + name, std::ios::binary) << bytes;
}

std::string ResultFile() { return apptest::ReadFile("dat/spellresult.dat"); }

// Builds the value from the highest byte down, so the result is little-endian on any host: 7E 00
// 00 00 gives 126. Without the unsigned cast a byte of 0x80 or more could sign-extend and
// overwrite the upper bits. There is no bounds check, so callers assert the file size first.
uint32_t WordAt(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

class SpellRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroed entries read as empty strings, so a name left by an earlier test cannot pass for
        // a loaded one.
        std::memset(SpellNames, 0, sizeof SpellNames);
        ResetSpellRecords();
    }
    void TearDown() override {
        std::memset(SpellNames, 0, sizeof SpellNames);
        ResetSpellRecords();
    }
    apptest::ScratchDir dir_;
};

TEST_F(SpellRecordsTest, NamesFileLinesFillEntriesInOrder) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> names;  // entries 0.. ; every later entry is unnamed
    } cases[] = {
        {"two complete lines", "A\nB\n", {"A", "B", ""}},
        {"CR LF line breaks", "A\r\nB\r\n", {"A", "B", ""}},
        {"last line without a break", "A\nB", {"A", "B"}},
        {"empty file", "", {""}},
        {"empty lines stay empty names", "\n\nC\n", {"", "", "C", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDatFile("spellname.txt", c.file);
        LoadSpellNames();
        for (int entry = 0; entry < kSpellNameEntries; ++entry) {
            // A break after the last line opens one more, empty entry: "A\nB\n" expects "" at
            // entry 2 and the unnamed text from entry 3, while "A\nB" expects the unnamed text at
            // entry 2 already.
            const std::string expected = entry < static_cast<int>(c.names.size()) ? c.names[entry] : kUnnamed;
            EXPECT_EQ(SpellName(entry / 6, entry % 6), expected) << "entry " << entry;
        }
    }
}

TEST_F(SpellRecordsTest, FortyTwoLinesAndMoreFillEveryEntry) {
    std::string file;
    for (int i = 0; i < 50; ++i) file += "n" + std::to_string(i) + "\r\n";
    WriteDatFile("spellname.txt", file);
    LoadSpellNames();
    EXPECT_STREQ(SpellName(0, 0), "n0");
    EXPECT_STREQ(SpellName(3, 2), "n20");
    EXPECT_STREQ(SpellName(6, 5), "n41");
}

// Too long for an entry: cut to at most 47 bytes, never inside a double-byte
// character, and the rest of the line does not spill into the next entry.
TEST_F(SpellRecordsTest, LongLinesAreCutAtCharacterBoundaries) {
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += Utf8ToSjis("秋");
    ASSERT_EQ(wide.size(), 60u);
    std::string ascii(300, 'x');
    WriteDatFile("spellname.txt", wide + "\n" + "x" + wide + "\n" + "xx" + wide + "\n" + ascii + "\nnext\n");
    LoadSpellNames();
    // Two-byte characters meet the 47-byte limit at different offsets: alone they stop at 46,
    // after one "x" they fill 1 + 46 = 47, and after two they stop at 2 + 44 = 46, because one
    // more would need 48.
    EXPECT_EQ(std::string(SpellName(0, 0)), wide.substr(0, 46));
    EXPECT_EQ(std::string(SpellName(0, 1)), "x" + wide.substr(0, 46));
    EXPECT_EQ(std::string(SpellName(0, 2)), "xx" + wide.substr(0, 44));
    EXPECT_EQ(std::string(SpellName(0, 3)), std::string(47, 'x'));
    EXPECT_STREQ(SpellName(0, 4), "next");
    EXPECT_EQ(SjisToUtf8(SpellName(0, 0)).find("\xEF\xBF\xBD"), std::string::npos);  // no broken character
}

TEST_F(SpellRecordsTest, MissingNamesFileLeavesNamesAsTheyAre) {
    std::strcpy(SpellNames[5], "kept");
    LoadSpellNames();
    EXPECT_STREQ(SpellName(0, 5), "kept");
    EXPECT_STREQ(SpellName(1, 0), "");
    // Card 7 would be entry 42, one past the table, and the next check asks for difficulty -1;
    // both must give an empty string.
    EXPECT_STREQ(SpellName(7, 0), "");
    EXPECT_STREQ(SpellName(0, -1), "");
}

TEST_F(SpellRecordsTest, CountsRoundTripThroughTheFile) {
    AddAttempt(1, 3, 2);
    AddAttempt(1, 3, 2);
    AddCapture(1, 3, 2);
    AddAttempt(2, 6, 5);
    ASSERT_TRUE(SaveSpellRecords());
    const std::string file = ResultFile();
    ASSERT_EQ(file.size(), 1012u);
    // Seven cards of six difficulties for each character give index 62 here. Its attempts word is
    // at 4 + 248 = 252 and its captures word at 508 + 248 = 756, since the captures follow the 126
    // attempts words.
    const size_t index = (1 * 7 + 3) * 6 + 2;
    EXPECT_EQ(WordAt(file, 0), 126u);
    EXPECT_EQ(WordAt(file, 4 + 4 * index), 2u);
    EXPECT_EQ(WordAt(file, 508 + 4 * index), 1u);
    EXPECT_EQ(WordAt(file, 4 + 4 * 125), 1u);

    ResetSpellRecords();
    EXPECT_EQ(Attempts(1, 3, 2), 0u);
    ASSERT_TRUE(LoadSpellRecords());
    EXPECT_EQ(Attempts(1, 3, 2), 2u);
    EXPECT_EQ(Captures(1, 3, 2), 1u);
    EXPECT_EQ(Attempts(2, 6, 5), 1u);
    EXPECT_EQ(Captures(2, 6, 5), 0u);
    EXPECT_EQ(Attempts(0, 0, 0), 0u);
    EXPECT_FALSE(std::filesystem::exists("dat/spellresult.dat.tmp"));
}

TEST_F(SpellRecordsTest, MissingOrDamagedResultsAreReplacedWithZeroCounts) {
    std::string full;
    auto put = [&full](uint32_t v) {
        for (int i = 0; i < 4; ++i) full += static_cast<char>(v >> (8 * i));
    };
    put(126);
    // Every count is nonzero, so anything kept from a rejected file shows up in the zero checks
    // below.
    for (int i = 0; i < 252; ++i) put(7);
    std::string wrongWord = full;
    wrongWord[0] = 125;
    struct Case {
        const char* what;
        const std::string* file;  // null: no file
        size_t length;
    } cases[] = {
        {"missing", nullptr, 0},
        {"first word not 126", &wrongWord, 1012},
        {"cut inside the first word", &full, 3},
        {"right first word, cut short", &full, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("dat");
        // At 600 bytes the first word and all attempts are intact, and only 23 of the 126 captures
        // words are there. The loader must still drop everything rather than keep the part it
        // could read.
        if (c.file) WriteDatFile("spellresult.dat", c.file->substr(0, c.length));
        AddAttempt(0, 0, 0);  // stale counts in memory must not survive

        EXPECT_FALSE(LoadSpellRecords());
        EXPECT_EQ(SpellRecords.entryCount, 126u);
        for (uint32_t i = 0; i < kSpellRecordEntries; ++i) {
            ASSERT_EQ(SpellRecords.attempts[i], 0u) << i;
            ASSERT_EQ(SpellRecords.captures[i], 0u) << i;
        }
        const std::string file = ResultFile();
        ASSERT_EQ(file.size(), 1012u);
        EXPECT_EQ(WordAt(file, 0), 126u);
        EXPECT_EQ(file.substr(4), std::string(1008, '\0'));
    }
    // The complete file is accepted.
    WriteDatFile("spellresult.dat", full);
    EXPECT_TRUE(LoadSpellRecords());
    EXPECT_EQ(Attempts(2, 6, 5), 7u);
}

TEST_F(SpellRecordsTest, OutOfRangeIndicesCountNothing) {
    // Each index needs its own range check, as a check on the combined index would miss two of
    // these: card 7 of character 0 works out to 42, which is character 1's first entry, and
    // difficulty 6 works out to 6, which is card 1's first.
    AddAttempt(3, 0, 0);
    AddCapture(0, 7, 0);
    AddAttempt(0, 0, 6);
    AddCapture(-1, 0, 0);
    for (uint32_t i = 0; i < kSpellRecordEntries; ++i) {
        EXPECT_EQ(SpellRecords.attempts[i], 0u);
        EXPECT_EQ(SpellRecords.captures[i], 0u);
    }
    EXPECT_EQ(Attempts(3, 0, 0), 0u);
    EXPECT_EQ(SpellRecordIndex(2, 6, 5), 125);
    EXPECT_EQ(SpellRecordIndex(0, 0, 6), -1);
}

// The generator's names file from the project's content, as the game reads it.
TEST_F(SpellRecordsTest, GeneratedNamesFillEveryEntry) {
    content_test::TempDir out;
    content_test::GenResult gen =
        content_test::RunGenerator(content_test::SourceDir() / "content", out.Path(), "spellnames");
    ASSERT_EQ(gen.exitCode, 0) << gen.output;
    std::filesystem::create_directories("dat");
    std::filesystem::copy_file(out.Path() / "dat" / "spellname.txt", "dat/spellname.txt");
    LoadSpellNames();
    for (int entry = 0; entry < kSpellNameEntries; ++entry) {
        const std::string name = SpellName(entry / 6, entry % 6);
        EXPECT_FALSE(name.empty()) << entry;
        EXPECT_NE(name, kUnnamed) << entry;
        EXPECT_EQ(SjisToUtf8(name).find("\xEF\xBF\xBD"), std::string::npos) << entry;
    }
}

TEST_F(SpellRecordsTest, GeneratorRefusesBadNameSources) {
    // Each case changes one spot in the real source text. The long name is one byte over the limit
    // of 47. Turning "4 3" into "4 2" also leaves 4 3 without a name, but the duplicate is what
    // must be reported.
    struct Case {
        const char* what;
        std::string replace, by, message;
    } cases[] = {
        {"too long", "6 5: 宵闇「何も見えない、それでも咲く」", "6 5: " + std::string(48, 'x'),
         "card 6 difficulty 5 is 48 bytes"},
        {"missing", "4 3: 夜陰「月を呑む梢」", "", "card 4 difficulty 3 has no name"},
        {"duplicate", "4 3:", "4 2:", "card 4 difficulty 2 is already given"},
        {"out of range", "4 3:", "4 6:", "expected 'CARD DIFFICULTY: name'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content_test::TempDir root;
        const std::filesystem::path source = root.Path() / "content" / "text" / "spellnames.txt";
        std::string text = content_test::ReadFile(content_test::SourceDir() / "content" / "text" / "spellnames.txt");
        const size_t at = text.find(c.replace);
        // The cases quote the content's own text, so renaming one of those cards stops the test
        // here instead of passing npos to replace.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.replace.size(), c.by);
        content_test::WriteFile(source, text);
        content_test::GenResult gen = content_test::RunGenerator(root.Path() / "content", root.Path() / "out", "spellnames");
        EXPECT_NE(gen.exitCode, 0);
        EXPECT_NE(gen.output.find(c.message), std::string::npos) << gen.output;
        EXPECT_FALSE(std::filesystem::exists(root.Path() / "out" / "dat" / "spellname.txt"));
    }
}

}  // namespace
