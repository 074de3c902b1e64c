/*
 * Grants an extra life when the run score reaches the current threshold, then moves the index on
 * so that threshold cannot pay twice.
 */
#include "stage/stage_extends.h"

#include <iterator>

#include "app/play_state.h"
#include "stage/stage_score.h"

void CheckExtend() {
    PlayStateRecord& p = PlayState;
    constexpr int count = static_cast<int>(std::size(kExtendThresholds));
    // Past the last threshold there is nothing left to grant, and the table must not be read.
    if (p.extendIndex < 0 || p.extendIndex >= count) return;
    if (!ScoreAtLeast(p.scoreHigh, p.scoreLow, kExtendThresholds[p.extendIndex])) return;
    AddLife();
    p.extendIndex += 1;
}
