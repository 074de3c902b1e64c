#include "effects/autumn_particle.h"

#include "objects/tasks/task_list.h"

namespace {
constexpr uint16_t kFadeFrames = 20;
constexpr int32_t kTimeWrap = 10000;
}  // namespace

AutumnParticle::AutumnParticle(TaskList& list, uint16_t s, uint16_t sd, int32_t t)
    : Task(list), season(s), seed(sd), time(t), fadeOut(0), fadeIn(kFadeFrames) {}

bool CreateLeaf(TaskList& leaves, uint16_t season, uint16_t seed, int32_t time) {
    return Spawn<AutumnParticle>(leaves, season, seed, time) != nullptr;
}

void StepLeaves(TaskList& leaves) {
    leaves.ForEach([](Task& t) {
        auto& leaf = static_cast<AutumnParticle&>(t);
        // The counter is read as unsigned; wrapping that way keeps it in 0..9999.
        leaf.time = static_cast<int32_t>((static_cast<uint32_t>(leaf.time) + 1) % kTimeWrap);
        if (leaf.fadeIn > 0) leaf.fadeIn -= 1;
        if (leaf.fadeOut != 0) {
            leaf.fadeOut += 1;
            if (leaf.fadeOut >= kFadeFrames) leaf.Destroy(1);
        }
    });
}

void FadeOutLeaves(TaskList& leaves) {
    // A leaf already fading keeps its place in the fade: starting it over
    // would flash it back to full brightness.
    leaves.ForEach([](Task& t) {
        auto& leaf = static_cast<AutumnParticle&>(t);
        if (leaf.fadeOut == 0) leaf.fadeOut = 1;
    });
}
