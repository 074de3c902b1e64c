#include "app/headless_fixtures.h"

#include "app/scene.h"
#include "objects/attack.h"
#include "objects/eshot.h"
#include "objects/eshot_graphics.h"
#include "objects/game_math.h"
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

}  // namespace

bool ParseBulletFixture(const std::string& name, BulletFixture* fixture) {
    if (name == "gallery") *fixture = BulletFixture::kGallery;
    else if (name == "rain") *fixture = BulletFixture::kRain;
    else if (name == "absorb") *fixture = BulletFixture::kAbsorb;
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
        case BulletFixture::kNone:
            break;
    }
}

void FixtureDriver::AfterFrame() {
    const Scene_Stage* stage = CurrentStage;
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
    if (stage->state != kStagePlaying) return;
    FireFixtureFrame(fixture_, ship.count, ship.x, ship.y);
}

namespace {

bool g_shipInvulnerable = false;

}  // namespace

bool IsShipFixture(const std::string& name) { return name == "invulnerable"; }

void SetShipInvulnerable(bool on) { g_shipInvulnerable = on; }

bool ShipInvulnerable() { return g_shipInvulnerable; }
