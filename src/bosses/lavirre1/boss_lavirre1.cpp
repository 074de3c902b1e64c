// Lavirre's fight: the phase table's set-ups, the phases she drives herself
// (the walk into the dialogue, the music change, the defeat), the reactions
// to the absorb gauge, the ring of her first card, and her movement: the
// swing and pause of her non-spell attacks and the walk of her first card.
#include "bosses/lavirre1/boss_lavirre1.h"

#include <algorithm>

#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/framework/boss_patterns.h"
#include "effects/barrier.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_look.h"
#include "objects/tasks/game_math.h"
#include "player/my_bomb.h"
#include "stage/scene_stage.h"

namespace {

// Drives the fight one frame at a time from Update: set-up on the first attack frame, then phase
// changes, patterns, movement and the ring. The steps share phaseIndex, attackFrames and
// holdFrames, so a phase change made early in a frame already decides which pattern runs later in
// it. visibilityRadius links the boss to her bullets, which read it through the hook set in the
// constructor. FireLavirreShot is the common way from the patterns and familiars to the bullet
// code.
constexpr int kLevels = kLastEffectiveLevel + 1;

// The swing and pause of both non-spell attacks.
constexpr int32_t kSwingFrames[kLevels] = {120, 110, 100, 90, 80, 100, 90};
constexpr int32_t kSwingPause[kLevels] = {60, 45, 30, 18, 5, 3, 2};

// The waypoint walk: a step toward the ship's side, then a pause.
constexpr int32_t kWalkStep = 60;
constexpr int32_t kWalkPause = 90;

constexpr float kClearSight = 750.0f;  // no darkness, every fading bullet in colour
constexpr int kStage2Music = 3;
constexpr int kBossMusic = 4;
constexpr int32_t kCutInValue = 4;

// The fading bullets read the sight of the boss that fired them; a bullet
// outlives its boss only as a plain shape.
float OwnerSight(const Character& owner) {
    // Only the address of owner is compared; the radius is read through the stage's current boss.
    // With no stage, no boss or a different owner the sight is 0.
    const Scene_Stage* stage = CurrentStage;
    if (stage == nullptr || stage->currentBoss == nullptr || stage->currentBoss != &owner) return 0.0f;
    return stage->currentBoss->visibilityRadius;
}

}  // namespace

// Copies the short form into a full descriptor; fields not named here keep what EShotDesc starts
// with. Callers fill LavirreShot by position, so its member order must stay as it is.
EShot* FireLavirreShot(float x, float y, const LavirreShot& s, Character* owner) {
    EShotDesc d;
    d.x = x;
    d.y = y;
    d.graphic = s.graphic;
    d.moveKind = s.moveKind;
    d.absorbKind = s.absorbKind;
    d.p1 = s.p1;
    d.p2 = s.p2;
    d.p3 = s.p3;
    d.k1 = s.k1;
    d.k2 = s.k2;
    d.owner = owner;
    return InitEShot(TakeEShot(), d, true, nullptr);
}

Boss_Lavirre1::Boss_Lavirre1(TaskList& list) : Boss(list, kBossLavirre) {
    x = 240.0f;
    y = -100.0f;
    phaseCount = kPhaseCount;
    flags = 0;
    side = 0;
    aimAngle = 0.0f;
    barrier = nullptr;
    visibilityRadius = kClearSight;
    // The hook is a plain function and holds no pointer to this boss; OwnerSight looks her up
    // through the stage at each call.
    EShotFadeRadius = &OwnerSight;
}

void Boss_Lavirre1::SetupAttack() {
    const int32_t l = EffectiveLevel();
    AttackParams p;
    p.shielded = 0;
    p.powerFrames = 5;
    p.dropClass = 0;  // she leaves no items behind
    switch (attackNumber) {
        case 0:
            p = {-1, 2100, (l + 8) * 500, 9000, 150000, 0, 5, 0};
            break;
        case 1:
            p = {3, 3300, 1200 * l + 10500, 6500, 600000, 0, 5, 0};
            break;
        case 2:
            p = {-1, 1500, 400 * l + 3000, 4500, 100000, 0, 5, 0};
            break;
        // Follows attack 2 because DrivePhase adds 2 to attackNumber when it jumps over the
        // entries with two spell cards. The third value runs from 17500 at level 0 to 29500 at
        // level 6.
        case 5:
            p = {6, 3600, 2000 * l + 17500, 10000, 1500000, 0, 5, 0};
            break;
        default:
            p = {-1, 1500, 3500, 10000, 1500000, 0, 5, 0};
            break;
    }
    attack = p;
}

// The order counts. DrivePhase comes before RunPatterns, so a hold it starts silences the patterns
// in the same frame, and KeepPhaseRing comes after MoveStep, so the ring is placed where she ends
// the frame.
void Boss_Lavirre1::Update() {
    StepSpellBackdrop();
    if (attackFrames == 1) SetUpPhase();
    DrivePhase();
    if (holdFrames <= 0) RunPatterns();
    MoveStep();
    KeepPhaseRing();
}

void Boss_Lavirre1::SetUpPhase() {
    visibilityRadius = kClearSight;
    const int32_t l = EffectiveLevel();
    switch (phaseIndex) {
        case 0:
            MoveTo(90, 120.0f, 120.0f);
            break;
        case 2:
            MoveTo(120, 210.0f, 120.0f);
            break;
        case 4:
            ShowNotice(5, kCutInValue);
            MoveTo(240, 210.0f, 120.0f);
            break;
        case 5:
            SetCycle(225, 75, 0, 0, 0);
            barrier = CreateBarrier(this, 2, 32.0f);
            side = 0;
            break;
        case 6:
            MoveTo(240, 210.0f, 120.0f);
            break;
        // Resetting side sends the first swing of this phase to the right, whatever the earlier
        // phases left in it.
        case 7:
            // Only the sprite follows this cycle.
            SetCycle(50, 50, 90 - 4 * l, (15 - l) * 16, 30 - 4 * l);
            side = 0;
            break;
        case 13:
            MoveTo(120, 211.0f, 120.0f);
            break;
        case 14:
            ShowNotice(5, kCutInValue);
            break;
        default:
            break;
    }
}

