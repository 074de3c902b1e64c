// The boss framework: what every boss shares. A boss walks through its phase
// table (entrance, dialogue, intros, non-spell attacks, spell cards, pauses,
// defeat); the framework drives the attack phases, pays the bonuses, counts
// the spell cards, runs the absorb gauge, moves the boss between waypoints and
// draws its HUD. The concrete bosses supply their table, attack parameters,
// movement and patterns.
#pragma once

#include <cstdint>

#include "objects/tasks/unit.h"

class Barrier;
class MyBomb;
class Scene_Stage;
class TaskList;

// What one entry of a boss's phase table does.
enum PhaseKind : int32_t {
    kPhaseScripted = 0,     // entrance, pause, exit or defeat: the boss drives it
    kPhaseIntro = 1,        // 90 frames of phaseFrames before a non-spell attack
    kPhaseNonSpell = 2,     // a non-spell attack
    kPhaseDeclaration = 3,  // 240 frames of attackFrames before a spell card
    kPhaseSpell = 4,        // a spell card
    kPhasePause = 5,        // 120 frames of attackFrames
    kPhaseDialogue = 6,     // waits while the stage's conversation runs
    kPhaseIntroOnAttackClock = 7,  // as kPhaseIntro, counted on attackFrames
};

// How an attack ended; the notices and result banners show these.
enum AttackResult : int32_t {
    kSpellCaptured = 0,          // hit points gone with the capture flag still set
    kSpellFailed = 1,            // hit points gone without it, or the gauge filled twice without it
    kSpellTimedOut = 2,
    kSpellAbsorbed = 3,          // gauge filled twice with the flag, the boss was damaged
    kSpellAbsorbedUntouched = 4, // gauge filled twice with the flag, never damaged
    kNonSpellDestroyed = 7,
    kNonSpellFailed = 8,
    kNonSpellTimedOut = 9,
    kNonSpellAbsorbed = 10,
    kNonSpellAbsorbedUntouched = 11,
};

// What PhaseStep reports.
enum PhaseStepResult : int32_t { kPhaseSame = 0, kPhaseChanged = 1, kPhasePowered = 2 };

// The parameters of one attack: filled whole by SetupAttack, reset whole by
// EndAttack.
struct AttackParams {
    int32_t spellId = -1;           // spell card 0..6, -1 for a non-spell attack
    int32_t timeLimit = 3600;       // frames
    int32_t maxHp = 1000;           // hit points at the start of the attack
    int32_t absorbThreshold = 10000;// absorbed value that fills the gauge once
    int32_t bonusBase = 100000;
    uint8_t shielded = 0;           // starts with flag bits 0x02 and 0x08
    int32_t powerFrames = 300;      // shot immunity after the gauge first fills
    uint16_t dropClass = 0;         // 2 or 3 drop items at the end; others nothing
};
// What an ended attack leaves behind until the next SetupAttack.
constexpr AttackParams kNoAttack{-1, 0, 0, 0, 0, 0, 0, 0};

constexpr int kBossWaypoints = 11;
constexpr int kBossCycleSteps = 10;
constexpr int kLastEffectiveLevel = 6;

// Boss numbers, as the spawner's boss records name them.
enum BossNumber : int32_t { kBossTrebbit = 1, kBossSollvane = 2, kBossQuorrel = 3, kBossLavirre = 4 };

// Stage timings the framework shares with the field.
constexpr int32_t kIntroFrames = 90;
constexpr int32_t kDeclarationFrames = 240;
constexpr int32_t kPauseFrames = 120;
constexpr int32_t kFieldHoldFrames = 180;  // the field holds for an attack's first three seconds

class Boss : public Unit {
public:
    // Linked at the tail of the boss list; becomes the stage's current boss
    // and stops the stage clock.
    Boss(TaskList& list, int32_t number);

    int32_t bossNumber;  // 1 Trebbit, 2 Sollvane, 3 Quorrel, 4 Lavirre

    uint8_t phaseRunning = 0;  // an attack phase is being fought
    int32_t phaseIndex = 0;
    int32_t phaseCount = 0;    // entries of the phase table (set by the boss)
    int32_t attackNumber = 0;  // attack phases already ended
    int32_t attackFrames = 0;  // held at 0 while holdFrames is positive
    int32_t phaseFrames = 0;   // frames since the phase began
    int32_t holdFrames = 0;
    float waypoints[kBossWaypoints][2] = {};
    int32_t moveFrame = 0;
    int32_t moveDuration = 0;
    int32_t moveMode = 2;      // 0 linear, 1 decelerating, 2 stopped
    int32_t moveFrom = 0, moveTo = 0;
    uint8_t patternFlag = 0;   // free for the boss's patterns
    uint8_t moving = 0;
    Barrier* barrier = nullptr;  // the ring the boss carries, or null
    AttackParams attack;
    int32_t phaseWork = 0;     // free for the patterns; zeroed at every phase change
    int32_t absorbed = 0;      // bullet value absorbed in the current attack
    uint8_t powered = 0;       // the absorb gauge has filled once in this attack
    int32_t powerFlash = 0;    // frames of shot immunity left
    int32_t cycle[kBossCycleSteps] = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    float visibilityRadius = 0.0f;  // clear sight around the ship (fading bullets)
    int32_t patternCounter = 0;     // free for the patterns
    int32_t startLevel = 0;         // EffectiveLevel at construction
    uint8_t practising = 0;         // spell practice: the boss fights one card
    uint8_t practiceOver = 0;       // and that card has ended: no attack follows

    // Slot 0: unlinks; a boss leaving this way is no longer the current boss.
    void Destroy(int release) override;
    // Slot 3: the shared per-frame timers and the leave test.
    bool CheckAlive() override;

