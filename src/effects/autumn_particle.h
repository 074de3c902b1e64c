// The falling leaves of a running field: one task per leaf, drawn before
// every stage layer.
#pragma once

#include <cstdint>

#include "objects/tasks/task.h"

class TaskList;

class AutumnParticle : public Task {
public:
    AutumnParticle(TaskList& list, uint16_t season, uint16_t seed, int32_t time);

    uint16_t season;   // 0..2, the field's season
    uint16_t seed;     // 0..9999, fixed per leaf
    int32_t time;      // running counter 0..9999, read as unsigned
    uint16_t fadeOut;  // 0 steady, 1..19 fading out
    uint16_t fadeIn;   // frames of fading in still to go
};

// A new leaf (fadeIn 20); false when the list has no free node.
bool CreateLeaf(TaskList& leaves, uint16_t season, uint16_t seed, int32_t time);
// The stage's leaf step: counter, fade-in countdown, fade-out; a leaf faded
// for 20 frames goes.
void StepLeaves(TaskList& leaves);
// Every leaf starts to fade out (those already fading go on).
void FadeOutLeaves(TaskList& leaves);
// Every leaf in list order; leaves blend none.
void DrawLeaves(TaskList& leaves);
// One leaf in its season's look (field-picture coordinates).
void DrawLeaf(const AutumnParticle& leaf);
// The leaf's brightness 0..255 from its fade-in and fade-out counters.
int LeafFade(const AutumnParticle& leaf);
