// The shades under the ending's text: one under the step's whole story and
// one under its credits, as large as the lines will be once all are shown,
// so the illustration's light stays off the letters.
#include <algorithm>
#include <string>

#include "app/assets/fonts.h"
#include "app/menus/menu_panel.h"
#include "records/ending/ending_text.h"
#include "records/ending/scene_ending.h"
#include "records/scene_text.h"

namespace {

constexpr int kShadeAlpha = 160;
constexpr int kMargin = 22;

}  // namespace

void Scene_Ending::ShadeText() {
    if (stepKind != kEndingStoryAndCredits && stepKind != kEndingStoryOnly) return;
    const KitFont storyFont = FontOfSize(20);
    int storyWidth = 0;
    for (int i = 0; i < storyCount; ++i)
        storyWidth = std::max(storyWidth, TextWidth(EndingStoryText(StoryLine(storyFirst + i)), storyFont));
    if (storyWidth > 0)
        DrawSoftShade(storyX - kMargin, storyY - kMargin, storyX + storyWidth + kMargin, storyY + 20 * storyCount + kMargin,
                      kShadeAlpha);
    if (stepKind != kEndingStoryAndCredits || creditCount == 0) return;
    int y = creditY, widest = 0;
    for (int j = 0; j < creditCount; ++j) {
        const char* line = CreditLine(creditFirst + j);
        const bool small = j > 0 && EndingSmallCredit(line);
        widest = std::max(widest, TextWidth(EndingCreditText(line), FontOfSize(j == 0 ? 40 : small ? 14 : 24)));
        y += j == 0 ? 54 : small ? 36 : 24;
    }
    if (widest > 0) DrawSoftShade(creditX - widest - kMargin, creditY - kMargin, creditX + kMargin, y + kMargin, kShadeAlpha);
}
