#include "objects/beams/plaser_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/scene.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

namespace {

// Segments that come pre-grazed: every k-th laid.
uint32_t GrazeStride(int32_t segmentMode) { return segmentMode == kBeamWhip ? 4 : 6; }

// Where the first segment of a chain goes, measured from the source: beyond
// the field's edge for the streaming beams, at the source for a whip.
float FirstOffset(const PLaserGenerator& g) {
    if (g.segmentMode == kBeamWhip) return 0.0f;
    return EdgeDistance(g.x, g.y, g.angle) + 40.0f;
}

// Lays segments from the newest one back to within the family's spacing of
// the source (at most one while shutting down).
void LaySegments(PLaserGenerator& g, TaskList* beams) {
    const float spacing = BeamFamilyOf(g.beamType).spacing;
    for (;;) {
        PLaser* last = g.lastSegment;
        float offset;
        if (last != nullptr) {
            const float d = Distance(g.x, g.y, last->x, last->y);
            if (d <= spacing) return;
            offset = d - 12.0f;  // 12 whatever the family
        } else {
            offset = FirstOffset(g);
        }
        g.direction.Follow(g.angle);
        const float px = g.x + g.direction.sin * offset;
        const float py = g.y + g.direction.cos * offset;
        // The newest segment now has a successor: it can hit and be grazed,
        // and the ship and bombs can remove it.
        if (last != nullptr) last->noHit &= static_cast<uint8_t>(~kBeamNewestSegment);
        const uint8_t grazedPreset = g.segmentCounter % GrazeStride(g.segmentMode) == 0 ? 1 : 0;
        PLaser* segment = beams == nullptr ? nullptr
                                           : Spawn<PLaser>(*beams, g.beamType, &g, g.segmentMode, px, py,
                                                           g.speed, g.angle, grazedPreset, g.layers);
        g.lastSegment = segment;
        if (segment == nullptr) return;  // the next step starts a fresh chain
        if (g.shutdownCounter > 0) return;
        if (g.segmentMode == kBeamWhip) segment->ageOffset = std::min(g.count, 60);
        g.segmentCounter += 1;
    }
}

}  // namespace

PLaserGenerator::PLaserGenerator(TaskList& list, float x_, float y_, float angle_, int32_t duration_,
                                 uint16_t warmUp_, float speed_, int32_t segmentMode_, int32_t beamType_,
                                 uint8_t followMode_, float turnRate_)
    : Task(list),
      x(x_),
      y(y_),
      count(0),
      duration(duration_),
      warmUp(warmUp_),
      shutdownCounter(0),
      shutdownLength(kBeamShutdownLength),
      followMode(followMode_),
      segmentMode(segmentMode_),
      beamType(beamType_),
      segmentCounter(0),
      lastSegment(nullptr),
      angle(angle_),
      speed(std::fabs(speed_) < 0.001f ? 10.0f : speed_),
      turnRate(turnRate_),
      colourA(BeamColour(beamType_) == 0 ? 1 : 0),
      colourB(BeamColour(beamType_) == 1 ? 1 : 0),
      layers{0, 0, 0, 0},
      direction(angle_) {}

PLaserGenerator* CreateBeamGenerator(float x, float y, float angle, int32_t duration, uint16_t warmUp,
                                     float speed, int32_t segmentMode, int32_t beamType,
                                     uint8_t followMode, float turnRate) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return nullptr;
    return Spawn<PLaserGenerator>(CurrentStage->lists[kListBeamGenerator], x, y, angle, duration, warmUp,
                                  speed, segmentMode, beamType, followMode, turnRate);
}

bool GeneratorStep(PLaserGenerator& g) {
    g.count += 1;
    if (g.warmUp > 0) g.warmUp -= 1;
    if (g.shutdownCounter > 0) {
        g.shutdownCounter += 1;
        if (g.shutdownCounter > g.shutdownLength) return false;
    } else if (g.count > g.duration) {
        g.shutdownCounter = 1;
    }
    if (g.followMode == kBeamTurning) g.angle += g.turnRate;
    LaySegments(g, BeamList());
    return true;
}

void StopGenerator(PLaserGenerator& generator) {
    generator.shutdownCounter = std::max<uint16_t>(generator.shutdownCounter, 1);
}

void StepGenerators(TaskList& generators) {
    generators.ForEach([](Task& t) {
        if (!GeneratorStep(static_cast<PLaserGenerator&>(t))) t.Destroy(1);
    });
}
