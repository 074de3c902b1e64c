// An enemy's death: the counters, its items, its points, the crash and the
// explosion of its kind.
#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_base.h"
#include "objects/enemies/enemy_drops.h"
#include "objects/tasks/stage_room.h"
#include "stage/stage_score.h"

namespace {

// Particle types of the four explosions.
constexpr int32_t kSmokeA = 53, kSmokeB = 54, kSmokeCycle = 55;
constexpr int32_t kBurstSmall = 21, kBurstMid = 22, kBurstLarge = 23;

void Explode(const Enemy& e, int32_t effect) {
    switch (effect) {
        case 1:
            CreateParticle(kSmokeA, e.x, e.y);
            CreateParticle(kSmokeB, e.x, e.y);
            // The third puff starts part-way through its cycle; the draw is
            // made only when it can be placed.
            if (StageListHasRoom(kListParticle)) CreateParticle(kSmokeCycle, e.x, e.y, 0.0f, 0.0f, Random(5) * 20);
            break;
        case 2:
            CreateParticle(kBurstSmall, e.x, e.y);
            break;
        case 3:
            CreateParticle(kBurstMid, e.x, e.y);
            break;
        case 4:
            CreateParticle(kBurstLarge, e.x, e.y);
            break;
        default:
            break;
    }
}

}  // namespace

void Enemy::Kill(bool silent) {
    if (!silent) {
        AddCapped(PlayState.enemiesDestroyed, 1);
        AddCapped(PlayState.enemiesDestroyedAll, 1);
        // Compared unsigned: a pattern of 0 (drop - 1 = -1) drops nothing.
        const uint32_t drop = static_cast<uint32_t>(DropPattern() - 1);
        if (drop <= kLastDropPattern) DropItems(*this, static_cast<int32_t>(drop));
        const int32_t points = ScoreValue();
        if (points >= 0) AddScore(points);
        const int32_t effect = DeathEffect();
        // One crash for every kind of explosion.
        if (effect >= 1 && effect <= 4) PlaySoundEffect(kSoundCrash1, true, 1.0f);
    }
    Explode(*this, DeathEffect());
}
