#include "headless/verify_replay.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "headless/fixtures.h"
#include "app/assets/special_images.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "app/startup.h"
#include "kit/kit.h"
#include "records/replay_check.h"
#include "records/replay_reader.h"
#include "records/replay_stage_files.h"
#include "stage/scene_stage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 0.017;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs the check from inside the scene sequence: the sequence starts here
// instead of at the title, every stage scene comes back here (a played-back
// stage returns the replay menu's code), and this scene either sets up the
// next stage or ends the program.
struct Verification {
    ReplayCheckPlan plan;
    size_t next = 0;             // the stage to play next
    int32_t stageFrames = 0;     // frames the stage being played has run
    std::string difference;      // the first difference, once found
    int failedStage = 0;
    int32_t failedFrame = 0;
    bool overran = false;        // the stage played on past its recorded input
    int64_t framesPlayed = 0;
    int64_t framesRecorded = 0;
    Clock::duration playTime{};
    Clock::time_point stageStart{};
    // Processor time of the thread that plays (the sound device mixes on a
    // thread of its own): the figure that holds on a loaded machine.
    double playCpu = 0.0;
    double stageCpuStart = 0.0;

    bool Failed() const { return failedStage != 0; }

    void Fail(int stage, int32_t frame, std::string what) {
        if (Failed()) return;
        failedStage = stage;
        failedFrame = frame;
        difference = std::move(what);
    }

    // After the stage's playback: the play state against the file.
    void CheckPlayedStage() {
        const ReplayStageCheck& c = plan.stages[next - 1];
        playTime += Clock::now() - stageStart;
        playCpu += ThreadCpuSeconds() - stageCpuStart;
        framesPlayed += stageFrames;
        framesRecorded += c.recordedFrames;
        if (overran) {
            Fail(c.stage, stageFrames,
                 "the recorded input ended at frame " + std::to_string(c.recordedFrames) + " and the stage played on");
            return;
        }
        std::string what = ReplayStageDifference(c, PlayState);
        if (!what.empty()) Fail(c.stage, stageFrames, what);
    }

    // Sets up the next stage's playback; false when there is none (or a stage failed).
    bool StartNextStage() {
        if (Failed() || next >= plan.stages.size()) return false;
        const ReplayStageCheck& c = plan.stages[next++];
        PlayState.playMode = 2;
        PlayState.stage = static_cast<uint16_t>(c.stage);
        PlayState.replaySlot = 1;  // the file itself is played, whatever the slot
        stageFrames = 0;
        overran = false;
        stageStart = Clock::now();
        stageCpuStart = ThreadCpuSeconds();
        return true;
    }

    // Each loop pass with a stage: a faithful playback ends by the frame after
    // its recorded input is used up (the frame that goes back to the menu).
    bool ObserveStage(const Scene_Stage& stage) {
        stageFrames = stage.frameCount;
        if (next == 0 || overran) return true;
        const ReplayStageCheck& c = plan.stages[next - 1];
        if (stageFrames > c.recordedFrames + 1) overran = true;
        return !overran;
    }
};

class Scene_ReplayCheck : public Scene_Base {
public:
    explicit Scene_ReplayCheck(Verification& v) : v_(v) {}
    bool Init(uint8_t skipFrame) override {
        ResetLoopFields(skipFrame);
        if (v_.next > 0) v_.CheckPlayedStage();
        nextScene_ = v_.StartNextStage() ? kSceneStage : kSceneQuit;
        return true;
    }
    int Update() override { return nextScene_; }
    void Draw() override {}

private:
    Verification& v_;
    int nextScene_ = kSceneQuit;
};

}  // namespace

