// The player's ship with its support: steering, switching supports, bombs and
// releases, the life cycle from a hit to a respawn, the tests against enemy
// bullets and rings, and the drawing of ship, support, circle and hit marker.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"

class Attack;
class Scene_Stage;

// One state at a time; rules test groups of states with masks.
enum ShipState : int32_t {
    kShipNormal = 2,
    kShipBombing = 8,
    kShipSupportBombing = 16,
    kShipRespawning = 32,
    kShipDying = 64,
    kShipHit = 128,
    kShipGameOver = 256,
    kShipBombRecovery = 512,
    kShipProtected = 1024,
};

// FrameInput bits of the logical buttons.
constexpr uint8_t kButtonShot = 0x10, kButtonSlow = 0x20, kButtonBomb = 0x40,
                  kButtonSwitch = 0x80;

constexpr int kShipTrailLength = 30;
constexpr uint16_t kSwitchLockoutFrames = 12;

class MyShip : public Character {
public:
    // Reads the stage's input, dialogue, field and shot type; sets its
    // absorbable-colour bytes.
    MyShip(TaskList& owner, Scene_Stage& stage, float x, float y);

    void Update() override;
    // Advances stateTimer and the timed state changes; the ship is never removed.
    bool CheckAlive() override;
    void Draw() override;
    // Drawn after the enemy bullets so it stays on top of them.
    void DrawHitMarker();

    // Radius of the absorbing circle: shrunk right after a switch, grown by a field.
    float SupportRadius() const;
    // One step of the switch lockout (part of the shot step each frame).
    void StepSwitchLockout();

    // What a bullet does to the ship: 0 nothing, 1 a hit, 2 absorbed by the
    // circle. A bullet that passes close is grazed on the way.
    int TestBullet(Attack* bullet);
    // The ship's side of that test, the same for every bullet until the ship
    // or the field changes: a pass over a list takes it once.
    struct BulletReach {
        float circle;       // SupportRadius()
        float hit;          // HitRadius()
        float grazeMargin;
    };
    BulletReach Reach() const;
    int TestBullet(Attack* bullet, const BulletReach& reach);
    // A barrier ring with this centre, radius, growth and colour (0 red,
    // 1 blue, 2 purple) against the ship.
    bool TestBarrier(float ringX, float ringY, float ringRadius, int32_t growth,
                     int32_t colour) const;
    // The hit point's radius: below zero while a field runs.
    float HitRadius() const;

    // Opens the counter-bomb window.
    void HitShip();
    void Miss();
    void Respawn();
    // After a release or a field end: blinking, cannot be hit, still absorbs.
    void Protect();

    int CharacterIndex() const { return character_; }

    Scene_Stage* stage;
    int32_t state = kShipNormal;
    int32_t stateTimer = 0;
    uint16_t supportB = 0;       // bit 0: support B selected
    uint16_t switchLockout = 0;  // 0, or 1..12 frames since a switch
    int32_t fireCooldown = 0;
    int32_t shotsFired = 0;
    int32_t fireRamp = 0;
    uint8_t captureEligible = 0;
    float speedFactor = 1.0f;
    float supportX, supportY;
    float trailX[kShipTrailLength], trailY[kShipTrailLength];  // newest first
    int32_t supportCounter;
    Character* homingTarget = nullptr;
    float homingDistance = 999.0f;

private:
    void Steer(float& nvx, float& nvy);
    // Shot, switch and bomb or release, outside dialogues.
    void Act();
    void PressBomb();
    // The Hit state's ways out before the window closes.
    void HitWindow();
    void Graze(Attack& bullet);
    void SwitchSupport();
    void PushTrail();
    void StepSupport(bool slowHeld, bool shooting);
    void DrawSupports(int anim, float bob);
    void DrawCircle(int X, int Y);

    int character_;
};

// The stage's FieldFactor: how far a running or fading field has grown (0..1).
float FieldFactor(const Scene_Stage& stage);
