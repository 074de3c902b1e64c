/*
 * Runs the ship one frame at a time as a state machine. Update picks a velocity from the current
 * state, lets the ship fire, switch supports or bomb, then moves the support. CheckAlive counts
 * stateTimer and makes the timed state changes, so code that enters a state also sets the timer to
 * zero unless it means to keep the old count. The stage supplies input and field progress, and its
 * two colour flags must stay in step with supportB.
 */
#include "player/my_ship.h"

#include <algorithm>
#include <cmath>

#include "app/play_state.h"
#include "objects/tasks/game_math.h"
#include "player/gauge_field.h"
#include "player/my_bomb.h"
#include "player/my_ship_motion.h"
#include "player/my_shot.h"
#include "player/ship_traits.h"
#include "stage/scene_stage.h"

namespace {

constexpr float kStartX = 210.0f, kStartY = 490.0f;

// Exactly one flag is 1 after this call, so it has to follow each change of supportB.
void SetAbsorbColour(Scene_Stage& stage, uint16_t supportB) {
    stage.colourAActive = supportB ? 0 : 1;
    stage.colourBActive = supportB ? 1 : 0;
}

}  // namespace

// A running field takes precedence over a fading one. Growth is full at 67 elapsed frames (67 *
// 0.015 is just over 1), while a fieldAfter of 10 gives 0.4.
float FieldFactor(const Scene_Stage& stage) {
    if (stage.fieldElapsed > 0) return std::min(stage.fieldElapsed * 0.015f, 1.0f);
    if (stage.fieldAfter > 0) return std::min(stage.fieldAfter * 0.04f, 1.0f);
    return 0.0f;
}

MyShip::MyShip(TaskList& owner, Scene_Stage& s, float x0, float y0)
    : Character(owner, x0, y0), stage(&s), character_(ValidCharacter(PlayState.character)) {
    const bool tessaly = character_ == 0;
    supportX = x0;
    supportY = tessaly ? y0 - 120.0f : y0;
    // A full history from the start lets StepSupport read trailX[15] before the ship has ever
    // moved.
    std::fill(trailX, trailX + kShipTrailLength, x0);
    std::fill(trailY, trailY + kShipTrailLength, y0);
    supportCounter = TraitsOf(character_).supportCounter;
    SetAbsorbColour(*stage, 0);
}

float MyShip::SupportRadius() const {
    const ShipTraits& t = TraitsOf(character_);
    // Lockout 1 leaves a twelfth of the base circle and 6 leaves half; 0 means no lockout, hence
    // the full circle. The field's share is not reduced.
    const float lock = switchLockout != 0 ? switchLockout / 12.0f : 1.0f;
    return FieldFactor(*stage) * t.circleField + lock * t.circleBase;
}

void MyShip::StepSwitchLockout() {
    if (switchLockout == 0) return;
    // Counts 1 to 12 and then drops to 0. It advances only through Fire, so the lockout stands
    // still while Act is not called.
    switchLockout += 1;
    if (switchLockout > kSwitchLockoutFrames) switchLockout = 0;
}

void MyShip::SwitchSupport() {
    supportB ^= 1;
    switchLockout = 1;
    SetAbsorbColour(*stage, supportB);
}

void MyShip::Steer(float& nvx, float& nvy) {
    const FrameInput& in = stage->input;
    const bool slow = (in.buttons & kButtonSlow) != 0;
    // Tessaly's bomb is a dash: fast at first, then nearly still.
    if (character_ == 0 && state == kShipBombing) speedFactor *= stateTimer <= 30 ? 2.0f : 0.05f;
    // speedFactor must be final here, and the clamp comes last because it limits the finished
    // velocity.
    StickVelocity(character_, in.stickX, in.stickY, slow, speedFactor, nvx, nvy);
    ClampToField(x, y, nvx, nvy);
}

void MyShip::Act() {
    Fire(*this);  // also advances the switch lockout
    // Fire has already stepped the lockout, so a press counts on the very frame it runs out. This
    // frame's support shots still come from the old support.
    if (switchLockout == 0 && (stage->input.pressed & kButtonSwitch)) SwitchSupport();
    PressBomb();
}

void MyShip::PressBomb() {
    // The Hit state never gets here; its bomb press is handled by HitWindow. Respawning and bomb
    // recovery do allow a bomb.
    if (state == kShipBombing || state == kShipSupportBombing || state == kShipProtected) return;
    if (!(stage->input.pressed & kButtonBomb)) return;
    // A charged gauge turns the bomb button into a release; no bomb is spent.
    if (ReleaseReady(character_)) {
        Release(*stage);
    } else if (PlayState.bombs > 0) {
        PlayState.bombs -= 1;
        StartBomb(*this, false);
    }
}

