/*
 * Runs the game as a chain of scenes, where the code one scene ends with names the next. Each pass
 * destroys the old scene, has the factory make the new one, then calls Init, RunScene and Finalize
 * on it in that order. A quit, a closed window or a failure ends the chain, and the last code
 * decides the result.
 */
#include "app/scene_sequence.h"

#include <new>

#include "app/config.h"
#include "app/music_room/scene_music_room.h"
#include "app/title/scene_title.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/ending/scene_ending.h"
#include "records/record_scene/scene_record.h"
#include "records/replay_scene/scene_replay.h"
#include "records/result/scene_result.h"
#include "records/spell_practice/scene_spell_practice.h"
#include "stage/scene_stage.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

// Set only around RunScene, so it reads 0 during a scene's Init and Finalize.
int g_runningScene = 0;

bool IsSceneCode(int code) {
    switch (code) {
        case kSceneTitle: case kSceneStage: case kSceneReplay: case kSceneRecord:
        case kSceneResult: case kSceneEnding: case kSceneMusicRoom: case kSceneSpellPractice:
            return true;
        default:
            return false;
    }
}

}  // namespace

int RunningSceneId() { return g_runningScene; }

std::unique_ptr<Scene_Base> MakeGameScene(int sceneId) {
    switch (sceneId) {
        case kSceneTitle:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_Title());
        case kSceneStage: {
            Scene_Stage* stage = new (std::nothrow) Scene_Stage();
            // Set once the constructor has finished, so CurrentStage is not yet this stage while
            // it is being constructed. It doesn't own the stage; the returned pointer does.
            CurrentStage = stage;
            return std::unique_ptr<Scene_Base>(stage);
        }
        case kSceneReplay:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_Replay());
        case kSceneRecord:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_Record());
        case kSceneResult:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_Result());
        case kSceneEnding:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_Ending());
        case kSceneMusicRoom:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_MusicRoom());
        case kSceneSpellPractice:
            return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_SpellPractice());
        default:
            return nullptr;
    }
}

int RunSceneSequence(int firstScene, const SceneFactory& makeScene,
                     std::unique_ptr<Scene_Base>& scene) {
    int code = firstScene;
    bool running = true;
    bool windowClosed = false;
    while (code != kSceneError && running && !windowClosed) {
        if (PumpMessages() != 0) {
            windowClosed = true;
            break;
        }
        // The old scene goes before the next is made, so the two never hold their resources
        // together.
        scene.reset();
        CurrentStage = nullptr;  // the stage it pointed to is gone

        if (code == kSceneQuit) {
            running = false;
        } else if (!IsSceneCode(code)) {
            code = kSceneError;
            running = false;
        } else {
            scene = makeScene(code);
        }
        // Reached on a quit, on an unknown code and when the factory returns null. In the last
        // case code still holds the scene's id, so the result is -1.
        if (!scene) {
            running = false;
            continue;
        }

        Log("シーンの初期化を実行します。\n");
        if (!scene->Init(GameConfig.skipFrame)) {
            Log("シーンの初期化でエラーが発生しました。\n");
            // Finalize runs even after a failed Init, so a scene's Finalize must cope with a
            // half-made state.
            scene->Finalize();
            running = false;
            continue;
        }
        Log("シーンの内容を実行します。\n");
        g_runningScene = code;
        code = RunScene(*scene);
        g_runningScene = 0;
        // After these codes Finalize is not called; the scene object stays in `scene` for the
        // caller to destroy.
        if (code == kSceneError || code == kSceneStay) {
            Log("シーンの内部でエラーが発生しました。\n");
            running = false;
            continue;
        }
        Log("シーンの終了処理を実行します。\n");
        if (scene->Finalize()) {
            Log("シーンが正しく完了しました。\n");
        } else {
            Log("シーンの終了処理でエラーが発生しました。\n");
            running = false;
        }
    }
    if (code == kSceneError && !windowClosed) Log("何らかのエラーが発生したため終了します。\n");
    // Any other code left here means the chain broke off, for example after a failed Init.
    return (code == kSceneQuit || windowClosed) ? 0 : -1;
}
