// The ending scene's steps and timings, driven frame by frame, and how it
// takes story and credit files that are short, long or missing.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "kit/text/text_encoding.h"
#include "records/ending/ending_text.h"
#include "records/ending/scene_ending.h"
#include "replay_test_support.h"
#include "scene_driver.h"

namespace {

using replaytest::WriteFile;

constexpr uint32_t kSwitchKey = kPadX;  // logical button 3 by default

// A step's lines as the generator writes them: `count` lines of full-width text.
std::string Lines(int count, const std::string& utf8 = "あいうえお") {
    std::string text;
    for (int i = 0; i < count; ++i) text += Utf8ToSjis(utf8) + "\r\n";
    return text;
}

std::string StoryFile(int character) {
    std::string text;
    for (int n : kEndingStoryLines[character]) text += Lines(n);
    return text;
}

std::string CreditFile() {
    std::string text;
    for (int n : kEndingCreditLines) text += Lines(n, "制作");
    return text;
}

class EndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        PlayState = PlayStateRecord{};
        GameConfig = GameConfigRecord{};
        ResetInput();
        for (int c = 0; c < kEndingCharacters; ++c)
            WriteFile("dat/ending_story" + std::to_string(c + 1) + ".dat", StoryFile(c));
        WriteFile("dat/ending_credit.dat", CreditFile());
    }
    void TearDown() override {
        PlayState = PlayStateRecord{};
        ResetInput();
    }

    void Start(int character) {
        PlayState.character = static_cast<uint16_t>(character);
        ending = std::make_unique<Scene_Ending>();
        ASSERT_TRUE(ending->Init(0));
    }
    int Frame(uint32_t pad = 0) { return driver.Frame(pad); }
    // Frames until the scene returns its code; the step each frame began in goes to `steps`.
    int RunToEnd(uint32_t pad, std::vector<int>* steps = nullptr, int limit = 100000) {
        for (int f = 1; f <= limit; ++f) {
            if (steps) steps->push_back(ending->step);
            if (int code = Frame(pad)) {
                EXPECT_EQ(code, kSceneResult);
                return f;
            }
        }
        return -1;
    }
    // Frames spent in each step.
    static std::vector<int> StepLengths(const std::vector<int>& steps) {
        std::vector<int> lengths(kEndingLastStep + 2, 0);
        for (int s : steps) ++lengths[size_t(std::min(s, kEndingLastStep + 1))];
        return lengths;
    }

    apptest::ScratchDir dir_;
    recordstest::SceneDriver<Scene_Ending> driver;
    std::unique_ptr<Scene_Ending>& ending = driver.scene;
};

TEST_F(EndingTest, BlankStepsFrameTheStepsAndTheFadeOutLeadsToTheResult) {
    Start(0);
    EXPECT_EQ(ending->step, 0);
    EXPECT_EQ(ending->stepKind, kEndingBlank);
    std::vector<int> steps;
    const int frames = RunToEnd(0, &steps);
    const std::vector<int> lengths = StepLengths(steps);
    EXPECT_EQ(lengths[0], 480);
    EXPECT_EQ(lengths[kEndingLastStep], 480);
    // After step 18 the fade-out runs 120 frames before the result scene.
    EXPECT_EQ(lengths[kEndingLastStep + 1], 120);
    for (int s = 1; s < kEndingLastStep; ++s) EXPECT_GT(lengths[size_t(s)], 100) << "step " << s;
    EXPECT_GT(frames, 480 + 17 * 300 + 480);
}

TEST_F(EndingTest, HoldingTheSwitchButtonRunsEveryTimerTwentyOneTimesFaster) {
    Start(1);
    const int slow = RunToEnd(0);
    Start(1);
    std::vector<int> steps;
    const int fast = RunToEnd(kSwitchKey, &steps);
    const std::vector<int> lengths = StepLengths(steps);
    EXPECT_EQ(lengths[0], 23) << "480 frames at 21 a frame";
    EXPECT_EQ(lengths[kEndingLastStep], 23);
    // The fade-out keeps its own 120 frames.
    EXPECT_EQ(lengths[kEndingLastStep + 1], 120);
    // Typing adds a character per 3 timer frames, so lines appear almost at once.
    EXPECT_LT(fast - 120, (slow - 120) / 10);
}

