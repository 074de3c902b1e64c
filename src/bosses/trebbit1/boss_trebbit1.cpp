// Trebbit's fight: entrance, two turning rings, the spirits' intro, rain and
// aimed bursts while it sidesteps, then the exit with its shower of items.
// Every table has a column per effective level (L0..L6), read when used.
#include "bosses/trebbit1/boss_trebbit1.h"

#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "kit/kit.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/my_bomb.h"
#include "stage/scene_stage.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// The sidestep of attack 1.
constexpr float kStepBase[kLevels] = {30, 35, 40, 50, 60, 70, 70};
constexpr float kStepSpread[kLevels] = {15, 25, 40, 55, 70, 80, 90};
constexpr int32_t kStepFrames[kLevels] = {90, 77, 65, 55, 47, 40, 35};

// Attack 0: ring A of slowing-in bullets, ring B of speeding-up ones.
constexpr float kTurnA[kLevels] = {0.005f, -0.007f, 0.009f, -0.035f, 0.035f, -0.04f, 0.045f};
constexpr int32_t kPeriodA[kLevels] = {15, 10, 7, 4, 3, 2, 2};
constexpr int32_t kCountA[kLevels] = {3, 4, 5, 4, 5, 5, 6};
constexpr float kSpeedA[kLevels] = {1.5f, 1.8f, 2.0f, 2.8f, 3.0f, 3.35f, 3.5f};
constexpr float kTurnB[kLevels] = {0.008f, -0.01f, 0.012f, -0.005f, 0.0065f, -0.008f, 0.009f};
constexpr int32_t kPeriodB[kLevels] = {15, 10, 7, 5, 4, 4, 4};
constexpr int32_t kCountB[kLevels] = {4, 6, 8, 10, 12, 14, 16};
constexpr float kSpeedB[kLevels] = {2.5f, 3.0f, 3.6f, 5.5f, 6.1f, 6.8f, 7.7f};

// The spirits of attack 1's intro.
constexpr int32_t kPairs[kLevels] = {2, 3, 3, 4, 5, 6, 7};
constexpr float kSpacing[kLevels] = {80, 50, 50, 40, 32, 26, 23};

// Attack 1: the rain and the aimed bursts.
constexpr int32_t kRainPeriod[kLevels] = {20, 17, 13, 10, 7, 5, 3};
constexpr float kRainSpread[kLevels] = {5, 10, 13, 16, 20, 24, 30};
constexpr float kRainDrift[kLevels] = {0, 0, 0, 0.05f, 0.1f, 0.15f, 0.25f};
constexpr float kRainPull[kLevels] = {0.3f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f};
constexpr float kRainPullSpread[kLevels] = {0.05f, 0.06f, 0.075f, 0.1f, 0.15f, 0.2f, 0.25f};
constexpr float kRainTop[kLevels] = {3, 3.4f, 3.8f, 4.2f, 4.8f, 5.4f, 6.0f};
constexpr float kRainTopSpread[kLevels] = {0.5f, 0.6f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr int32_t kBurstPeriod[kLevels] = {120, 110, 100, 90, 80, 70, 60};
constexpr int32_t kBurstCount[kLevels] = {1, 1, 3, 3, 5, 5, 5};
constexpr float kBurstSpacing[kLevels] = {0, 0, 0.5f, 0.5f, 0.4f, 0.4f, 0.35f};
constexpr float kBurstSpeed[kLevels] = {1, 1.5f, 1.5f, 2.5f, 3.0f, 3.5f, 4.0f};

// The exit: it waits a second, showers the items and flies off the top.
constexpr int32_t kShowerFrame = 60;
constexpr int32_t kShowerPattern = 5;  // a ring of 32
constexpr float kLeaveY = -80.0f;

}  // namespace

Boss_Trebbit1::Boss_Trebbit1(TaskList& list) : Boss(list, kBossTrebbit) {
    x = 210.0f;
    y = -100.0f;
    phaseCount = kPhaseCount;
    flags = 0;
    spinA = RandomSigned() * kPi;
    spinB = RandomSigned() * kPi;
    MoveTo(90, 210.0f, 120.0f);
}

