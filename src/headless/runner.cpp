/*
 * Runs one headless game from options to exit code. The kit options, audio capture and hooks are
 * set before RunGame, and during the game the hooks do the work: they feed the scripted pad,
 * choose which frames are drawn, save shots and fire the fixture. They share the pass counter and
 * the script player, so their order within a pass matters. Afterwards the hooks are taken off, the
 * audio files and state dump are finished, and shots that were not taken are counted.
 */
#include "headless/runner.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless/audio_meter.h"
#include "headless/fixtures.h"
#include "headless/input_script.h"
#include "headless/options.h"
#include "headless/stage_watch.h"
#include "headless/state_dump.h"
#include "headless/verify_replay.h"
#include "app/ini_file.h"
#include "app/scene.h"
#include "app/startup.h"
#include "kit/kit.h"
#include "player/my_ship.h"

int RunHeadless(int argc, const char* const* argv) {
    HeadlessOptions options;
    std::string error;
    if (!ParseHeadlessOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "orrandel-headless: %s\n%s", error.c_str(), kHeadlessUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kHeadlessUsage, stdout);
        return 0;
    }
    // Replay verification takes over completely: the input script and the hooks below are not set
    // up for it.
    if (!options.verifyReplayFile.empty()) return RunReplayVerification(options);
    InputScript script;
    if (!options.inputFile.empty() && !script.Load(options.inputFile, &error)) {
        std::fprintf(stderr, "orrandel-headless: %s\n", error.c_str());
        return 2;
    }

    // Before SDL starts: no display and (unless asked for) no sound device are needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // With --sound the variable stays as the environment has it, so the caller picks the driver.
    if (!options.sound) setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitOptions kit;
    kit.headless = true;
    kit.headlessSound = options.sound;
    kit.virtualClock = !options.realtime;
    kit.messageBoxes = false;
    // Only the pictures a shot shows are ever needed on the GPU.
    kit.deferPictureUploads = !options.drawAll;
    SetKitOptions(kit);

    AudioMeter meter;
    const bool capture = !options.audioStatsFile.empty() || !options.audioWavFile.empty();
    // Tried before the game starts, so that a bad path ends the run at once and not after a long
    // game.
    if (!options.audioWavFile.empty() && !meter.WriteWav(options.audioWavFile)) {
        std::fprintf(stderr, "orrandel-headless: cannot write %s\n", options.audioWavFile.c_str());
        return 1;
    }
    if (capture) SetAudioCapture([&meter](const int16_t* samples, int frames) { meter.Add(samples, frames); });

    int pass = 0;
    int shotsWritten = 0;
    bool outputFailed = false;
    // Only successful writes are counted. A failed one is noted for the exit code and the game
    // plays on.
    auto save = [&](KitImage image, const std::string& file) {
        if (SaveImagePng(image, file) == 0) {
            ++shotsWritten;
        } else {
            std::fprintf(stderr, "orrandel-headless: cannot write %s\n", file.c_str());
            outputFailed = true;
        }
    };
    ScriptPlayer player(script);
    FixtureDriver fixture(options.fixture);
    StageWatch watch;
    FrameHooks hooks;
    // Moves pass on before anything reads it, so the first pass is 1, as the script and --shot
    // count. Without an input file the pad is not overridden.
    hooks.beforeInput = [&] {
        ++pass;
        if (!options.inputFile.empty()) {
            ScriptedPad pad = player.PadFor(pass);
            SetPadOverride(true, pad.bits, pad.stickX, pad.stickY);
        }
    };
    // Drawing is most of a frame's cost on a software renderer, and nobody
    // sees a frame no shot asks for.
    hooks.drawWanted = [&] {
        return options.drawAll || ShotAt(options.shots, pass) || !player.ShotsAt(pass).empty();
    };
    // The order matters: the script's shots are looked up before AfterPass, which may move the
    // anchor they are counted from, and the watch looks before the fixture adds this frame's
    // bullets.
    hooks.afterFrame = [&] {
        for (const HeadlessShot& shot : options.shots)
            if (shot.frame == pass) save(GameScreen, shot.file);
        for (const std::string& file : player.ShotsAt(pass)) save(GameScreen, file);
        // After the frame is drawn and shot: the fixture's bullets get their
        // first update in the next play frame.
        watch.Observe();
        fixture.AfterFrame();
        player.AfterPass(pass, SituationHolds);
        if (options.frames > 0 && pass == options.frames) RequestClose();
    };
    SetFrameHooks(hooks);
    StartupDrawHooks caution;
    caution.drawWanted = [&](int step) { return options.drawAll || ShotAt(options.cautionShots, step); };
    caution.afterDraw = [&](int step) {
        for (const HeadlessShot& shot : options.cautionShots)
            if (shot.frame == step) save(kBackBuffer, shot.file);
    };
    // Nothing shown to anyone needs the drawing paths prepared.
    caution.warmUpWanted = [&] { return options.drawAll; };
    SetStartupDrawHooks(caution);

    SetShipInvulnerable(options.invulnerable);
    int exitCode = RunGame();
    SetShipInvulnerable(false);
    // The hooks and the capture refer to local variables of this function, so they must be gone
    // before it returns.
    SetFrameHooks({});
    SetStartupDrawHooks({});
    SetAudioCapture({});
    if (!meter.Finish()) {
        std::fprintf(stderr, "orrandel-headless: cannot write %s\n", options.audioWavFile.c_str());
        outputFailed = true;
    }
    if (!options.audioStatsFile.empty() && !WriteFileReplacing(options.audioStatsFile, meter.Json())) {
        std::fprintf(stderr, "orrandel-headless: cannot write %s\n", options.audioStatsFile.c_str());
        outputFailed = true;
    }

    // Wanted less written: three shots asked for and two saved leave one. A failed write also
    // counts as missing, which is why the message below is held back once an output has failed.
    size_t shotsMissing = options.shots.size() + options.cautionShots.size() + player.ShotCount() -
                          static_cast<size_t>(shotsWritten);
    // Only a message: an unmet wait does not change the exit code by itself.
    if (!player.PendingWait().empty())
        std::fprintf(stderr, "orrandel-headless: the game ended after %d frames while the input waited for '%s'\n",
                     pass, player.PendingWait().c_str());
    if (shotsMissing > 0 && !outputFailed) {
        std::fprintf(stderr, "orrandel-headless: the game ended after %d frames; %zu shot(s) not taken\n",
                     pass, shotsMissing);
        outputFailed = true;
    }
    if (!options.dumpStateFile.empty() && !WritePlayStateJson(options.dumpStateFile, &watch)) {
        std::fprintf(stderr, "orrandel-headless: cannot write %s\n", options.dumpStateFile.c_str());
        outputFailed = true;
    }
    // The game's own failure code goes before a failed output.
    if (exitCode != 0) return exitCode;
    return outputFailed ? 1 : 0;
}
