// A replay whose stage snapshot was doctored to start the counters and the
// score at the top of what they hold: the list and the replay check take it
// (the values are ones play could go on from), and its playback, which
// grazes, absorbs, kills and picks items up like the recording, keeps them
// there instead of overflowing.
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include "headless/fixtures.h"
#include "player/gauge_field.h"
#include "player/my_ship.h"
#include "records/replay_check.h"
#include "records/replay_file.h"
#include "records/replay_reader.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

constexpr int kFrames = 1500;

class ReplayCountersAtTheTop : public StageTest {
protected:
    // A frame of the recording (playback feeds the recorded input instead):
    // shot held, sweeping left and right, under the rain fixture, with the
    // lives filled up again so the run never ends.
    void PlayFrame(int f, bool recording) {
        const uint32_t sweep = (f / 90) % 2 ? kPadLeft : kPadRight;
        Frame(recording ? kShot | sweep : 0);
        if (stage->ship != nullptr && stage->state == kStagePlaying)
            FireFixtureFrame(BulletFixture::kRain, stage->ship->count, stage->ship->x, stage->ship->y);
        PlayState.lives = 9;
    }
};

TEST_F(ReplayCountersAtTheTop, PlaybackFromADoctoredSnapshotStaysAtTheTop) {
    PlayState.lives = 9;
    Start(0, 1, 2);
    for (int f = 1; f <= kFrames; ++f) PlayFrame(f, true);
    // The recording did what the doctored counters must survive.
    EXPECT_GT(PlayState.graze, 0);
    EXPECT_GT(PlayState.itemValue, 0);
    EXPECT_GT(PlayState.gaugeItems, 0);
    EXPECT_GT(PlayState.enemiesDestroyed, 0);
    stage->Finalize();  // leaves the stage's input file
    stage.reset();

    ReplaySaveInfo info;
    ASSERT_TRUE(GatherReplaySaveInfo(info));
    ReplaySlotEntry slot;
    ASSERT_TRUE(SaveReplay(0, info, slot));
    std::ifstream saved("rpy/tamvel_replay01.rpy", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 152u + 52u);
    StageSnapshot top;
    std::memcpy(&top, bytes.data() + 152, sizeof top);
    top.scoreLow = 99999999;
    top.scoreHigh = INT_MAX;
    top.graze = top.gaugeItems = top.enemiesDestroyed = top.releaseCount = INT_MAX;
    std::memcpy(bytes.data() + 152, &top, sizeof top);
    std::ofstream("rpy/tamvel_replay01.rpy", std::ios::binary) << bytes;

    ReplaySlotEntry entry;
    EXPECT_TRUE(ReadReplayHeader(bytes, entry));
    ReplayCheckPlan plan;
    std::string problem;
    EXPECT_TRUE(ReadReplayCheckPlan(bytes, plan, &problem)) << problem;

    PlayState = PlayStateRecord{};
    PlayState.replaySlot = 1;
    Start(2, 1, 2);
    ASSERT_EQ(PlayState.graze, INT_MAX) << "the snapshot was not restored";
    for (int f = 1; f <= kFrames; ++f) PlayFrame(f, false);
    EXPECT_EQ(PlayState.graze, INT_MAX);
    EXPECT_EQ(PlayState.gaugeItems, INT_MAX);
    EXPECT_EQ(PlayState.enemiesDestroyed, INT_MAX);
    EXPECT_EQ(PlayState.scoreHigh, INT_MAX);
    EXPECT_EQ(PlayState.scoreLow, 99999999);
    // The stage's own counters started from 0 and counted as in the recording.
    EXPECT_GT(PlayState.grazeAll, 0);
    EXPECT_GT(PlayState.enemiesDestroyedAll, 0);
    // A release at the top of the count.
    PlayState.gauge = 50000;
    Release(*stage);
    EXPECT_EQ(PlayState.releaseCount, INT_MAX);
}

}  // namespace
}  // namespace stagetest
