// A recorded stage played back from its saved replay, and the same input
// played twice, reproduce frame for frame: the frame input, the bullets the
// seeded generator sends out, the enemies and items of the stage script, the
// beams and rings, the ship, the boss, the 3D background's camera and
// scenery, the play state and the pictures. The
// ship switches, slows, shoots and bombs, the rain fixture's aimed colour A,
// colour B and plain bullets make it absorb, graze and be hit, and the beams
// fixture's beams (every mode, one turning) and rings, keyed to the ship, do
// the same; the mid-boss is fought under it, shot held, to the end.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/fixtures.h"
#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_records.h"
#include "effects/barrier.h"
#include "objects/tasks/attack.h"
#include "objects/tasks/character.h"
#include "objects/enemies/enemy_base.h"
#include "objects/bullets/eshot.h"
#include "objects/items/item.h"
#include "objects/beams/plaser.h"
#include "records/replay_file.h"
#include "player/my_ship.h"
#include "records/replay_format.h"
#include "stage/replay_speed.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

// The stage-1 script clears at stage frame 10820; both bosses stop the
// clock while they are there. Every frame up to the clear is compared.
constexpr int kFrameLimit = 40000;
// Pictures compared: the rain, the beams, the first fairies and spirits, the
// big fuzzball and the second half's dragonflies and tengu.
constexpr int kShotFrames[] = {100, 250, 400, 480, 1000, 1480, 3150, 5300, 5800};
// And one of each of the boss's three spell cards, 300 frames into it.
constexpr int32_t kCardPhases[] = {7, 11, 14};
constexpr int32_t kCardShotFrame = 300;
constexpr size_t kPictures = std::size(kShotFrames) + std::size(kCardPhases);
// The rain stops here, so the misses it causes leave lives to spare.
constexpr int kRainFrames = 1000;

// A varied pad and stick for every frame: runs of different lengths, every
// direction and button but pause, and the stick swinging.
struct ScriptedInput {
    uint32_t pad;
    int stickX, stickY;
};
// A watched replay shows its speed at the foot of the panel; the rest of
// the picture is the recorded run's.
std::string WithoutSpeedIndicator(std::string pixels, int width) {
    const ScreenBox& box = kReplaySpeedBox;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
            if (at + 4 <= pixels.size()) pixels.replace(at, 4, 4, '\0');
        }
    return pixels;
}

ScriptedInput ScriptFor(int frame) {
    static const uint32_t kPads[] = {0,     kShot,          kShot | kPadLeft,  kSlow | kPadUp,
                                     kBomb, kShot | kSwitch, kPadRight | kPadDown, kShot | kSlow | kPadLeft};
    const int run = frame / (3 + frame % 7);
    return {kPads[run % 8], (frame * 37) % 2001 - 1000, (frame * 53) % 2001 - 1000};
}

// What one frame of play left behind.
struct FrameTrace {
    FrameInput input;
    int32_t stageFrame = 0;
    int bullets = 0;
    uint64_t bulletHash = 0;  // position, velocity and graze mark of every bullet, in list order
    int enemies = 0, items = 0;
    uint64_t enemyHash = 0;   // position, velocity, count, hit points and flags of every enemy
    uint64_t itemHash = 0;    // position, velocity and state of every item
    uint64_t shipHash = 0;    // the ship's position, velocity, state, support and circle
    uint32_t fieldGauge = 0;
    uint64_t backgroundHash = 0;  // the camera, the script's place and every scenery slot
    int beamSegments = 0, rings = 0;
    uint64_t beamHash = 0;    // every segment's position, width and hit bits; every ring's place and growth
    // The boss in play: phase, attack, hit points, frames left; -1 when none.
    int32_t bossPhase = -1, bossAttack = -1, bossHp = -1, bossTimer = -1;
    uint64_t bossHash = 0;  // its position and velocity

