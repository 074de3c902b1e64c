// Writes, into the working directory, the stored files a played game leaves
// and the content generator does not make: config.ini, the score and spell
// result files, the per-stage replay files of a two-stage run and two saved
// replays (a full game and a practice). Every file comes from the game's own
// writers, so the seeds are in the current format.
#include <cstdio>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "records/replay_file.h"
#include "records/replay_stage_files.h"
#include "records/score_file.h"

namespace {

// A stage of play: a few hundred frames of varied input.
void PlayStage(InputRecord& record, int stage) {
    PlayState.stage = static_cast<uint16_t>(stage);
    ClearInputRecord(record);
    if (!WriteStageSnapshot()) std::fprintf(stderr, "fuzz-make-seeds: no snapshot for stage %d\n", stage);
    for (int frame = 0; frame < 600; ++frame) {
        FrameInput input;
        input.buttons = static_cast<uint8_t>((frame / 40 % 4) << 4 | (frame / 7 % 3 == 0 ? 0x01 : 0));
        input.stickX = static_cast<uint8_t>(frame % 90 < 30 ? 0 : 127);
        RecordInput(record, input);
    }
    PlayState.stageScoreLow = 123450 * stage;
    if (!WriteStageInput(record, stage)) std::fprintf(stderr, "fuzz-make-seeds: no input file for stage %d\n", stage);
}

bool Save(int slotIndex) {
    ReplaySaveInfo info;
    ReplaySlotEntry slot;
    if (!GatherReplaySaveInfo(info)) return false;
    for (int i = 0; i < 8; ++i) info.name[i] = static_cast<uint16_t>(1 + i * 9);
    return SaveReplay(slotIndex, info, slot);
}

}  // namespace

int main() {
    KitOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.messageBoxes = false;
    SetKitOptions(options);
    static InputRecord record;
    bool ok = SaveConfig() && SaveScore();
    AddAttempt(0, 1, 2);
    AddCapture(0, 1, 2);
    AddAttempt(2, 6, 5);
    ok = SaveSpellRecords() && ok;

    PlayState = PlayStateRecord{};
    PlayState.playMode = 0;
    PlayStage(record, 1);
    PlayStage(record, 2);
    ok = Save(0) && ok;  // a full game that ended in stage 2

    PlayState.playMode = 1;
    PlayStage(record, 1);
    PlayState.stage = 1;
    ok = Save(1) && ok;  // a practice of stage 1
    // The practice wrote stage 1's input file again; put the full game's back.
    PlayState.playMode = 0;
    PlayStage(record, 1);
    if (!ok) std::fprintf(stderr, "fuzz-make-seeds: a seed could not be written\n");
    return ok ? 0 : 1;
}