void MyShip::Update() {
    // Cleared each frame so that no pointer to a removed enemy is kept; the targeting pass has to
    // find the target anew.
    homingTarget = nullptr;
    homingDistance = 999.0f;
    float nvx = 0.0f, nvy = 0.0f;
    if (state == kShipDying || state == kShipGameOver) {
        // Halfway through dying the hidden ship is carried to the start point.
        if (state == kShipDying && stateTimer == 45) {
            // The trail is collapsed onto the old spot before the jump. The velocity is the whole
            // remaining distance, so a single step covers it, without passing through Steer.
            std::fill(trailX, trailX + kShipTrailLength, x);
            std::fill(trailY, trailY + kShipTrailLength, y);
            nvx = kStartX - x;
            nvy = kStartY - y;
        }
    } else if (state == kShipHit) {
        // Frozen during the counter-bomb window; a dialogue holds it too.
        if (!stage->dialogue.active) HitWindow();
    } else {
        Steer(nvx, nvy);
        if (!stage->dialogue.active) Act();
    }
    vx = nvx;
    vy = nvy;

    const bool moving = std::sqrt(std::max(vx * vx + vy * vy, 0.0001f)) > 0.1f;
    // Standing still adds no entries, which keeps a following support at a distance. The dash
    // records even when nearly still, so its afterimages close up on the ship.
    if (moving || (character_ == 0 && state == kShipBombing)) PushTrail();

    const FrameInput& in = stage->input;
    const bool slow = (in.buttons & kButtonSlow) != 0;
    const bool shooting =
        ShootingHeld(stage->shotTypeAtStart, (in.buttons & kButtonShot) != 0, slow);
    StepSupport(slow, shooting);
    // Steer multiplies into this value, so without the reset the dash factor would compound from
    // frame to frame.
    speedFactor = 1.0f;
}

void MyShip::PushTrail() {
    // Runs from the oldest entry down, so each value is copied before it is overwritten.
    for (int i = kShipTrailLength - 1; i >= 1; --i) {
        trailX[i] = trailX[i - 1];
        trailY[i] = trailY[i - 1];
    }
    trailX[0] = x;
    trailY[0] = y;
}

void MyShip::StepSupport(bool slow, bool shooting) {
    int32_t& c = supportCounter;
    switch (character_) {
        case 0:
            // Eases between 5 (slow) and 60 (fast) by one a frame; FireSupport turns it into the
            // spread of the pair.
            c = slow ? std::max(c - 1, 5) : std::min(c + 1, 60);
            break;
        case 1:
            // Held at 40 while slow, then drained, so the support stays parked for about 40 frames
            // after slow is released. Not shooting frees it at once.
            c = slow ? 40 : std::max(c - 1, 0);
            if (!shooting) c = 0;
            break;
        default:
            c = slow ? std::max(c - 1, -12) : std::min(c + 1, 12);
            break;
    }
    // The support stays where its counter-bomb was started.
    if (state == kShipSupportBombing) return;
    switch (character_) {
        case 0:  // floats above the ship
            // Closes 15% of the gap each frame: 100 units away becomes 85, then 72.25.
            supportX += (x - supportX) * 0.15f;
            supportY += (y - 120.0f - supportY) * 0.15f;
            break;
        case 1:  // follows the ship's path, parked while slowing
            if (c == 0) {
                supportX += (trailX[15] - supportX) * 0.25f;
                supportY += (trailY[15] - supportY) * 0.25f;
            }
            break;
        default: {  // the companions' offset: apart when fast, crossed over when slow
            // Here supportX and supportY are offsets from the ship, not positions. Counter 12
            // gives (45, -12), 0 gives (-15, 4) and -12 gives (-75, 20).
            const float a = SinF(static_cast<float>(c) * 1.570795f / 12.0f);
            supportX = 60.0f * a - 15.0f;
            supportY = 4.0f - 16.0f * a;
            break;
        }
    }
}

bool MyShip::CheckAlive() {
    stateTimer += 1;
    const ShipTraits& t = TraitsOf(character_);
    switch (state) {
        case kShipRespawning:
            if (stateTimer >= 120) state = kShipNormal, stateTimer = 0;
            break;
        case kShipBombing:
            if (stateTimer >= t.bombFrames) state = kShipBombRecovery, stateTimer = 0;
            break;
        case kShipSupportBombing:
            if (stateTimer >= (supportB ? 150 : 180)) state = kShipBombRecovery, stateTimer = 0;
            break;
        case kShipDying:
            if (stateTimer >= 90) {
                // The last life is not subtracted. Leaving the Dying state first means the stage
                // is told only once.
                if (PlayState.lives <= 1) {
                    state = kShipGameOver;
                    stage->OnLastLifeLost();
                    stateTimer = 0;
                } else {
                    PlayState.lives -= 1;
                    Respawn();
                }
            }
            break;
        case kShipHit:
            // Reached only if no rescue in HitWindow has changed the state in time.
            if (stateTimer >= t.hitWindow) Miss();
            break;
        case kShipBombRecovery:
        case kShipProtected:
            if (stateTimer >= 60) state = kShipNormal, stateTimer = 0;
            break;
        default:
            break;
    }
    return true;
}

void MyShip::Miss() {
    // The lost ship clears the bullets around it as it goes.
    if (MyBomb* clearance = CreateBomb(kBombClear, x, y, 120)) clearance->owner = this;
    stateTimer = 0;
    state = kShipDying;
    PlayState.misses += 1;
    // Adds up the bombs left unused at each miss, so it must run before Respawn tops them up.
    PlayState.bombsAtMisses += PlayState.bombs;
    captureEligible = 0;
}

void MyShip::Respawn() {
    x = kStartX;
    y = kStartY;
    // Raises a low stock to 3 but never takes bombs away: 1 becomes 3, 5 stays 5.
    PlayState.bombs = std::max<uint16_t>(PlayState.bombs, 3);
    stateTimer = 0;
    state = kShipRespawning;
}
