// The replay menu: the 15 slots listed from the replay files. Entered from
// the title to pick a replay (and its stage) to watch, or after a run to save
// its replay into a slot under a typed record name.
#pragma once

#include <cstdint>

#include "app/menus/menu_cursor.h"
#include "app/menus/name_entry.h"
#include "app/scene.h"
#include "records/replay_file.h"
#include "records/replay_format.h"

enum ReplayMenuMode : int32_t {
    kReplaySaveQuestion = 0,
    kReplaySlotList = 1,
    kReplayNameEntry = 2,
    kReplayOverwriteQuestion = 3,
    kReplayStageChoice = 4,
    kReplayNoData = 5,
    kReplayCannotSave = 6,
};

enum ReplayYesNo : int32_t { kReplayYes = 0, kReplayNo = 1 };

constexpr int32_t kReplayFadeInFrames = 30;
constexpr int32_t kReplayLeaveFrames = 60;  // fade-out before the next scene

class Scene_Replay : public Scene_Base {
public:
    Scene_Replay();

    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    int32_t mode = kReplaySlotList;
    int32_t modeFrames = 0;
    MenuCursor yesNo;       // はい, いいえ
    MenuCursor slotCursor;  // slots 1..15
    MenuCursor stageCursor; // stages 1, 2
    ReplaySlotEntry slots[kReplaySlots];
    ReplaySaveInfo saveInfo;   // the run to be saved
    ReplaySlotEntry pending;   // the same, as a slot line
    NameEntry entry;
    uint8_t viewing = 0;  // entered from the title to watch
    uint8_t saved = 0;    // a save has been tried in this visit

private:
    void LoadSlots();
    void StartWatching();
    void StartSaving();
    void Choose(int sceneId);
    void Leave();
    void UpdateQuestion();
    void UpdateWatchList();
    void UpdateSaveList();
    void UpdateNameEntry();
    void UpdateOverwrite();
    void UpdateStageChoice();

    // replay_draw.cpp
    void DrawSlots();
    void DrawVeil();
    void DrawQuestion(const char* textName);
    void DrawNamePanel();
    void DrawStagePanel();
};
