#include "headless/fixtures.h"

#include <algorithm>

#include "app/scene.h"
#include "effects/barrier.h"
#include "objects/tasks/attack.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_graphics.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

struct Point {
    float x, y;
};

// Where the fixtures' bullets come from: left, centre and right of the top.
constexpr Point kSources[] = {{60.0f, 40.0f}, {210.0f, 24.0f}, {360.0f, 40.0f}};
constexpr int kSourceCount = 3;

void Fire(const EShotDesc& d) { InitEShot(TakeEShot(), d, true, nullptr); }

// A straight bullet from `from` toward (tx, ty).
void FireToward(Point from, float tx, float ty, float speed, uint16_t graphic) {
    EShotDesc d;
    d.x = from.x;
    d.y = from.y;
    const float a = AngleTo(from.x, from.y, tx, ty);
    d.vx = speed * SinF(a);
    d.vy = speed * CosF(a);
    d.graphic = graphic;
    d.moveKind = 0;
    Fire(d);
}

// --- gallery ---------------------------------------------------------------

// Each graphic stands for one period and is replaced in the frame it goes,
// so animated ones animate and the growing ones (321, 322) stay in bounds.
constexpr int kGalleryPeriod = 30;
constexpr int kGalleryColumns = 12;
constexpr float kGalleryLeft = 24.0f, kGalleryTop = 28.0f;
constexpr float kGalleryStepX = 34.0f, kGalleryStepY = 38.0f;
constexpr float kLargeRadius = 10.0f;  // 321, 322 grow past their neighbours

// Every graphic the tables give a body layer is one the game draws (or
// could: 421, 422 have no picture), so the gallery follows the tables.
bool InGallery(int g) { return EShotGraphic(static_cast<uint16_t>(g)).layers[kLayerBody] != 0; }

void StandStill(uint16_t graphic, float x, float y) {
    EShotDesc d;
    d.x = x;
    d.y = y;
    d.graphic = graphic;
    d.moveKind = 4;  // speed p1 = 0 from the second frame; gone after k1 frames, wherever it is
    d.k1 = kGalleryPeriod + 1;
    Fire(d);
}

// A row per run of twelve, a new row at each hundred; the large ones last.
void FireGallery() {
    int row = 0, column = 0, hundred = 1;
    int large = 0;
    for (int g = 1; g < 500; ++g) {
        if (!InGallery(g)) continue;
        if (EShotGraphic(static_cast<uint16_t>(g)).radius >= kLargeRadius) {
            ++large;
            continue;
        }
        if (g / 100 != hundred || column == kGalleryColumns) {
            if (column > 0) ++row;
            column = 0;
            hundred = g / 100;
        }
        StandStill(static_cast<uint16_t>(g), kGalleryLeft + kGalleryStepX * static_cast<float>(column),
                   kGalleryTop + kGalleryStepY * static_cast<float>(row));
        ++column;
    }
    int placed = 0;
    const float largeY = kGalleryTop + kGalleryStepY * static_cast<float>(row + 1) + 50.0f;
    for (int g = 1; g < 500 && placed < large; ++g) {
        if (!InGallery(g) || EShotGraphic(static_cast<uint16_t>(g)).radius < kLargeRadius) continue;
        StandStill(static_cast<uint16_t>(g), 210.0f + 180.0f * (static_cast<float>(placed) - 0.5f * (large - 1)),
                   largeY);
        ++placed;
    }
}

// --- rain ------------------------------------------------------------------

// One stream bullet: aimed through a point beside the ship, by lane.
struct Lane {
    float offset;  // x beside the ship the bullet flies through
    float speed;
    uint16_t graphic;
};
// Support A selected: the A lanes are absorbed (within the circle), the B
// and plain lanes at 14 pass inside the graze margin, the outer ones miss.
constexpr Lane kRainLanes[] = {
    {0.0f, 3.5f, 101},   {14.0f, 3.0f, 103},  {-14.0f, 3.0f, 102}, {28.0f, 3.5f, 107},
    {-45.0f, 4.0f, 105}, {45.0f, 4.0f, 108},  {-20.0f, 2.5f, 113}, {70.0f, 3.0f, 104},
};
constexpr int kRainLaneCount = 8;

// A fan's members, centre first: the centre is a large plain bullet straight
// at the ship, so a still ship is hit.
constexpr uint16_t kFanGraphics[] = {115, 113, 114, 116, 113, 114, 117};

