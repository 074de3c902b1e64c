// The score file on disk and the rank and practice-record rules.
#include "records/score_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/startup_test_support.h"

namespace {

// The tests look for this text in the log: it must appear when a file's header is refused and stay
// absent when the header is accepted.
const char* const kWarning = "存在するデータのバージョンが違います。";

// The record's whole memory image. Files are compared with it byte for byte, so a moved or resized
// field breaks the tests even when every value is right.
std::string Bytes(const ScoreDataRecord& d) { return std::string(reinterpret_cast<const char*>(&d), sizeof d); }

// The folder is made first because a stream does not create missing folders. The stream is a
// temporary, so the file is flushed and closed before the caller goes on to load it.
void WriteScoreFile(const std::string& bytes) {
    std::filesystem::create_directories("dat");
    std::ofstream("dat/score.dat", std::ios::binary) << bytes;
}

std::string ScoreFile() { return apptest::ReadFile("dat/score.dat"); }

// ScoreData is global and outlives each test, so it is reset on both sides of a test; otherwise a
// score set in one test would decide ranks in the next.
class ScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();  // message boxes off: warnings go to the log
        ResetScore();
    }
    void TearDown() override { ResetScore(); }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it covers the
    // whole of a test's work on the relative dat/ paths.
    apptest::ScratchDir dir_;
};

TEST_F(ScoreFileTest, FreshStartWritesTheDefaultsSilently) {
    apptest::LogTail log;
    ASSERT_TRUE(LoadOrCreateScore());
    const std::string file = ScoreFile();
    // This stops the test on a wrong size, because the memcpy below reads eight bytes without a
    // check of its own.
    ASSERT_EQ(file.size(), 10400u);
    EXPECT_EQ(file, Bytes(DefaultScoreData()));
    EXPECT_FALSE(log.Has(kWarning));
    EXPECT_FALSE(std::filesystem::exists("dat/score.dat.tmp"));

    // The header is two 32-bit values, the record's own size and then the version.
    int32_t head[2];
    std::memcpy(head, file.data(), sizeof head);
    EXPECT_EQ(head[0], 10400);
    EXPECT_EQ(head[1], 1305111);
    // The defaults fall by 50000 a rank, from 1000000 at rank 1 to 550000 at rank 10.
    for (int rank = 1; rank <= 10; ++rank) {
        const ScoreRecord* r = RunRecord(2, 5, rank);
        EXPECT_EQ(r->scoreLow, 1000000 - 50000 * (rank - 1));
        EXPECT_EQ(r->scoreHigh, 0);
        EXPECT_EQ(r->stage, 1);
        EXPECT_EQ(r->date, 20010101);
    }
    EXPECT_EQ(PracticeRecord(1, 3, 1)->scoreLow, 1000000);
    EXPECT_EQ(PracticeRecord(1, 3, 2)->scoreLow, 700000);
    EXPECT_EQ(PracticeRecord(1, 3, 2)->stage, 2);
    EXPECT_EQ(ScoreData.stageReached[0], 1);
    EXPECT_EQ(ScoreData.stageReached[1], 1);
    EXPECT_EQ(ScoreData.stageReached[2], 0);
}

// Record k of a table takes default name k mod 4; the names are letters
// (codes 1..52) followed by blanks.
TEST_F(ScoreFileTest, DefaultNamesRepeatEveryFourRecordsAndAreLetters) {
    // All 32 bytes are taken, with the length given explicitly, since the codes are 32-bit and a
    // string built without it would end at the first zero byte.
    auto name = [](const ScoreRecord* r) { return std::string(reinterpret_cast<const char*>(r->name), 32); };
    // Ranks count from 1 and k from 0: ranks 1 and 5 are k 0 and 4, both 0 mod 4, while ranks 2
    // and 10 are k 1 and 9, both 1 mod 4.
    EXPECT_EQ(name(RunRecord(0, 0, 1)), name(RunRecord(0, 0, 5)));
    EXPECT_EQ(name(RunRecord(0, 0, 2)), name(RunRecord(0, 0, 10)));
    EXPECT_NE(name(RunRecord(0, 0, 1)), name(RunRecord(0, 0, 2)));
    EXPECT_EQ(name(PracticeRecord(0, 0, 2)), name(RunRecord(0, 0, 2)));
    for (int rank = 1; rank <= 4; ++rank) {
        const ScoreRecord* r = RunRecord(0, 0, rank);
        int length = 0;
        while (length < 8 && r->name[length] != 0) ++length;
        EXPECT_GE(length, 3);
        for (int i = 0; i < 8; ++i) {
            if (i < length) EXPECT_TRUE(r->name[i] >= 1 && r->name[i] <= 52);
            else EXPECT_EQ(r->name[i], 0);
        }
    }
    // "Tessaly": T is code 20, e code 31.
    EXPECT_EQ(RunRecord(0, 0, 1)->name[0], 20);
    EXPECT_EQ(RunRecord(0, 0, 1)->name[1], 31);
}

