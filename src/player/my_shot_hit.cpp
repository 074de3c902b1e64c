// The shot side of striking enemies and bosses: the homing target search, the
// hit test, the damage and the sparks and sounds of a hit.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "effects/particle.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "objects/tasks/unit.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "player/my_shot_kinds.h"

namespace {

// homingDistance is both the limit and the running best: it is compared first, then lowered by
// each nearer unit. Neither field is reset here, so the values on entry count. Starting from 300,
// units at 200 and 250 leave the one at 200 as target. The cast is unchecked, so every task in the
// list must be a Unit.
void Offer(MyShip& ship, TaskList& units) {
    units.ForEach([&ship](Task& task) {
        Unit& unit = static_cast<Unit&>(task);
        if (unit.Untargetable()) return;
        const float d = Distance(ship.x, ship.y, unit.x, unit.y);
        // Strictly nearer only, so of two at the same distance the earlier stays.
        if (d < ship.homingDistance) {
            ship.homingTarget = &unit;
            ship.homingDistance = d;
        }
    });
}

void Play(SoundId sound) { PlaySoundEffect(sound, true, 1.0f); }

}  // namespace

// The second list has to beat the distance left by the first, so a boss wins over an enemy that is
// equally far away.
void TargetingPass(MyShip& ship, TaskList& bosses, TaskList& enemies) {
    Offer(ship, bosses);
    Offer(ship, enemies);
}

// A hit also creates its sparks and sound from in here, so a second call for the same shot and
// unit would show them twice. Damage is worked out separately, in ShotDamage.
bool ShotHits(MyShot& shot, Unit& unit) {
    if (unit.Untouchable()) return false;
    const ShotKindTraits* traits = ShotTraits(shot.kind);
    if (traits == nullptr) return false;
    const double radius = unit.HitRadius();
    // The gap between the two circles, negative when they overlap. A needle (24) and a unit of
    // radius 16 still hit at a distance of 40, where the gap is exactly 0.
    const double d =
        static_cast<double>(Distance(shot.x, shot.y, unit.x, unit.y)) - traits->radius - radius;
    if (d > 0.0) return false;
    ShotHitEffect(unit.x, unit.y, static_cast<float>(radius), shot);
    return true;
}

int32_t ShotDamage(const MyShot& shot) {
    const ShotKindTraits* traits = ShotTraits(shot.kind);
    if (traits == nullptr) return 0;
    const double releases = static_cast<double>(static_cast<uint32_t>(PlayState.releaseCount));
    // A needle aged 20 frames after 10 releases: 24 + 0.67 * 10 - 0.2 * 20 = 26.7, returned as 26
    // because the cast drops the fraction.
    const double damage = traits->base + traits->perRelease * releases -
                          traits->perFrame * static_cast<double>(shot.count);
    // Saturate rather than overflow for absurd counts.
    if (!(damage > -2147483648.0)) return INT32_MIN;
    // Casting a double outside the int32_t range is undefined, so both ends are settled before the
    // cast.
    if (damage >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(damage);
}

void ShotHitEffect(float ux, float uy, float unitRadius, const MyShot& shot) {
    const float sx = shot.x, sy = shot.y;
    const float midX = (ux + sx) * 0.5f, midY = (uy + sy) * 0.5f;
    switch (shot.kind) {
        case kShotTessaly: {
            // Two sparks along the needle's place in its band.
            const float h = static_cast<float>(shot.param) * 6.28318f / 5.0f;
            const float s = SinF(h), c = CosF(h);
            // Taking abs before the modulo keeps the look in 0..9 even for a negative sum.
            const int32_t look1 = std::abs(Random(2) + 2 * shot.param + 9) % 10;
            // With param 0 the angle is 0, which puts the two sparks at sy + 6 and sy - 24, on
            // opposite sides of the shot.
            CreateParticle(2, sx + 10.0f * s, sy + 10.0f * c - 4.0f, 0.0f, 0.0f, 0, look1);
            const int32_t look2 = std::abs(Random(2) + 2 * shot.param + 9) % 10;
            CreateParticle(3, sx - 20.0f * s, sy - 20.0f * c - 4.0f, 0.0f, 0.0f, 0, look2);
            Play(kSoundShotHitTessaly);
            break;
        }
        case kShotTessalyBomb: {
            const float l = RandomSigned() * kPi;
            const float m = static_cast<float>(Random(80));
            CreateParticle(5, ux + m * SinF(l), uy + m * CosF(l));
            // Sounds only at ages 1, 6, 11 and so on, while the spark above comes with each hit.
            if (shot.count % 5 == 1) PlaySoundEffect(kSoundBombHitTessaly, true, 1.0f);
            break;
        }
        case kShotPelliwen: {
            const float l = RandomSigned() * kPi;
            const float reach = shot.param != 0 ? 24.0f : 8.0f;
            CreateParticle(shot.param != 0 ? 7 : 6, sx + reach * SinF(l),
                           sy + reach * CosF(l) - 0.5f * unitRadius);
            Play(kSoundShotHitPelliwen);
            break;
        }
        case kShotMorrit:
            CreateParticle(12, ux, uy, 0.0f, 0.0f, 0, Random(2));
            Play(kSoundShotHitMorrit);
            break;
        case kShotTessalySupport:
        case kShotPelliwenSupport:
            // Both support kinds share this code; param, not the kind, picks the look.
            if (shot.param != 0) {  // Haskett
                CreateParticle(31, sx - 10.0f, sy);
                CreateParticle(31, sx + 10.0f, sy);
                CreateParticle(15, midX, midY, 0.0f, 0.0f, 0, 1);
                Play(kSoundShotHitHaskett);
            } else {  // Orlenne
                const float l = RandomSigned() * kPi;
                const int32_t m = Random(299);
                const float drift = 0.3f * RandomSigned();
                const float px = ux + 12.0f * SinF(l), py = uy + 12.0f * CosF(l);
                // m chooses the particle kind and is also passed on: 150 gives kind 28.
                CreateParticle(27 + m / 100, px, py, drift, 0.0f, 0, m);
                CreateParticle(15, midX, midY, 0.0f, 0.0f, 0, 0);
                PlaySoundEffect(kSoundShotHitOrlenne, true, 1.0f);
            }
            break;
        case kShotMorritSupport:
            CreateParticle(19, ux, uy, 0.0f, 0.0f, 0, Random(2));
            break;
        default:
            break;
    }
}
