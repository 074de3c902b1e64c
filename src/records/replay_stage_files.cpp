#include "records/replay_stage_files.h"

#include "app/play_state.h"
#include "kit/kit.h"

bool WriteStageSnapshot() {
    PlayState.stageStartTime = GetTimeMs();
    return true;
}

bool WriteStageInput(InputRecord&, int) { return true; }

int32_t StageInputCount(int) { return 0; }

bool ReadStageInputHeader(int, StageInputHeader&) { return false; }

bool LoadReplayStage(InputRecord& record, ReplayStageSettings&) {
    ClearInputRecord(record);
    return false;
}
