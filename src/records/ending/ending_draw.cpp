// Drawing of the ending: the step's illustration, the story typed at the
// lower left, the credits at the upper right, the white fade-in and the fade
// to black at the end.
#include <algorithm>
#include <string>

#include "app/assets/fonts.h"
#include "app/play_state.h"
#include "kit/kit.h"
#include "records/ending/ending_scenery.h"
#include "records/ending/ending_text.h"
#include "records/ending/scene_ending.h"
#include "records/scene_text.h"
#include "records/screen_cover.h"

namespace {

const KitColor kEdge = MakeColor(16, 16, 16);

void Line(std::string_view sjis, int x, int y, KitFont font) { ShadowedText(sjis, x, y, font, kEdge); }

}  // namespace

// The order matters: the shade goes over the illustration but under the letters, and the two fades
// cover everything drawn before them.
void Scene_Ending::Draw() {
    if (scenery) {
        DrawEndingScenery(PlayState.character, step, stepFrames);
        ShadeText();
    }
    if (stepKind == kEndingStoryAndCredits || stepKind == kEndingStoryOnly) DrawStory();
    if (stepKind == kEndingStoryAndCredits) DrawCredits();

    if (frameCount < kEndingFadeInFrames)
        CoverScreen(255 - 255 * frameCount / kEndingFadeInFrames, MakeColor(255, 255, 255));
    // The black starts at 17 when subFrames is 1 and is full from 120 on.
    if (subFrames > 0) CoverScreen(std::clamp(2 * subFrames + 15, 0, 255));
    SetBlendMode(kBlendNone, 255);
}

void Scene_Ending::DrawStory() {
    // The story steps aside just before the credits fade out with it.
    if (endCountdown >= 1 && endCountdown <= 29) return;
    SetBlendMode(kBlendAlpha, 255);
    const KitFont font = FontOfSize(20);
    // Lines before storyLine are shown whole, the one at storyLine only as far as typed; once
    // storyLine reaches storyCount, all are whole.
    for (int i = 0; i < storyCount && i <= storyLine; ++i) {
        std::string_view text = EndingStoryText(StoryLine(storyFirst + i));
        if (i == storyLine) text = text.substr(0, size_t(EndingTypedBytes(text, typed)));
        if (!text.empty()) Line(text, storyX, storyY + 20 * i, font);
    }
}

void Scene_Ending::DrawCredits() {
    int y = creditY;
    for (int j = 0; j < creditCount; ++j) {
        const char* line = CreditLine(creditFirst + j);
        const bool small = j > 0 && EndingSmallCredit(line);
        // ShadeText measures with the same sizes and advances, so change them together or the
        // shade no longer fits the credits.
        const KitFont font = FontOfSize(j == 0 ? 40 : small ? 14 : 24);
        const int advance = j == 0 ? 54 : small ? 36 : 24;
        int alpha = 0;
        // The countdown fades all credits out together. Before it, the current line rises over 30
        // ticks (15 gives 127) and later lines stay hidden.
        if (endCountdown > 0) alpha = 255 * endCountdown / kEndingEndCountdown;
        else if (j < creditLine) alpha = 255;
        else if (j == creditLine) alpha = std::min(255 * creditTimer / 30, 255);
        const std::string_view text = EndingCreditText(line);
        if (alpha > 0 && !text.empty()) {
            SetBlendMode(kBlendAlpha, alpha);
            const int width = TextWidth(text, font);
            // With creditAlign 2, creditX is the right edge: 600 with a width of 150 starts the
            // line at 450.
            Line(text, creditAlign == 2 ? creditX - width : creditX, y, font);
        }
        // Hidden and empty lines take up their room too, so the others keep their places.
        y += advance;
    }
}
