// The information panel on the left of the stage screen: difficulty, scores,
// next extend, gauge, lives, bombs, counters and the logo.
#pragma once

#include <cstdint>

#include "app/play_state.h"

// The hi-score line's low part. recordMode picks the table: 0 a normal game's
// first place for (character, difficulty), 1 the practice record for
// (character, difficulty, stage); a played-back replay passes the mode it was
// recorded in. A higher current score is shown instead.
int32_t PanelHiScoreLow(const PlayStateRecord& play, int recordMode);
// The threshold of the next extend; -1 once all seven are used (the line
// then stays empty).
int32_t PanelNextExtend(int32_t extendIndex);
// Life and bomb icons the panel's box holds in a row; a longer row shows one
// icon and the count.
constexpr int kPanelIconRoom = 4;
// A counter as the panel shows it: 0..9999.
int32_t PanelCounter(int32_t value);

// The field's window on the game screen, (left, top)-(right, bottom) exclusive.
struct PanelWindow {
    int left, top, right, bottom;
};

// Draws the whole panel on the current target (GameScreen). fieldGauge and
// frameCount come from the stage; recordMode as for PanelHiScoreLow. When a
// window is given, an opaque field picture will cover it: the panel's
// backdrop leaves it out (pixels nobody would see).
void DrawInfoPanel(const PlayStateRecord& play, uint32_t fieldGauge, int32_t frameCount, int recordMode,
                   const PanelWindow* coveredWindow = nullptr);
