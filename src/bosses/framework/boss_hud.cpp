// The boss's HUD at the top of the field: life bar, absorb bar, the spell
// card's name with its record, and the seconds left.
#include <algorithm>

#include "app/menus/digits.h"
#include "app/assets/fonts.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"

namespace {

constexpr const char* kChars = "img\\chars.png";
constexpr int kBarLeft = 20, kBarWidth = 350;
// Frames over which the bars grow in at the start of an attack.
constexpr float kBarGrowFrames = 75.0f;

KitImage LifeBar() { return PictureCell(kChars, 0, 944, 350, 12); }
KitImage AbsorbBar() { return PictureCell(kChars, 0, 960, 350, 8); }
KitImage CaptureLabel() { return PictureCell(kChars, 100, 240, 50, 20); }
KitImage AttemptLabel() { return PictureCell(kChars, 100, 260, 50, 20); }

// One row of a bar's shading from the left edge to `right`.
void Shade(int y1, int y2, int right, int r, int alpha) {
    SetBlendMode(kBlendAlpha, alpha);
    DrawRectangle(kBarLeft, y1, right, y2, MakeColor(r, r, r), true);
}

// A bar: dark groove, the picture cut to the filled width, then its rows of
// shading below the top edge (white) and above the bottom edge (black).
void Groove(int top, int bottom) {
    SetBlendMode(kBlendNone, 255);
    DrawRectangle(kBarLeft, top, kBarLeft + kBarWidth, bottom, MakeColor(32, 32, 32), true);
}

void DrawBarPicture(KitImage picture, int top, int height, float fill) {
    const int w = static_cast<int>(fill * kBarWidth);
    if (w > 0) DrawImageRect(kBarLeft, top, 0, 0, w, height, picture, true);
}

}  // namespace

void Boss::DrawBossHud() {
    if (phaseRunning) {
        const float grow = static_cast<float>(phaseFrames) / kBarGrowFrames;
        const float life = attack.maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(attack.maxHp) : 0.0f;
        float f1 = std::min(life, grow);
        if (f1 < 0.0f) f1 = 0.0f;
        // Hit points above the attack's own are not a state the bar can show.
        if (f1 > 1.01f) return;
        Groove(18, 30);
        DrawBarPicture(LifeBar(), 18, 12, f1);
        const int right = static_cast<int>(f1 * kBarWidth + kBarLeft);
        Shade(30, 29, right, 0, 127);
        Shade(29, 28, right, 0, 79);
        Shade(28, 27, right, 0, 31);
        Shade(18, 19, right, 255, 127);
        Shade(19, 20, right, 255, 63);
        SetBlendMode(kBlendNone, 255);

        const float g = attack.absorbThreshold != 0
                            ? std::min(static_cast<float>(absorbed) / static_cast<float>(attack.absorbThreshold), 1.0f)
                            : 1.0f;
        float f2 = (1.0f - (powered ? 0.5f : 0.0f)) - 0.5f * g;
        f2 = std::min(f2, grow);
        Groove(32, 40);
        DrawBarPicture(AbsorbBar(), 32, 8, f2);
        const int right2 = static_cast<int>(f2 * kBarWidth + kBarLeft);
        Shade(40, 39, right2, 0, 108);
        Shade(39, 38, right2, 0, 60);
        Shade(32, 33, right2, 255, 96);
        SetBlendMode(kBlendNone, 255);
    }
    if (attack.spellId != -1) {
        DrawSpellBanner(phaseRunning ? -1 : phaseFrames);
        SetBlendMode(kBlendNone, 255);
    }
    if (phaseRunning) {
        const int seconds = std::clamp((attack.timeLimit - phaseFrames) / 60, 0, 99);
        SetBlendMode(kBlendAlpha, 255);
        DrawNumber(seconds, 420, 15, kDigitsMedium, 20, 30, 2, kAlignRight, true, false, 1.0f);
        SetBlendMode(kBlendNone, 255);
    }
}

void Boss::DrawSpellBanner(int32_t fade) {
    const int alpha = fade < 0 ? 255 : std::min(255, fade * 255 / 120);
    SetBlendMode(kBlendAlpha, alpha);
    const int difficulty = PlayState.difficulty, character = PlayState.character;
    const char* name = SpellName(attack.spellId, difficulty);
    const KitFont font = FontOfSize(20);
    const int w = font != -1 && name[0] != '\0' ? GetStringWidthWithFont(name, font) : 0;
    // A dark band behind the name and the counters, fading out to the left,
    // so they read over a bright backdrop or a bright field.
    const int bandLeft = std::min(190, 400 - w);
    for (int i = 0; i < 16; ++i) {
        SetBlendMode(kBlendAlpha, alpha * (i + 1) * 9 / 16 / 16);
        DrawRectangle(bandLeft + 3 * i, 45, bandLeft + 3 * i + 3, 92, MakeColor(8, 6, 16), true);
    }
    SetBlendMode(kBlendAlpha, alpha * 9 / 16);
    DrawRectangle(bandLeft + 48, 45, 430, 92, MakeColor(8, 6, 16), true);
    SetBlendMode(kBlendAlpha, alpha);
    if (w > 0) {
        // Outlined in dark, then white.
        const float x = static_cast<float>(418 - w), y = 48.0f;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 2; ++dy)
                if (dx != 0 || dy != 0) DrawStringWithFont(x + dx, y + dy, name, MakeColor(24, 16, 32), font);
        DrawStringWithFont(x, y, name, MakeColor(255, 255, 255), font);
    }
    DrawImage(200, 70, CaptureLabel(), true);
    DrawNumber(Captures(CardRecords(), character, attack.spellId, difficulty), 300, 68, kDigitsSmall, 14, 20, 3,
               kAlignRight, false, false, 1.0f);
    DrawImage(300, 70, AttemptLabel(), true);
    DrawNumber(BannerAttempts(), 400, 68, kDigitsSmall, 14, 20, 3, kAlignRight, false, false, 1.0f);
    SetBlendMode(kBlendNone, 255);
}

int64_t Boss::BannerAttempts() const {
    const uint32_t counted = Attempts(CardRecords(), PlayState.character, attack.spellId, PlayState.difficulty);
    return static_cast<int64_t>(counted) + (phaseRunning ? 0 : 1);
}
