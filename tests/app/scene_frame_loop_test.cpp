// The frame loop's timing: frame skipping with lag on the virtual clock.
#include <vector>

#include <gtest/gtest.h>

#include "app/scene.h"
#include "startup_test_support.h"

namespace {

// Update takes updateMs(frame) of (virtual) time; records which frames drew.
class TimedScene : public Scene_Base {
public:
    explicit TimedScene(std::vector<int> updateMs) : updateMs_(std::move(updateMs)) {}
    int Update() override {
        drawn.push_back(false);
        WaitMs(updateMs_[frameCount - 1]);
        return frameCount == static_cast<int>(updateMs_.size()) ? kSceneQuit : kSceneStay;
    }
    void Draw() override { drawn.back() = true; }
    std::vector<bool> drawn;

private:
    std::vector<int> updateMs_;
};

using FrameLoopTest = apptest::KitSession;

TEST_F(FrameLoopTest, WithoutLagEveryFrameIsDrawnAndTakesOnePeriod) {
    TimedScene scene(std::vector<int>(10, 5));
    scene.Init(1);
    int start = GetTimeMs();
    EXPECT_EQ(RunScene(scene), kSceneQuit);
    EXPECT_EQ(scene.drawn, std::vector<bool>(10, true));
    EXPECT_EQ(GetTimeMs() - start, 10 * 17);
    EXPECT_EQ(scene.frameCount, 10);
}

// Frames start a period apart on the microsecond clock; a frame that runs
// late is not made up for, and the next ones keep the period from it.
TEST_F(FrameLoopTest, FramesStartOnePeriodApartToTheMicrosecond) {
    std::vector<int64_t> starts;
    FrameHooks hooks;
    hooks.beforeInput = [&] { starts.push_back(GetTimeUs()); };
    SetFrameHooks(hooks);
    TimedScene scene({1, 16, 5, 30, 5, 5});
    scene.Init(0);
    RunScene(scene);
    SetFrameHooks({});
    ASSERT_EQ(starts.size(), 6u);
    const std::vector<int64_t> gaps = {17000, 17000, 17000, 30000, 17000};
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], gaps[i - 1]) << "frame " << i;
}

