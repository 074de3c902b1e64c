// The abstract scene and the fixed-period frame loop every scene runs in.
#pragma once

#include <cstdint>
#include <functional>

#include "kit/kit.h"

// What a scene's Update returns: 0 stays, anything else names the next scene.
enum SceneId : int {
    kSceneStay = 0,
    kSceneTitle = 1,
    kSceneStage = 2,
    kSceneReplay = 3,
    kSceneRecord = 4,
    kSceneResult = 6,
    kSceneEnding = 7,
    kSceneMusicRoom = 8,
    kSceneSpellPractice = 9,
    kSceneQuit = -2,
    kSceneError = -1,
};

// How the loop paces a scene's frames. Normally each frame is drawn and
// takes one period. A scene may ask for several frames per picture (the
// frames before the picture are updated without a draw and without a wait,
// so the group takes one period: fast-forward), for as many as fit in a
// period, or for a longer period per frame (slow motion). Every frame is
// still updated in order, so what the frames do never depends on it.
struct FramePace {
    int framesPerPicture = 1;  // at least this many frames for each picture
    bool fillPeriod = false;   // and more while the period has time left
    int periodScale = 1;       // each picture takes this many periods
};
// A fast-forward that fills its period stops at this many frames a picture.
constexpr int kMaxFramesPerPicture = 16;

class Scene_Base {
public:
    virtual ~Scene_Base() = default;
    // Derived versions reset the loop fields first (ResetLoopFields).
    virtual bool Init(uint8_t skipFrame) {
        ResetLoopFields(skipFrame);
        return true;
    }
    virtual bool Finalize() { return true; }
    virtual int Update() = 0;
    virtual void Draw() = 0;
    // Asked after each Update: how this frame and the next are paced.
    virtual FramePace Pace() const { return {}; }

    void ResetLoopFields(uint8_t skipFrame);

    int32_t subCounting = 0;     // while non-zero, subFrames counts frames
    int32_t subFrames = 0;
    int32_t frameCount = 0;      // loop passes in this scene
    int32_t framePeriodMs = 17;
    int32_t lastFrameMs = 0;     // last frame's length, after the lag offset
    int32_t frameStartMs = 0;
    int32_t lagMs = 0;           // how far the last frame overran the period
    int32_t lateFrames = 0;      // frames in a row that started a period behind
    uint8_t skipEnabled = 0;
    uint8_t drawThisFrame = 1;
    int32_t framesThisPicture = 0;  // frames updated since the last picture, this one included
    int32_t framesLastPicture = 1;  // frames the last picture showed the end of
};

// The 800x600 picture every scene draws into; scaled to the window each frame.
constexpr int kGameScreenWidth = 800;
constexpr int kGameScreenHeight = 600;
extern KitImage GameScreen;

class Scene_Stage;
// The running stage scene; null when none has been created.
extern Scene_Stage* CurrentStage;

// Runs the scene frame by frame until Update returns non-zero (that code), or
// -2 when the window is closing.
int RunScene(Scene_Base& scene);

// Observers of the frame loop (the headless runner's script, shots and frame
// limit): called before the frame's input is read and at the end of the
// frame, after its draw or the draw it skipped.
struct FrameHooks {
    std::function<void()> beforeInput;
    // When set, a frame the loop would draw is drawn only when this answers
    // true; the others are updated without a draw, like frames skipped for
    // lag. Play never depends on drawing, so this changes only the pictures.
    std::function<bool()> drawWanted;
    std::function<void()> afterFrame;
};
void SetFrameHooks(FrameHooks hooks);
