// Input: stick folding, menu repeat, the buttons byte and the run-length record.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "kit/kit.h"

namespace {

// Drives the input code one frame at a time through its global state and compares the results.
// UpdateInput turns raw pad bits and axes into StickX, StickY, MenuDirection and PadBits, and it
// remembers earlier frames, so a test must start from ResetInput. The recording tests feed frames
// to RecordInput, which packs equal neighbours into runs, and PlaybackInput unpacks them again.
// Both share the cursor in PlayState, so going from recording to playback means flushing the held
// run and then rewinding the cursor.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { ResetInput(); }
    void TearDown() override {
        ResetInput();
        GameConfig = GameConfigRecord{};
    }
};

// Keys count as a full 127 and an axis is scaled from 1000 to 127 with the fraction dropped, so
// 500 gives 63 and 999 gives 126. Both are added before clamping: right plus 800 is 127 + 101, cut
// to 127. Directions follow the number pad, with 5 as the centre.
TEST_F(InputTest, StickFoldsDirectionsAndAnalog) {
    struct Case {
        uint32_t pad;
        int ax, ay;
        int stickX, stickY, direction;
    };
    const Case cases[] = {
        {kPadUp | kPadRight, 0, 0, 127, -127, 9},
        {kPadDown | kPadLeft, 0, 0, -127, 127, 1},
        {kPadLeft, 0, 0, -127, 0, 4},
        {kPadDown, 0, 0, 0, 127, 2},
        {0, 500, 0, 63, 0, 6},
        {0, -500, 999, -63, 126, 1},
        {kPadRight, 800, 0, 127, 0, 6},     // folded then clamped
        {kPadUp | kPadDown, 0, 0, 0, 0, 5},  // opposite keys cancel
        {0, 0, 0, 0, 0, 5},
    };
    for (const Case& c : cases) {
        // The repeat counter survives between updates, so without a reset a case could count as a
        // continued hold and report 5.
        ResetInput();
        UpdateInput(c.pad, c.ax, c.ay);
        EXPECT_EQ(StickX, c.stickX) << c.pad << " " << c.ax << "," << c.ay;
        EXPECT_EQ(StickY, c.stickY) << c.pad << " " << c.ax << "," << c.ay;
        EXPECT_EQ(MenuDirection, c.direction) << c.pad << " " << c.ax << "," << c.ay;
    }
}

// The frames (from 1) on which holding `pad` reports a direction.
std::vector<int> ReportedFrames(uint32_t pad, int ax, int frames) {
    std::vector<int> reported;
    for (int f = 1; f <= frames; ++f) {
        // Nothing is reset here, so the frame numbers are meaningful only if the caller starts
        // from a released stick.
        UpdateInput(pad, ax, 0);
        if (MenuDirection != 5) reported.push_back(f);
    }
    return reported;
}

TEST_F(InputTest, HeldDirectionRepeatsAfter30ThenEvery6Frames) {
    // The first frame reports at once, the next report comes 30 frames later at 31, and then the
    // step is 6: 37, 43, 49.
    EXPECT_EQ(ReportedFrames(kPadRight, 0, 50), (std::vector<int>{1, 31, 37, 43, 49}));
    UpdateInput(0, 0, 0);  // release: the next hold reports at once
    UpdateInput(kPadRight, 0, 0);
    EXPECT_EQ(MenuDirection, 6);
}

TEST_F(InputTest, ExactlyThirtyCountsAsHeldButReportsNothing) {
    // 237 / 1000 * 127 = 30.099 -> 30.
    EXPECT_EQ(ReportedFrames(0, 237, 40), std::vector<int>{});
    EXPECT_EQ(StickX, 30);
    // The 40 held frames above would otherwise still be counted in the next part.
    ResetInput();
    // Held at 30 for a frame, then pushed further: the repeat is already running.
    UpdateInput(0, 237, 0);
    UpdateInput(kPadRight, 0, 0);
    EXPECT_EQ(MenuDirection, 5);
}

TEST_F(InputTest, PressedIsNewlySetBits) {
    UpdateInput(kPadA | kPadB, 0, 0);
    EXPECT_EQ(PadBits.pressed, kPadA | kPadB);
    // A stays down, B is released and C is new, so pressed holds C alone although held has two
    // bits.
    UpdateInput(kPadA | kPadC, 0, 0);
    EXPECT_EQ(PadBits.held, kPadA | kPadC);
    EXPECT_EQ(PadBits.pressed, uint32_t(kPadC));
}

// The low four bits carry the directions and the high four the configurable buttons, where entry 0
// gives 0x10 and entry 3 gives 0x80. Moving A from entry 0 to entry 3 therefore changes its result
// from 0x10 to 0x80.
TEST_F(InputTest, MakeButtonsFollowsTheConfiguredButtons) {
    EXPECT_EQ(MakeButtons(kPadUp | kPadDown | kPadLeft | kPadRight), 0x0F);
    EXPECT_EQ(MakeButtons(kPadA | kPadX), 0x10 | 0x80);
    EXPECT_EQ(MakeButtons(kPadE), 0) << "the pause button is not part of the byte";
    GameConfig.buttons[0] = kPadZ;
    GameConfig.buttons[3] = kPadA;
    EXPECT_EQ(MakeButtons(kPadA), 0x80);
    EXPECT_EQ(MakeButtons(kPadZ | kPadUp), 0x11);
}

