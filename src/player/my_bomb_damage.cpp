// What a bomb does to an enemy or boss each frame: damage by kind, with its
// sparks and hit sounds, and the points for it.
#include <algorithm>
#include <cmath>

#include "app/scene.h"
#include "app/assets/sound_effects.h"
#include "effects/particle.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/unit.h"
#include "player/my_bomb.h"
#include "player/my_bomb_reach.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"
#include "stage/stage_score.h"

namespace {

// Pelliwen's moon hurts from frame 61 on, most at its centre and nothing
// beyond 180.
int32_t PelliwenDamage(const MyBomb& b, Unit& u, float d) {
    if (b.elapsed <= 60) return 0;
    const int32_t t = static_cast<int32_t>(std::clamp((180.0f - d) * 18.0f / 180.0f, 0.0f, 18.0f));
    if (t < 1) return t;
    const int32_t n = u.count;
    if (n % 10 == 1) {
        const int32_t param = 10 + Random(20);
        const float g = AngleTo(b.x, b.y, u.x, u.y) + RandomSigned() + 1.570795f;
        CreateParticle(11, u.x, u.y, SinF(g), CosF(g), 0, param);
    }
    if (n % 13 == 1) PlaySoundEffect(kSoundBombHitPelliwen, true, 1.0f);
    return t;
}

// Each of Morrit's circles sparks on its own frame of ten, so three circles
// over one enemy do not spark together.
int32_t MorritDamage(const MyBomb& b, Unit& u, float d) {
    const float r = MorritRadius(b.elapsed);
    const int32_t t = static_cast<int32_t>(std::clamp((r - d) * 12.0f / r, 0.0f, 18.0f));
    if (t < 1 || u.count % 10 != 3 * b.param + 1) return t;
    const int32_t param = Random(2);
    const Character* ship = CurrentStage != nullptr ? CurrentStage->ship : nullptr;
    const float from = ship != nullptr ? AngleTo(ship->x, ship->y, u.x, u.y) : AngleTo(b.x, b.y, u.x, u.y);
    const float g = from + 1.2f * RandomSigned();
    CreateParticle(14, u.x, u.y, 2.0f * SinF(g), 2.0f * CosF(g), 0, param);
    PlaySoundEffect(kSoundBombHitMorrit, true, 1.0f);
    return t;
}

// Orlenne's column reaches an enemy that has just appeared only near its
// centre line: the width grows with the enemy's age up to 80.
int32_t OrlenneDamage(const MyBomb& b, Unit& u) {
    const int32_t n = u.count;
    const float w = static_cast<float>(std::min(2 * n, 80));
    if (!(std::fabs(u.x - b.x) < w)) return 0;
    if (n % 3 == 0 && Random(4) == n % 5) {
        // The radius is a double, so the spark's x is worked out in double.
        const double side = static_cast<double>(SinF(RandomSigned() * kPi)) * u.HitRadius();
        CreateParticle(17, static_cast<float>(static_cast<double>(u.x) + side), u.y + 80.0f);
    }
    return 8;
}

// Haskett's strike hurts everything within 600, weaker with distance.
int32_t HaskettDamage(Unit& u, float d) {
    const float v = std::clamp((600.0f - d) / 500.0f, 0.0f, 1.0f);
    const int32_t t = static_cast<int32_t>(4.0f * v);
    if (t >= 1 && u.count % 6 == 0) CreateParticle(18, u.x, u.y, 0.0f, 0.0f, 0, static_cast<int32_t>(255.0f * v));
    return t;
}

}  // namespace

bool BombHitsEnemy(MyBomb& bomb, Unit& unit) {
    if (unit.Untouchable() && bomb.kind != kBombSweep) return false;
    const float d = Distance(unit.x, unit.y, bomb.x, bomb.y);
    // A boss's sweep kills outright, whatever the enemy's flags.
    if (bomb.kind == kBombSweep && d < static_cast<float>(ClearRadius(bomb) + 1)) return true;

    int32_t t = 0;
    switch (bomb.kind) {
        case kBombPelliwen:
            t = PelliwenDamage(bomb, unit, d);
            break;
        case kBombMorrit:
            t = MorritDamage(bomb, unit, d);
            break;
        case kBombOrlenne:
            t = OrlenneDamage(bomb, unit);
            break;
        case kBombHaskett:
            t = HaskettDamage(unit, d);
            break;
        default:
            break;
    }
    const int32_t u = static_cast<int32_t>(unit.damageRate * static_cast<float>(t));
    unit.hp -= std::max(u, 0);
    if (100 * u >= 0) AddScore(100 * u);
    return unit.hp <= 0;
}
