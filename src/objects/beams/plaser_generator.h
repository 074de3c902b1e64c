// A laser's source: it sits where the beam starts, owns the beam's timing
// (warm-up, duration, the 30-frame shutdown) and lays beam segments along
// its angle every frame. The stage steps every generator at the very start
// of the play update, so the segments laid are moved in the same frame.
#pragma once

#include <cstdint>

#include "objects/beams/plaser.h"
#include "objects/tasks/task.h"

class TaskList;

// followMode 2: the angle turns by turnRate every step.
constexpr uint8_t kBeamFixed = 0;
constexpr uint8_t kBeamTurning = 2;
constexpr uint16_t kBeamShutdownLength = 30;
// While warmUp is above this the beam is a thin harmless guide line (modes 4 and 5).
constexpr uint16_t kBeamGuideWarmUp = 30;

class PLaserGenerator : public Task {
public:
    PLaserGenerator(TaskList& list, float x, float y, float angle, int32_t duration, uint16_t warmUp,
                    float speed, int32_t segmentMode, int32_t beamType, uint8_t followMode,
                    float turnRate);

    float x, y;
    int32_t count;            // steps run
    int32_t duration;         // the shutdown starts in the step in which count exceeds it
    uint16_t warmUp;          // counts down to 0
    uint16_t shutdownCounter; // 0 while running, then 1, 2, ...
    uint16_t shutdownLength;  // the generator goes in the step in which the counter exceeds it
    uint8_t followMode;
    int32_t segmentMode;
    int32_t beamType;
    uint32_t segmentCounter;  // segments laid: every k-th comes pre-grazed
    PLaser* lastSegment;      // the newest segment, or none
    float angle;
    float speed;
    float turnRate;
    uint8_t colourA, colourB;
    uint8_t layers[4];        // body, body marked, shadow, shadow marked (all 0)
    BeamDirection direction;  // of angle, shared by the segments it lays
};

// A generator in the stage's generator list; null (no beam) when the list
// has no free node. A speed of magnitude below 0.001 becomes 10.
PLaserGenerator* CreateBeamGenerator(float x, float y, float angle, int32_t duration, uint16_t warmUp,
                                     float speed, int32_t segmentMode, int32_t beamType,
                                     uint8_t followMode, float turnRate);
// One frame of a generator: its timing, its turn and the segments it lays
// into the stage's beam list. False when it is over (the stage destroys it).
bool GeneratorStep(PLaserGenerator& generator);
// Starts the shutdown now; one already shutting down keeps its counter.
void StopGenerator(PLaserGenerator& generator);
// The stage's generator pass: every generator's step, in list order; a
// generator whose step reports false is destroyed.
void StepGenerators(TaskList& generators);

// The source's glowing sprite and its dark underlay; both fade out over the
// shutdown. The marked variants draw exactly as these.
void DrawGeneratorBody(const PLaserGenerator& generator, float alpha);
void DrawGeneratorShadow(const PLaserGenerator& generator, float alpha);
void DrawGeneratorBodyMarked(const PLaserGenerator& generator, float alpha);
void DrawGeneratorShadowMarked(const PLaserGenerator& generator, float alpha);
// One layer of the generator list, with the bullets' marked test.
void DrawGeneratorLayer(TaskList& generators, int layer, bool colourAActive, bool colourBActive);