// The write position lives in the global PlayState and not in the record, so clearing the record
// doesn't rewind it. TearDown does that, which lets the next test start at run 0.
class InputRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        record = std::make_unique<InputRecord>();
        ClearInputRecord(*record);
    }
    void TearDown() override { PlayState = PlayStateRecord{}; }
    void Record(const FrameInput& in, int frames) {
        for (int i = 0; i < frames; ++i) RecordInput(*record, in);
    }
    // Flushes the held run as the stage does when it ends.
    void Flush() { record->runs[PlayState.inputCursor++] = record->held; }
    std::unique_ptr<InputRecord> record;
};

bool SameRun(const InputRun& r, uint8_t b, uint8_t x, uint8_t y, uint8_t n) {
    return r.buttons == b && r.stickX == x && r.stickY == y && r.count == n;
}

// A run's length is stored in one byte. Of the 300 equal frames, 255 fill the first stored run and
// the other 45 stay in the held run, which isn't in the array until it is flushed.
TEST_F(InputRecordTest, RunsAreAtMost255FramesAndTheFirstFrameNeverFlushes) {
    FrameInput still{0x10, 0, 127, 127};
    RecordInput(*record, still);
    EXPECT_EQ(PlayState.inputCursor, 0) << "the first frame only starts the held run";
    Record(still, 299);
    EXPECT_EQ(PlayState.inputCursor, 1);
    EXPECT_TRUE(SameRun(record->runs[0], 0x10, 127, 127, 255));
    EXPECT_TRUE(SameRun(record->held, 0x10, 127, 127, 45));
}

TEST_F(InputRecordTest, PlaybackReproducesTheRecordedFrames) {
    std::vector<FrameInput> frames;
    // The pattern mixes long and short runs: frame 120 has 0xFF because 120 / 40 is 3, while frame
    // 350 has 3. At frame 300 the stick changes as well.
    for (int i = 0; i < 700; ++i)
        frames.push_back(FrameInput{static_cast<uint8_t>((i / 40) % 3 == 0 ? 0xFF : i / 100), 0,
                                    static_cast<uint8_t>(i < 300 ? 127 : 0), 127});
    for (const FrameInput& f : frames) RecordInput(*record, f);
    Flush();
    int runs = PlayState.inputCursor;

    // Playback reads from the same cursor that recording advanced. An empty held run makes it
    // fetch run 0 first instead of replaying the last recorded one.
    PlayState.inputCursor = 0;
    record->held = InputRun{kNoHeldRun, 127, 127, 0};
    for (size_t i = 0; i < frames.size(); ++i) {
        FrameInput out;
        PlaybackInput(*record, out);
        ASSERT_EQ(out.buttons, frames[i].buttons) << "frame " << i;
        ASSERT_EQ(out.stickX, frames[i].stickX) << "frame " << i;
        ASSERT_EQ(out.stickY, frames[i].stickY) << "frame " << i;
    }
    // Ending on the same count shows that playback used up the stored runs exactly, with none
    // skipped or left over.
    EXPECT_EQ(PlayState.inputCursor, runs);
    // Past the recording the input is neutral.
    FrameInput out{0xFF, 0, 0, 0};
    PlaybackInput(*record, out);
    EXPECT_EQ(out.buttons, 0);
    EXPECT_EQ(out.stickX, 127);
}

TEST_F(InputRecordTest, AFirstRunWithEveryButtonHeldIsKept) {
    // 255 is also the "no run yet" mark; a real run of it must still be stored.
    Record(FrameInput{0xFF, 0, 127, 127}, 3);
    Record(FrameInput{0x00, 0, 127, 127}, 1);
    ASSERT_EQ(PlayState.inputCursor, 1);
    EXPECT_TRUE(SameRun(record->runs[0], 0xFF, 127, 127, 3));
}

TEST_F(InputRecordTest, AFullRecordStopsRecordingAndPlaybackStopsAtItsEnd) {
    // Alternating buttons end a run on each frame, so run i is stored when frame i + 1 arrives.
    // The ten extra frames overrun the array's capacity and must leave both the cursor and the
    // last run alone.
    for (int i = 0; i < kInputRecordRuns + 10; ++i)
        RecordInput(*record, FrameInput{static_cast<uint8_t>(i & 1), 0, 127, 127});
    EXPECT_EQ(PlayState.inputCursor, kInputRecordRuns);
    EXPECT_TRUE(SameRun(record->runs[kInputRecordRuns - 1], 1, 127, 127, 1));

    // With the cursor at the end and no frames left in the held run, playback needs a new run but
    // must not read beyond the array.
    PlayState.inputCursor = kInputRecordRuns;
    record->held.count = 0;
    FrameInput out;
    PlaybackInput(*record, out);
    EXPECT_EQ(out.buttons, 0);
    EXPECT_EQ(PlayState.inputCursor, kInputRecordRuns);
}

}  // namespace
