// The stage's task lists: their capacities, made once at Init, and no heap
// allocation at all while the stage plays.
#include "objects/bullets/eshot.h"
#include "objects/enemies/enemy_base.h"
#include "stage/global_info.h"
#include "stage/information.h"
#include "stage_fixture.h"

// Counts every allocation of the test binary while counting is switched on.
#include "../../bench/allocation_count.h"

namespace stagetest {
namespace {

using StagePools = StageTest;

TEST_F(StagePools, EveryListHasItsCapacityAndRoomForItsObjects) {
    // Indexed by StageListId, so the order must follow that enum. A list added there without a
    // number here would be expected to hold 0.
    const int capacities[kStageListCount] = {2, 300, 10, 100, 4096, 3000, 100, 10,
                                             3000, 1024, 300, 2, 10, 60, 500, 3};
    Start();
    for (int id = 0; id < kStageListCount; ++id) {
        TaskList& list = stage->lists[StageListId(id)];
        EXPECT_EQ(list.Capacity(), capacities[id]) << "list " << id;
        EXPECT_TRUE(list.Empty());
    }
    // A node must be at least as large as the object built in it; these check one class for each
    // of four lists.
    EXPECT_GE(stage->lists[kListEnemy].Pool().NodeSize(), sizeof(Enemy));
    EXPECT_GE(stage->lists[kListBullet].Pool().NodeSize(), sizeof(EShot));
    EXPECT_GE(stage->lists[kListNotice].Pool().NodeSize(), sizeof(Information));
    EXPECT_GE(stage->lists[kListInfo].Pool().NodeSize(), sizeof(GlobalInfo));
}

TEST_F(StagePools, PlayAllocatesNothingAndKeepsItsPools) {
    Start();
    Task* sentinels[kStageListCount];
    // Taken after Start, so the sentinels are those of the lists Init made, and its allocations
    // stay out of the count.
    for (int id = 0; id < kStageListCount; ++id) sentinels[id] = stage->lists[StageListId(id)].Sentinel();

    allocations = 0;
    countAllocations = true;
    // Alternates 20 frames of shooting with 20 of moving left.
    for (int i = 0; i < 600; ++i) Frame(i % 40 < 20 ? kShot : kPadLeft);
    stage->StageClearEvent();
    for (int i = 0; i < 400; ++i) Frame(kSwitch);
    // Counting stops before the checks, since the test framework may allocate for itself.
    countAllocations = false;

    EXPECT_EQ(allocations.load(), 0);
    // An unchanged sentinel address shows that the list was not rebuilt during play or the stage
    // clear.
    for (int id = 0; id < kStageListCount; ++id)
        EXPECT_EQ(stage->lists[StageListId(id)].Sentinel(), sentinels[id]) << "list " << id;
}

TEST_F(StagePools, FinalizeFreesTheListsAndLeavesNoCurrentStage) {
    Start();
    EXPECT_EQ(CurrentStage, stage.get());
    ASSERT_TRUE(stage->Finalize());
    EXPECT_FALSE(stage->lists.Created());
    EXPECT_EQ(stage->fieldImage, -1);
    EXPECT_EQ(CurrentStage, nullptr);
    // Dropping the scene here keeps TearDown, which finalizes any stage it still finds, from
    // calling Finalize a second time.
    stage.reset();
}

}  // namespace
}  // namespace stagetest
