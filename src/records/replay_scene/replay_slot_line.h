// One line of the replay list (also the run waiting to be saved): date, kind
// of run, record name, final score and stage, in the medium digits and name
// glyphs of "img\chars.png".
#pragma once

#include "records/replay_file.h"

// At y, in the current blend and tint; `showName` leaves room for the name
// either way.
void DrawReplaySlotLine(const ReplaySlotEntry& slot, int y, bool showName);
