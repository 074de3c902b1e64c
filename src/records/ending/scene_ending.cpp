/*
 * Plays the ending as a row of numbered steps, each blank or carrying story lines, with or without
 * credits. Init loads both texts and enters the first step; Update then adds the frame's ticks to
 * shared timers, from which StepStory types the story and StepCredits brings in the credits. When
 * both report done, a countdown runs and NextStep sets up the following step. After the last one,
 * subCounting holds the next scene while the music fades. The drawing code reads the same
 * counters, so they also decide what is visible.
 */
#include "records/ending/scene_ending.h"

#include "app/language.h"

#include <cstdio>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "app/assets/music.h"
#include "app/assets/sound_table.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/ending/ending_text.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

constexpr int32_t kPauseAfterLastLine = 150;
constexpr int32_t kPauseShort = 10;
constexpr int32_t kPauseLong = 90;
constexpr int32_t kCreditFirstWait = 40;
constexpr int32_t kCreditEdgeWait = 120;  // after the step's first and last line
constexpr int32_t kCreditSmallWait = 105;
constexpr int32_t kCreditWait = 80;

std::string StoryPath(int character) {
    char path[32];
    std::snprintf(path, sizeof path, "dat\\ending_story%1d.dat", character + 1);
    return LocalizedPath(path);
}

}  // namespace

bool Scene_Ending::Init(uint8_t skipFrame) {
    Log("エンディング画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    const int character = PlayState.character < kEndingCharacters ? PlayState.character : 0;
    if (ReadTextLines(StoryPath(character).c_str(), story, kEndingMaxLines) < 0) {
        Log("エンディングストーリーの読み込みに失敗しました。\n");
        return false;
    }
    Log("エンディングストーリーを読み込みました。\n");
    if (ReadTextLines(LocalizedPath("dat\\ending_credit.dat").c_str(), credits, kEndingMaxLines) < 0) {
        Log("クレジットの読み込みに失敗しました。\n");
        return false;
    }
    Log("クレジットを読み込みました。\n");
    // NextStep counts up before it sets a step up, so -1 makes it begin with step 0.
    step = -1;
    NextStep();
    // The title's theme comes back under the story and the credits.
    PlayMusic(kMusicTitle, true);
    Log("エンディングの初期化を終了しました。\n");
    return true;
}

bool Scene_Ending::Finalize() {
    StopMusic(kMusicTitle);
    Log("エンディング画面を終了しました。\n");
    return true;
}

const char* Scene_Ending::StoryLine(int index) const {
    // An index outside the table gives an empty line, so callers need no range check of their own.
    return index >= 0 && index < kEndingMaxLines ? story[index] : "";
}

const char* Scene_Ending::CreditLine(int index) const {
    return index >= 0 && index < kEndingMaxLines ? credits[index] : "";
}

void Scene_Ending::NextStep() {
    ++step;
    // The old counts must be added before the new ones are set below. Tessaly's step 1 has 5 story
    // lines, so step 2 starts 5 lines further on.
    storyFirst += storyCount;
    creditFirst += creditCount;
    storyLine = typed = 0;
    lineDone = storyDone = creditsDone = 0;
    endCountdown = storyTimer = creditTimer = 0;
    creditLine = -1;
    stepFrames = 0;
    storyX = 60;
    storyY = 360;
    if (step == 0 || step == kEndingLastStep) {
        stepKind = kEndingBlank;
        blankLength = kEndingBlankFrames;
        storyCount = creditCount = 0;
    } else if (step == kEndingStoryOnlyStep) {
        const int character = PlayState.character < kEndingCharacters ? PlayState.character : 0;
        stepKind = kEndingStoryOnly;
        storyCount = kEndingStoryLines[character][step - 1];
        creditCount = 0;
        // StepCredits does not run in this step, so without this the step would never end.
        creditsDone = 1;
    } else if (step > 0 && step < kEndingLastStep) {
        const int character = PlayState.character < kEndingCharacters ? PlayState.character : 0;
        stepKind = kEndingStoryAndCredits;
        storyCount = kEndingStoryLines[character][step - 1];
        creditCount = kEndingCreditLines[step - 1];
        creditX = 600;
        creditY = 100;
        creditAlign = 2;
    }
}

void Scene_Ending::StepStory() {
    if (storyLine < storyCount) {
        const char* line = StoryLine(storyFirst + storyLine);
        if (lineDone) {
            const int32_t pause = storyLine == storyCount - 1 ? kPauseAfterLastLine
                                  : EndingShortPause(line)    ? kPauseShort
                                                              : kPauseLong;
            if (storyTimer > pause) {
                ++storyLine;
                typed = 0;
                lineDone = 0;
                // Only the pause is taken off, so ticks beyond it count toward typing the next
                // line.
                storyTimer -= pause;
            }
        } else {
            // A loop, because one fast frame may add enough ticks for more than one character.
            while (storyTimer >= kEndingTypeFrames) {
                ++typed;
                storyTimer -= kEndingTypeFrames;
            }
            // Done one character step after the last character appeared.
            if (typed > static_cast<int32_t>(EndingStoryText(line).size()) / 2) lineDone = 1;
        }
    }
    // Stands outside the line check, so a step with no story lines, such as Morrit's step 16, is
    // done at once.
    if (storyLine >= storyCount) storyDone = 1;
}

void Scene_Ending::StepCredits() {
    if (creditsDone) return;
    int32_t wait = kCreditWait;
    if (creditLine == -1) wait = kCreditFirstWait;
    else if (creditLine == 0 || creditLine == creditCount - 1) wait = kCreditEdgeWait;
    else if (EndingSmallCredit(CreditLine(creditFirst + creditLine))) wait = kCreditSmallWait;
    if (creditTimer > wait) {
        // The ticks left over also drive the new line's fade-in in DrawCredits. creditLine rises
        // by at most one per call, and creditsDone comes only after the last line has had its own
        // wait.
        creditTimer -= wait;
        ++creditLine;
        if (creditLine >= creditCount) creditsDone = 1;
    }
}

int Scene_Ending::Update() {
    // Once the next scene is chosen the steps stand still; only the music fade runs, and the scene
    // is handed over when subFrames reaches the fade's length.
    if (subCounting != 0) {
        FadeMusic(kMusicTitle, subFrames, kEndingFadeOutFrames);
        return subFrames >= kEndingFadeOutFrames ? subCounting : kSceneStay;
    }

    const bool fast = (PadBits.held & GameConfig.buttons[3]) != 0;
    // The timers and the countdown share this advance, so holding the button speeds up typing,
    // pauses, credits and fade-out alike.
    const int32_t advance = fast ? 1 + kEndingFastExtra : 1;
    stepFrames += advance;
    storyTimer += advance;
    creditTimer += advance;

    if (stepKind == kEndingStoryAndCredits || stepKind == kEndingStoryOnly) StepStory();
    if (stepKind == kEndingStoryAndCredits) StepCredits();

    if (stepKind == kEndingBlank) {
        if (stepFrames >= blankLength) NextStep();
    } else if (endCountdown > 0) {
        endCountdown -= advance;
        if (endCountdown <= 0) {
            endCountdown = 0;
            NextStep();
        }
    } else if (storyDone && creditsDone) {
        endCountdown = kEndingEndCountdown;
    }

    // NextStep after step 18 gives 19, which none of its branches sets up; that is the sign to
    // leave for the result scene.
    if (step > kEndingLastStep && subCounting == 0) {
        subCounting = kSceneResult;
        subFrames = 0;
    }
    return kSceneStay;
}