    bool operator==(const FrameTrace& o) const {
        return input.buttons == o.input.buttons && input.pressed == o.input.pressed &&
               input.stickX == o.input.stickX && input.stickY == o.input.stickY &&
               stageFrame == o.stageFrame && bullets == o.bullets && bulletHash == o.bulletHash &&
               enemies == o.enemies && enemyHash == o.enemyHash && items == o.items && itemHash == o.itemHash &&
               shipHash == o.shipHash && fieldGauge == o.fieldGauge && beamSegments == o.beamSegments &&
               rings == o.rings && beamHash == o.beamHash && bossPhase == o.bossPhase &&
               bossAttack == o.bossAttack && bossHp == o.bossHp && bossTimer == o.bossTimer &&
               bossHash == o.bossHash && backgroundHash == o.backgroundHash;
    }
};

void HashBytes(uint64_t& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
}

// The play state's fields the stage plays with. The play mode and slot
// differ between recording and playback by definition, and the input cursor
// counts runs written while recording but runs read while playing back.
// Field by field: padding bytes are not part of the state.
std::string PlayFields(const PlayStateRecord& copy) {
    std::string s;
    auto add = [&s](const auto& v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(copy.difficulty), add(copy.character), add(copy.scoreHigh), add(copy.scoreLow);
    add(copy.stageScoreHigh), add(copy.stageScoreLow), add(copy.extendIndex), add(copy.releaseCount);
    add(copy.gauge), add(copy.lives), add(copy.bombs), add(copy.stage), add(copy.graze);
    add(copy.gaugeItems), add(copy.itemValue), add(copy.enemiesDestroyed), add(copy.grazeAll);
    add(copy.gaugeItemsAll), add(copy.itemValueAll), add(copy.enemiesDestroyedAll);
    add(copy.spellsEnded), add(copy.spellsCaptured), add(copy.spellsTimedOut), add(copy.itemsCollected);
    add(copy.itemsSpawned), add(copy.bombsUsed), add(copy.misses), add(copy.bombsAtMisses);
    add(copy.stageStartTime), add(copy.replaySavable), add(copy.replayWriteFailed);
    return s;
}

// What the recorded run went through, so a passing comparison means something.
struct RunEvents {
    bool slowed = false, switched = false, hit = false;
    bool cameraHeld = false;  // the background's camera waited for the script's camera event
    int maxBeamSegments = 0, maxRings = 0;
    int mostEnemies = 0, mostItems = 0;
    int bossFrames = 0;        // frames with a boss in play
    int bossAttacksEnded[5] = {};  // the most attacks each boss (by number) had ended
    bool bossDamaged = false;
};

struct RunTrace {
    RunEvents events;
    std::vector<FrameTrace> frames;
    std::vector<std::string> playStates;  // PlayFields after every frame
    std::vector<std::string> pictures;    // GameScreen at kShotFrames and in the cards
    int32_t startTime = 0;
};

class ReplayReproduce : public StageTest {
protected:
    static void SetUpTestSuite() {
        StageTest::SetUpTestSuite();
        WaitMs(4321);  // the virtual clock: a start time, and so a seed, that is not 0
    }

    // Plays `stageNumber` of a normal game or practice (playMode 0 or 1) or
    // of the replay in `slot` (playMode 2, no pad input) up to the clear event. Every frame
    // a gun of the test (which shots and bombs pass through) fires bullets
    // whose number and angles come from the seeded generator and the frame's
    // input; for the first kRainFrames frames the rain fixture aims at the
    // ship as well. The lives are filled up again after every frame, the
    // same in the recording and the playback: a game over would end the
    // comparison.
    //
    // With a pause frame, the recording holds shot up to that play frame,
    // pauses, lets go during the pause and resumes with shot held; a
    // conversation (as a boss would open it) runs from the dialogue frame.
    // Paused frames are not play frames: they are neither traced nor fired on.
    RunTrace PlayToClear(int playMode, int slot = 0, int pauseAt = 0, int dialogueAt = 0) {
        RunTrace trace;
        // A watched replay must add no spell-card counts of its own.
        const SpellRecordTable spellsAtStart = SpellRecords;
        PlayState.character = 0;
        PlayState.replaySlot = static_cast<uint16_t>(slot);
        PlayState.lives = 9;  // the rain takes a few; a game over would end the comparison
        Start(playMode, stageNumber, 2);
        if (HasFatalFailure()) return trace;
        trace.startTime = PlayState.stageStartTime;
        Enemy* gun = Spawn<Enemy>(stage->lists[kListEnemy], 210.0f, 120.0f, 1000, 6);
        EXPECT_NE(gun, nullptr);
        if (gun == nullptr) return trace;
        gun->flags = kUnitNoHit;
        size_t shot = 0;
        for (int f = 1; stage->state != kStageClear && f <= kFrameLimit; ++f) {
            ScriptedInput in = playMode == 2 ? ScriptedInput{0, 0, 0} : ScriptFor(f);
            // Once a boss is there the player sits under it, shot and slow
            // held, and its bullets pass through the ship (the runner's
            // fixture) so the fight runs to its end; its conversations are
            // moved on by tapping shot. Playback, which sees the same boss on
            // the same frames, does the same.
            const Boss* boss = stage->currentBoss;
            SetShipInvulnerable(boss != nullptr);
            if (playMode != 2 && boss != nullptr && stage->ship != nullptr) {
                const float dx = boss->x - stage->ship->x;
                const uint32_t shotPad = stage->dialogue.active && f % 2 == 0 ? 0u : kShot;
                in = {shotPad | kSlow | (dx < -3.0f ? kPadLeft : dx > 3.0f ? kPadRight : 0u) |
                          (stage->ship->y > 400.0f ? kPadUp : 0u),
                      0, 0};
            }
            if (playMode != 2 && pauseAt > 0 && f > pauseAt - 5 && f <= pauseAt + 1) {
                if (f == pauseAt + 1) {
                    PauseFrames(kPause, 1);  // pause, shot let go
                    PauseFrames(0, 10);
                    in.pad = kPause | kShot;  // resume with shot held again
                } else {
                    in.pad = kShot;
                }
            }
            ++stage->frameCount;
            UpdateInput(in.pad, in.stickX, in.stickY);
            EXPECT_EQ(stage->Update(), kSceneStay) << "frame " << f;
            if (f == dialogueAt) stage->StartDialogue();
            PlayState.lives = 9;
            const FrameInput& fi = stage->input;
            // The script's last sweep takes the gun with every other enemy.
            if (gun != nullptr && !gun->alive) gun = nullptr;
            // The gun sways with the stick and fires more while shot is held.
            if (gun != nullptr) gun->x = 60.0f + static_cast<float>(fi.stickX) * 1.2f;
            const int count = gun == nullptr ? 0 : 1 + Random(2) + ((fi.buttons & 0x10) ? 2 : 0);
            for (int i = 0; i < count; ++i) {
                const float angle = static_cast<float>(Random(6283)) / 1000.0f;
                const float speed = 1.0f + static_cast<float>(Random(30)) / 10.0f;
                FireBullet(*gun, speed, angle, static_cast<uint16_t>(101 + Random(5) * 6), Random(1));
            }
            EXPECT_NE(stage->ship, nullptr) << "the ship is taken on the first play frame";
            if (stage->ship == nullptr) break;
            const MyShip& ship = *stage->ship;
            if (ship.count <= kRainFrames && stage->state == kStagePlaying)
                FireFixtureFrame(BulletFixture::kRain, ship.count, ship.x, ship.y);
            // Stage 2's carriers and turrets lay their own beams and rings.
            if (stage->state == kStagePlaying && stageNumber == 1)
                FireFixtureFrame(BulletFixture::kBeams, ship.count, ship.x, ship.y);
            FrameTrace t;
            t.input = fi;
            t.stageFrame = stage->stageFrame;
            uint64_t h = 1469598103934665603ull;
            stage->lists[kListBullet].ForEach([&](Task& task) {
                const auto& c = static_cast<const Character&>(task);
                HashBytes(h, &c.x, sizeof c.x);
                HashBytes(h, &c.y, sizeof c.y);
                HashBytes(h, &c.vx, sizeof c.vx);
                HashBytes(h, &c.vy, sizeof c.vy);
                HashBytes(h, &static_cast<const Attack&>(task).grazed, 1);
                ++t.bullets;
            });
            t.bulletHash = h;
            uint64_t eh = 1469598103934665603ull;
            stage->lists[kListEnemy].ForEach([&](Task& task) {
                const auto& e = static_cast<const Enemy&>(task);
                for (const float* v : {&e.x, &e.y, &e.vx, &e.vy}) HashBytes(eh, v, sizeof *v);
                HashBytes(eh, &e.count, sizeof e.count);
                HashBytes(eh, &e.hp, sizeof e.hp);
                HashBytes(eh, &e.flags, sizeof e.flags);
                ++t.enemies;
            });
            t.enemyHash = eh;
            uint64_t ih = 1469598103934665603ull;
            stage->lists[kListItem].ForEach([&](Task& task) {
                const auto& item = static_cast<const Item&>(task);
                for (const float* v : {&item.x, &item.y, &item.vx, &item.vy}) HashBytes(ih, v, sizeof *v);
                HashBytes(ih, &item.attracted, 1);
                HashBytes(ih, &item.scattering, 1);
                HashBytes(ih, &item.variant, 1);
                ++t.items;
            });
            t.itemHash = ih;
            uint64_t s = 1469598103934665603ull;
            for (const void* field : {static_cast<const void*>(&ship.x), static_cast<const void*>(&ship.y),
                                      static_cast<const void*>(&ship.vx), static_cast<const void*>(&ship.vy),
                                      static_cast<const void*>(&ship.supportX),
                                      static_cast<const void*>(&ship.supportY)})
                HashBytes(s, field, sizeof(float));
            HashBytes(s, &ship.state, sizeof ship.state);
            HashBytes(s, &ship.stateTimer, sizeof ship.stateTimer);
            HashBytes(s, &ship.supportB, sizeof ship.supportB);
            HashBytes(s, &ship.switchLockout, sizeof ship.switchLockout);
            t.shipHash = s;
            t.fieldGauge = stage->fieldGauge;
            const FieldBackground& bg = stage->field;
            uint64_t bgh = 1469598103934665603ull;
            for (float v : {bg.camX, bg.camY, bg.speed, bg.yaw, bg.pitch, bg.roll, bg.fogStart, bg.fogEnd, bg.fogR,
                            bg.brightness, bg.rowZ})
                HashBytes(bgh, &v, sizeof v);
            HashBytes(bgh, &bg.scriptPos, sizeof bg.scriptPos);
            HashBytes(bgh, &bg.framesLeft, sizeof bg.framesLeft);
            for (const FieldObject& o : bg.objects) {
                if (!o.active) break;
                for (float v : {o.x, o.y, o.z, o.rotY, o.scale}) HashBytes(bgh, &v, sizeof v);
            }
            t.backgroundHash = bgh;
            trace.events.cameraHeld |= stage->cameraHold != 0;
            uint64_t b = 1469598103934665603ull;
            stage->lists[kListBeam].ForEach([&](Task& task) {
                const auto& segment = static_cast<const PLaser&>(task);
                for (float v : {segment.x, segment.y, segment.widthScale}) HashBytes(b, &v, sizeof v);
                HashBytes(b, &segment.noHit, 1);
                ++t.beamSegments;
            });
            stage->lists[kListBarrier].ForEach([&](Task& task) {
                const auto& ring = static_cast<const Barrier&>(task);
                for (float v : {ring.x, ring.y, ring.radius}) HashBytes(b, &v, sizeof v);
                HashBytes(b, &ring.growth, sizeof ring.growth);
                ++t.rings;
            });
            t.beamHash = b;
            trace.events.maxBeamSegments = std::max(trace.events.maxBeamSegments, t.beamSegments);
            trace.events.maxRings = std::max(trace.events.maxRings, t.rings);
            if (const Boss* b = stage->currentBoss) {
                t.bossPhase = b->phaseIndex;
                t.bossAttack = b->attackNumber;
                t.bossHp = b->hp;
                t.bossTimer = b->phaseRunning ? b->attack.timeLimit - b->phaseFrames : 0;
                uint64_t bh = 1469598103934665603ull;
                for (const float* v : {&b->x, &b->y, &b->vx, &b->vy}) HashBytes(bh, v, sizeof(float));
                t.bossHash = bh;
                trace.events.bossFrames += 1;
                int& ended = trace.events.bossAttacksEnded[std::clamp(b->bossNumber, 0, 4)];
                ended = std::max(ended, b->attackNumber);
                trace.events.bossDamaged |= b->phaseRunning && b->hp < b->attack.maxHp;
            }
            trace.events.slowed |= (fi.buttons & kButtonSlow) != 0;
            trace.events.switched |= ship.supportB != 0;
            trace.events.hit |= ship.state == kShipHit;
            trace.events.mostEnemies = std::max(trace.events.mostEnemies, t.enemies);
            trace.events.mostItems = std::max(trace.events.mostItems, t.items);
            trace.frames.push_back(t);
            trace.playStates.push_back(PlayFields(PlayState));
            const Boss* card = stage->currentBoss;
            const bool inCard = card != nullptr && card->bossNumber == kBossSollvane &&
                                card->phaseFrames == kCardShotFrame &&
                                std::find(std::begin(kCardPhases), std::end(kCardPhases), card->phaseIndex) !=
                                    std::end(kCardPhases);
            if ((shot < std::size(kShotFrames) && f == kShotFrames[shot]) || inCard) {
                if (!inCard) ++shot;
                // The card banner shows the program's counts, which the
                // recording itself has raised: draw from the same ones.
                const SpellRecordTable counted = SpellRecords;
                ResetSpellRecords();
                stage->Draw();
                SpellRecords = counted;
                std::string pixels;
                int w = 0, h2 = 0;
                EXPECT_EQ(ReadImagePixels(GameScreen, &pixels, &w, &h2), 0);
                trace.pictures.push_back(WithoutSpeedIndicator(pixels, w));
                if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS"))
                    SaveImagePng(GameScreen, std::string(dir) + "/replay_mode" + std::to_string(playMode) +
                                                 "_frame" + std::to_string(f) + ".png");
            }
        }
        SetShipInvulnerable(false);
        EXPECT_EQ(stage->state, kStageClear) << "the script's clear event never came";
        EXPECT_TRUE(trace.events.cameraHeld) << "the camera should wait for the boss";
        EXPECT_EQ(stage->cameraHold, 0) << "the script's camera event released it";
        EXPECT_NE(stage->field.framesLeft, kCameraHeld);
        if (playMode == 2) {
            EXPECT_EQ(std::memcmp(&SpellRecords, &spellsAtStart, sizeof SpellRecords), 0)
                << "a watched replay counts no attempts or captures";
        }
        return trace;
    }

    int stageNumber = 1;  // the stage PlayToClear plays

    // Frames of the pause menu with this pad held.
    void PauseFrames(uint32_t pad, int count) {
        for (int i = 0; i < count; ++i) {
            ++stage->frameCount;
            UpdateInput(pad, 0, 0);
            EXPECT_EQ(stage->Update(), kSceneStay);
            EXPECT_EQ(stage->state, kStagePaused);
        }
    }

    // Runs on until the scene ends (pressing pad every 60 frames, to close
    // the tally: a press restarts the close-out); the scene code.
    int RunToEnd(uint32_t pad) {
        for (int i = 0; i < 2000; ++i) {
            ++stage->frameCount;
            UpdateInput(i % 60 == 0 ? pad : 0, 0, 0);
            if (int code = stage->Update()) return code;
        }
        return 0;
    }

    // Stage 1 has its boss's cards pictured too; stage 2 only the shot frames.
    static void ExpectSame(const RunTrace& a, const RunTrace& b, size_t pictures = kPictures) {
        // The first frame that differs tells most: compare the common part first.
        for (size_t f = 0; f < std::min(a.frames.size(), b.frames.size()); ++f) {
            ASSERT_TRUE(a.frames[f] == b.frames[f])
                << "frame " << f + 1 << " differs: pressed " << int(a.frames[f].input.pressed) << " / "
                << int(b.frames[f].input.pressed) << ", stage frame " << a.frames[f].stageFrame << " / "
                << b.frames[f].stageFrame << ", enemies " << a.frames[f].enemies << " / " << b.frames[f].enemies
                << ", items " << a.frames[f].items << " / " << b.frames[f].items << ", beam segments "
                << a.frames[f].beamSegments << " / " << b.frames[f].beamSegments << ", rings "
                << a.frames[f].rings << " / " << b.frames[f].rings;
            ASSERT_EQ(a.playStates[f], b.playStates[f]) << "play state after frame " << f + 1;
        }
        ASSERT_EQ(a.frames.size(), b.frames.size()) << "play frames up to the clear";
        ASSERT_EQ(a.pictures.size(), pictures);
        ASSERT_EQ(b.pictures.size(), pictures);
        for (size_t i = 0; i < a.pictures.size(); ++i)
            EXPECT_TRUE(a.pictures[i] == b.pictures[i]) << "picture " << i;
    }
};

TEST_F(ReplayReproduce, SavedReplayPlaysBackFrameForFrame) {
    const RunTrace recorded = PlayToClear(0);
    ASSERT_FALSE(HasFailure());
    // Both bosses fought all their attacks and left before the clear.
    EXPECT_GT(recorded.events.bossFrames, 300);
    EXPECT_EQ(recorded.events.bossAttacksEnded[kBossTrebbit], 2);
    EXPECT_EQ(recorded.events.bossAttacksEnded[kBossSollvane], 5) << "the boss fought all five attacks";
    EXPECT_TRUE(recorded.events.bossDamaged);
    EXPECT_EQ(stage->currentBoss, nullptr);
    // The script's clearing bomb at the clear takes the bullets of the last frames.
    const int busiest = std::max_element(recorded.frames.begin(), recorded.frames.end(),
                                         [](const FrameTrace& a, const FrameTrace& b) {
                                             return a.bullets < b.bullets;
                                         })->bullets;
    ASSERT_GT(busiest, 100) << "the field should be busy";
    // The run must have used what it is meant to reproduce.
    EXPECT_TRUE(recorded.events.slowed);
    EXPECT_TRUE(recorded.events.switched);
    EXPECT_TRUE(recorded.events.hit) << "the rain should hit the ship";
    EXPECT_GT(recorded.events.maxBeamSegments, 100) << "the beams fixture lays its beams";
    EXPECT_GT(recorded.events.maxRings, 3) << "the fixture's three rings, the enemies' and the boss's own";
    EXPECT_GT(PlayState.bombsUsed, 0);
    EXPECT_GT(PlayState.itemValue, 0) << "the circle should absorb";
    EXPECT_GT(PlayState.graze, 0);
    EXPECT_GT(PlayState.misses, 0);
    // The script's enemies came, fell and dropped their items.
    EXPECT_GT(recorded.events.mostEnemies, 5);
    EXPECT_GT(recorded.events.mostItems, 5);
    EXPECT_GT(PlayState.enemiesDestroyed, 50);
    EXPECT_GT(PlayState.itemsCollected, 0);
    ASSERT_EQ(RunToEnd(kShot), kSceneStage) << "a cleared stage 1 leads to stage 2";
    const int32_t scoreHigh = PlayState.scoreHigh, scoreLow = PlayState.scoreLow;
    ASSERT_GT(scoreLow, 0) << "the clear bonus";
    ASSERT_TRUE(stage->Finalize());
    stage.reset();

    // The stage's temporary files, in their layouts.
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::exists("dat/stage1_ini"));
    EXPECT_EQ(fs::file_size("dat/stage1_ini"), sizeof(StageSnapshot));
    ASSERT_TRUE(fs::exists("dat/stage1_pry"));
    const int32_t runs = StageInputCount(1);
    EXPECT_GT(runs, 100) << "the varied input makes many runs";
    EXPECT_EQ(fs::file_size("dat/stage1_pry"), sizeof(StageInputHeader) + sizeof(InputRun) * size_t(runs));

    // Saved as the replay scene saves a run that ended in stage 1.
    PlayState.stage = 1;
    ReplaySaveInfo info;
    ASSERT_TRUE(GatherReplaySaveInfo(info));
    ReplaySlotEntry entry;
    ASSERT_TRUE(SaveReplay(4, info, entry));
    EXPECT_EQ(entry.state, ReplaySlotEntry::kValid);

    // Watched as the replay scene starts it: slot 5, stage 1, play mode 2,
    // from a play state the recorded run has left behind.
    PlayState.scoreLow = 777;
    PlayState.lives = 1;
    const RunTrace played = PlayToClear(2, 5);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(played.startTime, recorded.startTime) << "the snapshot restores the seed";
    ExpectSame(recorded, played);
    EXPECT_EQ(RunToEnd(0), kSceneReplay);
    EXPECT_EQ(PlayState.scoreHigh, scoreHigh) << "the played-back tally counts the same bonus";
    EXPECT_EQ(PlayState.scoreLow, scoreLow);
    EXPECT_EQ(PlayState.playMode, 5) << "the watched replay goes back to the replay menu";
}