// Step 16 has no credits, and for Morrit no story either: it ends 60 frames
// after its first.
TEST_F(EndingTest, StepSixteenShowsNoCreditsAndIsEmptyForMorrit) {
    for (int character = 0; character < kEndingCharacters; ++character) {
        Start(character);
        std::vector<int> steps;
        RunToEnd(0, &steps);
        const int length = StepLengths(steps)[kEndingStoryOnlyStep];
        if (character == 2) EXPECT_EQ(length, 61);
        else EXPECT_GT(length, 400) << "character " << character;
    }
    Start(0);
    while (ending->step < kEndingStoryOnlyStep) Frame();
    EXPECT_EQ(ending->stepKind, kEndingStoryOnly);
    EXPECT_EQ(ending->creditCount, 0);
    EXPECT_EQ(ending->creditsDone, 1);
}

TEST_F(EndingTest, CreditsWaitFortyFramesThenShowALineAtATime) {
    Start(0);
    while (ending->step < 1) Frame();
    // Step 1 has four credit lines: waits of 40, 120 (first line), 80, 80 and
    // 120 (last line); each wait is taken off the timer, so the frame that
    // passes one starts the next.
    int f = 0;
    auto frameOfLine = [&](int line) {
        while (ending->creditLine < line && f < 2000) Frame(), ++f;
        return f;
    };
    EXPECT_EQ(frameOfLine(0), 41);
    EXPECT_EQ(frameOfLine(1), 41 + 120);
    EXPECT_EQ(frameOfLine(2), 41 + 120 + 80);
    EXPECT_EQ(frameOfLine(3), 41 + 120 + 80 + 80);
    EXPECT_EQ(ending->creditsDone, 0);
    EXPECT_EQ(frameOfLine(4), 41 + 120 + 80 + 80 + 120);
    EXPECT_EQ(ending->creditsDone, 1);
}

TEST_F(EndingTest, ShortFilesShowEmptyLinesAndStillEnd) {
    WriteFile("dat/ending_story1.dat", Lines(3));
    WriteFile("dat/ending_credit.dat", "");
    Start(0);
    EXPECT_GT(RunToEnd(kSwitchKey), 0);
}

TEST_F(EndingTest, LongAndManyLinesAreCutToTheRows) {
    // 150 lines of 200 full-width characters: 100 lines of 63 characters are kept.
    std::string line;
    for (int k = 0; k < 200; ++k) line += Utf8ToSjis("あ");
    std::string text;
    for (int i = 0; i < 150; ++i) text += line + "\n";
    WriteFile("dat/ending_story1.dat", text);
    Start(0);
    for (int i = 0; i < kEndingMaxLines; ++i) EXPECT_EQ(std::string(ending->story[i]).size(), 126u) << i;
    EXPECT_GT(RunToEnd(kSwitchKey), 0);
}

TEST_F(EndingTest, AMissingFileFailsInitAfterItsLogLine) {
    apptest::LogTail log;
    std::filesystem::remove("dat/ending_credit.dat");
    ending = std::make_unique<Scene_Ending>();
    EXPECT_FALSE(ending->Init(0));
    EXPECT_TRUE(log.Has("エンディングストーリーを読み込みました。"));
    EXPECT_TRUE(log.Has("クレジットの読み込みに失敗しました。"));

    std::filesystem::remove("dat/ending_story1.dat");
    ending = std::make_unique<Scene_Ending>();
    EXPECT_FALSE(ending->Init(0));
    EXPECT_TRUE(log.Has("エンディングストーリーの読み込みに失敗しました。"));
}

// The marker is never shown, and typing never shows half of a double-byte character.
TEST(EndingText, MarkersAndTyping) {
    EXPECT_EQ(EndingStoryText("abc_"), "abc");
    EXPECT_TRUE(EndingShortPause("abc_"));
    EXPECT_FALSE(EndingShortPause("_abc"));
    EXPECT_EQ(EndingCreditText("_small"), "small");
    EXPECT_TRUE(EndingSmallCredit("_small"));
    EXPECT_FALSE(EndingSmallCredit(""));
    const std::string mixed = "A" + Utf8ToSjis("あい") + "B";  // 1 + 2 + 2 + 1 bytes
    EXPECT_EQ(EndingTypedBytes(mixed, 0), 0);
    EXPECT_EQ(EndingTypedBytes(mixed, 1), 1) << "the double-byte character waits for its second byte";
    EXPECT_EQ(EndingTypedBytes(mixed, 2), 3);
    EXPECT_EQ(EndingTypedBytes(mixed, 3), 6);
    EXPECT_EQ(EndingTypedBytes(mixed, 9), 6);
}

}  // namespace
