// Spell practice's own counts file beside the game's spell results, and
// which cards the practice offers.
#include "bosses/spell_cards/spell_practice_records.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/startup_test_support.h"
#include "bosses/framework/boss.h"

namespace {

const char* const kWarning = "スペルカード練習の記録が読み込めません。";

void WriteDatFile(const char* name, const std::string& bytes) {
    std::filesystem::create_directories("dat");
    std::ofstream(std::string("dat/") + name, std::ios::binary) << bytes;
}

std::string PracticeFile() { return apptest::ReadFile("dat/spellpractice.dat"); }

class SpellPracticeRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();  // message boxes off: warnings go to the log
        Clear();
    }
    void TearDown() override { Clear(); }
    static void Clear() {
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
    }
    apptest::ScratchDir dir_;
};

TEST_F(SpellPracticeRecordsTest, CountsRoundTripThroughTheirOwnFile) {
    AddAttempt(SpellPracticeRecords, 2, 6, 5);
    AddAttempt(SpellPracticeRecords, 2, 6, 5);
    AddCapture(SpellPracticeRecords, 2, 6, 5);
    AddAttempt(SpellRecords, 0, 1, 0);
    ASSERT_TRUE(SaveSpellPracticeRecords());
    EXPECT_EQ(PracticeFile(), EncodeSpellRecords(SpellPracticeRecords));
    EXPECT_EQ(PracticeFile().size(), 1012u);
    EXPECT_FALSE(std::filesystem::exists("dat/spellresult.dat")) << "the game's results are not written";
    EXPECT_FALSE(std::filesystem::exists("dat/spellpractice.dat.tmp"));

    SpellPracticeRecords = SpellRecordTable{};
    apptest::LogTail log;
    ASSERT_TRUE(LoadSpellPracticeRecords());
    EXPECT_FALSE(log.Has(kWarning));
    EXPECT_EQ(Attempts(SpellPracticeRecords, 2, 6, 5), 2u);
    EXPECT_EQ(Captures(SpellPracticeRecords, 2, 6, 5), 1u);
    EXPECT_EQ(Attempts(SpellPracticeRecords, 0, 1, 0), 0u);
    EXPECT_EQ(Attempts(0, 1, 0), 1u) << "the game's counts stay as they were";
}

// Missing: nothing practised yet, silently, as on a fresh installation.
// Damaged: zero counts after the warning, and the file starts afresh; the
// game's results file is never touched.
TEST_F(SpellPracticeRecordsTest, MissingOrDamagedFilesStartFromZero) {
    SpellRecordTable counted;
    AddAttempt(counted, 1, 3, 2);
    const std::string good = EncodeSpellRecords(counted);
    std::string wrongWord = good;
    wrongWord[0] = 127;
    struct Case {
        const char* what;
        const std::string* file;  // null: no file
        size_t length;
        bool warned;
    } cases[] = {
        {"missing", nullptr, 0, false},
        {"first word not 126", &wrongWord, 1012, true},
        {"empty", &good, 0, true},
        {"cut short", &good, 1011, true},
    };
    const std::string results = "the game's own results";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("dat");
        WriteDatFile("spellresult.dat", results);
        if (c.file) WriteDatFile("spellpractice.dat", c.file->substr(0, c.length));
        AddCapture(SpellPracticeRecords, 0, 0, 0);  // stale counts in memory must not survive

        apptest::LogTail log;
        EXPECT_FALSE(LoadSpellPracticeRecords());
        EXPECT_EQ(log.Has(kWarning), c.warned);
        EXPECT_EQ(EncodeSpellRecords(SpellPracticeRecords), EncodeSpellRecords(SpellRecordTable{}));
        if (c.warned) EXPECT_EQ(PracticeFile(), EncodeSpellRecords(SpellRecordTable{}));
        if (!c.warned) EXPECT_FALSE(std::filesystem::exists("dat/spellpractice.dat"));
        EXPECT_EQ(apptest::ReadFile("dat/spellresult.dat"), results);
    }
    // Longer than the layout: the counts are read, the rest ignored.
    WriteDatFile("spellpractice.dat", good + "tail");
    EXPECT_TRUE(LoadSpellPracticeRecords());
    EXPECT_EQ(Attempts(SpellPracticeRecords, 1, 3, 2), 1u);
}

// A card is offered once it was started in a game or in practice, for that
// character and difficulty only; the cards belong to their stages' bosses.
TEST_F(SpellPracticeRecordsTest, CardsAreOfferedOnceMet) {
    EXPECT_FALSE(PracticeCardKnown(1, 3, 2));
    AddAttempt(SpellRecords, 1, 3, 2);
    EXPECT_TRUE(PracticeCardKnown(1, 3, 2));
    EXPECT_FALSE(PracticeCardKnown(0, 3, 2));
    EXPECT_FALSE(PracticeCardKnown(1, 3, 3));
    AddAttempt(SpellPracticeRecords, 0, 6, 0);
    EXPECT_TRUE(PracticeCardKnown(0, 6, 0));
    AddCapture(SpellRecords, 2, 2, 1);  // a capture alone is not a start
    EXPECT_FALSE(PracticeCardKnown(2, 2, 1));

    for (const PracticeCard& card : kPracticeCards) {
        EXPECT_EQ(card.stage, card.spell <= 2 ? 1 : 2) << card.spell;
        EXPECT_EQ(card.boss, card.stage == 1 ? kBossSollvane : kBossLavirre) << card.spell;
    }
}

}  // namespace
