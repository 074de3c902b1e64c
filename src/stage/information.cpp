#include "stage/information.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/menus/digits.h"
#include "app/assets/fonts.h"
#include "app/data/game_texts.h"
#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "stage/music_titles.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr float kPi = 3.14159f;
constexpr uint8_t kShotBit = 0x10;    // logical button 0, newly pressed
constexpr uint8_t kSwitchBit = 0x80;  // logical button 3, held

// The bomb names the text line shows for kinds 0..4: Tessaly's, Pelliwen's
// and Morrit's bombs, then Orlenne's and Haskett's counter-bombs. They are
// named texts rather than rows of the text table, whose rows 56..63 are the
// title screen's help lines.
const char* BombName(int kind) {
    static const char* const names[5] = {"bomb.0", "bomb.1", "bomb.2", "bomb.3", "bomb.4"};
    return kind >= 0 && kind < 5 ? GameText(names[kind]) : "";
}

// The line slides in fast, drifts, then slides out fast.
int32_t TextLineGrowth(int32_t t, int32_t life) {
    if (t <= 19) return 61 - 3 * t;
    if (t > life - 19) return 61 - 3 * (life - t);
    return 1;
}

void StepFallingPieces(Information& n, int32_t life, NoticeParticles* particles) {
    const int32_t t = n.elapsed;
    const float wave = SinF(float(t) * kPi / float(life));
    n.value += int32_t(wave * 40.0f);
    while (n.value > 100) {
        // The type first, then the spread: the draws' order is part of a replay.
        const int type = 41 + Random(1);
        const float spread = (wave * 60.0f + 40.0f) * float(Random(100) - 50) / 50.0f;
        if (particles) particles->Emit(type, 280.0f + spread, -80.0f, t);
        n.value -= 100;
    }
}

void StepChapterPieces(const Information& n, NoticeParticles* particles) {
    const int32_t t = n.elapsed;
    if (!particles || (t != 1 && t != 26 && t != 51)) return;
    const int i = (t - 1) / 25;
    int param = 0;
    if (i == 1) param = n.value == 0 ? 1 : n.value == 1 ? 3 : 4;
    if (i == 2) param = 2;
    particles->Emit(43, 330.0f, 80.0f + 80.0f * float(i), param);
}

void StepTitlePieces(const Information& n, NoticeParticles* particles) {
    const int32_t t = n.elapsed;
    if (!particles || t < 1 || (t - 1) % 8 != 0) return;
    const int i = (t - 1) / 8;
    if (i > 8) return;
    // The title is laid out in two columns; the second starts after 5 or 6
    // characters and sits beside the first, a little lower.
    const bool secondColumn = i > (n.value == 0 ? 4 : 5);
    const float x = secondColumn ? 260.0f : 200.0f;
    const float y = secondColumn ? 54.0f * float(i) - 60.0f : 54.0f * float(i) + 180.0f;
    particles->Emit(44, x, y, i + 10 * n.value);
}

// Alpha of the spell cut-in's two layers: 0 outside [start, end], else a
// ramp in at rateIn and out at rateOut (rateIn again when rateOut is 0).
int Fade(int32_t end, int32_t t, int32_t start, float rateIn, float peak, float rateOut) {
    if (t < start || t > end) return 0;
    const float r = std::fabs(rateOut) > 0.0001f ? rateOut : rateIn;
    const float f = std::min({1.0f, float(t - start) * rateIn, float(end - t) * r});
    return int(255.0f * peak * f);
}

void SetAlpha(int alpha) { SetBlendMode(kBlendAlpha, std::clamp(alpha, 0, 255)); }

// Text with a dark copy 2 pixels right and down (at dark, dark) and the lit
// copy at (x, y).
void ShadowedText(float x, float y, float darkX, float darkY, const char* sjis, KitColor lit, KitFont font) {
    DrawStringWithFont(darkX, darkY, sjis, MakeColor(32, 32, 32), font);
    DrawStringWithFont(x, y, sjis, lit, font);
}

