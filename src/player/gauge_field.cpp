/*
 * Fills the gauge from absorbed values and carries a running field from frame to frame until it
 * ends. CreditAbsorb adds to PlayState.gauge and, while stage.fieldGauge is above zero, feeds the
 * field as well. TickField drains fieldGauge and calls EndField when it reaches zero; EndField
 * resets the field's counters and pays by the way it ended. fieldGauge doubles as the test for a
 * running field, so it must be read before it is cleared.
 */
#include "player/gauge_field.h"

#include <algorithm>

#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "effects/autumn_particle.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "app/scene.h"
#include "bosses/framework/boss.h"
#include "player/my_ship.h"
#include "player/ship_traits.h"
#include "stage/scene_stage.h"
#include "stage/stage_score.h"

namespace {

constexpr int32_t kParticleThreshold = 45, kParticleFull = 46;
constexpr int32_t kFieldEndBonus = 500000;
constexpr uint32_t kFieldDrain = 100;
constexpr uint16_t kElapsedLimit = 9999;
constexpr uint16_t kAfterglowFrames = 30;

// A gauge mark that follows the ship.
void ShipMark(Scene_Stage& stage, int32_t type) {
    if (stage.ship != nullptr) CreateParticle(type, stage.ship->x, stage.ship->y, 0.0f, 0.0f, 0, 0, stage.ship);
}

}  // namespace

int32_t GaugePercent() { return PlayState.gauge * 100 / kGaugeFull; }

// The percentage is truncated, so a threshold of 70 needs a gauge of 35000: 34999 still gives 69.
bool ReleaseReady(int character) { return GaugePercent() >= TraitsOf(character).releaseThreshold; }

void FadeFieldLeaves(Scene_Stage& stage) {
    if (stage.lists.Created()) FadeOutLeaves(stage.lists[kListLeaf]);
}

void ProtectShipIfNormal(Scene_Stage& stage) {
    if (stage.ship != nullptr && stage.ship->state == kShipNormal) stage.ship->Protect();
}

void CreditAbsorb(Scene_Stage& stage, uint16_t value, bool creditBoss) {
    const int character = PlayState.character;
    // Taken before the gauge changes, so the threshold mark at the end appears only for the credit
    // that crosses it.
    const bool wasReady = ReleaseReady(character);
    const bool field = stage.fieldGauge > 0;
    uint16_t credit = field ? static_cast<uint16_t>(static_cast<int32_t>(value * 1.5f)) : value;
    // Out of Normal (a Protected ship still absorbs) a fuller gauge takes less.
    if (stage.ship != nullptr && stage.ship->state != kShipNormal) {
        // The steps look at the gauge before this credit: at 20000 a credit of 300 shrinks to 30,
        // while exactly 15000 still takes half.
        const int32_t g = PlayState.gauge;
        if (g > 30000) {
            credit = static_cast<uint16_t>(static_cast<int32_t>(credit * 0.01f));
        } else if (g > 15000) {
            credit = static_cast<uint16_t>(static_cast<int32_t>(credit * 0.1f));
        } else if (g > 5000) {
            credit = static_cast<uint16_t>(static_cast<int32_t>(credit * 0.5f));
        }
    }
    // A full gauge takes no more, so its sound and mark come once; points and field growth below
    // still follow.
    if (PlayState.gauge < kGaugeFull) {
        PlayState.gauge += credit;
        if (PlayState.gauge >= kGaugeFull) {
            PlaySoundEffect(kSoundCharged, true, 1.0f);
            ShipMark(stage, kParticleFull);
        }
        PlayState.gauge = std::min(PlayState.gauge, kGaugeFull);
    }
    // Points for the credit taken up to whole tens; three times as many in a field.
    const int32_t points = (credit + 9) / 10 * 100 * (field ? 3 : 1);
    // A credit of 300 pays 3000; in a field the same value becomes 450 and pays 13500.
    if (points >= 0) AddScore(points);
    if (field) {
        // The sum is truncated, so a credit of 450 adds 45 and one below 10 adds nothing.
        const uint32_t grown = static_cast<uint32_t>(stage.fieldGauge + credit * 0.1f);
        stage.fieldGauge = std::min(grown, kFieldGaugeMax);
    }
    if (creditBoss && stage.bossPresent && stage.currentBoss != nullptr) stage.currentBoss->absorbed += credit;
    if (!wasReady && ReleaseReady(character)) {
        PlaySoundEffect(kSoundCharged, true, 1.0f);
        ShipMark(stage, kParticleThreshold);
    }
}

void TickField(Scene_Stage& stage) {
    if (stage.fieldGauge == 0) return;
    stage.fieldElapsed = std::min<uint16_t>(stage.fieldElapsed + 1, kElapsedLimit);
    // A boss holds the field outside its attacks and early in each of them.
    const bool drains = !stage.bossPresent || (stage.currentBoss != nullptr && stage.currentBoss->LetsFieldDrain());
    // Compared before subtracting because the gauge is unsigned and would wrap below zero. A full
    // 60000 drains in 600 frames if nothing feeds it.
    if (drains) stage.fieldGauge = stage.fieldGauge > kFieldDrain ? stage.fieldGauge - kFieldDrain : 0;
    if (stage.fieldGauge == 0) EndField(stage, kEndFieldNatural);
}

void EndField(Scene_Stage& stage, FieldEnd variant) {
    // Cutting short a field that is not running would pay 500000 for nothing.
    if (variant == kEndFieldEarly && stage.fieldGauge == 0) return;
    const uint32_t remaining = stage.fieldGauge;
    stage.fieldGauge = 0;
    stage.fieldElapsed = 0;
    // Keeps DrawFieldTint drawing after fieldGauge has gone to zero.
    stage.fieldAfter = kAfterglowFrames;
    FadeFieldLeaves(stage);
    PlaySoundEffect(kSoundItemExtend, true, 1.0f);
    switch (variant) {
        case kEndFieldNatural:
            AddScore(kFieldEndBonus);
            break;
        // With 20000 left this pays 2500000; even 1 left pays 500100, more than a natural end.
        case kEndFieldEarly:
            // Cut short: paid for what was left.
            AddScore(static_cast<int32_t>((remaining + 5000) * 100));
            break;
        // No points, but the leaves, the sound and the ship's protection are the same as for the
        // other ends.
        case kEndFieldRescue:
            break;
    }
    ProtectShipIfNormal(stage);
}

void DrawFieldTint(const Scene_Stage& stage) {
    if (stage.fieldGauge == 0 && stage.fieldAfter == 0) return;
    // A factor of 1 gives 200, so the picture beneath still shows through.
    const int alpha = std::clamp(static_cast<int>(200.0f * FieldFactor(stage)), 0, 255);
    // Larger than any target the stage draws into: the field picture is covered whole.
    SetBlendMode(kBlendAlpha, alpha);
    DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, MakeColor(32, 16, 0), true);
    SetBlendMode(kBlendNone, 255);
}
