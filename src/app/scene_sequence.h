// One scene at a time, from the first scene until a quit, an error or the
// window closing.
#pragma once

#include <functional>
#include <memory>

#include "app/scene.h"

// Makes the scene object for a SceneId; null when it has none. Replaceable so
// that tests can run the sequence with their own scenes.
using SceneFactory = std::function<std::unique_ptr<Scene_Base>(int sceneId)>;

// The game's scenes.
std::unique_ptr<Scene_Base> MakeGameScene(int sceneId);

// The SceneId of the scene running now; 0 between scenes.
int RunningSceneId();

// Runs the sequence starting with firstScene. The last scene object is left
// in `lastScene` so that shutdown destroys it in its place. Returns 0 after a
// quit or a closed window, -1 after any error.
int RunSceneSequence(int firstScene, const SceneFactory& makeScene,
                     std::unique_ptr<Scene_Base>& lastScene);
