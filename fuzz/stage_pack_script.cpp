// dat\stage.dat with the stage-script reader: the pack, each stage's script,
// and the spawner running every record into real task lists (the notices
// and banners it makes then live out their steps). Enemies and bosses are
// created by the classes the spawner knows.
// Fuzz seeds: dat/stage.dat
// Fuzz options: -max_len=65536
#include <algorithm>
#include <cstdlib>

#include "app/data/data_pack.h"
#include "objects/spawner/spawner.h"
#include "objects/spawner/spawner_host.h"
#include "stage/global_info.h"
#include "stage/information.h"
#include "stage/stage_data.h"
#include "stage/stage_lists.h"
#include "support/fuzz_files.h"

namespace {

class ListsHost : public SpawnHost {
public:
    explicit ListsHost(StageLists& lists) : lists_(lists) {}
    TaskList* EnemyList() override { return &lists_[kListEnemy]; }
    TaskList* BossList() override { return &lists_[kListBoss]; }
    TaskList* BombList() override { return &lists_[kListBomb]; }
    TaskList* NoticeList() override { return &lists_[kListNotice]; }
    TaskList* InfoList() override { return &lists_[kListInfo]; }
    void StartDialogue() override {}
    void StageClearEvent() override {}
    void StageEndEvent() override {}
    void ReleaseCameraHold() override {}
    void SetBackgroundEvent() override {}

private:
    StageLists& lists_;
};

class CountingParticles : public NoticeParticles {
public:
    void Emit(int, float, float, int) override { ++emitted; }
    long emitted = 0;
};

// Every record's frame in turn, as the stage clock would reach it, then a
// few hundred frames more for what they made.
void RunScript(SpawnTable& table, StageLists& lists, int difficulty) {
    ListsHost host(lists);
    CountingParticles particles;
    const FrameInput input;
    auto stepLists = [&] {
        StepNotices(lists[kListNotice], input, &particles);
        StepBanners(lists[kListInfo]);
    };
    for (const SpawnRecord& r : table.records) {
        if (r.frame > static_cast<uint32_t>(INT32_MAX)) break;
        SpawnerStep(table, static_cast<int32_t>(r.frame), difficulty, host);
        stepLists();
    }
    for (int frame = 0; frame < 400; ++frame) stepLists();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    static StageLists& lists = *[] {
        auto* made = new StageLists;
        if (!made->Create()) std::abort();
        return made;
    }();
    PutGameFile(PackPath(kPackStage), data, size);
    if (!LoadPack(Packs[kPackStage], PackPath(kPackStage))) return 0;
    for (int stage = 1; stage <= 2; ++stage) {
        SpawnTable table;
        if (LoadStageScript(table, stage)) RunScript(table, lists, stage == 1 ? 5 : 0);
        for (int id = 0; id < kStageListCount; ++id) lists[static_cast<StageListId>(id)].DestroyAll();
    }
    FreePack(Packs[kPackStage], false);
    return 0;
}
