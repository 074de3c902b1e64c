/*
 * Keeps the score tables in one block, ScoreData, and copies that block whole to and from disk.
 * RunRecord and PracticeRecord check the arguments and return pointers into the block, and the
 * ranking and storing functions go through them. A caller asks RecordRank for a place first and
 * hands it to InsertRunRecord, which saves at once, as UnlockExtraCharacter does;
 * StorePracticeRecord changes memory only.
 */
#include "records/score_file.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/data/game_texts.h"
#include "app/ini_file.h"
#include "kit/kit.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"

// Loading and saving copy raw bytes without swapping them.
static_assert(std::endian::native == std::endian::little, "the score file is stored little-endian");

namespace {

constexpr int32_t kDefaultDate = 20010101;

// A name as glyph codes: 1..26 are A..Z, 27..52 are a..z.
struct DefaultName {
    int32_t codes[8] = {};
    // "Te" becomes 20, 31. Only letters map correctly; names past 8 letters are cut and shorter
    // ones end in zeros.
    constexpr explicit DefaultName(std::string_view letters) {
        for (size_t i = 0; i < letters.size() && i < 8; ++i) {
            char c = letters[i];
            codes[i] = c >= 'a' ? 27 + (c - 'a') : 1 + (c - 'A');
        }
    }
};
constexpr DefaultName kDefaultNames[4] = {DefaultName("Tessaly"), DefaultName("Pelliwen"),
                                          DefaultName("Morrit"), DefaultName("Orlenne")};

// The four names repeat down the table, so ranks 1, 5 and 9 share one.
ScoreRecord DefaultRecord(int k, int32_t score, int stage) {
    ScoreRecord r;
    r.date = kDefaultDate;
    std::memcpy(r.name, kDefaultNames[k % 4].codes, sizeof r.name);
    r.scoreLow = score;
    r.scoreHigh = 0;
    r.stage = static_cast<uint16_t>(stage);
    return r;
}

bool ValidTable(int character, int difficulty) {
    return character >= 0 && character < kScoreCharacters && difficulty >= 0 && difficulty < kScoreDifficulties;
}

// Pairs compare high part first.
bool Lower(const ScoreRecord& r, int32_t high, int32_t low) {
    // Strictly lower: an equal score returns false, which is what puts a tie below the older
    // record.
    return r.scoreHigh < high || (r.scoreHigh == high && r.scoreLow < low);
}

bool EnsureDatFolder() {
    // A folder that already exists is not an error, and with ec a failure is reported instead of
    // thrown.
    std::error_code ec;
    std::filesystem::create_directories(NativePath("dat"), ec);
    return !ec;
}

}  // namespace

ScoreDataRecord DefaultScoreData() {
    ScoreDataRecord d;
    for (int table = 0; table < kScoreCharacters * kScoreDifficulties; ++table) {
        // Scores fall from 1000000 at rank 1 to 550000 at rank 10; RecordRank relies on this
        // descending order.
        for (int k = 0; k < kScoreRanks; ++k)
            d.runs[table * kScoreRanks + k] = DefaultRecord(k, 1000000 - 50000 * k, 1);
        for (int k = 0; k < kPracticeStages; ++k)
            d.practice[table * kPracticeStages + k] = DefaultRecord(k, k == 0 ? 1000000 : 700000, k + 1);
    }
    d.stageReached[0] = 1;
    d.stageReached[1] = 1;
    return d;
}

ScoreDataRecord ScoreData = DefaultScoreData();

void ResetScore() { ScoreData = DefaultScoreData(); }

bool LoadScore() {
    // Anything but a readable file (a directory, a pipe) is as good as missing.
    std::string bytes;
    // The size limit keeps the copy below within the block.
    if (!ReadFileStart(NativePath(kScorePath), &bytes, sizeof(ScoreDataRecord))) return false;
    // A short file with a good header replaces only the start of the block;
    // the rest keeps what is in memory (the defaults at start-up).
    ScoreDataRecord loaded = ScoreData;
    // The bytes go into a copy, so a rejected file leaves ScoreData as it was.
    std::memcpy(&loaded, bytes.data(), bytes.size());
    // The first 8 bytes are size and version. A shorter file would otherwise pass on the values
    // already in memory.
    if (bytes.size() >= 8 && loaded.size == kScoreFileSize && loaded.version == kScoreFileVersion) {
        ScoreData = loaded;
        return true;
    }
    ShowMessageBox(GameText("box.error"), GameText("box.score_version"), kMessageWarning);
    return false;
}

