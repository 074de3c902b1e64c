/*
 * Keeps each score as a high and a low part and adds points to the run pair and the stage pair
 * with the same carry. AddLife pays out through AddScore when neither a life nor a bomb fits.
 */
#include "stage/stage_score.h"

#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "stage/information.h"
#include "stage/scene_stage.h"

namespace {

// The pair stops at its top score rather than overflowing.
void AddToPair(int32_t& high, int32_t& low, int32_t points) {
    // Low 99999900 plus 250 points gives t = 100000150: one is carried and 150 stays. The sum
    // needs 64 bits, as a large points value could pass INT32_MAX.
    const int64_t t = static_cast<int64_t>(low) + points;
    const int64_t h = static_cast<int64_t>(high) + t / kScoreLowLimit;
    if (h > INT32_MAX) {
        high = INT32_MAX;
        low = kScoreLowLimit - 1;
        return;
    }
    high = static_cast<int32_t>(h);
    low = static_cast<int32_t>(t % kScoreLowLimit);
}

// Started from the top on every call, even several times in one frame.
void PlayLifeSound(SoundId id) { PlaySoundEffect(id, true, 1.0f); }

}  // namespace

void AddScore(int32_t points) {
    AddToPair(PlayState.scoreHigh, PlayState.scoreLow, points);
    AddToPair(PlayState.stageScoreHigh, PlayState.stageScoreLow, points);
}

bool ScoreAtLeast(int32_t high, int32_t low, int64_t points) {
    // Splits points as the pairs are split: 250000000 becomes 2 and 50000000.
    int64_t pointsHigh = points / kScoreLowLimit, pointsLow = points % kScoreLowLimit;
    return high > pointsHigh || (high == pointsHigh && low >= pointsLow);
}

void AddLife() {
    PlayStateRecord& p = PlayState;
    if (p.lives > 8) {
        for (int i = 0; i < 3; ++i) {
            // Tested anew each round: from 7 bombs, the first round fills the stock and the other
            // two pay points.
            if (p.bombs < 8) {
                ++p.bombs;
            } else {
                AddScore(1000000);
            }
            PlayLifeSound(kSoundItemBomb);
        }
        return;
    }
    PlayLifeSound(kSoundItemExtend);
    CreateInformation(CurrentStage ? CurrentStage->NoticeList() : nullptr, 13, 0);  // shows nothing
    p.lives += 1;
}
