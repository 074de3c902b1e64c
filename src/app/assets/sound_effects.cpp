// Sound effects at the player's effect volume.
#include "app/assets/sound_effects.h"

#include "app/config.h"
#include "kit/kit.h"

namespace {

uint32_t g_requests[kSoundCount] = {};

}  // namespace

uint32_t SoundEffectRequests(SoundId sound) { return sound >= 0 && sound < kSoundCount ? g_requests[sound] : 0; }

void PlaySoundEffect(SoundId sound, bool restart, float scale) {
    if (sound < 0 || sound >= kSoundCount) return;
    ++g_requests[sound];
    KitSound handle = SoundEffects[sound];
    if (handle == -1 || GameConfig.seVolume == 0) return;
    float volume = scale * 255.0f * float(GameConfig.seVolume) / 100.0f;
    // A scale above 1 (or below 0) must not hand the kit a volume out of range.
    if (!(volume >= 0.0f)) volume = 0.0f;
    if (volume > 255.0f) volume = 255.0f;
    SetSoundVolume(static_cast<int>(volume), handle);
    if (restart || !IsSoundPlaying(handle)) PlaySound(handle, false, true);
}
