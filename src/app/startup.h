// The program from start-up to shutdown: loads everything in its fixed order,
// runs the scene sequence and releases everything again.
#pragma once

#include <functional>

#include "app/scene_sequence.h"

// Returns the program's exit code: 0 after a normal quit or a closed window,
// -1 after any failure. Kit options are set by the caller beforehand.
int RunGame(const SceneFactory& makeScene = MakeGameScene);

// The headless runner's view of the pictures start-up draws. The caution
// fade (steps 0..51): drawWanted, when set, says which steps are drawn at all
// (the fade's timing stays the same); afterDraw runs once a step is drawn on
// the back buffer, before it is shown, to take screenshots. warmUpWanted,
// when set and false, leaves the drawing warm-up out (a run that draws no
// frame has no drawing paths to prepare). specialPicturesWanted, when set and
// false, leaves the special pictures (drawn from the loaded ones) to the
// caller, who makes them with MakeSpecialPictures before it draws a frame.
struct StartupDrawHooks {
    std::function<bool(int step)> drawWanted;
    std::function<void(int step)> afterDraw;
    std::function<bool()> warmUpWanted;
    std::function<bool()> specialPicturesWanted;
};
void SetStartupDrawHooks(StartupDrawHooks hooks);
