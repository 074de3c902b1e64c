// A beam segment: one short piece of a laser, laid by its generator. It is
// drawn as a textured quad along the beam and meets the ship as a round
// bullet (graze, hit, absorb); bombs remove it like any bullet once it is no
// longer the newest piece.
#pragma once

#include <cstdint>

#include "objects/tasks/attack.h"

class PLaserGenerator;

// The sine and cosine of a beam's angle, worked out again only when the
// angle changes: thousands of segments share a few angles that rarely change.
struct BeamDirection {
    float angle;
    float sin, cos;
    explicit BeamDirection(float a);
    // Brings sin and cos up to a (a no-op while a is unchanged).
    void Follow(float a) {
        if (a != angle) *this = BeamDirection(a);
    }
};

// The two beam families (beamType / 4): spacing of the segments, the drawn
// quad and the collision circle at width 1.
struct BeamFamily {
    float spacing;
    float halfWidth;
    float length;
    float radius;
};
const BeamFamily& BeamFamilyOf(int32_t beamType);
// beamType mod 4: 0 colour A, 1 colour B, 2 and 3 neither.
int BeamColour(int32_t beamType);

// Segment modes: a whip that grows out of the source, accelerating (2); a
// beam laid at once along its length that streams outward, removed with its
// generator (4) or flying on without it (5).
constexpr int32_t kBeamWhip = 2;
constexpr int32_t kBeamStream = 4;
constexpr int32_t kBeamStreamFree = 5;

// noHit of the newest segment of a beam (bits 0 to 2): it neither hits nor is
// grazed, survives touching the ship and no bomb removes it.
constexpr uint8_t kBeamNewestSegment = 0x07;

class PLaser : public Attack {
public:
    // Built only by the generator's step.
    PLaser(TaskList& list, int32_t beamType, PLaserGenerator* generator, int32_t segmentMode, float x,
           float y, float speed, float angle, uint8_t grazedPreset, const uint8_t* layers);

    // A segment that goes while it is its generator's newest tells the
    // generator, which then starts a fresh chain.
    void Destroy(int release) override;
    void Update() override;
    bool CheckAlive() override;
    void DrawBody(float alpha) override;
    void DrawShadow(float alpha) override;
    void DrawBodyMarked(float alpha) override;
    void DrawShadowMarked(float alpha) override;
    double HitRadius() override;
    uint16_t AbsorbValue() override { return 1; }

    PLaserGenerator* generator;  // none once the generator's shutdown has run its length
    int32_t segmentMode;
    int32_t beamType;
    float angle;       // the generator's, copied every frame while attached
    float speed;       // outward, pixels per frame
    float widthScale;  // of the quad and the circle, recomputed every frame
    float brightness;  // of the drawing, recomputed every frame
    float baseSpeed;   // mode 2: the generator's speed
    int32_t ageOffset; // mode 2: min(generator count, 60) when laid

private:
    BeamDirection direction_;  // of angle, while the segment flies on alone
    void Shape(float d);
    void DrawQuads(int bodyStrength, float alpha);
    void DrawUnder(int strength, float alpha);
};

// The stage's beam list, or null when no stage is running.
TaskList* BeamList();
