// The in-game scene: one stage of play from its fade-in to its tally, with the
// pause menu, the continue offer and the practice menus. A new object is made
// for every stage, retry and replayed stage.
#pragma once

#include <cstdint>

#include "app/input.h"
#include "app/menus/menu_cursor.h"
#include "app/menus/name_entry.h"
#include "app/scene.h"
#include "effects/field_background.h"
#include "objects/spawner/spawner.h"
#include "objects/spawner/spawner_host.h"
#include "records/replay_stage_files.h"
#include "stage/dialogue.h"
#include "stage/replay_speed.h"
#include "stage/stage_lists.h"
#include "stage/stage_state.h"
#include "stage/stage_tally.h"

class MyShip;
class Boss;

// Where the ship starts, in field coordinates.
constexpr float kShipStartX = 210.0f;
constexpr float kShipStartY = 490.0f;
// The field picture: the 420x540 field with a 10-pixel margin.
constexpr int kFieldImageWidth = 440;
constexpr int kFieldImageHeight = 560;

class Scene_Stage : public Scene_Base, public SpawnHost {
public:
    Scene_Stage();

    bool Init(uint8_t skipFrame) override;
    int Update() override;
    void Draw() override;
    bool Finalize() override;
    // A watched replay plays faster or slower while keys are held.
    FramePace Pace() const override;

    // The ship calls this when its last life is gone.
    void OnLastLifeLost();
    // A boss or the script opens the next conversation.
    void StartDialogue() override;
    // The script: the final boss is gone (tally), and the stage fades out.
    void StageClearEvent() override;
    void StageEndEvent() override;

    TaskList* EnemyList() override { return ListOrNull(kListEnemy); }
    TaskList* BossList() override { return ListOrNull(kListBoss); }
    TaskList* BombList() override { return ListOrNull(kListBomb); }
    TaskList* NoticeList() override { return ListOrNull(kListNotice); }
    TaskList* InfoList() override { return ListOrNull(kListInfo); }
    void ReleaseCameraHold() override;
    void SetBackgroundEvent() override;

    StageLists lists;
    MyShip* ship = nullptr;
    Boss* currentBoss = nullptr;
    SpawnTable spawner;
    DialoguePlayer dialogue;
    FieldBackground field;  // the 3D background
    uint8_t cameraHold = 0;  // the field's camera script waits for the script's camera event
    KitImage fieldImage = -1;
    KitImage workImageA = -1, workImageB = -1;  // bosses' screen effects

    FrameInput input;
    // The buttons of the last play frame: a play frame's newly pressed bits
    // count from it, so what is held in a menu between play frames (which the
    // replay never sees) cannot change them.
    uint8_t lastPlayButtons = 0;
    InputRecord inputRecord;  // held run and runs; position PlayState.inputCursor

    int32_t state = kStagePlaying;
    int32_t menuLevel = kMenuPause;
    MenuCursor mainCursor, confirmCursor, continueCursor;
    NameEntry nameEntry;
    uint8_t newRecord = 0;     // Finalize saves the score file
    int32_t stageFrame = 0;    // the clock the script runs on
    int32_t endFrame = 0;      // frameCount at which the stage ends, or 0
    StageClearTally* tally = nullptr;  // points at tallyStorage while a tally runs
    uint8_t stageCleared = 0;  // the replay part is stored under the stage just played

    uint32_t fieldGauge = 0;
    uint16_t fieldElapsed = 0, fieldAfter = 0;
    uint16_t fieldSeason = 0;  // picture set of the falling leaves
    uint8_t bossPresent = 0;       // stops the stage clock
    uint8_t backgroundHidden = 0;  // the 3D field is left out
    uint8_t colourAActive = 0, colourBActive = 0;  // set by the ship
    uint8_t shotTypeAtStart = 0;
    ReplayStageSettings replaySettings;  // of the played-back run

    // Which record the panel's hi-score line shows: 0 a full game's, 1 practice.
    int RecordMode() const;

    // The clock stands during a dialogue, while a boss is present and during the tally.
    bool ClockRuns() const;

private:
    TaskList* ListOrNull(StageListId id) { return lists.Created() ? &lists[id] : nullptr; }

    // stage_input.cpp
    void ReadStageInput();
    void TogglePause();
    // stage_update.cpp
    void PlayUpdate();
    void StepTallyIfAny();
    // stage_menus.cpp
    int MenuUpdate();
    int PauseMenuUpdate();
    void ContinueMenuUpdate();
    int PracticeMenuUpdate();
    void NameEntryUpdate();
    void ShowPracticeMenu(StageState next, StageMenuLevel level);
    // stage_end_checks.cpp
    int EndOfFrameChecks();
    // spell_practice_stage.cpp: the practised card's boss at its declaration,
    // and the end of the run once the card is over.
    bool StartSpellPractice();
    int SpellPracticeChecks();
    void EndSpellPractice();
    // replay_speed_stage.cpp: the speed of a watched replay now.
    ReplaySpeed PlaybackSpeedNow() const;
    // stage_draw.cpp
    void DrawLayers();
    void DrawFieldFrame();
    // stage_menu_draw.cpp
    void DrawMenu();

    StageClearTally tallyStorage;
};