    // Slot 7: the spell-card backdrop behind the field's objects. By default
    // a stage boss draws the shared one and a mid-boss nothing.
    virtual void DrawSpellBackground();
    // Slot 8: fills `attack` for attack number attackNumber.
    virtual void SetupAttack() = 0;
    // Slot 9.
    virtual bool IsStageBoss() = 0;
    // Slot 10: a drawing hook every boss leaves empty.
    virtual void DrawPhaseMarks() {}
    // Slots 11 and 12.
    virtual int32_t PhaseTableSize() = 0;
    virtual int32_t CurrentPhaseKind() = 0;

    // Spell practice: puts the boss on the declaration of card `spellId` as
    // if the phases before it had been fought (the attack number it would
    // have there, flying in to the top of the field), and stops the phase
    // machine once the card ends. False, with nothing changed, when the phase
    // table has no such card.
    bool EnterAtSpellCard(int32_t spellId);

    // Drives phase kinds 1 to 7 once per frame: kPhaseChanged when the boss
    // moved to another phase, kPhasePowered on the frame the absorb gauge
    // fills for the first time in the attack, kPhaseSame otherwise.
    int32_t PhaseStep();
    // Starts the attack described by `attack` and moves to the next phase.
    void BeginAttack();
    // Moves to the next phase without starting an attack.
    void AdvancePhase();
    // Closes the attack: clearing waves, drops, next phase.
    void EndAttack(int32_t result);
    // Settle a spell card (results 0..4) or a non-spell attack (7..11): bonus,
    // counts, sounds and displays, then EndAttack.
    void EndSpell(int32_t result);
    void EndNonSpell(int32_t result);
    // The bonus an attack ended now is worth, before the result's factor.
    int64_t BonusValue(bool elapsedFifth = false) const;

    // difficulty + 1 while powered, 0..6: indexes every pattern table.
    int32_t EffectiveLevel() const;

    // The repeating attack cycle: t0, t1, 60, t3, t4, t5, then nothing.
    void SetCycle(int32_t t0, int32_t t1, int32_t t3, int32_t t4, int32_t t5);
    int32_t CycleIndex() const;
    int32_t CycleFrame() const;
    // Both at once: the step attackFrames is in and the frames into it.
    void CyclePosition(int32_t* index, int32_t* frame) const;

    // A decelerating move from where the boss stands to (x, y) in `frames`.
    void MoveTo(int32_t frames, float x, float y);
    // From the end of the last move to waypoint `index`; mode 2 to the same
    // waypoint is a pause.
    void MoveAlong(int32_t frames, int32_t index, int32_t mode);
    // Sets the velocity of the move in progress; once per frame in Update.
    void MoveStep();

    // Called first by every DrawUnit: life bar, absorb bar, spell banner, timer.
    void DrawBossHud();
    // The spell card's name and record; fade < 0 draws it fully.
    void DrawSpellBanner(int32_t fade);
    // The attempts the banner shows: one more than counted while the card
    // is still being declared (it is counted when it starts).
    int64_t BannerAttempts() const;
    // The stage bosses' spell-card backdrop: black over the field, the
    // backdrop effect added from the stage's work picture. False when
    // nothing was drawn (outside a declaration or card, or still invisible).
    bool DrawStageSpellBackdrop();
    // Advances the backdrop effect while a declaration or card runs; stage
    // bosses call it first in Update.
    void StepSpellBackdrop();
    // The explosion of a stage boss, once per frame of its defeat phase.
    void PlayDefeat();
    // The fade of the stage piece into the boss piece over the first 60
    // frames of the phase that calls it each frame.
    void SwitchMusicStep(int fromTrack, int toTrack);

    // A clearing wave (bomb kind 0, 1 or 2) at the boss, owned by it or not;
    // null when the bomb list has no room.
    MyBomb* ClearingWave(int32_t kind, int32_t duration, bool owned);
    // A filled gauge during an attack: the patterns stop for a frame and the
    // bullets on the field go.
    void PauseForFilledGauge();
    // The stage's next conversation (a running field is cut short first).
    void OpenDialogue();
    // A notice of the stage's notice list (kind 5 value 2 or 4: a cut-in).
    void ShowNotice(int32_t kind, int32_t value);
    // Whether the stage's field may drain now: only well into an attack.
    bool LetsFieldDrain();

protected:
    // Entry phaseIndex of a phase table; kPhaseScripted past its end.
    int32_t PhaseKindAt(const int32_t* table, int32_t size) const;

private:
    // Bookkeeping shared by AdvancePhase, BeginAttack and EndAttack.
    void ResetPhaseCounters();
    // The first frame of an intro or declaration calls SetupAttack; past
    // its wait the attack begins.
    int32_t StepIntro(int32_t clock, int32_t wait);
    // An attack's end on hit points, time or the gauge (spell card or not).
    int32_t StepAttack(bool spell);
    // A phase change: a dialogue entry starts its conversation.
    int32_t Changed();
};

// "Boss_Trebbit1" and the others by boss number; "" for any other number.
const char* BossClassName(int32_t number);

// The capture flag of the stage's ship (false without a ship).
bool CaptureFlag();

struct SpellRecordTable;
// The counts a spell card adds to and its banner shows: the game's spell
// results, or in spell practice the practice's own.
SpellRecordTable& CardRecords();

// Where a boss entering spell practice flies to, above the middle of the field.
constexpr float kPracticeEntryX = 210.0f, kPracticeEntryY = 120.0f;
constexpr int32_t kPracticeEntryFrames = 120;
