/*
 * Creates the stage's particles, decides when each has ended and draws them by layer. A particle's
 * type picks a table row, which gives the constructor its lifetime and layer and CheckAlive its
 * end rule. CreateParticle builds into a node from the running stage's particle list, and
 * DrawParticleLayer walks such a list once per pass, handing each particle whose mask has the
 * layer's bit to DrawParticleLook.
 */
#include "effects/particle.h"

#include "app/scene.h"
#include "effects/particle_look.h"
#include "effects/particle_types.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

Particle::Particle(TaskList& list, int32_t t, float x0, float y0, float vx0, float vy0, int32_t startCount,
                   int32_t p, Character* o)
    : Character(list, x0, y0, vx0, vy0), type(t), param(p), owner(o) {
    const ParticleTypeInfo& info = ParticleType(t);
    lifetime = info.lifetime;
    layer = info.layer;
    layerMask = LayerMask(info.layer);
    count = startCount;
}

bool Particle::CheckAlive() {
    const ParticleTypeInfo& info = ParticleType(type);
    switch (info.end) {
        // With an endCount of 10, kAfter still keeps the particle at count 10 and kAt ends it
        // there.
        case ParticleEnd::kAfter: return count <= info.endCount;
        case ParticleEnd::kAt: return count < info.endCount;
        case ParticleEnd::kAboveTop: return !(y < -100.0f);
        case ParticleEnd::kBelow: return !(y > 640.0f);
        // Ends at count 19, 39 and so on, so a particle started at 20 lives until 39.
        case ParticleEnd::kCycle: return count % 20 <= 18;
    }
    return false;
}

void CreateParticle(int32_t type, float x, float y, float vx, float vy, int32_t startCount, int32_t param,
                    Character* owner) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    TaskList& list = CurrentStage->lists[kListParticle];
    void* node = list.TakeNode();
    if (node == nullptr) return;
    if (type == 32 || type == 33) {
        // Graze sparks fly away from the ship with up to a radian of spread.
        // The draw comes only once the node is certain: a full pool must not
        // shift the replay's random sequence.
        const float r = RandomSigned();
        const float a = AimAngleFrom(x, y) + kPi + r;
        // Replaces the caller's velocity: sparks leave at speed 5 whatever was passed in.
        vx = 5.0f * SinF(a);
        vy = 5.0f * CosF(a);
    }
    ConstructInNode<Particle>(list, node, type, x, y, vx, vy, startCount, param, owner);
}

void DrawParticleLayer(TaskList& particles, int layer) {
    if (layer < 0 || layer >= kParticleLayerCount) return;
    const uint16_t bit = uint16_t(1u << layer);
    particles.ForEach([bit](Task& t) {
        const auto& p = static_cast<const Particle&>(t);
        if ((p.layerMask & bit) == 0) return;
        DrawParticleLook(p);
    });
}