TEST_F(FrameLoopTest, AFramePastOnePeriodBehindIsUpdatedButNotDrawn) {
    // 40 ms overruns by 23: the next frame starts more than a period behind.
    TimedScene scene({5, 40, 5, 5, 5});
    scene.Init(1);
    RunScene(scene);
    EXPECT_EQ(scene.drawn, (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(scene.frameCount, 5) << "every frame is updated";
}

TEST_F(FrameLoopTest, ALagWithinOnePeriodIsStillDrawn) {
    TimedScene scene({5, 30, 5, 5});  // 13 ms behind
    scene.Init(1);
    RunScene(scene);
    EXPECT_EQ(scene.drawn, std::vector<bool>(4, true));
}

TEST_F(FrameLoopTest, SkippingSwitchesOffAfterMoreThanFiveLateFramesInARow) {
    // Growing updates keep each frame more than a period behind.
    std::vector<int> ms;
    for (int i = 1; i <= 12; ++i) ms.push_back(20 * i);
    TimedScene scene(ms);
    scene.Init(1);
    RunScene(scene);
    // Frames 3..7 are the five late frames skipped; the sixth (8) switches
    // skipping off and from then on every frame is drawn.
    std::vector<bool> expected = {true, true, false, false, false, false, false,
                                  true, true, true, true, true};
    EXPECT_EQ(scene.drawn, expected);
    EXPECT_EQ(scene.skipEnabled, 0);
}

TEST_F(FrameLoopTest, WithSkippingOffLateFramesAreDrawn) {
    TimedScene scene({5, 40, 5, 60, 5});
    scene.Init(0);
    RunScene(scene);
    EXPECT_EQ(scene.drawn, std::vector<bool>(5, true));
}

// The headless runner draws only the frames it shows: the rest are updated
// like skipped frames, and the loop's timing does not change.
TEST_F(FrameLoopTest, AFrameTheHookDoesNotWantIsUpdatedButNotDrawn) {
    TimedScene scene(std::vector<int>(6, 5));
    scene.Init(0);
    int pass = 0, after = 0;
    FrameHooks hooks;
    hooks.beforeInput = [&] { ++pass; };
    hooks.drawWanted = [&] { return pass == 2 || pass == 5; };
    hooks.afterFrame = [&] { ++after; };
    SetFrameHooks(hooks);
    const int start = GetTimeMs();
    RunScene(scene);
    SetFrameHooks({});
    EXPECT_EQ(scene.drawn, (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(after, 6) << "every frame ends with the hook";
    EXPECT_EQ(GetTimeMs() - start, 6 * 17);
}

// A scene that asks for its own pace from a given frame on.
class PacedScene : public TimedScene {
public:
    PacedScene(std::vector<int> updateMs, FramePace pace) : TimedScene(std::move(updateMs)), pace_(pace) {}
    FramePace Pace() const override { return pace_; }

private:
    FramePace pace_;
};

// Fast-forward: every frame is updated, only each group's last is drawn,
// and the group takes one period.
TEST_F(FrameLoopTest, GroupedFramesDrawOnlyTheLastAndShareOnePeriod) {
    PacedScene scene(std::vector<int>(8, 1), FramePace{4, false, 1});
    scene.Init(1);
    const int start = GetTimeMs();
    RunScene(scene);
    EXPECT_EQ(scene.frameCount, 8);
    EXPECT_EQ(scene.drawn, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    EXPECT_EQ(GetTimeMs() - start, 2 * 17);
    EXPECT_EQ(scene.framesLastPicture, 4);
}

// Slow motion: each frame drawn, each taking two periods.
TEST_F(FrameLoopTest, AScaledPeriodSlowsEveryFrame) {
    PacedScene scene(std::vector<int>(5, 5), FramePace{1, false, 2});
    scene.Init(1);
    const int start = GetTimeMs();
    RunScene(scene);
    EXPECT_EQ(scene.drawn, std::vector<bool>(5, true));
    EXPECT_EQ(GetTimeMs() - start, 5 * 34);
}

// Filling the period: frames of 2 ms go on until three quarters of the
// period (12.75 ms) have gone, at least four and at most the cap; a slow
// machine still gets its four.
TEST_F(FrameLoopTest, AFilledPeriodRunsAsManyFramesAsFit) {
    struct Case {
        int updateMs;
        int framesPerPicture;
    } cases[] = {{2, 7}, {5, 4}, {0, kMaxFramesPerPicture}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updateMs);
        PacedScene scene(std::vector<int>(40, c.updateMs), FramePace{4, true, 1});
        scene.Init(0);
        RunScene(scene);
        EXPECT_EQ(scene.drawn[c.framesPerPicture - 1], true);
        for (int i = 0; i + 1 < c.framesPerPicture; ++i) EXPECT_FALSE(scene.drawn[i]) << i;
    }
}

// The headless runner's hook still decides alone which frames it shows.
TEST_F(FrameLoopTest, TheDrawHookSeesGroupedFramesToo) {
    PacedScene scene(std::vector<int>(8, 1), FramePace{4, false, 1});
    scene.Init(0);
    int pass = 0;
    FrameHooks hooks;
    hooks.beforeInput = [&] { ++pass; };
    hooks.drawWanted = [&] { return pass == 2; };
    SetFrameHooks(hooks);
    RunScene(scene);
    SetFrameHooks({});
    EXPECT_EQ(scene.drawn, (std::vector<bool>{false, true, false, false, false, false, false, false}));
}

TEST_F(FrameLoopTest, SubFramesCountOnlyWhileSubCounting) {
    struct Counting : Scene_Base {
        int Update() override {
            if (frameCount == 3) subCounting = 1;
            return frameCount == 10 ? kSceneQuit : kSceneStay;
        }
        void Draw() override {}
    } scene;
    scene.Init(0);
    RunScene(scene);
    EXPECT_EQ(scene.subFrames, 7);  // frames 4..10
}

}  // namespace