void DrawTextLine(const Information& n, int32_t life) {
    const int32_t t = n.elapsed;
    const int alpha = std::min({10 * t, 191, 10 * (life - t)});
    if (alpha <= 0) return;
    SetAlpha(alpha);
    const KitFont font = FontOfSize(20);
    const char* text = BombName(n.kind);
    ShadowedText(float(382 - n.value / 2), 516, float(380 - n.value / 2), 518, text, MakeColor(255, 255, 255), font);
}

void DrawCutIn(const Information& n, int32_t life) {
    const int32_t t = n.elapsed;
    KitImage picture = -1;
    if (n.value == 2) picture = PictureCell("img\\c_spell.png", 0, 0, 800, 1200);
    if (n.value == 4) picture = PictureCell("img\\c_spell.png", 800, 0, 800, 1200);
    if (picture == -1) return;
    // A faint full-size wash behind, then the portrait rising slowly.
    if (int a = Fade(life - 40, t, 5, 0.08f, 0.35f, 0.0f); a > 0) {
        SetAlpha(a);
        DrawImageStretched(0, -100, 800, 1100, picture, true);
    }
    if (int a = Fade(life - 60, t, 25, 0.05f, 0.9f, 0.0f); a > 0) {
        SetAlpha(a);
        DrawImageStretched(80, float(200 - t), 480, float(800 - t), picture, true);
    }
}

void DrawAttackResult(const Information& n, int32_t life) {
    struct Label {
        int x, w;
    };
    // Break, Fail, Time, Absorb, Full Absorb (kinds 7 to 11).
    constexpr Label kLabels[5] = {{150, 60}, {210, 60}, {270, 60}, {330, 60}, {390, 120}};
    const int32_t t = n.elapsed;
    const int alpha = std::clamp(std::min(20 * t, 20 * (life - t)), 0, 255);
    if (alpha <= 0) return;
    SetAlpha(alpha);
    const Label& l = kLabels[n.kind - 7];
    KitImage label = PictureCell("img\\chars.png", l.x, 250, l.w, 30);
    if (label != -1) DrawImage(90, 120, label, true);
    DrawNumber(n.value, 350, 130, kDigitsMedium, 20, 30, 8, kAlignRight, false, true, 1.0f);
}

void DrawMusicTitle(const Information& n) {
    const int32_t t = n.elapsed;
    const int alpha = std::min({10 * t, 255, 3000 - 10 * t});
    if (alpha <= 0) return;
    SetAlpha(alpha);
    const KitFont font = FontOfSize(20);
    const KitColor lit = MakeColor(191, 191, 255);
    const float drift = 0.1f * float(t);
    auto line = [&](int row, float y) {
        const char* text = MusicTitleRow(row);
        const float x = 420.0f - float(GetStringWidthWithFont(text, font)) - drift;
        ShadowedText(x, y, x + 2, y + 2, text, lit, font);
    };
    if (n.value > 5) {
        line(n.value, 496);
        line(n.value + 1, 516);
    } else {
        line(n.value, 516);
    }
}

// Name plates of "img\chars.png" and the title line under each speaker's card.
struct Speaker {
    int plateX, plateY, plateW;
    const char* title;  // the named text
};
constexpr Speaker kSpeakers[2] = {
    {0, 280, 120, "card.0"},
    {220, 320, 180, "card.1"},
};

void DrawTitleCard(const Information& n) {
    if (n.value < 0 || n.value > 1) return;
    const int32_t t = n.elapsed;
    const float d = float(std::min(std::max(40 - t, 0), 200 - t));
    const int alpha = std::min(255 * t / 40, 255 * (240 - t) / 40);
    if (alpha <= 0) return;
    SetAlpha(alpha);
    const float shift = n.value == 1 ? -120.0f : 0.0f;
    KitImage card = PictureCell("img\\c_story.png", 300 * n.value, 0, 300, 400);
    if (card != -1) DrawImage(130 + 0.5f * d + shift, 150, card, true);
    const Speaker& s = kSpeakers[n.value];
    KitImage plate = PictureCell("img\\chars.png", s.plateX, s.plateY, s.plateW, 40);
    if (plate != -1) DrawImage(170 + 0.5f * d + shift, 352, plate, true);
    const float x = 170 + 0.3f * d + shift;
    ShadowedText(x, 380, x + 2, 382, GameText(s.title), MakeColor(255, 255, 255), FontOfSize(16));
}

