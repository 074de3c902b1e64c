// The stage bosses' spell-card backdrop: the field goes dark while a card is
// declared, and the bent pattern glows in from the stage's work picture.
#include <algorithm>

#include "app/scene.h"
#include "bosses/framework/boss.h"
#include "effects/spell_backdrop.h"
#include "kit/kit.h"
#include "stage/scene_stage.h"

namespace {

// The declaration fades the backdrop in over this many frames.
constexpr int32_t kBackdropFadeFrames = 195;

}  // namespace

void Boss::StepSpellBackdrop() {
    const int32_t kind = CurrentPhaseKind();
    if (kind == kPhaseDeclaration || kind == kPhaseSpell) ::StepSpellBackdrop(count);
}

bool Boss::DrawStageSpellBackdrop() {
    int alpha = 0;
    switch (CurrentPhaseKind()) {
        case kPhaseDeclaration:
            alpha = std::min(255, attackFrames * 255 / kBackdropFadeFrames);
            break;
        case kPhaseSpell:
            alpha = 255;
            break;
        default:
            return false;
    }
    Scene_Stage* stage = CurrentStage;
    if (alpha < 1 || stage == nullptr || stage->workImageA == -1) return false;
    SetBlendMode(kBlendAlpha, alpha);
    DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, MakeColor(0, 0, 0), true);
    if (alpha == 255) {
        // The field is black now, and black plus the pattern is the pattern:
        // it goes straight in, without the work picture's fill and copy.
        DrawSpellBackdrop();
        SetBlendMode(kBlendNone, 255);
        return true;
    }
    SetDrawTarget(stage->workImageA);
    ResetClipRect();
    SetBlendMode(kBlendNone, 255);
    DrawRectangle(0, 0, kFieldImageWidth, kFieldImageHeight, MakeColor(0, 0, 0), true);
    DrawSpellBackdrop();
    SetDrawTarget(stage->fieldImage);
    SetClipRect(0, 0, kFieldImageWidth, kFieldImageHeight);
    SetBlendMode(kBlendAdd, alpha);
    DrawImage(0.0f, 0.0f, stage->workImageA, false);
    SetBlendMode(kBlendNone, 255);
    return true;
}
