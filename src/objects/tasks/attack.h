// Everything that hurts the ship: enemy bullets and beam segments.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"

// Attack::noHit bits.
constexpr uint8_t kAttackNoHit = 0x01;     // can neither hit nor be grazed
constexpr uint8_t kAttackPersists = 0x04;  // survives hitting the ship; no bomb removes it
constexpr uint8_t kAttackHardened = 0x08;  // only bomb kinds 1 and 3 remove it

// Indexes into Attack::layers.
enum AttackLayer { kLayerBody = 0, kLayerBodyMarked = 1, kLayerShadow = 2, kLayerShadowMarked = 3 };

class Attack : public Character {
public:
    uint8_t noHit;
    uint8_t colourA;     // 1 for a bullet of colour A
    uint8_t colourB;     // 1 for a bullet of colour B
    uint8_t grazed;      // 1 once grazed (graze counts once per bullet)
    uint8_t holdFrames;  // while non-zero the script's count is held back
    uint8_t layers[4];   // body, body marked, shadow, shadow marked

    Attack(TaskList& owner, float x, float y, float vx, float vy)
        : Character(owner, x, y, vx, vy),
          noHit(0), colourA(0), colourB(0), grazed(0), holdFrames(0), layers{0, 0, 0, 0} {}

    // Slots 5 to 10; alpha is 0..1.
    virtual void DrawBody(float alpha) { (void)alpha; }
    virtual void DrawShadow(float alpha) { (void)alpha; }
    virtual void DrawBodyMarked(float alpha) { (void)alpha; }
    virtual void DrawShadowMarked(float alpha) { (void)alpha; }
    virtual double HitRadius() { return 0.0; }
    virtual uint16_t AbsorbValue() { return 0; }  // gauge credited when absorbed
};