void FireRain(int f, float sx, float sy) {
    if (f % 5 == 0) {
        const int n = f / 5;
        const Lane& lane = kRainLanes[n % kRainLaneCount];
        FireToward(kSources[n % kSourceCount], sx + lane.offset, sy, lane.speed, lane.graphic);
    }
    if (f % 45 == 20) {
        const Point from = kSources[1];
        const float aim = AngleTo(from.x, from.y, sx, sy);
        for (int i = 0; i < 7; ++i) {
            const float a = aim + 0.12f * static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f);
            EShotDesc d;
            d.x = from.x;
            d.y = from.y;
            d.vx = 2.5f * SinF(a);
            d.vy = 2.5f * CosF(a);
            d.graphic = kFanGraphics[i];
            d.moveKind = 0;
            Fire(d);
        }
    }
    if (f % 100 == 50) {  // slow and large: plain at the ship, A and B beside it
        const Point from = kSources[(f / 100) % kSourceCount];
        FireToward(from, sx, sy, 1.8f, 121);
        FireToward(from, sx + 25.0f, sy, 1.6f, 119);
        FireToward(from, sx - 25.0f, sy, 1.6f, 120);
    }
}

// --- absorb ----------------------------------------------------------------

// Colour-A graphics of every size, and offsets that stay inside the smallest
// circle (Morrit's 25).
constexpr uint16_t kAbsorbGraphics[] = {101, 107, 113, 119, 201, 207, 213, 221, 301, 306};
constexpr int kAbsorbGraphicCount = 10;
constexpr float kAbsorbOffsets[] = {0.0f, 12.0f, -12.0f, 20.0f, -20.0f};
constexpr int kAbsorbOffsetCount = 5;

void FireAbsorb(int f, float sx, float sy) {
    FireToward(kSources[f % kSourceCount], sx + kAbsorbOffsets[(f / 3) % kAbsorbOffsetCount], sy, 3.5f,
               kAbsorbGraphics[f % kAbsorbGraphicCount]);
}

// --- beams -----------------------------------------------------------------

// One cycle (c = 0..599 of each 600 play frames), for a still ship with
// support A at its start:
//   c 0     a streaming beam of colour A at the ship (its circle absorbs it)
//           and one of colour B that passes 24 pixels beside it (grazed),
//           both with an 80-frame warm-up, running for 200 frames;
//   c 40    a wide beam of colour B from the left edge sweeping across the
//           middle of the field (turning), running for 200 frames;
//   c 200   three rings: a purple one that grows and a red one, placed till
//           c 400, then fading, and a blue one over the ship's start, placed
//           for 60 frames only: it grows, hurts a still ship once and fades;
//   c 420   two whips from the top: a plain one at the ship (it hits) and one
//           of colour A beside it.
constexpr int kBeamCycle = 600;
constexpr Point kBeamLeft = {60.0f, 40.0f}, kBeamRight = {360.0f, 40.0f}, kBeamTop = {210.0f, 24.0f};
constexpr Point kSweepSource = {12.0f, 300.0f};
constexpr float kGrazeLane = 24.0f;  // inside the graze margin, outside the hit circle
constexpr int kSweepStart = 40;
constexpr int kRingsStart = 200, kRingsEnd = 400, kShipRingEnd = 260;
constexpr int kWhipsStart = 420;

float AimFrom(Point from, float sx, float sy) { return AngleTo(from.x, from.y, sx, sy); }

void StartBeams(int c, float sx, float sy) {
    if (c == 0) {
        CreateBeamGenerator(kBeamLeft.x, kBeamLeft.y, AimFrom(kBeamLeft, sx, sy), 200, 80, 6.0f, kBeamStream, 0,
                            kBeamFixed, 0.0f);
        // Turned off the ship by the angle that puts the lane at the ship's distance.
        const float lane = kGrazeLane / Distance(kBeamRight.x, kBeamRight.y, sx, sy);
        CreateBeamGenerator(kBeamRight.x, kBeamRight.y, AimFrom(kBeamRight, sx, sy) + lane, 200, 80, 5.0f,
                            kBeamStreamFree, 1, kBeamFixed, 0.0f);
    }
    if (c == kSweepStart)
        CreateBeamGenerator(kSweepSource.x, kSweepSource.y, 2.2f, 200, 60, 4.0f, kBeamStream, 5, kBeamTurning,
                            -0.003f);
    if (c == kWhipsStart) {
        CreateBeamGenerator(kBeamTop.x, kBeamTop.y, AimFrom(kBeamTop, sx, sy), 50, 1, 7.0f, kBeamWhip, 7,
                            kBeamFixed, 0.0f);
        CreateBeamGenerator(kBeamRight.x, kBeamRight.y, AimFrom(kBeamRight, sx - 40.0f, sy), 50, 1, 6.0f,
                            kBeamWhip, 4, kBeamFixed, 0.0f);
    }
}

