// The stage-clear tally panel drawn inside the field picture: the report card,
// its headings and six counters, written down columns in Japanese and across
// in rows in English.
#pragma once

#include <cstdint>

#include "app/play_state.h"

// timer and closeTimer are the tally's; stage picks the heading.
void DrawTallyPanel(int32_t timer, int32_t closeTimer, const PlayStateRecord& play);

// The digits a tally column writes downwards: leading zeros left out, the
// last digit always; value clamped to 0..9999. Returns the count (1..4).
int TallyDigits(int32_t value, int digits[4]);
