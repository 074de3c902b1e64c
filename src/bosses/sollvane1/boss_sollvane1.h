// Sollvane, stage 1's boss: she talks before she shows herself and when she
// arrives, takes over the music, fights two non-spell attacks and three spell
// cards (cards 0, 1 and 2) with rings and beams, and falls in an explosion
// before the closing conversation.
#pragma once

#include <cstdint>

#include "bosses/framework/boss.h"

class Boss_Sollvane1 : public Boss {
public:
    explicit Boss_Sollvane1(TaskList& list);

    void Update() override;
    void DrawUnit() override;
    double HitRadius() override { return 60.0; }
    void SetupAttack() override;
    bool IsStageBoss() override { return true; }
    int32_t PhaseTableSize() override { return kPhaseCount; }
    int32_t CurrentPhaseKind() override { return PhaseKindAt(kPhases, kPhaseCount); }

    static constexpr int32_t kPhaseCount = 17;
    static constexpr int32_t kPhases[kPhaseCount] = {
        kPhaseScripted,    kPhaseDialogue, kPhaseScripted,    kPhaseDialogue, kPhaseIntro,  kPhaseNonSpell,
        kPhaseDeclaration, kPhaseSpell,    kPhaseIntro,       kPhaseNonSpell, kPhaseDeclaration,
        kPhaseSpell,       kPhasePause,    kPhaseDeclaration, kPhaseSpell,    kPhaseScripted, kPhaseDialogue};

    uint8_t side = 0;  // first card: the dash's half (set: left, x 80..120); mirrors the sprite
    float aimA = 0.0f;  // aim held for a volley, or the third card's turning angle A
    float aimB = 0.0f;  // second held aim, or the third card's turning angle B
    float laserOriginX = 0.0f, laserOriginY = 0.0f;  // second card (easier): where its beams start

    // The sprite cell the boss shows this frame and whether it is mirrored;
    // -1 when nothing is drawn.
    int32_t SpriteCell(bool* mirrored) const;

private:
    // Update's steps.
    void SetUpPhase();
    void DrivePhase();
    void RunPatterns();
    void CarryRings();

    // The attacks, one file each under attacks/ (non-spells) and spells/.
    void AimedPairsFansAndBeam();      // attack 0
    void DashAndArrowheads();          // attack 1, card 0
    void FoldingFansAndOrbs();         // attack 2
    void BeamsAndStars();              // attack 3, card 1, difficulty 0..2
    void CurtainsAndCircles();         // attack 3, card 1, difficulty 3..5
    void ClosingRings();               // attack 4, card 2
    void ClosingRingsMove();
    void ClosingRing(bool first);
    void ClosingRingVolleys();

    void Arrowhead(int32_t g, bool narrowed);
    void Flower(int32_t g);
};
