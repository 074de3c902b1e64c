#include "records/replay_file.h"

bool GatherReplaySaveInfo(ReplaySaveInfo&) { return false; }

bool SaveReplay(int, const ReplaySaveInfo&, ReplaySlotEntry&) { return false; }

bool ReadReplayHeader(std::istream&, ReplaySlotEntry& entry) {
    entry.state = ReplaySlotEntry::kFaulty;
    return false;
}