// A pause is not part of the record, so it must not change what the played
// frames see: resuming with shot held after letting go in the menu must not
// count as a shot press, which playback (shot held on both sides of the
// missing pause) would never see. Such a press moves a conversation on, the
// stage clock stands while it runs, and the replay would fall out of step.
TEST_F(ReplayReproduce, PauseLeavesNoTraceInThePlayback) {
    const RunTrace recorded = PlayToClear(0, 0, 400, 398);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(RunToEnd(kShot), kSceneStage);
    ASSERT_TRUE(stage->Finalize());
    stage.reset();
    PlayState.stage = 1;
    ReplaySaveInfo info;
    ASSERT_TRUE(GatherReplaySaveInfo(info));
    ReplaySlotEntry entry;
    ASSERT_TRUE(SaveReplay(5, info, entry));

    const RunTrace played = PlayToClear(2, 6, 0, 398);
    ASSERT_FALSE(HasFailure());
    ExpectSame(recorded, played);
}

// Stage 2's practice, saved and played back: the second set, the carriers'
// and turrets' beams and rings and the conversation at the start (moved on
// by the recorded presses) come on the same frames.
TEST_F(ReplayReproduce, Stage2PracticePlaysBackFrameForFrame) {
    stageNumber = 2;
    const RunTrace recorded = PlayToClear(1);
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(recorded.events.maxBeamSegments, 50) << "the carriers and turrets lay their beams";
    EXPECT_GT(recorded.events.maxRings, 0) << "the crows and carriers keep their rings";
    EXPECT_GT(recorded.events.mostEnemies, 5);
    EXPECT_GT(PlayState.enemiesDestroyed, 50);
    EXPECT_TRUE(recorded.events.hit);
    // Saved as the practice menu at the clear saves it.
    ASSERT_TRUE(stage->Finalize());
    stage.reset();
    PlayState.stage = 2;
    PlayState.playMode = 1;
    ReplaySaveInfo info;
    ASSERT_TRUE(GatherReplaySaveInfo(info));
    ReplaySlotEntry entry;
    ASSERT_TRUE(SaveReplay(6, info, entry));
    EXPECT_EQ(entry.state, ReplaySlotEntry::kValid);

    const RunTrace played = PlayToClear(2, 7);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(played.startTime, recorded.startTime);
    ExpectSame(recorded, played, std::size(kShotFrames));
}

TEST_F(ReplayReproduce, SameInputTwiceGivesTheSameRun) {
    const RunTrace first = PlayToClear(0);
    ASSERT_FALSE(HasFailure());
    const PlayStateRecord saved = PlayState;
    stage->Finalize();
    stage.reset();
    PlayState = PlayStateRecord{};
    ResetInput();
    const RunTrace second = PlayToClear(0);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(second.startTime, first.startTime) << "the virtual clock stands between the runs";
    ExpectSame(first, second);
    EXPECT_EQ(PlayFields(PlayState), PlayFields(saved));
}

}  // namespace
}  // namespace stagetest
