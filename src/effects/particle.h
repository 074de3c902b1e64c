// Short-lived visual effects of the stage: sparks, explosions, bomb rays,
// absorb flashes and gauge marks. A particle never touches game state; its
// type fixes its lifetime, motion, layer and look.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"

class TaskList;

class Particle : public Character {
public:
    Particle(TaskList& list, int32_t type, float x, float y, float vx, float vy, int32_t startCount,
             int32_t param, Character* owner);

    void Update() override;
    bool CheckAlive() override;

    int32_t type;
    int32_t param;      // picture choice, angle code or brightness, by type
    Character* owner;   // followed by types 38, 39, 45 and 46 (always the ship)
    uint16_t lifetime;
    int8_t layer;       // 0..10, or -1 for the types drawn in every layer pass
    uint16_t layerMask; // bit n set: drawn in layer pass n (all bits for layer -1)
};

// Creates a particle in the running stage's particle list. Nothing happens
// (and no random number is drawn) without a stage or a free node.
void CreateParticle(int32_t type, float x, float y, float vx = 0.0f, float vy = 0.0f,
                    int32_t startCount = 0, int32_t param = 0, Character* owner = nullptr);

// One of the stage's eleven particle layer passes (0..10); leaves blend none.
void DrawParticleLayer(TaskList& particles, int layer);
// Draws one particle when its type belongs to the layer; leaves blend none.
void DrawParticle(const Particle& particle, int layer);
