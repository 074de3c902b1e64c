// Quorrel's fight: the drop on her thread, webs from four posts with an aimed
// fan while she sidesteps, back to the middle, bursts of webs and spirals
// while she hangs still, then the climb away with its shower of items.
// Her own tables have a column per effective level (L0..L6), the spirals'
// timing one per difficulty (D0..D5); all are read when used.
#include <algorithm>

#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "kit/kit.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/my_bomb.h"
#include "stage/scene_stage.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;
constexpr int kDifficulties = 6;

// The sidestep of attack 0.
constexpr float kStepBase[kLevels] = {30, 35, 40, 50, 60, 70, 70};
constexpr float kStepSpread[kLevels] = {15, 25, 40, 55, 70, 80, 90};
constexpr int32_t kStepFrames[kLevels] = {90, 77, 65, 55, 47, 40, 35};

// Attack 0: webs from the posts and the aimed fan.
constexpr int32_t kWebPeriod[kLevels] = {210, 190, 175, 165, 157, 150, 145};
constexpr int32_t kWebsPerSide[kLevels] = {5, 5, 6, 7, 7, 8, 9};
constexpr int32_t kFanPeriod[kLevels] = {160, 140, 125, 110, 100, 92, 88};
constexpr int32_t kFanCount[kLevels] = {5, 7, 9, 11, 14, 17, 21};
constexpr float kFanSpeed[kLevels] = {1.2f, 1.22f, 1.25f, 1.28f, 1.31f, 1.35f, 1.45f};
constexpr float kFanSpacing[kLevels] = {0.1f, 0.09f, 0.075f, 0.062f, 0.054f, 0.05f, 0.05f};
constexpr float kPostJitter = 0.3f;

// Attack 1: the web burst (its spread by difficulty plus the gauge, the rest
// by effective level) and the spirals (by difficulty).
constexpr int32_t kCycle = 360;
constexpr float kBurstSpread[kLevels] = {0.2f, 0.26f, 0.32f, 0.4f, 0.44f, 0.46f, 0};
constexpr int32_t kBurstWebs[kLevels] = {4, 5, 5, 6, 7, 8, 9};
constexpr float kBurstSpacing[kLevels] = {1.4f, 1.1f, 1.1f, 0.95f, 0.8f, 0.7f, 0.62f};
constexpr float kBurstJitter[kLevels] = {0, 0, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f};
constexpr int32_t kSpirals[kDifficulties] = {2, 2, 2, 3, 3, 4};
constexpr int32_t kSpiralGap[kDifficulties] = {100, 80, 60, 50, 42, 36};
constexpr float kSpiralArc[kDifficulties] = {2.5f, 2.5f, 1.5f, 1.5f, 1.1f, 1.1f};

// The exit: she waits a second, showers the items and climbs off the top.
constexpr int32_t kShowerFrame = 60;
constexpr int32_t kShowerPattern = 5;  // a ring of 32
constexpr float kLeaveY = -80.0f;

TaskList* Enemies() {
    return CurrentStage != nullptr && CurrentStage->lists.Created() ? &CurrentStage->lists[kListEnemy] : nullptr;
}

}  // namespace

Boss_Quorrel1::Boss_Quorrel1(TaskList& list) : Boss(list, kBossQuorrel) {
    x = 210.0f;
    y = -100.0f;
    phaseCount = kPhaseCount;
    flags = 0;
    spinA = RandomSigned() * kPi;
    spinB = RandomSigned() * kPi;
    MoveTo(90, 210.0f, 120.0f);
}

void Boss_Quorrel1::SetupAttack() {
    AttackParams p;
    p.spellId = -1;
    p.shielded = 0;
    p.powerFrames = 5;
    switch (attackNumber) {
        case 0:
            p.timeLimit = 2400;
            p.maxHp = 5000;
            p.absorbThreshold = 10000;
            p.bonusBase = 80000;
            p.dropClass = 111;  // not a dropping class: the webs' end leaves no items
            break;
        case 1:
            p.timeLimit = 2100;
            p.maxHp = 8500;
            p.absorbThreshold = 12000;
            p.bonusBase = 200000;
            p.dropClass = 0;
            break;
        default:
            p.timeLimit = 1500;
            p.maxHp = 3500;
            p.absorbThreshold = 10000;
            p.bonusBase = 0;
            p.dropClass = 0;
            break;
    }
    attack = p;
}

void Boss_Quorrel1::Update() {
    // Back to the middle while attack 1 is announced.
    if (phaseIndex == 2 && attackFrames == 1) MoveTo(90, 210.0f, 120.0f);
    if (phaseIndex == 4) {
        Exit();
    } else if (PhaseStep() == kPhasePowered && (phaseIndex == 1 || phaseIndex == 3)) {
        PauseForFilledGauge();
    }
    switch (phaseIndex) {
        case 0:
        case 2:
            MoveStep();
            break;
        case 1: {
            const int32_t l = EffectiveLevel();
            SidestepTowardShip(kStepBase[l], kStepSpread[l], kStepFrames[l]);
            MoveStep();
            break;
        }
        case 4:
            ExitWithShower(kShowerFrame, kShowerPattern);
            break;
        default:  // 3: she hangs still
            break;
    }
    if (phaseIndex == 1) WebsAndFan();
    if (phaseIndex == 3) BurstAndSpirals();
}

