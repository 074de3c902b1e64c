// Lavirre, stage 2's boss: she arrives fighting, talks, takes over the music
// and fights two spell cards around a second non-spell attack. Her bullets of
// the fading graphics show their colour only near the ship, and during her
// cards the field outside a window around the ship goes dark; both follow
// her visibilityRadius. Her familiars: cages crossing the field, staring eyes
// that carry rings, and in her last card blind eyes that burst and birds.
#pragma once

#include <cstdint>

#include "bosses/framework/boss.h"
#include "objects/enemies/enemy_base.h"

class Barrier;
class EShot;

class Boss_Lavirre1 : public Boss {
public:
    explicit Boss_Lavirre1(TaskList& list);

    void Update() override;
    void DrawUnit() override;
    double HitRadius() override { return 60.0; }
    void DrawSpellBackground() override;
    void SetupAttack() override;
    bool IsStageBoss() override { return true; }
    int32_t PhaseTableSize() override { return kPhaseCount; }
    int32_t CurrentPhaseKind() override { return PhaseKindAt(kPhases, kPhaseCount); }

    // Entries 8 to 12 (spell cards 4 and 5) are kept but always skipped.
    static constexpr int32_t kPhaseCount = 18;
    static constexpr int32_t kPhases[kPhaseCount] = {
        kPhaseIntroOnAttackClock, kPhaseNonSpell, kPhaseScripted,    kPhaseDialogue, kPhaseDeclaration, kPhaseSpell,
        kPhaseIntro,              kPhaseNonSpell, kPhaseDeclaration, kPhaseSpell,    kPhasePause,       kPhaseDeclaration,
        kPhaseSpell,              kPhasePause,    kPhaseDeclaration, kPhaseSpell,    kPhaseScripted,    kPhaseDialogue};
    static constexpr int32_t kSkippedFirst = 8;  // reaching this entry jumps to kSkippedTo
    static constexpr int32_t kSkippedTo = 13;

    uint8_t side = 0;     // which side the next swing goes to
    float aimAngle = 0;   // the base angle of the current sweep

    // The darkness outside the sight window: the field-picture square of the
    // window around the ship at this radius (left, top, right, bottom).
    static void SightWindow(float radius, float shipX, float shipY, int32_t out[4]);

private:
    void SetUpPhase();
    void DrivePhase();
    void RunPatterns();
    void KeepPhaseRing();

    void SwingAndPause();
    void SpiralSweeps();
    void TwinSweeps();
    void WaypointWalk();
    void HumanCages();
    void StaringEyes();
    // The last spell card: the closing sight, the blind eyes, the birds.
    void LastCard();
    void BlindEyes();
    void BirdWaves();
    void Bird(float bx, float by, float speed, float heading, bool variant);
};

// A bullet at rest at (x, y) with the fields the familiars and the boss set.
struct LavirreShot {
    uint16_t graphic;
    int32_t moveKind;
    int32_t absorbKind;
    float p1, p2, p3;
    int32_t k1, k2;
};
EShot* FireLavirreShot(float x, float y, const LavirreShot& s, Character* owner);

// What every familiar of hers shares: not hit by shots or bombs, drawn in
// layer 3; their levels held to their tables.
constexpr uint8_t kLavirreFamiliarFlags = kUnitNoHit | kUnitScripted;
constexpr uint8_t kLavirreFamiliarLayer = 3;
constexpr int kLavirreLevels = kLastEffectiveLevel + 1;
constexpr int32_t LavirreFamiliarLevel(int32_t level, int32_t last) {
    return level < 0 ? 0 : (level > last ? last : level);
}

// The familiars' look: a shadow subtracted, then the light added, turned to
// the heading (cells of the bird sheet; row by kind, the variant a row below).
void DrawLavirreFamiliar(const Enemy& e, int row);

// A cage flying across the field that turns slowly and fires pairs of
// fading bullets square to its heading.
class Lavirre1_HumanCage1 : public Enemy {
public:
    Lavirre1_HumanCage1(TaskList& list, Character* owner, float x, float y, float heading, bool variant,
                        int32_t level);
    void Update() override;
    void DrawUnit() override;

    int32_t level;
    Character* owner;
    float turnRate;
    int32_t volleyCount;
};

// A staring eye that flies out turning, carries a ring and fires fading
// bullets that split in two along its heading.
class Lavirre1_IllStared1 : public Enemy {
public:
    Lavirre1_IllStared1(TaskList& list, Character* owner, float x, float y, float speed, float heading,
                        float turnRate, int32_t turnFrames, int32_t level, bool variant);
    void Update() override;
    void DrawUnit() override;

    int32_t level;
    Character* owner;
    Barrier* ring = nullptr;
    float heading, speed, turnRate;
    int32_t turnFrames;

protected:
    virtual void Fire();
    void FireSplitting(int32_t moveKind, float splitAngle);
};

// The same eye flying straight; its bullets split at plus and minus an angle.
class Lavirre1_IllStared2 : public Lavirre1_IllStared1 {
public:
    Lavirre1_IllStared2(TaskList& list, Character* owner, float x, float y, float speed, float heading,
                        float splitAngle, int32_t level, bool variant);

    float splitAngle;

protected:
    void Fire() override;
};

// A blind eye of the last card: glides to its spot carrying a ring and after
// 240 frames bursts into a flower of bullets.
class Lavirre1_BlindLove : public Enemy {
public:
    Lavirre1_BlindLove(TaskList& list, Character* owner, int32_t level, float x, float y, float targetX,
                       float targetY, bool variant);
    void Update() override;
    bool CheckAlive() override;
    void DrawUnit() override;

    int32_t level;
    Character* owner;
    Barrier* ring = nullptr;
    float targetX, targetY;
    int32_t lifeFrames = 240;

private:
    void Burst();
};

// A bird of the last card: speeds up as it flies off and seeds slow bullets
// that later dart away.
class Lavirre1_Bird1 : public Enemy {
public:
    Lavirre1_Bird1(TaskList& list, Character* owner, float x, float y, float speed, float heading,
                   int32_t difficultyIndex, bool variant);
    void Update() override;
    void DrawUnit() override;

    int32_t difficultyIndex;
    Character* owner;
    int32_t fireOffset;

private:
    void Fire();
};
