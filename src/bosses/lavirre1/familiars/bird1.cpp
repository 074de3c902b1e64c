// Lavirre's birds: they speed up as they fly off and seed slow bullets that
// later dart away.
#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "kit/kit.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

// Moves a bird along its heading at a growing speed and has it drop seeds at a fixed period while
// it is inside the field. The difficulty, clamped once in the constructor, indexes the tables, and
// the bird's age in count sets both the spread and the direction of the seeds.
constexpr int kDifficulties = 6;

// The seeds by difficulty.
constexpr int32_t kFirePeriod[kDifficulties] = {40, 25, 18, 13, 11, 9};
constexpr int32_t kPlainChance[kDifficulties] = {0, 0, 10, 8, 6, 5};  // Random(0) is always 0: never plain
constexpr float kSeedSpeed[kDifficulties] = {2.0f, 2.2f, 2.4f, 2.5f, 2.6f, 2.65f};

}  // namespace

Lavirre1_Bird1::Lavirre1_Bird1(TaskList& list, Character* boss, float x0, float y0, float speed, float heading,
                               int32_t d, bool variant)
    : Enemy(list, x0, y0, 1, kLavirreFamiliarLayer, variant), difficultyIndex(LavirreFamiliarLevel(d, kDifficulties - 1)), owner(boss) {
    flags = static_cast<uint8_t>(kLavirreFamiliarFlags | (variant ? kUnitVariant : 0));
    damageRate = 1.0f;
    vx = speed * SinF(heading);
    vy = speed * CosF(heading);
    // A random offset keeps birds created on the same frame from firing in step.
    fireOffset = Random(100);
}

void Lavirre1_Bird1::Update() {
    vx *= 1.005f;
    vy *= 1.005f;
    // The last test lifts the lower limit with difficulty: at 0 the 545 bound decides, at 5
    // seeding stops below y 475.
    const bool inside = x > -5.0f && x < 425.0f && y > -5.0f && y < 545.0f &&
                        y <= 550.0f - 15.0f * static_cast<float>(difficultyIndex);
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
        // The age in frames serves directly as an angle in radians, so successive seeds point
        // widely apart. The other branch aims from the bird, not from the seed's shifted start.
        direction = static_cast<float>(count) + 1.2f * RandomSigned();
    } else {
        direction = AimAngleFrom(x, y) + 0.04f * RandomSigned();
    }
    FireLavirreShot(bx, by, {graphic, 12, 1, 0.05f, direction, kSeedSpeed[d] / 30.0f, 80 - 5 * d, 30}, owner);
}

void Lavirre1_Bird1::DrawUnit() { DrawLavirreFamiliar(*this, 0); }