TEST_F(ScoreFileTest, WrongHeaderIsReplacedAfterTheWarning) {
    // size and version go into the stored header, and length is how many bytes of the file are
    // kept. The last two cases hold correct header values, so only their length can get them
    // refused.
    struct Case {
        const char* what;
        int32_t size, version;
        size_t length;
    } cases[] = {
        {"size field", 10401, 1305111, 10400},
        {"version", 10400, 1305110, 10400},
        {"cut inside the header", 10400, 1305111, 6},
        {"empty", 10400, 1305111, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreDataRecord stored = DefaultScoreData();
        stored.size = c.size;
        stored.version = c.version;
        // A score that is not a default, so data taken over from a refused file would show in the
        // final comparison.
        stored.runs[0].scoreLow = 3000000;
        WriteScoreFile(Bytes(stored).substr(0, c.length));
        ScoreData.runs[0].scoreLow = 5;  // something that is not the default

        apptest::LogTail log;
        EXPECT_FALSE(LoadScore());
        EXPECT_TRUE(log.Has(kWarning));
        ASSERT_TRUE(LoadOrCreateScore());
        EXPECT_EQ(ScoreFile(), Bytes(DefaultScoreData()));
        EXPECT_EQ(Bytes(ScoreData), Bytes(DefaultScoreData()));
    }
}

TEST_F(ScoreFileTest, ShortFileWithGoodHeaderKeepsTheDefaultsForTheRest) {
    // The size field still says 10400 although only 5000 bytes are written: the header is judged
    // by its fields, not by the file's real length.
    ScoreDataRecord stored = DefaultScoreData();
    stored.runs[0].scoreLow = 2000000;
    stored.practice[0].scoreLow = 3000000;  // past the cut
    WriteScoreFile(Bytes(stored).substr(0, 5000));

    apptest::LogTail log;
    ASSERT_TRUE(LoadOrCreateScore());
    EXPECT_FALSE(log.Has(kWarning));
    EXPECT_EQ(ScoreData.runs[0].scoreLow, 2000000);
    EXPECT_EQ(ScoreData.practice[0].scoreLow, 1000000);
    EXPECT_EQ(ScoreData.stageReached[0], 1);
    EXPECT_EQ(ScoreFile().size(), 5000u);  // written only when a record changes
}

TEST_F(ScoreFileTest, SaveAndLoadRoundTripEveryByte) {
    ScoreData.runs[17].scoreHigh = 3;
    // Entry 35 is 2 * 12 + 5 * 2 + 1, and 75 lies beyond the letter codes 1 to 52, so the round
    // trip must not restrict names to letters.
    ScoreData.practice[35].name[7] = 75;
    ScoreData.stageReached[2] = 1;
    ScoreData.extraSeen = 1;
    const std::string saved = Bytes(ScoreData);
    ASSERT_TRUE(SaveScore());
    // Clears the values in memory, so that a match after loading can only come from the file.
    ResetScore();
    ASSERT_TRUE(LoadScore());
    EXPECT_EQ(Bytes(ScoreData), saved);
    EXPECT_EQ(ScoreFile(), saved);
}

// The first cleared game sets the unlock byte and writes the file at once;
// later clears change nothing. A file written before the flag was ever set
// (byte 10396 zero) loads as it is.
TEST_F(ScoreFileTest, TheFirstClearUnlocksMorritAndSaves) {
    WriteScoreFile(Bytes(DefaultScoreData()));
    ASSERT_TRUE(LoadOrCreateScore());
    EXPECT_EQ(ScoreData.extraFlag, 0);
    EXPECT_TRUE(UnlockExtraCharacter());
    EXPECT_EQ(ScoreFile()[10396], 1);
    EXPECT_FALSE(std::filesystem::exists("dat/score.dat.tmp"));
    EXPECT_FALSE(UnlockExtraCharacter());
    // Drops the flag from memory; the last call's false then rests on the byte read back from the
    // file.
    ResetScore();
    ASSERT_TRUE(LoadScore());
    EXPECT_EQ(ScoreData.extraFlag, 1);
    EXPECT_FALSE(UnlockExtraCharacter());
}

// A save that cannot be written keeps the old file whole, and start-up hears
// of the failure.
TEST_F(ScoreFileTest, FailedSaveKeepsTheOldFileAndIsReported) {
    ASSERT_TRUE(SaveScore());
    const std::string old = ScoreFile();
    std::filesystem::create_directory("dat/score.dat.tmp");  // the temporary file cannot be made
    // Makes memory differ from the file, so a save that got through would change the bytes
    // compared below.
    ScoreData.runs[0].scoreLow = 7;
    EXPECT_FALSE(SaveScore());
    EXPECT_EQ(ScoreFile(), old);

    // With a plain file named dat, neither the folder nor the score file can be made, so creating
    // the defaults fails as well.
    std::filesystem::remove_all("dat");
    std::ofstream("dat") << "not a folder";
    EXPECT_FALSE(SaveScore());
    EXPECT_FALSE(LoadOrCreateScore());
}

// The high part is compared first, then the low part, and a score must exceed a record to take its
// place. So 900001 takes rank 3 from 900000, while 900000 itself goes to rank 4, and 550000 only
// ties rank 10 and gets no rank.
TEST_F(ScoreFileTest, RecordRankAgainstTheDefaultTable) {
    struct Case {
        int32_t high, low;
        int rank;
    } cases[] = {
        {0, 1000001, 1},  {1, 0, 1},        {0, 1000000, 2},  // a tie ranks below
        {0, 900000, 4},   {0, 900001, 3},   {0, 550001, 10},
        {0, 550000, kNoRank}, {0, 0, kNoRank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + ":" + std::to_string(c.low));
        EXPECT_EQ(RecordRank(1, 4, c.high, c.low), c.rank);
    }
    // A high part of 9 would take rank 1 in any default table, so only the table numbers can cause
    // the refusal: the first runs from 0 to 2, the second from 0 to 5.
    EXPECT_EQ(RecordRank(3, 0, 9, 0), kNoRank);
    EXPECT_EQ(RecordRank(0, 6, 9, 0), kNoRank);
    EXPECT_EQ(RecordRank(-1, 0, 9, 0), kNoRank);
}

TEST_F(ScoreFileTest, InsertRunRecordShiftsTheLowerRanksAndSaves) {
    const ScoreDataRecord before = ScoreData;
    int32_t name[8] = {1, 2, 3, 0, 0, 0, 0, 0};
    ScoreRecord made = MakeScoreRecord(name, 0, 900000, 3);
    ASSERT_EQ(RecordRank(2, 1, 0, 900000), 4);
    ASSERT_TRUE(InsertRunRecord(2, 1, 4, made));
    for (int rank = 1; rank <= 3; ++rank) EXPECT_EQ(RunRecord(2, 1, rank)->scoreLow, 1000000 - 50000 * (rank - 1));
    EXPECT_EQ(RunRecord(2, 1, 4)->scoreLow, 900000);
    EXPECT_EQ(RunRecord(2, 1, 4)->stage, 3);
    EXPECT_EQ(RunRecord(2, 1, 4)->name[2], 3);
    // Each lower rank now holds what stood one rank above: rank 5 has the old rank 4's 850000,
    // rank 10 the old rank 9's 600000, and the old 550000 is gone.
    for (int rank = 5; rank <= 10; ++rank) EXPECT_EQ(RunRecord(2, 1, rank)->scoreLow, 1000000 - 50000 * (rank - 2));
    // Neighbouring tables are untouched.
    EXPECT_EQ(std::memcmp(RunRecord(2, 0, 1), &before.runs[(2 * 6 + 0) * 10], 10 * sizeof(ScoreRecord)), 0);
    // Table (2, 1) fills runs 130 to 139, so a shift running too far either way would damage 120
    // to 129 or 140 to 149.
    EXPECT_EQ(std::memcmp(RunRecord(2, 2, 1), &before.runs[(2 * 6 + 2) * 10], 10 * sizeof(ScoreRecord)), 0);
    // The test never calls SaveScore here, so the insertion itself must have written the file.
    EXPECT_EQ(ScoreFile(), Bytes(ScoreData));

    // One point above the rank-10 default takes rank 10 and drops it.
    ASSERT_EQ(RecordRank(0, 0, 0, 550001), 10);
    ASSERT_TRUE(InsertRunRecord(0, 0, 10, MakeScoreRecord(name, 0, 550001, 1)));
    EXPECT_EQ(RunRecord(0, 0, 9)->scoreLow, 600000);
    EXPECT_EQ(RunRecord(0, 0, 10)->scoreLow, 550001);
    // The same score now only ties the new rank 10, so it no longer earns a place.
    EXPECT_EQ(RecordRank(0, 0, 0, 550001), kNoRank);

    const std::string unchanged = Bytes(ScoreData);
    EXPECT_FALSE(InsertRunRecord(0, 0, 0, made));
    EXPECT_FALSE(InsertRunRecord(0, 0, 11, made));
    EXPECT_FALSE(InsertRunRecord(0, 6, 1, made));
    EXPECT_EQ(Bytes(ScoreData), unchanged);
}

// A clear beats the record with an equal or higher score, a game over only with a higher one. The
// high part decides first, so 0 and 99999999 still lose to 1 and 500.
TEST_F(ScoreFileTest, PracticeRecordBeatenRules) {
    ScoreRecord record;
    record.scoreHigh = 1;
    record.scoreLow = 500;
    struct Case {
        const char* what;
        int32_t high, low;
        bool cleared, beaten;
    } cases[] = {
        {"clear with the same score", 1, 500, true, true},
        {"game over with the same score", 1, 500, false, false},
        {"game over one point above", 1, 501, false, true},
        {"clear one point below", 1, 499, true, false},
        {"higher high part, lower low part", 2, 0, false, true},
        {"lower high part, higher low part", 0, 99999999, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PracticeRecordBeaten(record, c.high, c.low, c.cleared), c.beaten);
    }
}

TEST_F(ScoreFileTest, StorePracticeRecordOverwritesOnlyItsEntryInMemory) {
    int32_t name[8] = {5, 6, 7, 8, 9, 10, 11, 12};
    ScoreRecord made = MakeScoreRecord(name, 0, 1234567, 2);
    EXPECT_EQ(made.date, TodayDateValue());
    // Dates are year, month and day as one eight-digit number, so comparing them as integers
    // follows the calendar.
    EXPECT_GT(made.date, 20200101);
    ASSERT_TRUE(StorePracticeRecord(1, 2, 2, made));
    // The index is 12 per first number, 2 per second, plus the entry less one: 12 + 4 + 1 = 17.
    // Entry 1 of the same pair, at 16, must keep its default.
    EXPECT_EQ(ScoreData.practice[1 * 12 + 2 * 2 + 1].scoreLow, 1234567);
    EXPECT_EQ(ScoreData.practice[1 * 12 + 2 * 2 + 1].stage, 2);
    EXPECT_EQ(ScoreData.practice[1 * 12 + 2 * 2 + 0].scoreLow, 1000000);
    EXPECT_FALSE(std::filesystem::exists("dat/score.dat"));  // the stage scene saves when it ends
    // A pair has entries 1 and 2 only, so 3 and 0 are refused.
    EXPECT_FALSE(StorePracticeRecord(1, 2, 3, made));
    EXPECT_FALSE(StorePracticeRecord(1, 2, 0, made));
}

}  // namespace
