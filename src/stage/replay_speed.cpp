/*
 * Turns held pad bits into a replay speed, the speed into a frame pace, and draws the matching
 * indicator. Nothing is remembered between calls, so letting go of the keys gives normal speed at
 * the next query. PlaybackSpeed never returns kPaused; the stage scene supplies it while its pause
 * menu is open.
 */
#include "stage/replay_speed.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/assets/fonts.h"
#include "app/config.h"
#include "app/data/game_texts.h"
#include "app/menus/menu_panel.h"
#include "app/menus/play_marks.h"
#include "kit/kit.h"

namespace {

constexpr int kLeft = kReplaySpeedBox.left, kTop = kReplaySpeedBox.top;
constexpr int kRight = kReplaySpeedBox.right, kBottom = kReplaySpeedBox.bottom;

}  // namespace

// Shot is tested first, so it wins over slow when both are held. The switch button counts only
// together with shot; alone it leaves the speed normal.
ReplaySpeed PlaybackSpeed(uint32_t heldPad) {
    const uint32_t shot = GameConfig.buttons[0], slow = GameConfig.buttons[1], change = GameConfig.buttons[3];
    if (heldPad & shot) return (heldPad & change) ? ReplaySpeed::kFastest : ReplaySpeed::kFast;
    if (heldPad & slow) return ReplaySpeed::kHalf;
    return ReplaySpeed::kNormal;
}

// Normal and paused both keep FramePace's defaults.
FramePace PaceFor(ReplaySpeed speed) {
    FramePace pace;
    switch (speed) {
        case ReplaySpeed::kFast: pace.framesPerPicture = kFastFramesPerPicture; break;
        case ReplaySpeed::kFastest:
            pace.framesPerPicture = kFastFramesPerPicture;
            pace.fillPeriod = true;
            break;
        case ReplaySpeed::kHalf: pace.periodScale = 2; break;
        default: break;
    }
    return pace;
}

void DrawReplaySpeed(ReplaySpeed speed, int framesLastPicture) {
    DrawMenuPanel(kLeft, kTop, kRight, kBottom, 200);
    SetBlendMode(kBlendAlpha, 255);
    const KitColor gold = MakeColor(255, 214, 120), white = MakeColor(255, 255, 255), shadow = MakeColor(16, 16, 16);
    const int x = kLeft + 12, y = kTop + 8;
    int symbols = 1;
    std::string factor = "x1";
    switch (speed) {
        case ReplaySpeed::kFast: symbols = 2, factor = "x" + std::to_string(kFastFramesPerPicture); break;
        case ReplaySpeed::kFastest:
            // The factor never reads below the plain fast speed: 11 frames show x11, but 2 show
            // x4.
            symbols = 3, factor = "x" + std::to_string(std::max(framesLastPicture, kFastFramesPerPicture));
            break;
        case ReplaySpeed::kHalf: factor = "x1/2"; break;
        default: break;
    }
    // Paused took the default case above, so its x1 must be blanked here.
    if (speed == ReplaySpeed::kPaused) {
        DrawPauseBars(x + 2, y + 2, 16, gold);
        factor = "";
    } else {
        // Normal and half speed both show one triangle; only the white colour tells half apart.
        for (int i = 0; i < symbols; ++i)
            DrawPlayTriangle(x + 11 * i, y + 1, 18, speed == ReplaySpeed::kHalf ? white : gold);
    }
    const KitFont big = FontOfSize(20), small = FontOfSize(14);
    DrawStringWithFont(float(x + 50), float(y), factor, white, big, shadow);
    const char* label = GameText(speed == ReplaySpeed::kPaused ? "replay.speed.paused" : "replay.speed.playing");
    DrawStringWithFont(float(x + 100), float(y - 2), label, white, small, shadow);
    DrawStringWithFont(float(x + 100), float(y + 15), GameText("replay.speed.keys"), MakeColor(190, 190, 190), small,
                       shadow);
    SetBlendMode(kBlendNone, 255);
}