// The stage title: a mark at the head of the field and the stage's name
// plate under it, each fading in and out. (A dark band once lay behind them;
// over a bright bomb or the ship it showed as a hard-edged block.)
void DrawStageTitle(const Information& n) {
    const int32_t t = n.elapsed;
    const int stage = n.kind - 100;  // 0, 1, 2
    const int markAlpha = std::clamp(std::min(10 * t - 200, 1200 - 10 * t), 0, 255);
    const int nameAlpha = std::clamp(std::min(7 * t - 700, 1960 - 7 * t), 0, 255);
    if (markAlpha > 0) {
        SetBlendMode(kBlendAdd, markAlpha);
        KitImage mark = PictureCell("img\\report_string.bmp", 480, 0, 60, 60);
        if (mark != -1) DrawImageStretched(245, 44, 295, 94, mark, true);
    }
    // Name plates exist for the two stages of the game.
    if (nameAlpha > 0 && stage < 2) {
        SetAlpha(nameAlpha);
        KitImage name = PictureCell("img\\chars.png", 0, 820 + 40 * stage, 320, 40);
        if (name != -1) DrawImage(60, 470, name, true);
    }
}

void DrawNoticePicture(const Information& n) {
    const int32_t life = NoticeLifetime(n.kind);
    if (n.kind >= 0 && n.kind <= 4) DrawTextLine(n, life);
    else if (n.kind == 5) DrawCutIn(n, life);
    else if (n.kind >= 7 && n.kind <= 11) DrawAttackResult(n, life);
    else if (n.kind >= 100 && n.kind <= 102) DrawStageTitle(n);
    else if (n.kind == 110) DrawMusicTitle(n);
    else if (n.kind == 120) DrawTitleCard(n);
    SetBlendMode(kBlendNone, 255);
}

}  // namespace

int32_t NoticeLifetime(int32_t kind) {
    if ((kind >= 0 && kind <= 4) || kind == 91) return 180;
    if (kind == 5 || kind == 14 || kind == 90 || kind == 120) return 240;
    if (kind >= 7 && kind <= 11) return 80;
    if (kind == 12 || kind == 13) return 120;
    if (kind == 92) return 150;
    if ((kind >= 100 && kind <= 102) || kind == 110) return 300;
    if (kind == 200) return 60;
    return 0;
}

Information::Information(TaskList& list, int32_t kind_, int32_t value_) : Task(list), kind(kind_), value(value_) {}

bool Information::Step(const FrameInput& input, NoticeParticles* particles) {
    elapsed += 1;
    const int32_t life = NoticeLifetime(kind);
    if (kind >= 0 && kind <= 4) {
        value += TextLineGrowth(elapsed, life);
    } else if (kind == 90) {
        StepFallingPieces(*this, life, particles);
    } else if (kind == 91) {
        StepChapterPieces(*this, particles);
    } else if (kind == 92) {
        StepTitlePieces(*this, particles);
    } else if (kind == 120) {
        // The player may cut a title card short: it goes straight to its slide-out.
        if ((input.pressed & kShotBit) || (input.buttons & kSwitchBit)) elapsed = std::max(elapsed, 200);
    }
    return elapsed <= life;
}

void Information::Draw() const { DrawNoticePicture(*this); }

bool CreateInformation(TaskList* notices, int32_t kind, int32_t value) {
    if (notices == nullptr) return false;
    return Spawn<Information>(*notices, kind, value) != nullptr;
}

void StepNotices(TaskList& notices, const FrameInput& input, NoticeParticles* particles) {
    notices.ForEach([&](Task& task) {
        Information& n = static_cast<Information&>(task);
        if (!n.Step(input, particles)) n.Destroy(1);
    });
}

void DrawNotices(TaskList& notices) {
    notices.ForEach([](Task& task) { static_cast<const Information&>(task).Draw(); });
}