bool SaveScore() {
    if (!EnsureDatFolder()) return false;
    std::string_view bytes(reinterpret_cast<const char*>(&ScoreData), sizeof ScoreData);
    return WriteFileReplacing(NativePath(kScorePath), bytes);
}

bool LoadOrCreateScore() {
    if (LoadScore()) return true;
    // Reached for a missing file and for a rejected one alike; the defaults then take its place on
    // disk.
    ResetScore();
    return SaveScore();
}

ScoreRecord* RunRecord(int character, int difficulty, int rank) {
    if (!ValidTable(character, difficulty) || rank < 1 || rank > kScoreRanks) return nullptr;
    // Character 1, difficulty 2, rank 3 gives (1 * 6 + 2) * 10 + 2 = 82.
    return &ScoreData.runs[(character * kScoreDifficulties + difficulty) * kScoreRanks + (rank - 1)];
}

ScoreRecord* PracticeRecord(int character, int difficulty, int stage) {
    if (!ValidTable(character, difficulty) || stage < 1 || stage > kPracticeStages) return nullptr;
    // 12 is difficulties times stages and 2 the stages, so these must follow the constants. The
    // last entry is 2 * 12 + 5 * 2 + 1 = 35.
    return &ScoreData.practice[character * 12 + difficulty * 2 + (stage - 1)];
}

int RecordRank(int character, int difficulty, int32_t scoreHigh, int32_t scoreLow) {
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        const ScoreRecord* r = RunRecord(character, difficulty, rank);
        if (!r) return kNoRank;
        // The first lower record from the top gives the place: 960000 against the defaults passes
        // 1000000, beats 950000 and takes rank 2.
        if (Lower(*r, scoreHigh, scoreLow)) return rank;
    }
    return kNoRank;
}

bool InsertRunRecord(int character, int difficulty, int rank, const ScoreRecord& record) {
    ScoreRecord* at = RunRecord(character, difficulty, rank);
    if (!at) return false;
    ScoreRecord* last = RunRecord(character, difficulty, kScoreRanks);
    // Works from the bottom up so that each record is copied before it is overwritten. The new
    // record must not refer to an entry of this table, since the shift would change it first.
    for (ScoreRecord* r = last; r > at; --r) *r = *(r - 1);
    *at = record;
    return SaveScore();
}

bool PracticeRecordBeaten(const ScoreRecord& record, int32_t scoreHigh, int32_t scoreLow, bool cleared) {
    if (Lower(record, scoreHigh, scoreLow)) return true;
    return cleared && record.scoreHigh == scoreHigh && record.scoreLow == scoreLow;
}

bool StorePracticeRecord(int character, int difficulty, int stage, const ScoreRecord& record) {
    ScoreRecord* at = PracticeRecord(character, difficulty, stage);
    if (!at) return false;
    *at = record;
    return true;
}

bool UnlockExtraCharacter() {
    if (ScoreData.extraFlag != 0) return false;
    ScoreData.extraFlag = 1;
    SaveScore();  // a failed save keeps the flag for this session
    return true;
}

int32_t TodayDateValue() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return kDefaultDate;
    // tm_year counts from 1900 and tm_mon from 0: 101, 0 and day 1 give 20010101.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

ScoreRecord MakeScoreRecord(const int32_t (&name)[8], int32_t scoreHigh, int32_t scoreLow, int stage) {
    ScoreRecord r;
    r.date = TodayDateValue();
    std::memcpy(r.name, name, sizeof r.name);
    r.scoreHigh = scoreHigh;
    r.scoreLow = scoreLow;
    r.stage = static_cast<uint16_t>(stage);
    return r;
}
