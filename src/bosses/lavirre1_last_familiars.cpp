// The familiars of Lavirre's last card: the blind eyes that glide to their
// spot and burst, and the birds that seed slow bullets as they fly off.
#include "app/picture_table.h"
#include "app/play_state.h"
#include "bosses/boss_lavirre1.h"
#include "effects/barrier.h"
#include "kit/kit.h"
#include "objects/eshot_field.h"
#include "objects/game_math.h"

namespace {

constexpr uint8_t kFamiliarFlags = kUnitNoHit | kUnitScripted;
constexpr uint8_t kFamiliarLayer = 3;
// The level tables are sized from this. Raising the last level without adding entries would
// compile and leave zeros, and a zero in kGroup would make Burst divide by zero.
constexpr int kLevels = kLastEffectiveLevel + 1;
constexpr int kDifficulties = 6;

// The burst of a blind eye by its level.
constexpr int32_t kGroup[kLevels] = {6, 7, 8, 8, 9, 9, 10};
// Each total is an even multiple of its kGroup entry (96 = 16 x 6, 162 = 18 x 9). Burst alternates
// rising and falling groups, so an even number of whole groups is what lets the pattern close
// around the circle.
constexpr int32_t kBullets[kLevels] = {96, 112, 128, 144, 162, 180, 200};
constexpr float kBaseSpeed[kLevels] = {0.98f, 1.12f, 1.19f, 1.19f, 1.33f, 1.47f, 1.54f};
constexpr float kSpeedStep[kLevels] = {0.155f, 0.16f, 0.165f, 0.175f, 0.175f, 0.19f, 0.19f};

// The bird's seeds by difficulty.
constexpr int32_t kFirePeriod[kDifficulties] = {40, 25, 18, 13, 11, 9};
constexpr int32_t kPlainChance[kDifficulties] = {0, 0, 10, 8, 6, 5};  // Random(0) is always 0: never plain
constexpr float kSeedSpeed[kDifficulties] = {2.0f, 2.2f, 2.4f, 2.5f, 2.6f, 2.65f};

template <class T>
T Clamped(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

Lavirre1_BlindLove::Lavirre1_BlindLove(TaskList& list, Character* boss, int32_t lv, float x0, float y0, float tx,
                                       float ty, bool variant)
    : Enemy(list, x0, y0, 1, kFamiliarLayer, variant),
      level(Clamped(lv, 0, kLevels - 1)),
      owner(boss),
      targetX(tx),
      targetY(ty) {
    flags = static_cast<uint8_t>(kFamiliarFlags | (variant ? kUnitVariant : 0));
    damageRate = 1.0f;
    // Update replaces this velocity; until then it gives DrawUnit a direction to turn the picture
    // by.
    vx = 0.0f;
    vy = 1.0f;
}

void Lavirre1_BlindLove::Update() {
    // Glides toward its spot, ever slower.
    vx = 0.01f * (targetX - x);
    // Each update takes a hundredth of what is left: 100 pixels away gives a speed of 1, 10 pixels
    // away gives 0.1.
    vy = 0.01f * (targetY - y);
    ring = KeepBarrier(ring, *this, 2, 8.0f * static_cast<float>(level) + 36.0f);
}

// The burst is a side effect of this check, on the first call where count has passed lifeFrames.
// Another call after it has returned false would fire a second burst.
bool Lavirre1_BlindLove::CheckAlive() {
    if (lifeFrames >= count) return true;
    Burst();
    return false;  // gone without rewards
}

void Lavirre1_BlindLove::Burst() {
    const float a = RandomSigned() * 3.14159f;
    const int32_t n = kGroup[level], total = kBullets[level];
    const bool variant = Variant();
    for (int32_t i = 0; i < total; ++i) {
        const int32_t w = i % n;
        const bool marked = (i / n) % 2 == 0 ? variant : !variant;
        // The speed step climbs 0..n-1 in a marked group and falls n..1 in the other kind, so
        // speeds zigzag around the circle. At level 0 without the variant, the first six bullets
        // take steps 6 to 1 (1.91 down to 1.135), the next six 0 to 5 (0.98 up to 1.755). The
        // variant swaps the two kinds.
        const int32_t k = marked ? w : n - w;
        const uint16_t graphic = w == 0 ? 254 : (marked ? 412 : 411);
        // The bullets start five velocity steps behind the eye, which is next to nothing once it
        // has almost reached its spot.
        FireLavirreShot(x - 5.0f * vx, y - 5.0f * vy,
                        {graphic, 26, 2, a + 6.28318f * static_cast<float>(i) / static_cast<float>(total), 0.0f,
                         kSpeedStep[level] * static_cast<float>(k) + kBaseSpeed[level], 4 * level + 60, 60},
                        owner);
    }
}

void Lavirre1_BlindLove::DrawUnit() {
    // Four cells of eight frames each; the variant uses the four cells after them.
    const int z = (count / 8) % 4 + (Variant() ? 4 : 0);
    SetBlendMode(kBlendAlpha, 255);
    DrawImageRotatedAbout(x + 10.0f, y + 10.0f, 19.0f, 19.0f, 1.0, -Atan2F(vx, vy),
                          PictureCell("img\\particles.png", 30 * z, 900, 30, 60), true);
    SetBlendMode(kBlendNone, 255);
}

Lavirre1_Bird1::Lavirre1_Bird1(TaskList& list, Character* boss, float x0, float y0, float speed, float heading,
                               int32_t d, bool variant)
    : Enemy(list, x0, y0, 1, kFamiliarLayer, variant), difficultyIndex(Clamped(d, 0, kDifficulties - 1)), owner(boss) {
    flags = static_cast<uint8_t>(kFamiliarFlags | (variant ? kUnitVariant : 0));
    damageRate = 1.0f;
    vx = speed * SinF(heading);
    vy = speed * CosF(heading);
    // A random phase keeps birds born on the same frame from firing in step.
    fireOffset = Random(100);
}

void Lavirre1_Bird1::Update() {
    // Both parts grow by the same 0.5 percent, so the heading holds while the speed doubles in
    // about 140 updates.
    vx *= 1.005f;
    vy *= 1.005f;
    const bool inside = x > -5.0f && x < 425.0f && y > -5.0f && y < 545.0f &&
                        y <= 550.0f - 15.0f * static_cast<float>(difficultyIndex);
    // With period 40 and an offset of 30, the bird fires at counts 11, 51 and 91. The lower limit
    // in the test above tightens with difficulty: 535 at 1, 475 at 5.
    if (inside && (fireOffset + count) % kFirePeriod[difficultyIndex] == 1) Fire();
}

void Lavirre1_Bird1::Fire() {
    const int32_t d = difficultyIndex;
    const int e = Random(kPlainChance[d]);
    const uint16_t graphic = e == 1 ? 115 : (Variant() ? 406 : 405);
    const float r1 = RandomSigned();
    const float r2 = RandomSigned();
    // The older the bird, the farther from it the seed starts.
    const float w = static_cast<float>(count) * 0.3f;
    const float bx = x + w * r2, by = y + w * r1;
    float direction;
    if (Random(8) != 0) {
        // The age in frames is used directly as radians. Shots 40 frames apart therefore turn by
        // 40 radians, about 2.3 past six full turns, which scatters the seeds.
        direction = static_cast<float>(count) + 1.2f * RandomSigned();
    } else {
        // The aim is taken from the bird, not from the shifted point where the seed appears.
        direction = AimAngleFrom(x, y) + 0.04f * RandomSigned();
    }
    // The seed gains its speed over the last value, 30 frames, hence the division by 30. The wait
    // before that shortens from 80 frames to 55 as difficulty rises.
    FireLavirreShot(bx, by, {graphic, 12, 1, 0.05f, direction, kSeedSpeed[d] / 30.0f, 80 - 5 * d, 30}, owner);
}

void Lavirre1_Bird1::DrawUnit() { DrawLavirreFamiliar(*this, 0); }