void Boss_Lavirre1::DrivePhase() {
    // These two phases end on a fixed wait and return before PhaseStep is reached. In phase 2 the
    // wait of 120 equals the length of the move begun in SetUpPhase; the velocity is cleared
    // before the dialogue opens.
    if (phaseIndex == 2 || phaseIndex == 16) {
        if (phaseIndex == 16) PlayDefeat();
        const int32_t wait = phaseIndex == 2 ? 120 : 240;
        if (attackFrames > wait) {
            vx = vy = 0.0f;
            OpenDialogue();
            AdvancePhase();
        }
        return;
    }
    if (phaseIndex == 4) SwitchMusicStep(kStage2Music, kBossMusic);
    const int32_t step = PhaseStep();
    // phaseIndex is tested after PhaseStep has moved it on. Adding 2 to attackNumber keeps it in
    // line with SetupAttack, where the card after the jump is number 5.
    if (step == kPhaseChanged && phaseIndex == kSkippedFirst) {
        attackNumber += 2;
        phaseIndex = kSkippedTo;
    } else if (step == kPhasePowered) {
        switch (phaseIndex) {
            case 1:
                PauseForFilledGauge();
                break;
            case 5:
            case 7:
                MoveTo(60, 210.0f, 120.0f);
                // Everything timed by attackFrames starts over: in phase 5 the ring is back at 32
                // and the sight closes again from 750. The hold lasts as long as the 60-frame move
                // to the centre.
                attackFrames = 0;
                holdFrames = 60;
                ClearingWave(kBombClear, 10, false);
                break;
            default:
                break;
        }
    }
}

void Boss_Lavirre1::RunPatterns() {
    switch (phaseIndex) {
        case 1:
            SwingAndPause();
            SpiralSweeps();
            break;
        case 5: {
            WaypointWalk();
            const int32_t l = EffectiveLevel();
            // Shrinks by 2 a frame down to a floor set by the level: at level 0 the cap of 440
            // leaves 310 after 220 frames, at level 6 the cap of 680 leaves 70 after 340. Until
            // the gauge phase is powered the sight stays clear.
            visibilityRadius = powered ? kClearSight - static_cast<float>(std::min(2 * attackFrames, 40 * l + 440))
                                       : kClearSight;
            if (PlayState.difficulty <= 2) {
                HumanCages();
            } else {
                StaringEyes();
            }
            break;
        }
        case 7:
            SwingAndPause();
            TwinSweeps();
            break;
        case 15:
            LastCard();
            break;
        default:
            break;
    }
}

void Boss_Lavirre1::KeepPhaseRing() {
    if (phaseIndex != 5 || barrier == nullptr) return;
    // The barrier can stop being hers, so the stored pointer is checked before use and dropped.
    // Unlike the staring eyes' ring, it is not made again here.
    if (!HoldsBarrier(barrier, this)) {
        barrier = nullptr;
        return;
    }
    // Grows by 1 a frame from 32 to 128, reached at frame 96.
    PlaceBarrier(*barrier, static_cast<float>(std::min(attackFrames, 96) + 32), x, y);
}

// Waits for the current move to end, then alternates between a swing and a pause through
// patternFlag. With both random values at 0 the swings go to x 290 and x 130 in turn, at y 120.
void Boss_Lavirre1::SwingAndPause() {
    if (moving) return;
    const int32_t l = EffectiveLevel();
    if (patternFlag) {
        // Separate statements fix the order of the two draws; inside the argument list of MoveTo,
        // C++ would leave it open.
        const float ry = RandomSigned();
        const float rx = RandomSigned();
        const float s = side ? -1.0f : 1.0f;
        MoveTo(kSwingFrames[l], 210.0f + s * (80.0f + 20.0f * rx), 120.0f + 29.0f * ry);
        side = side ? 0 : 1;
    } else {
        MoveAlong(kSwingPause[l], moveTo, 2);
    }
    patternFlag = patternFlag ? 0 : 1;
}

void Boss_Lavirre1::WaypointWalk() {
    // Keyed to phaseFrames, not attackFrames, so the reset made when the gauge fills does not lay
    // the row again in mid-phase.
    if (phaseFrames == 1) {
        LayWaypointRow(*this, 5, 50.0f, 80.0f, 30.0f, 70.0f, 10.0f);
        patternFlag = 1;  // the walk begins with a step
        moving = 0;
    }
    WalkTowardShip(*this, 4, kWalkStep, kWalkPause);
}

void Boss_Lavirre1::SightWindow(float radius, float shipX, float shipY, int32_t out[4]) {
    // Centred where the ship is drawn in the field picture.
    const float q = radius * 1.2f;
    // The far edges are the near ones plus one size, so the window stays square however the corner
    // is truncated. Radius 310 with the ship at (210, 400) gives size 744, left -152, top 38,
    // right 592 and bottom 782. Edges may lie outside the picture.
    const int32_t size = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(radius)) * 1.2f * 2.0f);
    out[0] = static_cast<int32_t>(shipX + 10.0f - q);
    out[1] = static_cast<int32_t>(shipY + 10.0f - q);
    out[2] = out[0] + size;
    out[3] = out[1] + size;
}
