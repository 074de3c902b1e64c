// The ship's steering, field edges, support switching and state timers, run
// through MyShip on a stage that was never started (no kit needed).
#include <gtest/gtest.h>

#include <memory>

#include "app/play_state.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

class ShipTest : public ::testing::Test {
protected:
    void SetUp() override { PlayState = PlayStateRecord{}; }

    MyShip& Make(int character, float x = 210.0f, float y = 300.0f) {
        PlayState.character = static_cast<uint16_t>(character);
        MyShip* s = Spawn<MyShip>(ships, stage, x, y);
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // One frame of the stage's pass for the ship: Update, then Move.
    void Frame(MyShip& s, uint8_t stickX, uint8_t stickY, uint8_t held = 0, uint8_t pressed = 0) {
        stage.input.stickX = stickX;
        stage.input.stickY = stickY;
        stage.input.buttons = held;
        stage.input.pressed = pressed;
        s.Update();
        s.Move();
    }

    Scene_Stage stage;
    TaskList ships{2, sizeof(MyShip)};
};

constexpr uint8_t kCentre = 127, kFullPlus = 254, kFullMinus = 0;

struct SpeedCase {
    int character;
    uint8_t stickX, stickY;
    bool slow;
    float vx, vy;
};

TEST_F(ShipTest, StickGivesTheCharacterSpeedsWithDiagonalsNoFasterThanFull) {
    const SpeedCase cases[] = {
        // Full diagonal: (7, 7) scaled back to length 7, then halved by slow.
        {0, kFullPlus, kFullPlus, false, 4.9497476f, 4.9497476f},
        {0, kFullPlus, kFullPlus, true, 2.4748738f, 2.4748738f},
        // Dead zone of 30, then a ramp of S / 70 per step up to 100.
        {0, 127 + 30, kCentre, false, 0.0f, 0.0f},
        {0, 127 + 31, kCentre, false, 0.1f, 0.0f},
        {0, 127 - 31, kCentre, false, -0.1f, 0.0f},
        {0, 127 + 65, 127 - 65, false, 3.5f, -3.5f},  // under full length: kept
        {0, 127 + 100, kCentre, false, 7.0f, 0.0f},
        {1, kFullPlus, kCentre, false, 6.0f, 0.0f},
        {1, kFullPlus, kCentre, true, 2.4f, 0.0f},
        {1, kCentre, kFullMinus, false, 0.0f, -6.0f},
        {2, kFullMinus, kCentre, false, -6.2f, 0.0f},
        {2, kFullMinus, kCentre, true, -3.72f, 0.0f},
        {2, kFullMinus, kFullMinus, false, -4.3840623f, -4.3840623f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "character " << c.character << " stick "
                                          << int(c.stickX) << "," << int(c.stickY)
                                          << (c.slow ? " slow" : ""));
        ships.DestroyAll();
        MyShip& s = Make(c.character);
        Frame(s, c.stickX, c.stickY, c.slow ? kButtonSlow : 0);
        EXPECT_NEAR(s.vx, c.vx, 1e-5f);
        EXPECT_NEAR(s.vy, c.vy, 1e-5f);
        EXPECT_FLOAT_EQ(s.x, 210.0f + s.vx);
        EXPECT_FLOAT_EQ(s.y, 300.0f + s.vy);
    }
}

struct EdgeCase {
    float x, y;
    uint8_t stickX, stickY;
    float vx, vy;
};

TEST_F(ShipTest, FieldEdgesStopTheCentreAt18And402By18And522) {
    const EdgeCase cases[] = {
        {18.0f, 300.0f, kFullMinus, kCentre, 0.0f, 0.0f},
        {20.0f, 300.0f, kFullMinus, kCentre, -2.0f, 0.0f},
        {210.0f, 20.0f, kCentre, kFullMinus, 0.0f, -2.0f},
        {400.0f, 300.0f, kFullPlus, kCentre, 2.0f, 0.0f},
        {210.0f, 520.0f, kCentre, kFullPlus, 0.0f, 2.0f},
        // In a corner the diagonal is clamped on both axes.
        {19.0f, 19.0f, kFullMinus, kFullMinus, -1.0f, -1.0f},
        {402.0f, 522.0f, kFullPlus, kFullPlus, 0.0f, 0.0f},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y);
        ships.DestroyAll();
        MyShip& s = Make(0, c.x, c.y);
        Frame(s, c.stickX, c.stickY);
        EXPECT_EQ(s.vx, c.vx);
        EXPECT_EQ(s.vy, c.vy);
    }
    // Held against the edge for many frames, the ship never leaves the band.
    ships.DestroyAll();
    MyShip& s = Make(1, 30.0f, 30.0f);
    for (int i = 0; i < 20; ++i) Frame(s, kFullMinus, kFullMinus);
    EXPECT_EQ(s.x, 18.0f);
    EXPECT_EQ(s.y, 18.0f);
}

