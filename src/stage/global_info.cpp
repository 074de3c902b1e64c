/*
 * Animates a spell card's result banner and its bonus number from one frame counter. A banner is
 * spawned as a task in a list; the step pass advances its counter and destroys it once its
 * lifetime is over, and the draw pass works everything out from the counter without changing it.
 * The kind picks the lifetime and the drawing routine. Three of the routines share one movement
 * curve, while the timed-out banner has its own. They leave the blend mode as they last set it,
 * and the task's Draw puts it back at the end.
 */
#include "stage/global_info.h"

#include <algorithm>
#include <cmath>

#include "app/menus/digits.h"
#include "app/assets/picture_table.h"
#include "app/assets/special_images.h"
#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr const char* kResult = "img\\spell_result.png";
constexpr float kPi = 3.14159f;

// Where the banner stands this frame: it swoops in, rests, then drifts off
// down and to the right while shrinking.
struct BannerPose {
    float bx, by, s;
    int alpha;
};

// Gives position, scale and alpha for frame t. The swoop ends where the rest begins: at t 10 its
// formula would give x 195, y 28 and scale 1, the resting values.
BannerPose Pose(int32_t t, int32_t plateauEnd, float outY, float shrink, int fadeFrom) {
    if (t <= 9) return {2.0f * float(t) + 175.0f, 5.0f * float(t) - 22.0f, 1.8f - 0.08f * float(t), 25 * t};
    if (t < plateauEnd) return {195.0f, 28.0f, 1.0f, 255};
    const float after = float(t - plateauEnd);
    // outY and fadeFrom must fit plateauEnd or the banner jumps: for 75, 2 * 75 - 122 = 28 and
    // 1155 - 12 * 75 = 255, again the resting values. With 1155 the alpha reaches 0 at t 97.
    return {0.8f * after + 195.0f, 2.0f * float(t) - outY, 1.0f - shrink * after, std::max(0, fadeFrom - 12 * t)};
}

// A picture placed relative to the banner: (bx + f(bx + x1), by + f(by + y1))
// to (bx + f(bx + x2), by + f(by + y2)), each corner truncated.
void Place(KitImage picture, const BannerPose& p, float f, float x1, float y1, float x2, float y2) {
    if (picture == -1) return;
    const int ax = int(p.bx + f * (p.bx + x1)), ay = int(p.by + f * (p.by + y1));
    const int bx = int(p.bx + f * (p.bx + x2)), by = int(p.by + f * (p.by + y2));
    DrawImageStretched(float(ax), float(ay), float(bx), float(by), picture, true);
}

KitImage ResultCell(int x, int y, int w, int h) { return PictureCell(kResult, x, y, w, h); }

// Leaves additive blending on, so callers draw the glare last.
void DrawGlare(float x, float y, int add) {
    KitImage glare = Picture("img\\glare.png");
    if (glare == -1 || add <= 0) return;
    SetBlendMode(kBlendAdd, std::min(add, 255));
    DrawImage(x, y, glare, true);
}

void DrawCaptured(int32_t t) {
    const BannerPose p = Pose(t, 75, 122.0f, 0.032f, 1155);
    if (p.alpha <= 0) return;
    SetBlendMode(kBlendAlpha, std::min(p.alpha, 255));
    Place(ResultCell(400, 520, 200, 200), p, 0.7f * p.s, 40, -40, 240, 160);
    Place(ResultCell(600, 520, 200, 200), p, 0.7f * p.s, -90, 45, 110, 245);
    KitImage word = ResultCell(0, 0, 160, 320);
    Place(word, p, 0.6f * p.s, 0, 0, 160, 320);
    // The glow falls within the rest, so the word and its additive copy share one place. The
    // squared sine starts and ends softly and peaks at t 45, where g is about 255 and the copy is
    // added at about 85.
    if (t > 30 && t < 60) {
        const float m = SinF(float(t - 30) * kPi / 30.0f);
        const int g = int(255.0f * m * m);
        if (g > 0) {
            SetBlendMode(kBlendAdd, g / 3);
            Place(word, p, 0.6f * p.s, 0, 0, 160, 320);
            DrawGlare(290, 30, g);
        }
    }
}

void DrawFailed(int32_t kind, int32_t t) {
    const BannerPose p = Pose(t, 75, 122.0f, 0.032f, 1155);
    if (p.alpha <= 0) return;
    SetBlendMode(kBlendAlpha, std::min(p.alpha, 255));
    Place(ResultCell(0, 320, 200, 200), p, 0.4f * p.s, 192, -10, 392, 190);
    Place(ResultCell(200, 320, 200, 200), p, 0.4f * p.s, 78, 165, 278, 365);
    // Kinds 2 and 4 differ only in this word cell.
    Place(ResultCell(kind == 2 ? 160 : 480, 0, 160, 320), p, 0.6f * p.s, 0, 0, 160, 320);
}