int RunReplayVerification(const HeadlessOptions& options) {
    const std::string& file = options.verifyReplayFile;
    std::string bytes, problem;
    Verification v;
    if (!ReadReplayFileBytes(file, bytes)) {
        std::fprintf(stderr, "orrandel-headless: cannot read %s\n", file.c_str());
        return 2;
    }
    if (!ReadReplayCheckPlan(bytes, v.plan, &problem)) {
        std::fprintf(stderr, "orrandel-headless: %s is not a playable replay: %s\n", file.c_str(), problem.c_str());
        return 2;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    SetReplayPlaybackFile(ec ? file : absolute.string());

#ifndef __EMSCRIPTEN__  // the browser's page (its test hook) has its one canvas
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
#endif
    KitOptions kit;
    kit.headless = true;
    kit.virtualClock = !options.realtime;
    kit.messageBoxes = false;
    // Only a shot's pictures are ever needed on the GPU, and nobody listens:
    // no shader is compiled before a shot, no sound decoded and nothing mixed.
    kit.deferPictureUploads = true;
    kit.decodeSounds = false;
    kit.audioDevice = false;
    SetKitOptions(kit);
    SetShipInvulnerable(options.invulnerable);
    // The file is the only player: a pad plugged into the machine is neither
    // read nor looked for (no controller watch is polled every frame).
    SetPadOverride(true);

    int pass = 0;
    int shotsWritten = 0;
    bool outputFailed = false;
    FixtureDriver fixture(options.fixture);
    FrameHooks hooks;
    hooks.beforeInput = [&] {
        ++pass;
        if (CurrentStage) CurrentStage->skipEnabled = 0;
    };
    // Only the frames a shot asks for are drawn.
    bool specialPicturesMade = false;
    hooks.drawWanted = [&] {
        if (!ShotAt(options.shots, pass)) return false;
        // Drawn from other pictures: made for the first frame drawn, from the
        // same state start-up would have made them in (nothing is drawn before).
        if (!specialPicturesMade) MakeSpecialPictures();
        specialPicturesMade = true;
        return true;
    };
    hooks.afterFrame = [&] {
        for (const HeadlessShot& shot : options.shots) {
            if (shot.frame != pass) continue;
            if (SaveImagePng(GameScreen, shot.file) == 0) {
                ++shotsWritten;
            } else {
                std::fprintf(stderr, "orrandel-headless: cannot write %s\n", shot.file.c_str());
                outputFailed = true;
            }
        }
        fixture.AfterFrame();
        if (CurrentStage && !v.ObserveStage(*CurrentStage)) RequestClose();
    };
    SetFrameHooks(hooks);
    // Start-up draws nothing either: the caution fade keeps its steps unseen
    // and the warm-up is left out.
    StartupDrawHooks startup;
    startup.drawWanted = [](int) { return false; };
    startup.warmUpWanted = [] { return false; };
    startup.specialPicturesWanted = [] { return false; };
    SetStartupDrawHooks(startup);

    const Clock::time_point start = Clock::now();
    auto makeScene = [&](int sceneId) -> std::unique_ptr<Scene_Base> {
        switch (sceneId) {
            case kSceneTitle:   // where the sequence starts
            case kSceneReplay:  // where a played-back stage goes
                return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_ReplayCheck(v));
            case kSceneStage: return MakeGameScene(sceneId);
            default: return nullptr;
        }
    };
    int exitCode = RunGame(makeScene);
    SetFrameHooks({});
    SetStartupDrawHooks({});
    SetReplayPlaybackFile("");
    SetShipInvulnerable(false);
    SetPadOverride(false);
    const double total = std::chrono::duration<double>(Clock::now() - start).count();

    // A stage stopped for playing on past its input ends the sequence as a
    // closed window would; its check is still due.
    if (v.overran && v.next > 0 && !v.Failed()) v.CheckPlayedStage();
    if (v.Failed()) {
        // The file keeps each stage's result, not its frames: a difference
        // shows where the stage's playback ended.
        std::printf("replay differs in stage %d at frame %d (where its playback ended): %s\n", v.failedStage,
                    v.failedFrame, v.difference.c_str());
        return 1;
    }
    if (exitCode != 0) return exitCode;
    if (v.next < v.plan.stages.size()) {
        std::printf("replay check stopped before stage %d\n", v.plan.stages[v.next].stage);
        return 1;
    }
    const double play = std::chrono::duration<double>(v.playTime).count();
    const double cpu = v.playCpu;
    const double gameSeconds = static_cast<double>(v.framesPlayed) * kFrameSeconds;
    std::printf("replay reproduced: %zu stage(s), %lld frames played (%.1f s of play, %lld frames recorded) "
                "in %.3f s (%.3f s of its thread's processor time), %.0f times real time (%.0f by processor time); "
                "%.3f s with start-up\n",
                v.plan.stages.size(), static_cast<long long>(v.framesPlayed), gameSeconds,
                static_cast<long long>(v.framesRecorded), play, cpu, play > 0 ? gameSeconds / play : 0.0,
                cpu > 0 ? gameSeconds / cpu : 0.0, total);
    if (static_cast<size_t>(shotsWritten) != options.shots.size() && !outputFailed) {
        std::fprintf(stderr, "orrandel-headless: %zu shot(s) not taken\n", options.shots.size() - size_t(shotsWritten));
        outputFailed = true;
    }
    return outputFailed ? 1 : 0;
}
