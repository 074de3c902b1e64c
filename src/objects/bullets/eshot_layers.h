// The stage's bullet draw pass, layer by layer.
#pragma once

#include <cstdint>

class TaskList;

// Layers lo..hi of the beam generators, the bullets and the beam segments,
// each list in creation order. Bullets the active support can absorb are
// "marked" and drawn in their marked layers with the player's settings.
void DrawAttackLayers(int lo, int hi);

// Bullets resting on the boss (slower than kRestingSpeed, within
// kBossSpotRadius of her: a spiral laid round her waiting to burst) are drawn
// under her instead, so the clump leaves her visible.
void DrawBulletsUnderBoss();
constexpr int kLastAttackLayer = 10;

struct BossSpot {
    bool present = false;
    float x = 0.0f, y = 0.0f;
};
constexpr float kBossSpotRadius = 64.0f;
constexpr float kRestingSpeed = 1.0f;  // pixels per frame
bool RestsOnBoss(float x, float y, float vx, float vy, const BossSpot& boss);
// Which bullets a pass draws: the resting ones under the boss, or the rest.
enum class BulletPass { Rest, UnderBoss };

// One layer of one list of Attack objects (with a boss, only those of the pass).
void DrawAttackLayer(TaskList& attacks, int layer, bool colourAActive, bool colourBActive,
                     const BossSpot& boss = {}, BulletPass pass = BulletPass::Rest);

// What an object of the bullet layers draws in one layer: its shadow and
// body, the marked variants or the plain ones, and at which alpha.
struct LayerDraw {
    bool shadow = false;
    bool body = false;
    bool markedVariant = false;
    float alpha = 1.0f;
};
// layers: body, body marked, shadow, shadow marked. Marked when the active
// support absorbs the object's colour; a marked object is drawn in its marked
// layers at the player's transparency, with the marked variants when the
// player's settings ask for them.
LayerDraw LayerDrawFor(const uint8_t* layers, uint8_t colourA, uint8_t colourB, int layer,
                       bool colourAActive, bool colourBActive);
