// The ship's side of being hit: the tests against bullets and rings, the
// graze, and the counter-bomb window with its rescues.
#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "effects/particle.h"
#include "objects/tasks/attack.h"
#include "objects/tasks/game_math.h"
#include "player/gauge_field.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/ship_traits.h"
#include "stage/scene_stage.h"

namespace {

constexpr int32_t kParticleHit = 20;
constexpr int32_t kParticleGrazeA = 32, kParticleGrazeB = 33;
constexpr int32_t kGrazePoints = 2000;

}  // namespace

float MyShip::HitRadius() const {
    const ShipTraits& t = TraitsOf(character_);
    return stage->fieldGauge > 0 ? t.hitRadiusField : t.hitRadius;
}

MyShip::BulletReach MyShip::Reach() const {
    return BulletReach{SupportRadius(), HitRadius(), TraitsOf(character_).grazeMargin};
}

int MyShip::TestBullet(Attack* bullet) { return TestBullet(bullet, Reach()); }

int MyShip::TestBullet(Attack* bullet, const BulletReach& reach) {
    if (bullet == nullptr || bullet->holdFrames > 0) return 0;
    const bool selectedB = (supportB & 1) != 0;
    // A bullet with both colours counts as colour A.
    const bool absorbable = (bullet->colourA && !selectedB) ||
                            (!bullet->colourA && bullet->colourB && selectedB);
    const float distance = Distance(x, y, bullet->x, bullet->y);
    if (absorbable) {
        // Never hits and is never grazed, whatever the state.
        const bool absorbing = state == kShipNormal || state == kShipProtected;
        return absorbing && distance - reach.circle < 0.0f ? 2 : 0;
    }
    if (state != kShipNormal || (bullet->noHit & kAttackNoHit)) return 0;
    const float d = static_cast<float>(distance - reach.hit - bullet->HitRadius());
    if (d < 0.0f) return 1;
    if (!bullet->grazed && d - reach.grazeMargin < 0.0f && VectorLength(bullet->vx, bullet->vy) > 0.1f) {
        Graze(*bullet);
    }
    return 0;
}

void MyShip::Graze(Attack& bullet) {
    PlaySoundEffect(kSoundGraze, false, 1.0f);
    const float mx = (x + bullet.x) * 0.5f, my = (y + bullet.y) * 0.5f;
    CreateParticle(kParticleGrazeA, mx, my);
    CreateParticle(kParticleGrazeB, mx, my);
    bullet.grazed = 1;
    // Straight onto the low part: the next ordinary score addition carries
    // any excess, and the stage score does not count grazes.
    AddCapped(PlayState.scoreLow, kGrazePoints);
    AddCapped(PlayState.graze, 1);
    AddCapped(PlayState.grazeAll, 1);
}

bool MyShip::TestBarrier(float ringX, float ringY, float ringRadius, int32_t growth,
                         int32_t colour) const {
    if (growth < 40) return false;
    // Red rings spare support A, blue ones support B; purple spares nobody.
    const bool selectedB = (supportB & 1) != 0;
    if ((colour == 0 && !selectedB) || (colour == 1 && selectedB)) return false;
    if (state != kShipNormal) return false;
    return Distance(x, y, ringX, ringY) - HitRadius() - 0.75f * ringRadius < 0.0f;
}

void MyShip::HitShip() {
    CreateParticle(kParticleHit, x, y);
    PlaySoundEffect(kSoundMiss, true, 1.0f);
    stateTimer = 0;
    state = kShipHit;
}

void MyShip::Protect() {
    state = kShipProtected;
    stateTimer = 0;
}

void MyShip::HitWindow() {
    const bool bombPressed = (stage->input.pressed & kButtonBomb) != 0;
    if (PlayState.bombs > 0 && bombPressed) {
        PlayState.bombs -= 1;
        StartBomb(*this, true);
    }
    // From the fourth frame of the window a running field takes the hit
    // instead, spending a bomb when there is one.
    if (stage->fieldGauge > 0 && stateTimer > 2) {
        EndField(*stage, kEndFieldRescue);
        if (PlayState.bombs > 0) {
            PlayState.bombs -= 1;
            StartBomb(*this, true);
        } else {
            captureEligible = 0;
            state = kShipNormal;  // the timer keeps its value
            CreateBomb(kBombClear, x, y, 1);
        }
    }
    // A full gauge releases itself at half strength.
    if (PlayState.gauge == kGaugeFull && stateTimer > 2) {
        state = kShipNormal;
        stateTimer = 0;
        PlayState.gauge = kGaugeFull / 2;
        Release(*stage);
        captureEligible = 0;
    }
}