TEST_F(ShipTest, SwitchTakesOnlyNewPressesAndLocksFor12Frames) {
    MyShip& s = Make(0);
    EXPECT_EQ(stage.colourAActive, 1);
    EXPECT_EQ(stage.colourBActive, 0);
    EXPECT_FLOAT_EQ(s.SupportRadius(), 35.0f);

    // Held without a new press: nothing.
    Frame(s, kCentre, kCentre, kButtonSwitch, 0);
    EXPECT_EQ(s.supportB, 0);

    Frame(s, kCentre, kCentre, kButtonSwitch, kButtonSwitch);
    EXPECT_EQ(s.supportB, 1);
    EXPECT_EQ(stage.colourAActive, 0);
    EXPECT_EQ(stage.colourBActive, 1);
    EXPECT_FLOAT_EQ(s.SupportRadius(), 35.0f / 12.0f);  // collapsed in the switch frame

    for (int frame = 1; frame <= 11; ++frame) {
        Frame(s, kCentre, kCentre, kButtonSwitch, kButtonSwitch);
        EXPECT_EQ(s.supportB, 1) << "frame " << frame << " after the switch";
    }
    EXPECT_FLOAT_EQ(s.SupportRadius(), 35.0f);  // lockout 12: full size again
    Frame(s, kCentre, kCentre, kButtonSwitch, kButtonSwitch);
    EXPECT_EQ(s.supportB, 0);
    EXPECT_EQ(stage.colourAActive, 1);
    EXPECT_EQ(stage.colourBActive, 0);
}

TEST_F(ShipTest, DuringADialogueTheShipMovesButDoesNotSwitch) {
    MyShip& s = Make(1);
    stage.dialogue.active = 1;
    Frame(s, kFullPlus, kCentre, kButtonSwitch, kButtonSwitch);
    EXPECT_EQ(s.supportB, 0);
    EXPECT_FLOAT_EQ(s.vx, 6.0f);
}

TEST_F(ShipTest, SupportsFollowTheirCharactersRules) {
    // Morrit's companions: wide apart when fast, crossed over after 24 slow frames.
    MyShip& m = Make(2);
    Frame(m, kCentre, kCentre);
    EXPECT_FLOAT_EQ(m.supportX, 45.0f);
    EXPECT_FLOAT_EQ(m.supportY, -12.0f);
    for (int i = 0; i < 24; ++i) Frame(m, kCentre, kCentre, kButtonSlow);
    EXPECT_NEAR(m.supportX, -75.0f, 1e-4f);
    EXPECT_NEAR(m.supportY, 20.0f, 1e-4f);

    // Tessaly's support closes in on the point 120 above the ship.
    ships.DestroyAll();
    MyShip& t = Make(0, 100.0f, 400.0f);
    for (int i = 0; i < 200; ++i) Frame(t, kCentre, kCentre);
    EXPECT_NEAR(t.supportX, 100.0f, 1e-3f);
    EXPECT_NEAR(t.supportY, 280.0f, 1e-3f);
    EXPECT_EQ(t.supportCounter, 60);
}

TEST_F(ShipTest, TimedStatesEndOnTheirFrame) {
    MyShip& s = Make(0, 100.0f, 100.0f);
    s.state = kShipRespawning;
    for (int i = 0; i < 119; ++i) Frame(s, kCentre, kCentre);
    EXPECT_EQ(s.state, kShipRespawning);
    Frame(s, kCentre, kCentre);
    EXPECT_EQ(s.state, kShipNormal);
    EXPECT_EQ(s.stateTimer, 0);

    // Dying: carried to the start point halfway, respawned at 90 with a life less.
    PlayState.lives = 3;
    PlayState.bombs = 1;
    s.Miss();
    for (int i = 0; i < 46; ++i) Frame(s, kFullPlus, kFullPlus);
    EXPECT_EQ(s.x, 210.0f);
    EXPECT_EQ(s.y, 490.0f);
    for (int i = 46; i < 90; ++i) Frame(s, kCentre, kCentre);
    EXPECT_EQ(s.state, kShipRespawning);
    EXPECT_EQ(PlayState.lives, 2);
    EXPECT_EQ(PlayState.bombs, 3);
    EXPECT_EQ(PlayState.misses, 1);
}

TEST_F(ShipTest, RespawnKeepsMoreThanThreeBombs) {
    MyShip& s = Make(2);
    PlayState.bombs = 5;
    s.Respawn();
    EXPECT_EQ(PlayState.bombs, 5);
    EXPECT_EQ(s.state, kShipRespawning);
}

TEST_F(ShipTest, TheLastLifeEndsInGameOverWithTheLifeKept) {
    MyShip& s = Make(1);
    PlayState.lives = 1;
    PlayState.playMode = 1;
    s.Miss();
    for (int i = 0; i < 90; ++i) Frame(s, kCentre, kCentre);
    EXPECT_EQ(s.state, kShipGameOver);
    EXPECT_EQ(PlayState.lives, 1);
}

}  // namespace