void Boss_Trebbit1::SetupAttack() {
    const int32_t d = PlayState.difficulty;
    AttackParams p;
    p.spellId = -1;
    p.shielded = 0;
    p.powerFrames = 5;
    switch (attackNumber) {
        case 0:
            p.timeLimit = 1800;
            p.maxHp = 4000;
            p.absorbThreshold = d >= 4 ? 6000 - 400 * d : 6000;
            p.bonusBase = 60000;
            p.dropClass = 3;
            break;
        case 1:
            p.timeLimit = 2700;
            p.maxHp = 7200;
            p.absorbThreshold = d >= 3 ? 12000 - 600 * d : 12000;
            p.bonusBase = 90000;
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

void Boss_Trebbit1::Update() {
    if (phaseIndex == 4) {
        Exit();
    } else if (PhaseStep() == kPhasePowered && (phaseIndex == 1 || phaseIndex == 3)) {
        PauseForFilledGauge();
    }
    switch (phaseIndex) {
        case 0:
        case 1:
            MoveStep();
            break;
        case 3: {
            const int32_t l = EffectiveLevel();
            SidestepTowardShip(kStepBase[l], kStepSpread[l], kStepFrames[l]);
            MoveStep();
            break;
        }
        case 4:
            ExitWithShower(kShowerFrame, kShowerPattern);
            break;
        default:
            break;
    }
    switch (phaseIndex) {
        case 1:
            Rings();
            break;
        case 2:
            SummonSpirits();
            break;
        case 3:
            RainAndBursts();
            break;
        default:
            break;
    }
}

void Boss_Trebbit1::Exit() {
    // Whatever the attack's own waves left (spirits included) goes at once.
    if (attackFrames == 1) CreateBomb(kBombSweep, x, y, 30);
    if (y < kLeaveY) AdvancePhase();
}

void Boss_Trebbit1::Rings() {
    const int32_t af = attackFrames;
    if (af < 30) return;
    const int32_t l = EffectiveLevel();
    spinA += kTurnA[l];
    spinB -= kTurnB[l];
    if (af % kPeriodA[l] == 1) {
        for (int32_t i = 0; i < kCountA[l]; ++i)
            FireDecelBullet(*this, 2, 0.1f, kSpeedA[l], 40, 6.28318f * static_cast<float>(i) / kCountA[l] + spinA,
                            251);
    }
    if (af % kPeriodB[l] == 1) {
        for (int32_t i = 0; i < kCountB[l]; ++i)
            FireDecelBullet(*this, 2, 0.1f, kSpeedB[l], 40, 6.28318f * static_cast<float>(i) / kCountB[l] + spinB,
                            252);
    }
}

void Boss_Trebbit1::SummonSpirits() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    const int32_t l = EffectiveLevel();
    const int32_t n = kPairs[l];
    const float half = static_cast<float>(n) * 0.5f;
    for (int32_t i = 1; i <= n; ++i) {
        const float a = static_cast<float>(i);
        if (static_cast<float>(attackFrames) != (a - half) * 8.0f + 30.0f) continue;
        for (float s : {-1.0f, 1.0f}) {
            const float ry = RandomSigned();
            const float sx = x + kSpacing[l] * a * s, sy = y - 40.0f * SinF(2.0f * a);
            const int32_t delay = static_cast<int32_t>((static_cast<float>(n) - a) * 40.0f + 100.0f);
            Spawn<Trebbit1_Spirit>(CurrentStage->lists[kListEnemy], sx, sy, s * 1.5f + ry, attackFrames, delay);
        }
    }
}

void Boss_Trebbit1::RainAndBursts() {
    const int32_t af = attackFrames;
    const int32_t l = EffectiveLevel();
    if (af % kRainPeriod[l] == 1) {
        for (int k = 0; k < 2; ++k) {
            const float bx = kRainSpread[l] * RandomSigned() + x;
            if (!(bx > -20.0f && bx < 440.0f)) continue;
            const float r2 = RandomSigned(), r3 = RandomSigned(), r4 = RandomSigned(), r5 = RandomSigned();
            EShotDesc d;
            d.x = bx;
            d.y = 50.0f * r3 + 20.0f;
            d.vx = kRainDrift[l] * r2;
            d.vy = 0.0f;
            d.graphic = phaseWork % 3 == 1 ? 235 : 231;
            d.moveKind = 16;
            d.absorbKind = 2;
            d.p1 = kRainPullSpread[l] * r4 + kRainPull[l];
            d.p2 = kRainTopSpread[l] * r5 + kRainTop[l];
            InitEShot(TakeEShot(), d, true, nullptr);
            phaseWork += 1;
        }
    }
    const int32_t pq = kBurstPeriod[l];
    if (af % pq == pq - 20) {
        const float aim = AimAngleFrom(x, y);
        const int32_t nq = kBurstCount[l];
        for (int32_t q = 0; q <= (powered ? 1 : 0); ++q) {
            const float f = 0.5f * static_cast<float>(q) + 1.0f;
            for (int32_t i = 0; i < nq; ++i) {
                const float angle = (static_cast<float>(i) - 0.5f * static_cast<float>(nq - 1)) * kBurstSpacing[l] + aim;
                FireDecelBullet(*this, 6, 10.0f, kBurstSpeed[l] * f, 10, angle, 236);
            }
        }
    }
}

void Boss_Trebbit1::DrawUnit() {
    DrawBossHud();
    int cell;
    if (phaseIndex == 0 && count < 50) {
        cell = 3 + (count / 6) % 2;
    } else if (phaseIndex == 4 && attackFrames >= 40) {
        cell = 5;
    } else {
        static constexpr int kIdle[4] = {0, 1, 0, 2};
        cell = kIdle[(count / 10) % 4];
    }
    const KitImage picture = PictureCell("img\\b_trebbit.png", 80 * (cell % 3), 80 * (cell / 3), 80, 80);
    SetBlendMode(kBlendNone, 255);
    DrawImage(static_cast<float>(static_cast<int>(x) - 29), static_cast<float>(static_cast<int>(y) - 29), picture,
              true);
}
