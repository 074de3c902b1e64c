// The ending after a cleared game: the character's story typed out line by
// line at the lower left while the staff credits fade in at the upper right,
// in 19 steps. Holding logical button 3 speeds everything up. It fades to
// black and goes on to the result scene.
#pragma once

#include <cstdint>

#include "app/scene.h"
#include "app/menus/text_lines.h"
#include "records/ending/ending_steps.h"

enum EndingStepKind : int32_t {
    kEndingBlank = 0,
    kEndingStoryAndCredits = 2,
    kEndingStoryOnly = 3,
};

// Frames of the ending's timings.
constexpr int32_t kEndingBlankFrames = 480;
constexpr int32_t kEndingFadeInFrames = 120;
constexpr int32_t kEndingFadeOutFrames = 120;
constexpr int32_t kEndingEndCountdown = 60;
constexpr int32_t kEndingTypeFrames = 3;    // per character
constexpr int32_t kEndingFastExtra = 20;    // extra timer frames while button 3 is held

class Scene_Ending : public Scene_Base {
public:
    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    TextLineRow story[kEndingMaxLines] = {};
    TextLineRow credits[kEndingMaxLines] = {};
    int32_t step = -1;
    int32_t stepKind = kEndingBlank;
    int32_t stepFrames = 0;
    int32_t blankLength = kEndingBlankFrames;
    int32_t storyFirst = 0, storyCount = 0;
    int32_t storyLine = 0;   // line being typed, within the step
    int32_t typed = 0;       // characters of that line shown so far
    uint8_t lineDone = 0;
    int32_t storyTimer = 0;
    int32_t storyX = 60, storyY = 360;
    int32_t creditFirst = 0, creditCount = 0;
    int32_t creditLine = -1; // newest credit line shown
    int32_t creditTimer = 0;
    int32_t creditX = 600, creditY = 100, creditAlign = 2;
    uint8_t storyDone = 0, creditsDone = 0;
    int32_t endCountdown = 0;
    bool scenery = true;  // the illustrations behind the text (off to look at the text alone)

    void NextStep();

private:
    const char* StoryLine(int index) const;   // "" past the file's lines
    const char* CreditLine(int index) const;
    void StepStory();
    void StepCredits();
    void DrawStory();
    void DrawCredits();
    void ShadeText();  // soft shades under where the step's story and credits lie
};
