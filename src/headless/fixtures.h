// Bullet fixtures of the headless runner: enemy bullets, beams and rings put
// into a running stage from fixed points, with no enemy behind them, so the
// ship's tests can be played and looked at before the stages have enemies.
// Everything follows from the play frame and the ship's position alone; the
// kit's generator is never drawn from, so the game's own draws stay as they
// are and a recorded run replays with the same fixture.
#pragma once

#include <cstdint>
#include <string>

#include "player/ship_invulnerable.h"

class Scene_Stage;

enum class BulletFixture {
    kNone,
    kGallery,  // every bullet graphic standing still in a grid across the upper field
    kRain,     // streams at and around the ship: colour A, colour B, plain and large
    kAbsorb,   // colour A only, at the ship: the gauge fills and a release can follow
    kBeams,    // beams of every segment mode (one turning) and three rings, in a 600-frame cycle
};

// "gallery", "rain", "absorb" or "beams"; false for any other name.
bool ParseBulletFixture(const std::string& name, BulletFixture* fixture);

// The bullets of one play frame (the first play frame is 1), aimed at the
// ship at (shipX, shipY). Needs a running stage's lists; bullets, beams and
// rings that find no node are dropped, as an enemy's would be.
void FireFixtureFrame(BulletFixture fixture, int playFrame, float shipX, float shipY);

// Runs a fixture from the scene loop: after every loop pass in which a stage
// played a frame (its ship moved on by one count) and is still in play, the
// fixture fires that frame's bullets. Pauses, menus and the tally fire
// nothing, so a recording and its playback see the same bullets; and once
// the stage's clear has begun, every play frame takes the fixture's bullets,
// beams and rings off the field, as the stage's own are gone by then: a
// playback ends before its recording does (at the tally's count or the end
// event), so nothing may score in the clear.
class FixtureDriver {
public:
    explicit FixtureDriver(BulletFixture fixture) : fixture_(fixture) {}
    void AfterFrame();

private:
    BulletFixture fixture_;
    const Scene_Stage* stage_ = nullptr;
    int32_t lastStageFrameCount_ = 0;
    int32_t lastShipCount_ = -1;
};

// The ship fixture "invulnerable" (the switch itself is the ship's, see
// player/ship_invulnerable.h).
bool IsShipFixture(const std::string& name);  // "invulnerable"
