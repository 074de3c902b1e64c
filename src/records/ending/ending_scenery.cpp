#include "records/ending/ending_scenery.h"

#include <algorithm>
#include <string>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "records/ending/ending_steps.h"

namespace {

// Steps 0..18 to scenes, by character, after the stories: Tessaly leaves the
// forest by night, is welcomed at the village's fire, takes tea with
// Sollvane, watches the birds go south; Pelliwen under the moon with
// Lavirre, the birds at dawn, the lost child in her wood, the coming winter;
// Morrit's moon through the trees, the concert, Sollvane's meadow, the road.
constexpr int kScenes[kEndingCharacters][kEndingLastStep + 1] = {
    {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3},
};

const char* const kFiles[kEndingCharacters] = {"img\\ending1.jpg", "img\\ending2.jpg", "img\\ending3.jpg"};

void DrawScene(int character, int scene, int alpha) {
    if (alpha <= 0) return;
    const KitImage picture = PictureCell(kFiles[character], 800 * (scene % 2), 600 * (scene / 2), 800, 600);
    if (picture == -1) return;
    SetBlendMode(kBlendAlpha, alpha);
    DrawImage(0, 0, picture, false);
}

}  // namespace

int EndingSceneOf(int character, int step) {
    character = std::clamp(character, 0, kEndingCharacters - 1);
    return kScenes[character][std::clamp(step, 0, kEndingLastStep)];
}

int EndingSceneAlpha(int character, int step, int32_t stepFrames) {
    if (step <= 0) return std::clamp(255 * stepFrames / kEndingSceneRise, 0, 255);
    if (step >= kEndingLastStep) {
        // The last blank step holds the last scene, then lets it go dark.
        const int32_t hold = 200;
        return std::clamp(255 - 255 * (stepFrames - hold) / (480 - hold), 0, 255);
    }
    if (EndingSceneOf(character, step) == EndingSceneOf(character, step - 1)) return 255;
    return std::clamp(255 * stepFrames / kEndingSceneFade, 0, 255);
}

void DrawEndingScenery(int character, int step, int32_t stepFrames) {
    if (step < 0 || step > kEndingLastStep) return;
    character = std::clamp(character, 0, kEndingCharacters - 1);
    const int scene = EndingSceneOf(character, step);
    const int alpha = EndingSceneAlpha(character, step, stepFrames);
    if (step > 0 && step < kEndingLastStep && alpha < 255) DrawScene(character, EndingSceneOf(character, step - 1), 255);
    DrawScene(character, scene, alpha);
    SetBlendMode(kBlendNone, 255);
}
