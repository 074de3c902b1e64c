// dat\score.dat: loading (or resetting) the score block, then what the game
// does with it: ranking a run, inserting it and saving, and reading the file
// back.
// Fuzz seeds: dat/score.dat
// Fuzz options: -max_len=12000
#include <cstdlib>
#include <cstring>

#include "records/score_file.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile("dat\\score.dat", data, size);
    ResetScore();
    if (!LoadOrCreateScore()) std::abort();
    const int32_t name[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int character = 0; character < kScoreCharacters; ++character)
        for (int difficulty = 0; difficulty < kScoreDifficulties; ++difficulty) {
            const int rank = RecordRank(character, difficulty, 0, 2000000);
            if (rank != kNoRank && !InsertRunRecord(character, difficulty, rank, MakeScoreRecord(name, 0, 2000000, 3)))
                std::abort();
            const ScoreRecord* practice = PracticeRecord(character, difficulty, 1);
            if (!practice) std::abort();
            PracticeRecordBeaten(*practice, 0, 1, true);
        }
    // What was saved loads back byte for byte.
    const ScoreDataRecord saved = ScoreData;
    if (!SaveScore()) std::abort();
    ResetScore();
    if (!LoadScore() || std::memcmp(&saved, &ScoreData, sizeof saved) != 0) std::abort();
    return 0;
}
