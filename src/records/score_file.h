// "dat\score.dat": the ten best runs per character and difficulty, the best
// stage-practice score per character, difficulty and stage, and a few unlock
// bytes. The whole block stays in memory and is written back whole.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kScoreCharacters = 3;
constexpr int kScoreDifficulties = 6;
constexpr int kScoreRanks = 10;
constexpr int kPracticeStages = 2;
constexpr int kNoRank = -1;  // RecordRank when the score enters no table
constexpr int32_t kScoreFileSize = 10400;
constexpr int32_t kScoreFileVersion = 1305111;
constexpr const char* kScorePath = "dat\\score.dat";

struct ScoreRecord {
    int32_t date = 0;      // year x 10000 + month x 100 + day, local time
    int32_t name[8] = {};  // glyph codes of the name entry
    int32_t scoreLow = 0;  // below 100000000
    int32_t scoreHigh = 0; // hundred-millions
    uint16_t stage = 0;    // run: stage at its end (3 after both stages); practice: the stage
    uint8_t reserved[2] = {};
};

struct ScoreDataRecord {
    int32_t size = kScoreFileSize;
    int32_t version = kScoreFileVersion;
    ScoreRecord runs[kScoreCharacters * kScoreDifficulties * kScoreRanks];
    ScoreRecord practice[kScoreCharacters * kScoreDifficulties * kPracticeStages];
    uint8_t stageReached[3] = {};  // byte s - 1: stage s has been started
    uint8_t reserved1[17] = {};
    uint8_t extraFlag = 0;  // set by the first cleared game: Morrit can be chosen
    uint8_t extraSeen = 0;  // set each time the title scene starts
    uint8_t reserved2[2] = {};
};

// The file is this block byte for byte (little-endian, no padding).
static_assert(sizeof(ScoreRecord) == 48);
static_assert(offsetof(ScoreRecord, scoreLow) == 36 && offsetof(ScoreRecord, stage) == 44);
static_assert(sizeof(ScoreDataRecord) == kScoreFileSize);
static_assert(offsetof(ScoreDataRecord, runs) == 8 && offsetof(ScoreDataRecord, practice) == 8648);
static_assert(offsetof(ScoreDataRecord, stageReached) == 10376);
static_assert(offsetof(ScoreDataRecord, extraFlag) == 10396 && offsetof(ScoreDataRecord, extraSeen) == 10397);

// Holds the defaults from program start until the file is read.
extern ScoreDataRecord ScoreData;

ScoreDataRecord DefaultScoreData();
void ResetScore();  // ScoreData = the defaults
// Reads "dat\score.dat". False without a message when it cannot be opened;
// false after a warning box when its size field or version is wrong.
bool LoadScore();
// Writes "dat\score.dat" through a temporary file, creating "dat" if needed.
bool SaveScore();
// Start-up: LoadScore, else ResetScore and SaveScore. False only when that save fails.
bool LoadOrCreateScore();

// Rank 1..10 a full-game score would take, or kNoRank. A tie ranks below.
int RecordRank(int character, int difficulty, int32_t scoreHigh, int32_t scoreLow);
// Moves ranks rank..9 down one place (rank 10 drops out), stores the record
// at the rank and saves; false when the arguments are out of range or the save fails.
bool InsertRunRecord(int character, int difficulty, int rank, const ScoreRecord& record);

// Null when the arguments are out of range.
ScoreRecord* RunRecord(int character, int difficulty, int rank);
ScoreRecord* PracticeRecord(int character, int difficulty, int stage);

// A cleared practice beats a record it equals; a game over must exceed it.
bool PracticeRecordBeaten(const ScoreRecord& record, int32_t scoreHigh, int32_t scoreLow, bool cleared);
// Overwrites the practice record in memory (the stage scene saves when it ends);
// false when the arguments are out of range.
bool StorePracticeRecord(int character, int difficulty, int stage, const ScoreRecord& record);

// A cleared normal game unlocks Morrit: sets extraFlag and saves the file.
// True only for the clear that set it (the flag was not set before).
bool UnlockExtraCharacter();

// Today's date as year x 10000 + month x 100 + day, local time.
int32_t TodayDateValue();
// A record dated today.
ScoreRecord MakeScoreRecord(const int32_t (&name)[8], int32_t scoreHigh, int32_t scoreLow, int stage);