void DrawTimedOut(int32_t t) {
    // Rises by 8 a frame, holds 255 from 30 to 80, then falls by 7: 815 - 7 * 80 is still 255, and
    // 0 is reached at t 117, before the lifetime of 120 ends.
    int alpha = t < 30 ? 8 * t : t <= 80 ? 255 : std::max(0, 815 - 7 * t);
    if (alpha <= 0) return;
    SetBlendMode(kBlendAlpha, std::min(alpha, 255));
    auto draw = [](KitImage image, float x1, float y1, float x2, float y2) {
        if (image != -1) DrawImageStretched(x1, y1, x2, y2, image, true);
    };
    draw(ResultCell(400, 320, 200, 200), 274, 5, 388, 118);
    draw(ResultCell(600, 320, 200, 200), 334, 98, 448, 212);
    // Only the word moves: b runs from 30 to 0 in 15 frames, taking its top from 28 + 34 = 62 up
    // to 28 + 16 = 44.
    const int b = std::max(0, 30 - 2 * t);
    draw(ResultCell(320, 0, 160, 320), 312, float(28 + int(0.6f * float(b + 28))), 408,
         float(28 + int(0.6f * float(b + 348))));
}

// The last card's banner: drawn plainly, then its filtered copies added on top
// while it glows.
void DrawLastCard(int32_t t) {
    const BannerPose p = Pose(t, 100, 172.0f, 0.04f, 1455);
    const float g = t > 30 && t < 80 ? SinF(float(t - 30) * kPi / 50.0f) : 0.0f;
    // Each pass can be skipped by itself: the plain one when faded out, the additive one outside
    // the glow, which peaks at t 55 with 159.
    for (int pass = 0; pass < 2; ++pass) {
        KitImage squares[2], talls[2];
        if (pass == 0) {
            if (p.alpha <= 0) continue;
            SetBlendMode(kBlendAlpha, std::min(p.alpha, 255));
            squares[0] = ResultCell(0, 520, 200, 200);
            squares[1] = ResultCell(200, 520, 200, 200);
            talls[0] = ResultCell(640, 0, 160, 320);
            talls[1] = ResultCell(480, 0, 160, 320);
        } else {
            const int add = int(159.0f * g * g);
            if (add <= 0) continue;
            SetBlendMode(kBlendAdd, add);
            for (int i = 0; i < 2; ++i) {
                // The filtered pictures must come in the same order as the plain cells above,
                // since both passes use the same four places.
                squares[i] = FilteredSpellPicture(i);
                talls[i] = FilteredSpellPicture(2 + i);
            }
        }
        Place(squares[0], p, 0.5f * p.s, -40, -50, 160, 150);
        Place(squares[1], p, 0.5f * p.s, 50, 135, 250, 335);
        Place(talls[0], p, 0.55f * p.s, 70, -60, 230, 260);
        Place(talls[1], p, 0.55f * p.s, -70, 50, 90, 370);
    }
    if (t > 30 && t < 80) DrawGlare(230, 30, int(255.0f * g * g));
}

}  // namespace

// An unknown kind gets 0, so its first step already ends it.
int32_t GlobalInfoLifetime(int32_t kind) {
    if (kind == 2 || kind == 4) return 100;
    if (kind == 1 || kind == 3 || kind == 5) return 120;
    return 0;
}

GlobalInfo::GlobalInfo(TaskList& list, int32_t kind_, int32_t value_) : Task(list), kind(kind_), value(value_) {}

bool GlobalInfo::Step() {
    // Counting comes before the test: a banner of kind 2 survives steps 1 to 100 and ends on the
    // 101st.
    elapsed += 1;
    return elapsed <= GlobalInfoLifetime(kind);
}

void GlobalInfo::Draw() const {
    const int32_t t = elapsed;
    switch (kind) {
        case 1: DrawCaptured(t); break;
        case 2:
        case 4: DrawFailed(kind, t); break;
        case 3: DrawTimedOut(t); break;
        case 5: DrawLastCard(t); break;
        default: break;
    }
    const int32_t life = GlobalInfoLifetime(kind);
    // The bonus fades by 10 a frame at both ends, apart from the banner's own fade: with a
    // lifetime of 100 it is full from t 26 to 74 and gone at 100.
    const int alpha = std::clamp(10 * std::min(t, life - t), 0, 255);
    if (alpha > 0) {
        SetBlendMode(kBlendAlpha, alpha);
        DrawScore(value, 740, 120, kDigitsLarge, 40, 60, false, 0.8f);
    }
    SetBlendMode(kBlendNone, 255);
}

bool CreateBanner(TaskList* infos, int32_t kind, int32_t value) {
    if (infos == nullptr) return false;
    return Spawn<GlobalInfo>(*infos, kind, value) != nullptr;
}

void StepBanners(TaskList& infos) {
    infos.ForEach([](Task& task) {
        // The cast is unchecked, so the list may hold nothing but GlobalInfo tasks; the draw pass
        // relies on this too.
        GlobalInfo& g = static_cast<GlobalInfo&>(task);
        if (!g.Step()) g.Destroy(1);
    });
}

void DrawBanners(TaskList& infos) {
    infos.ForEach([](Task& task) { static_cast<const GlobalInfo&>(task).Draw(); });
}
