// One line of the replay list (also the run waiting to be saved): date, kind
// of run, record name, final score and stage, in the medium digits and name
// glyphs of "img\chars.png".
#pragma once

#include "records/replay_file.h"

// Where the list's lines lie: line i (from 0) at y = top + step x i.
constexpr int kReplaySlotTop = 80;
constexpr int kReplaySlotStep = 32;

// At y, in the current blend and tint; `showName` leaves room for the name
// either way.
void DrawReplaySlotLine(const ReplaySlotEntry& slot, int y, bool showName);
// The slot's number (1..15) left of its line at y, in the small digits.
void DrawReplaySlotNumber(int slot, int y);
