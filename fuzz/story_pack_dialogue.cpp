// dat\story.dat with the dialogue reader: the pack, the dialogue of every
// character on every stage, and the dialogue player stepping through it
// (with and without the skip button) until it ends or goes round.
// Fuzz seeds: dat/story.dat
// Fuzz options: -max_len=65536
#include <cstdlib>

#include "app/data/data_pack.h"
#include "app/input.h"
#include "objects/tasks/task_list.h"
#include "stage/dialogue.h"
#include "stage/information.h"
#include "stage/stage_data.h"
#include "support/fuzz_files.h"

namespace {

void Play(DialoguePlayer& player, TaskList& notices) {
    FrameInput skip;
    skip.buttons = 0x10;
    skip.pressed = 0x10;
    const FrameInput idle;
    StartDialogue(player);
    // Enough frames for every record, each shown for at most one skip.
    const size_t frames = 2 * player.records.size() + 4;
    for (size_t f = 0; f < frames && player.active; ++f) {
        DialogueStep(player, f % 3 == 0 ? idle : skip, &notices);
        if (player.position >= static_cast<int32_t>(player.records.size())) std::abort();
        StepNotices(notices, idle, nullptr);
        if (!player.active && f % 2 == 0) StartDialogue(player);  // the script starts the next one
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    static TaskList& notices = *new TaskList(32, sizeof(Information));
    PutGameFile(PackPath(kPackStory), data, size);
    if (!LoadPack(Packs[kPackStory], PackPath(kPackStory))) return 0;
    for (int stage = 1; stage <= 2; ++stage)
        for (int character = 0; character < 3; ++character) {
            DialoguePlayer player;
            if (LoadStageDialogue(player, character, stage)) Play(player, notices);
            notices.DestroyAll();
        }
    FreePack(Packs[kPackStory], false);
    return 0;
}
