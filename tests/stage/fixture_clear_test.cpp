// The runner's bullet fixtures leave nothing on the field once a stage's clear
// has begun. A played-back stage stops at the tally's count (or the end
// event) while its recording plays on to the stage's end, where the score the
// replay keeps is taken: a fixture bullet that grazed or was absorbed in
// between made a recorded run fail its own check.
#include "effects/barrier.h"
#include "headless/fixtures.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

struct ClearCase {
    const char* name;
    BulletFixture fixture;
};

class FixtureClear : public StageTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    void TearDown() override {
        SetShipInvulnerable(false);
        StageTest::TearDown();
    }
    // A loop pass as the runner makes it: the frame, then the fixture.
    void Pass(FixtureDriver& driver) {
        ASSERT_EQ(Frame(), kSceneStay);
        driver.AfterFrame();
    }
    int Live(StageListId id) { return stage->lists[id].LiveCount(); }
    int OwnerlessRings() {
        int n = 0;
        stage->lists[kListBarrier].ForEach([&n](Task& t) { n += static_cast<Barrier&>(t).owner == nullptr; });
        return n;
    }
};

// 250 play frames in: the rain, the absorb stream and the gallery are on the
// field, and the beams fixture has a sweeping beam and its rings placed.
constexpr int kFramesBeforeClear = 250;
constexpr int kClearFrames = 120;

TEST_P(FixtureClear, TheClearFindsTheFieldEmptyAndNothingScoresInIt) {
    const ClearCase c = GetParam();
    Start(0, 1);
    SetShipInvulnerable(true);  // as the runner's recordings have it: the still ship is never lost
    FixtureDriver driver(c.fixture);
    for (int f = 0; f < kFramesBeforeClear; ++f) Pass(driver);
    ASSERT_NE(stage->ship, nullptr);
    ASSERT_GT(Live(kListBullet) + Live(kListBeam) + OwnerlessRings(), 0) << "the fixture fired nothing";
    if (c.fixture == BulletFixture::kBeams) {
        ASSERT_GT(Live(kListBeamGenerator), 0);
        ASSERT_GT(OwnerlessRings(), 0);
    }

    // The script's end, as at the close of a stage: the enemies gone, then the clear.
    stage->lists[kListEnemy].ForEach([](Task& t) { t.Destroy(1); });
    stage->StageClearEvent();
    Pass(driver);
    EXPECT_EQ(Live(kListBullet), 0);
    EXPECT_EQ(Live(kListBeam), 0);
    EXPECT_EQ(Live(kListBeamGenerator), 0);
    EXPECT_EQ(OwnerlessRings(), 0);

    const PlayStateRecord before = PlayState;
    for (int f = 0; f < kClearFrames; ++f) Pass(driver);
    EXPECT_EQ(stage->state, kStageClear);
    EXPECT_EQ(PlayState.graze, before.graze);
    EXPECT_EQ(PlayState.itemValue, before.itemValue);
    EXPECT_EQ(PlayState.gauge, before.gauge);
    EXPECT_EQ(Live(kListBullet) + Live(kListBeam) + OwnerlessRings(), 0) << "the fixture fires nothing in the clear";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureClear,
                         ::testing::Values(ClearCase{"rain", BulletFixture::kRain},
                                           ClearCase{"absorb", BulletFixture::kAbsorb},
                                           ClearCase{"beams", BulletFixture::kBeams},
                                           ClearCase{"gallery", BulletFixture::kGallery}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

}  // namespace
}  // namespace stagetest