void Boss_Quorrel1::Exit() {
    // The webs and spirals the attack's own waves missed go at once.
    if (attackFrames == 1) ClearingWave(kBombSweep, 30, false);
    if (y < kLeaveY) AdvancePhase();
}

void Boss_Quorrel1::WebsAndFan() {
    const int32_t pf = phaseFrames;
    const int32_t l = EffectiveLevel();
    if (pf % kWebPeriod[l] == 20) {
        // Inner posts (x 130 and 290, high) and outer posts (x 50 and 370,
        // lower) take turns.
        const bool outer = phaseWork % 2 == 1;
        const int32_t n = kWebsPerSide[l];
        TaskList* enemies = Enemies();
        for (int32_t i = 0; i < 2; ++i) {
            const float side = i == 0 ? -1.0f : 1.0f;
            const float postX = 210.0f + (outer ? 160.0f : 80.0f) * side, postY = outer ? 180.0f : 60.0f;
            const float base = RandomSigned() * kPi;
            for (int32_t m = 0; m < n; ++m) {
                const float heading = static_cast<float>(m) * 6.28318f / static_cast<float>(n) + base;
                if (enemies != nullptr)
                    Spawn<Quorrel1_Web2>(*enemies, postX, postY, heading, kPostJitter, (i == 0) != outer);
            }
        }
        phaseWork += 1;
    }
    if (pf % kFanPeriod[l] == 1) {
        const float aim = AimAngleFrom(x, y);
        const int32_t n = kFanCount[l];
        for (int32_t j = 0; j < n; ++j) {
            const float a = aim + (static_cast<float>(j) - static_cast<float>(n - 1) / 2.0f) * kFanSpacing[l];
            EShotDesc d;
            d.x = x;
            d.y = y;
            d.vx = kFanSpeed[l] * SinF(a);
            d.vy = kFanSpeed[l] * CosF(a);
            d.graphic = 115;
            d.moveKind = 0;
            d.absorbKind = 2;
            InitEShot(TakeEShot(), d, true, nullptr);
        }
    }
}

void Boss_Quorrel1::BurstAndSpirals() {
    const int32_t a = phaseFrames % kCycle;
    TaskList* enemies = Enemies();
    if (a == 1) {
        const int32_t l = EffectiveLevel();
        const int32_t lp = std::min(PlayState.difficulty + (powered ? 1 : 0), kLastEffectiveLevel);
        const float base = kBurstSpread[lp] * RandomSigned() + kPi;  // upward
        const int32_t n = kBurstWebs[l];
        for (int32_t k = 0; k < n; ++k) {
            const float heading = kBurstSpacing[l] * (static_cast<float>(k) - static_cast<float>(n - 1) / 2.0f) + base;
            if (enemies != nullptr) Spawn<Quorrel1_Web1>(*enemies, x, y, heading, kBurstJitter[l]);
        }
    }
    const int d = ClampedDifficulty();
    const int32_t ns = kSpirals[d];
    for (int32_t i = 0; i < ns; ++i) {
        if (a != kSpiralGap[d] * i + 40) continue;
        // On an ellipse above her, spread out from the middle.
        const float q = (static_cast<float>(i) - static_cast<float>(ns - 1) / 2.0f) * kSpiralArc[d] + kPi;
        if (enemies != nullptr)
            Spawn<Quorrel1_Spiral>(*enemies, x + 150.0f * SinF(q), y + 50.0f * CosF(q), phaseWork % 2 == 0);
        phaseWork += 1;
    }
}

void Boss_Quorrel1::DrawUnit() {
    DrawBossHud();
    // The thread she hangs from: a bright strand with a fainter one beside it.
    const int top = static_cast<int>(y);
    for (int i = 0; i < 2; ++i) {
        const int tx = static_cast<int>(x + 8.0f + static_cast<float>(i));
        SetBlendMode(kBlendAlpha, i == 0 ? 224 : 128);
        DrawRectangle(tx, 0, tx + 1, top, MakeColor(255, 255, 255), true);
    }
    SetBlendMode(kBlendNone, 255);
    int cell;
    if (phaseIndex == 0 && count < 50) {
        cell = 3 + (count / 6) % 2;
    } else if (phaseIndex == 4 && attackFrames >= 40) {
        cell = 5;
    } else {
        static constexpr int kIdle[4] = {0, 1, 0, 2};
        cell = kIdle[(count / 10) % 4];
    }
    const KitImage picture = PictureCell("img\\b_quorrel.png", 120 * (cell % 3), 120 * (cell / 3), 120, 120);
    DrawImage(static_cast<float>(static_cast<int>(x) - 49), static_cast<float>(static_cast<int>(y) - 49), picture,
              true);
}
