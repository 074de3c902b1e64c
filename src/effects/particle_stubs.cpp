// Placeholder bodies until the particle classes land.
#include "effects/autumn_particle.h"
#include "effects/particle.h"

// Position and velocity go to Character. Whatever the type t, lifetime starts at 0 and layer at 3;
// neither is looked up from the type.
Particle::Particle(TaskList& list, int32_t t, float x0, float y0, float vx0, float vy0, int32_t startCount,
                   int32_t p, Character* o)
    : Character(list, x0, y0, vx0, vy0), type(t), param(p), owner(o), lifetime(0), layer(3) {
    count = startCount;
}
void Particle::Update() {}
// Answers false whatever the count or lifetime.
bool Particle::CheckAlive() { return false; }
void CreateParticle(int32_t, float, float, float, float, int32_t, int32_t, Character*) {}
void DrawParticleLayer(TaskList&, int) {}

AutumnParticle::AutumnParticle(TaskList& list, uint16_t s, uint16_t sd, int32_t t)
    : Task(list), season(s), seed(sd), time(t), fadeOut(0), fadeIn(20) {}
// False for every argument, with no leaf made.
bool CreateLeaf(TaskList&, uint16_t, uint16_t, int32_t) { return false; }
// The leaf list is left untouched by these three calls.
void StepLeaves(TaskList&) {}
void FadeOutLeaves(TaskList&) {}
void DrawLeaves(TaskList&) {}
