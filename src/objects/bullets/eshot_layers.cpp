/*
 * Draws beam generators, bullets and beam segments one layer at a time, picking the objects whose
 * shadow or body belongs to that layer. The stage's active colours decide which objects count as
 * marked, and the player's settings how those look. The boss's position splits the bullets between
 * two passes, so both must run with the same positions or a bullet could be drawn twice or missed.
 */
#include "objects/bullets/eshot_layers.h"

#include <cmath>

#include "app/config.h"
#include "app/scene.h"
#include "objects/tasks/attack.h"
#include "objects/beams/plaser_generator.h"
#include "objects/tasks/task_list.h"
#include "bosses/framework/boss.h"
#include "stage/scene_stage.h"

LayerDraw LayerDrawFor(const uint8_t* layers, uint8_t colourA, uint8_t colourB, int layer,
                       bool colourAActive, bool colourBActive) {
    LayerDraw d;
    const bool marked = (colourA && colourAActive) || (colourBActive && colourB);
    if (marked) {
        d.shadow = layer == layers[kLayerShadowMarked];
        d.body = layer == layers[kLayerBodyMarked];
        d.markedVariant = GameConfig.shotDraw != 0;
        // A shotTrans of 5 gives alpha 0.5; unmarked objects keep the default of 1.
        d.alpha = static_cast<float>(GameConfig.shotTrans) / 10.0f;
    } else {
        d.shadow = layer == layers[kLayerShadow];
        d.body = layer == layers[kLayerBody];
    }
    return d;
}

bool RestsOnBoss(float x, float y, float vx, float vy, const BossSpot& boss) {
    // Comparing squares spares a root; a speed of exactly kRestingSpeed no longer counts as
    // resting.
    if (!boss.present || vx * vx + vy * vy >= kRestingSpeed * kRestingSpeed) return false;
    return std::hypot(x - boss.x, y - boss.y) < kBossSpotRadius;
}

void DrawAttackLayer(TaskList& attacks, int layer, bool colourAActive, bool colourBActive, const BossSpot& boss,
                     BulletPass pass) {
    attacks.ForEach([&](Task& task) {
        Attack& b = static_cast<Attack&>(task);
        // Without a boss the pass is ignored and nothing is filtered, which is how the beam list
        // gets drawn whole.
        if (boss.present && RestsOnBoss(b.x, b.y, b.vx, b.vy, boss) != (pass == BulletPass::UnderBoss)) return;
        const LayerDraw d = LayerDrawFor(b.layers, b.colourA, b.colourB, layer, colourAActive, colourBActive);
        // The shadow goes first so that the body covers it when both share a layer.
        if (d.shadow) {
            if (d.markedVariant) b.DrawShadowMarked(d.alpha);
            else b.DrawShadow(d.alpha);
        }
        if (d.body) {
            if (d.markedVariant) b.DrawBodyMarked(d.alpha);
            else b.DrawBody(d.alpha);
        }
    });
}

namespace {

BossSpot SpotOf(const Scene_Stage& stage) {
    BossSpot spot;
    if (stage.currentBoss != nullptr) spot = {true, stage.currentBoss->x, stage.currentBoss->y};
    return spot;
}

}  // namespace

void DrawAttackLayers(int lo, int hi) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    Scene_Stage& stage = *CurrentStage;
    const bool a = stage.colourAActive != 0, b = stage.colourBActive != 0;
    const BossSpot boss = SpotOf(stage);
    for (int layer = lo; layer <= hi; ++layer) {
        DrawGeneratorLayer(stage.lists[kListBeamGenerator], layer, a, b);
        DrawAttackLayer(stage.lists[kListBullet], layer, a, b, boss, BulletPass::Rest);
        DrawAttackLayer(stage.lists[kListBeam], layer, a, b);
    }
}

void DrawBulletsUnderBoss() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    Scene_Stage& stage = *CurrentStage;
    const BossSpot boss = SpotOf(stage);
    // Needed because DrawAttackLayer ignores the pass without a boss and would draw all bullets
    // here as well.
    if (!boss.present) return;
    const bool a = stage.colourAActive != 0, b = stage.colourBActive != 0;
    for (int layer = 0; layer <= kLastAttackLayer; ++layer)
        DrawAttackLayer(stage.lists[kListBullet], layer, a, b, boss, BulletPass::UnderBoss);
}
