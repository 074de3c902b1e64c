/*
 * Builds and fires the bullets and beams that boss patterns share, and walks a boss along a row of
 * waypoints. A bullet's description is filled in first, can be adjusted by the caller, and is then
 * fired plain or hardened. For the walk, LayWaypointRow has to run before WalkTowardShip, which is
 * then called repeatedly and keeps its place in the boss's moveTo and patternFlag.
 */
#include "bosses/framework/boss_patterns.h"

#include "bosses/framework/boss.h"
#include "objects/tasks/attack.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser_generator.h"

EShotDesc BulletAlong(float x, float y, float speed, float angle, uint16_t graphic, int32_t moveKind,
                      int32_t absorbKind) {
    EShotDesc d;
    d.x = x;
    d.y = y;
    // Angle 0 points down the field, and a quarter turn (kPi / 2) points right.
    d.vx = speed * SinF(angle);
    d.vy = speed * CosF(angle);
    d.graphic = graphic;
    d.moveKind = moveKind;
    d.absorbKind = absorbKind;
    return d;
}

EShot* FireShot(const EShotDesc& desc, const uint8_t* layers) {
    return InitEShot(TakeEShot(), desc, layers == nullptr, layers);
}

EShot* FireHardenedShot(const EShotDesc& desc, const uint8_t* layers) {
    EShot* shot = FireShot(desc, layers);
    if (shot != nullptr) shot->noHit |= kAttackHardened;
    return shot;
}

PLaserGenerator* FixedBeam(float x, float y, float angle, int32_t life, uint16_t warning, float speed,
                           int32_t segmentMode, int32_t beamType) {
    return CreateBeamGenerator(x, y, angle, life, warning, speed, segmentMode, beamType, kBeamFixed, 0.0f);
}

void LayWaypointRow(Boss& boss, int32_t count, float x0, float dx, float xSpread, float y0, float ySpread) {
    for (int32_t i = 0; i < count && i < kBossWaypoints; ++i) {
        // x is drawn before y: replays depend on the order.
        const float rx = RandomSigned();
        const float ry = RandomSigned();
        boss.waypoints[i][0] = x0 + dx * static_cast<float>(i) + xSpread * rx;
        boss.waypoints[i][1] = y0 + ySpread * ry;
    }
    // Replaces the scattered point 2 of a longer row, whose two draws have still been taken.
    boss.waypoints[2][0] = boss.x;
    boss.waypoints[2][1] = boss.y;
    // MoveAlong first puts the boss on waypoints[moveTo], so this must name the point where it
    // stands or the walk would open with a jump.
    boss.moveTo = 2;
    boss.patternFlag = 0;
}

void WalkTowardShip(Boss& boss, int32_t lastIndex, int32_t stepFrames, int32_t pauseFrames) {
    if (boss.moving) return;
    if (boss.patternFlag) {
        float shipX, shipY;
        ShipPosition(shipX, shipY);
        int32_t next = boss.x < shipX ? boss.moveTo + 1 : boss.moveTo - 1;
        // At either end of the row the walk turns back.
        if (next > lastIndex) next = lastIndex - 1;
        // With lastIndex 4, a step from 4 to 5 becomes 3 and one from 0 to -1 becomes 1, so the
        // row needs at least two points.
        if (next < 0) next = 1;
        boss.MoveAlong(stepFrames, next, 1);
    } else {
        // Mode 2 gives no velocity, so a move to the current waypoint simply holds the boss there
        // for pauseFrames.
        boss.MoveAlong(pauseFrames, boss.moveTo, 2);
    }
    boss.patternFlag = !boss.patternFlag;
}