// The fixture's rings carry no owner and one colour each, so each frame
// finds its own without keeping anything between frames.
void PlaceRings(int c) {
    const bool wide = c >= kRingsStart && c < kRingsEnd;
    const bool overShip = c >= kRingsStart && c < kShipRingEnd;
    if (c == kRingsStart)
        for (int32_t colour : {kRingPurple, kRingRed, kRingBlue}) CreateBarrier(nullptr, colour, 32.0f);
    if (!wide || CurrentStage == nullptr) return;
    CurrentStage->lists[kListBarrier].ForEach([&](Task& t) {
        Barrier& ring = static_cast<Barrier&>(t);
        if (ring.owner != nullptr) return;
        if (ring.colour == kRingPurple)
            PlaceBarrier(ring, 32.0f + static_cast<float>(std::min(c - kRingsStart, 48)), 110.0f, 200.0f);
        else if (ring.colour == kRingRed)
            PlaceBarrier(ring, 40.0f, 310.0f, 200.0f);
        else if (overShip)
            PlaceBarrier(ring, 30.0f, kShipStartX, kShipStartY);
    });
}

void FireBeams(int f, float sx, float sy) {
    const int c = (f - 1) % kBeamCycle;
    StartBeams(c, sx, sy);
    PlaceRings(c);
}

// --- the clear ---------------------------------------------------------------

// By the time a stage's clear begins its own enemies, bullets and beams are
// gone, so nothing scores in the clear; the fixtures' would go on grazing and
// being absorbed. A played-back stage stops at the tally's count (or at the
// end event), while the recording plays on until the stage ends, and its
// score is kept from there: anything scored in between is in the recording's
// score and not in the playback's. So the clear's frames find the field
// empty of the fixtures' bullets, beams and rings (a ring with an owner is
// its carrier's to keep).
void ClearField(Scene_Stage& stage) {
    auto destroyAll = [](Task& t) { t.Destroy(1); };
    stage.lists[kListBullet].ForEach(destroyAll);
    stage.lists[kListBeam].ForEach(destroyAll);  // before their generators: a segment tells its own
    stage.lists[kListBeamGenerator].ForEach(destroyAll);
    stage.lists[kListBarrier].ForEach([](Task& t) {
        if (static_cast<Barrier&>(t).owner == nullptr) t.Destroy(1);
    });
}

}  // namespace

bool ParseBulletFixture(const std::string& name, BulletFixture* fixture) {
    if (name == "gallery") *fixture = BulletFixture::kGallery;
    else if (name == "rain") *fixture = BulletFixture::kRain;
    else if (name == "absorb") *fixture = BulletFixture::kAbsorb;
    else if (name == "beams") *fixture = BulletFixture::kBeams;
    else return false;
    return true;
}

void FireFixtureFrame(BulletFixture fixture, int playFrame, float shipX, float shipY) {
    switch (fixture) {
        case BulletFixture::kGallery:
            if (playFrame % kGalleryPeriod == 1) FireGallery();
            break;
        case BulletFixture::kRain:
            FireRain(playFrame, shipX, shipY);
            break;
        case BulletFixture::kAbsorb:
            FireAbsorb(playFrame, shipX, shipY);
            break;
        case BulletFixture::kBeams:
            FireBeams(playFrame, shipX, shipY);
            break;
        case BulletFixture::kNone:
            break;
    }
}

void FixtureDriver::AfterFrame() {
    Scene_Stage* stage = CurrentStage;
    if (fixture_ == BulletFixture::kNone || stage == nullptr) return;
    // A new stage (or a retry, which may reuse the same memory) counts anew.
    if (stage != stage_ || stage->frameCount < lastStageFrameCount_) lastShipCount_ = -1;
    stage_ = stage;
    lastStageFrameCount_ = stage->frameCount;
    if (stage->ship == nullptr) return;
    const MyShip& ship = *stage->ship;
    if (ship.count == lastShipCount_) return;
    // A play frame that ended the play (tally, continue offer) fires nothing,
    // and neither does the pass that resumes it without a play frame.
    lastShipCount_ = ship.count;
    if (stage->state == kStageClear && stage->lists.Created()) ClearField(*stage);
    if (stage->state != kStagePlaying) return;
    FireFixtureFrame(fixture_, ship.count, ship.x, ship.y);
}

bool IsShipFixture(const std::string& name) { return name == "invulnerable"; }
