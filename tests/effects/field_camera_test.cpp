// The field's camera script: the set-up block at once, timed batches spread
// over exactly their frames, holds until the stage's camera event, stops and
// base switches.
#include <cmath>

#include "field_fixture.h"

namespace fieldtest {
namespace {

TEST_F(FieldTest, TheSetUpBlockActsAtOnceUpToItsStop) {
    ASSERT_TRUE(SetupFieldFromData(field,
                                   {Base(2), Cmd(kCameraY, 450), Cmd(kCameraPitch, -30), Cmd(kCameraFogRed, 200),
                                    Cmd(kCameraBrightness, 128), Cmd(99, 5), Stop(), Cmd(kCameraX, 77, 1, 10)},
                                   {}));
    EXPECT_EQ(field.baseId, 2);
    EXPECT_FLOAT_EQ(field.camY, 450.0f);
    EXPECT_FLOAT_EQ(field.pitch, -30.0f * 3.14159f / 180.0f);
    EXPECT_FLOAT_EQ(field.fogR, 200.0f);
    EXPECT_FLOAT_EQ(field.brightness, 128.0f);
    EXPECT_EQ(field.scriptPos, 7) << "past the stop, at the first timed command";
    EXPECT_FLOAT_EQ(field.camX, 0.0f);
}

TEST_F(FieldTest, ABatchMovesItsQuantitiesOverExactlyItsFrames) {
    // The batch starts at the command with a duration; the next one joins it.
    ASSERT_TRUE(Setup(0, {Cmd(kCameraY, 100, 1, 5), Cmd(kCameraPitch, 10, 0), Stop()}));
    Step();  // the batch is read; nothing moves yet
    EXPECT_EQ(field.framesLeft, 5);
    EXPECT_FLOAT_EQ(field.camY, 0.0f);
    for (int frame = 1; frame <= 5; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(field.camY, 20.0f * frame) << "frame " << frame;
    }
    EXPECT_NEAR(field.pitch, 10.0f * 3.14159f / 180.0f, 1e-6f);
    Step();  // the stop is read: nothing moves any more
    EXPECT_EQ(field.framesLeft, kCameraStopped);
    Step(10);
    EXPECT_FLOAT_EQ(field.camY, 100.0f);
}

TEST_F(FieldTest, DeltasAreZeroForATargetEqualToTheCurrentValue) {
    ASSERT_TRUE(SetupFieldFromData(field,
                                   {Base(2), Cmd(kCameraY, 450), Cmd(kCameraSpeed, 6), Stop(),
                                    Cmd(kCameraY, 450, 1, 10), Cmd(kCameraSpeed, 3, 1), Cmd(kCameraX, 0, 0)},
                                   {}));
    Step();
    EXPECT_EQ(field.deltas[kQuantityCamY], 0.0f);
    EXPECT_EQ(field.deltas[kQuantityCamX], 0.0f) << "a change of 0";
    EXPECT_FLOAT_EQ(field.deltas[kQuantitySpeed], -0.3f);
    Step(10);
    EXPECT_EQ(field.camY, 450.0f);
    EXPECT_NEAR(field.speed, 3.0f, 1e-5f);
}

TEST_F(FieldTest, AHoldWaitsForTheStageWhileTheGroundScrolls) {
    ASSERT_TRUE(Setup(10, {Hold(), Cmd(kCameraY, 50, 1, 2)}));
    Step();
    EXPECT_EQ(field.framesLeft, kCameraHeld);
    EXPECT_EQ(hold, 1) << "the stage's flag is set";
    const float travelled = field.travelled;
    const std::vector<float> before = SegmentDepths();
    Step(30);
    EXPECT_EQ(field.framesLeft, kCameraHeld);
    EXPECT_FLOAT_EQ(field.camY, 0.0f);
    EXPECT_FLOAT_EQ(field.travelled, travelled + 300.0f);
    EXPECT_NE(SegmentDepths(), before) << "the ground keeps moving";
    hold = 0;  // the stage script's camera event
    Step();    // the hold ends and the next batch is read
    EXPECT_EQ(field.framesLeft, 2);
    Step(2);
    EXPECT_FLOAT_EQ(field.camY, 50.0f);
}

TEST_F(FieldTest, AHoldAfterABatchWaitsForItsEnd) {
    ASSERT_TRUE(Setup(0, {Cmd(kCameraX, 30, 1, 3), Hold()}));
    Step(4);
    EXPECT_FLOAT_EQ(field.camX, 30.0f);
    EXPECT_EQ(field.framesLeft, 0) << "the batch ran to its end";
    Step();
    EXPECT_EQ(field.framesLeft, kCameraHeld);
}

TEST_F(FieldTest, CommandsWithoutADurationBeforeABatchArePassedOver) {
    ASSERT_TRUE(Setup(0, {Cmd(kCameraY, 80), Cmd(kCameraX, 40, 1, 4)}));
    Step();
    EXPECT_EQ(field.framesLeft, 4);
    EXPECT_EQ(field.deltas[kQuantityCamY], 0.0f);
    EXPECT_FLOAT_EQ(field.deltas[kQuantityCamX], 10.0f);
    Step(30);
    EXPECT_EQ(field.scriptPos, -1) << "an exhausted script leaves the camera where it is";
    EXPECT_FLOAT_EQ(field.camX, 40.0f);
    EXPECT_FLOAT_EQ(field.camY, 0.0f);
}

TEST_F(FieldTest, ABaseSwitchRebuildsTheFieldAndGoesOnWithTheNextBatch) {
    ASSERT_TRUE(Setup(20, {Cmd(kCameraX, 100, 1, 2), Base(2), Cmd(kCameraY, 300), Cmd(kCameraSpeed, 5), Stop(),
                           Cmd(kCameraX, 0, 1, 10)},
                      {Place(2, 6, 0, 100)}));
    Step(3);  // the first batch runs its two frames
    EXPECT_FLOAT_EQ(field.camX, 100.0f);
    const size_t filled = SegmentDepths().size();
    Step();  // the switch: its set-up at once, then the next batch
    EXPECT_FLOAT_EQ(field.camY, 300.0f);
    EXPECT_FLOAT_EQ(field.speed, 5.0f);
    EXPECT_FLOAT_EQ(field.travelled, 0.0f);
    EXPECT_EQ(field.framesLeft, 10);
    EXPECT_FLOAT_EQ(field.deltas[kQuantityCamX], -10.0f);
    EXPECT_EQ(SegmentDepths().size(), filled);
    // The rows start again from the first, which has moved by the new speed.
    EXPECT_FLOAT_EQ(SegmentDepths().front(), -505.0f);
}

TEST_F(FieldTest, ASwitchToABaseWithoutAModelLeavesNoGround) {
    ASSERT_TRUE(Setup(30, {Base(12), Stop(), Cmd(kCameraX, 50, 1, 5)}, {Place(2, 1, 0, 100)}));
    Step();
    EXPECT_EQ(field.baseId, 12);
    EXPECT_TRUE(SegmentDepths().empty());
    EXPECT_EQ(ActiveObjectCount(field), 0);
    Step(200);  // the ground keeps its speed, the script goes on, nothing appears
    EXPECT_TRUE(SegmentDepths().empty());
    EXPECT_EQ(ActiveObjectCount(field), 0);
    EXPECT_FLOAT_EQ(field.camX, 50.0f);
}

TEST_F(FieldTest, TheStopCommandEndsTheScriptForGood) {
    ASSERT_TRUE(Setup(0, {Stop(), Cmd(kCameraX, 50, 1, 5)}));
    Step(20);
    EXPECT_EQ(field.framesLeft, kCameraStopped);
    EXPECT_FLOAT_EQ(field.camX, 0.0f);
}

TEST_F(FieldTest, SetUpFailsForAnUnknownBaseOrOneWithoutAModel) {
    EXPECT_FALSE(SetupFieldFromData(field, {Base(7), Stop()}, {}));
    ReleaseField(field);
    EXPECT_FALSE(SetupFieldFromData(field, {Base(11), Stop()}, {}));
    ReleaseField(field);
    BaseModels[1].model = -1;  // base 2's model did not load
    EXPECT_FALSE(SetupFieldFromData(field, {Base(2), Stop()}, {}));
}

TEST_F(FieldTest, ASpeedBeyondAnyRowDoesNotHoldTheFrame) {
    ASSERT_TRUE(Setup(1e30f));
    Step(3);
    EXPECT_LE(SegmentDepths().size(), 19u);
}

// A damaged script or object map can carry NaN and infinities: the field
// goes on, sorting its scenery without converting them to integers
// undefinedly.
TEST_F(FieldTest, NaNAndInfiniteValuesInTheScriptOrMapDoNotUpsetTheScenery) {
    const float nan = std::nanf("");
    ASSERT_TRUE(Setup(8.0f, {Cmd(kCameraYaw, nan, 1, 30), Cmd(kCameraX, HUGE_VALF, 0, 30)},
                      {Place(2, 1, 0.0f, 100.0f, 40.0f), Place(2, 2, 50.0f, 300.0f, 40.0f),
                       Place(2, 3, HUGE_VALF, 200.0f), Place(2, 4, 0.0f, -HUGE_VALF), Place(2, 5, nan, 50.0f)}));
    Step(120);
    EXPECT_GT(ActiveObjectCount(field), 0);
    EXPECT_LE(ActiveObjectCount(field), kFieldObjectSlots);
}

}  // namespace
}  // namespace fieldtest
