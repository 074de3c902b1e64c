#include "stage/scene_stage.h"

#include "app/config.h"
#include "app/assets/music.h"
#include "app/assets/sound_table.h"
#include "app/play_state.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "player/gauge_field.h"
#include "records/score_file.h"
#include "stage/play_state_reset.h"
#include "stage/stage_data.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

void DeleteImageIfAny(KitImage& image) {
    if (image != -1) DeleteImage(image);
    image = -1;
}

}  // namespace

Scene_Stage::Scene_Stage()
    : mainCursor(MakeMenuCursor(3, true, true)),
      confirmCursor(MakeMenuCursor(2, true, true)),
      continueCursor(MakeMenuCursor(2, true, true)) {}

bool Scene_Stage::Init(uint8_t skipFrame) {
    Log("ステージ画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    CurrentStage = this;

    state = kStagePlaying;
    newRecord = 0;
    stageFrame = 0;
    endFrame = 0;
    tally = nullptr;
    PlayStateRecord& p = PlayState;
    p.stageScoreLow = p.stageScoreHigh = 0;
    if (p.playMode == kPlayPractice) p.lives = 6;
    // A miss in spell practice fails the card: the run ends with it.
    if (p.playMode == kPlaySpellPractice) p.lives = 1;
    if (p.stage >= 1 && p.stage <= 3) ScoreData.stageReached[p.stage - 1] = 1;
    shotTypeAtStart = GameConfig.shotType;
    ClearInputRecord(inputRecord);
    input = FrameInput{};
    lastPlayButtons = 0;

    if (p.playMode == 0 || p.playMode == 1) {
        // Sets stageStartTime; a failed write only makes the run unsavable.
        WriteStageSnapshot();
    } else if (p.playMode == 2) {
        replaySettings = ReplayStageSettings{};
        if (LoadReplayStage(inputRecord, replaySettings)) {
            shotTypeAtStart = replaySettings.shotType;  // the recorded run's shots
        } else {
            // A damaged or missing replay goes back to the replay menu at once.
            Log("リプレイデータの読み込みに失敗しました。\n");
            state = kStageReplayDone;
            endFrame = 1;
        }
    } else if (p.playMode == kPlaySpellPractice) {
        p.stageStartTime = GetTimeMs();  // nothing is recorded: any seed will do
    }

    if (!lists.Create()) return false;
    // SHIP: take the ship from the ship list at (kShipStartX, kShipStartY); none yet means no ship.

    SaveSpellRecords();

    // Spell practice has no script and no conversation: its boss alone.
    const bool wholeStage = p.playMode != kPlaySpellPractice;
    if (wholeStage && !LoadStageScript(spawner, p.stage)) return false;
    if (wholeStage && !LoadStageDialogue(dialogue, p.character, p.stage)) return false;
    // The first rows' scenery is scattered with random numbers too: drawn
    // from the start time, a replay shows the same landscape. Play's own
    // numbers start from the seeding below all the same.
    SeedRandom(p.stageStartTime);
    if (!SetupField(field, p.stage, true)) return false;
    fieldImage = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
    workImageA = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
    workImageB = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
    if (fieldImage == -1 || workImageA == -1 || workImageB == -1) return false;

    // Every random number of the stage follows from its start time, so a
    // replay that restores the time replays the same numbers.
    SeedRandom(p.stageStartTime);
    return wholeStage || StartSpellPractice();
}

int Scene_Stage::RecordMode() const {
    if (PlayState.playMode == 2 || PlayState.playMode == 5) return replaySettings.playMode;
    return PlayState.playMode == 1 ? 1 : 0;
}

bool Scene_Stage::ClockRuns() const { return !dialogue.active && !bossPresent && tally == nullptr; }

int Scene_Stage::Update() {
    ReadStageInput();
    if (IsPlayState(state)) {
        PlayUpdate();
    } else if (int code = MenuUpdate()) {
        return code;
    }
    return EndOfFrameChecks();
}

void Scene_Stage::StartDialogue() {
    if (fieldGauge > 0) EndField(*this, kEndFieldEarly);
    ::StartDialogue(dialogue);
}

void Scene_Stage::StageClearEvent() {
    if (fieldGauge > 0) EndField(*this, kEndFieldEarly);
    state = kStageClear;
    tallyStorage = MakeStageClearTally(this, PlayState.stage);
    tally = &tallyStorage;
}

void Scene_Stage::StageEndEvent() {
    if (fieldGauge > 0) EndField(*this, kEndFieldEarly);
    endFrame = frameCount + 30;
}

void Scene_Stage::ReleaseCameraHold() {
    cameraHold = 0;
}

void Scene_Stage::SetBackgroundEvent() {
    field.eventRow = 1;
}

void Scene_Stage::OnLastLifeLost() {
    const PlayStateRecord& p = PlayState;
    switch (p.playMode) {
        case 0:
            if (ContinuesUsedUp()) {
                state = kStageRunOver;
            } else {
                state = kStageMenu;
                menuLevel = kMenuContinue;
                continueCursor.selected = 0;
            }
            break;
        case 1: {
            const ScoreRecord* record = PracticeRecord(p.character, p.difficulty, p.stage);
            if (record && PracticeRecordBeaten(*record, p.scoreHigh, p.scoreLow, false)) {
                state = kStageNameEntryOver;
                menuLevel = kMenuNameOver;
                nameEntry = NameEntry{};
                newRecord = 1;
            } else {
                ShowPracticeMenu(kStageMenu, kMenuPracticeOver);
            }
            break;
        }
        case 2:
            state = kStageReplayLost;
            PlayState.playMode = 5;
            break;
        case kPlaySpellPractice:
            EndSpellPractice();  // the card was started and not captured
            break;
        default:
            break;
    }
}

bool Scene_Stage::Finalize() {
    ReleaseField(field);
    if (lists.Created()) lists.Destroy();
    ship = nullptr;
    currentBoss = nullptr;
    tally = nullptr;
    spawner = SpawnTable{};
    dialogue = DialoguePlayer{};

    DeleteImageIfAny(fieldImage);
    DeleteImageIfAny(workImageA);
    DeleteImageIfAny(workImageB);

    for (int track = 0; track < kMusicTrackCount; ++track) StopMusic(track);

    if (PlayState.playMode == 0 || PlayState.playMode == 1) {
        // A cleared stage has already advanced PlayState.stage.
        WriteStageInput(inputRecord, stageCleared ? PlayState.stage - 1 : PlayState.stage);
    }
    if (newRecord) SaveScore();  // a failed write loses only this record
    // However the practice ended (card over, missed, left from the pause
    // menu), the card's start counts; a failed write loses only this run's.
    if (PlayState.playMode == kPlaySpellPractice) SaveSpellPracticeRecords();

    if (CurrentStage == this) CurrentStage = nullptr;
    Log("ステージ画面を終了しました。\n");
    return true;
}
