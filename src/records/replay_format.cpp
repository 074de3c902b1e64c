#include "records/replay_format.h"

#include <cstdio>

#include "app/play_state.h"

std::string StageSnapshotPath(int stage) { return "dat\\stage" + std::to_string(stage) + "_ini"; }

std::string StageInputPath(int stage) { return "dat\\stage" + std::to_string(stage) + "_pry"; }

std::string ReplayFilePath(int slot) {
    char name[40];
    std::snprintf(name, sizeof name, "rpy\\tamvel_replay%02d.rpy", slot);
    return name;
}

int64_t ReplayStageBytes(int32_t runCount) {
    return static_cast<int64_t>(sizeof(StageSnapshot)) + static_cast<int64_t>(sizeof(StageInputHeader)) +
           4 * static_cast<int64_t>(runCount);
}

StageSnapshot MakeStageSnapshot() { return {}; }

bool RestoreStageSnapshot(const StageSnapshot&) { return false; }
