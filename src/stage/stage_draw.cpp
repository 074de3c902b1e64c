// The stage picture: the information panel, the field picture with its layers
// and fades, the field copied beside the panel (darkened under a menu), the
// frame around it and the result banners on top.
#include "app/play_state.h"
#include "bosses/framework/boss.h"
#include "objects/enemies/enemy_base.h"
#include "objects/bullets/eshot_layers.h"
#include "effects/autumn_particle.h"
#include "effects/barrier.h"
#include "effects/particle.h"
#include "player/gauge_field.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/global_info.h"
#include "stage/info_panel.h"
#include "stage/information.h"
#include "stage/scene_stage.h"
#include "stage/stage_fades.h"

namespace {

// Field area of the game screen and where the field picture lands on it.
constexpr int kFieldLeft = 350, kFieldTop = 30, kFieldRight = 770, kFieldBottom = 570;
constexpr float kFieldImageX = 340.0f, kFieldImageY = 20.0f;

void DrawEach(TaskList& list) {
    list.ForEach([](Task& t) { static_cast<Character&>(t).Draw(); });
}

}  // namespace

void Scene_Stage::Draw() {
    SetDrawTarget(GameScreen);
    ResetClipRect();
    // In play the field picture is copied opaque over its window.
    const PanelWindow window{kFieldLeft, kFieldTop, kFieldRight, kFieldBottom};
    DrawInfoPanel(PlayState, fieldGauge, frameCount, RecordMode(), IsPlayState(state) ? &window : nullptr);

    SetDrawTarget(fieldImage);
    SetClipRect(0, 0, kFieldImageWidth, kFieldImageHeight);
    SetBlendMode(kBlendNone, 255);
    DrawRectangle(0, 0, kFieldImageWidth, kFieldImageHeight, MakeColor(0, 0, 0), true);
    if (!backgroundHidden) DrawField(field);
    SetBlendMode(kBlendNone, 255);
    if (currentBoss != nullptr) currentBoss->DrawSpellBackground();
    if (fieldGauge > 0 || fieldAfter > 0) DrawFieldTint(*this);
    DrawLeaves(lists[kListLeaf]);
    SetBlendMode(kBlendNone, 255);
    DrawLayers();
    DrawStageFades(frameCount, endFrame);

    SetDrawTarget(GameScreen);
    SetClipRect(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
    if (IsPlayState(state)) {
        SetBlendMode(kBlendNone, 255);
        DrawImage(kFieldImageX, kFieldImageY, fieldImage, false);
    } else {
        // A soft triple copy under a dark veil: the menu reads over a blurred field.
        SetBlendMode(kBlendAlpha, 127);
        DrawImage(kFieldImageX - 3, kFieldImageY - 2, fieldImage, false);
        DrawImage(kFieldImageX + 3, kFieldImageY - 2, fieldImage, false);
        DrawImage(kFieldImageX, kFieldImageY + 4, fieldImage, false);
        DrawRectangle(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, MakeColor(0, 0, 0), true);
        SetBlendMode(kBlendNone, 255);
        DrawMenu();
    }
    DrawFieldFrame();
    ResetClipRect();
    DrawBanners(lists[kListInfo]);
    if (PlayState.playMode == 2) DrawReplaySpeed(PlaybackSpeedNow(), framesLastPicture);
}

void Scene_Stage::DrawFieldFrame() {
    for (int i = 0; i <= 6; ++i) {
        SetBlendMode(kBlendAlpha, 255 - 30 * i);
        DrawRectangle(kFieldLeft + i, kFieldTop + i, kFieldRight - i, kFieldBottom - i, MakeColor(255, 191, 155),
                      false);
    }
    SetBlendMode(kBlendNone, 255);
}

void Scene_Stage::DrawLayers() {
    // BARRIERS: the barrier list's glow pass, then its ring pass.
    DrawBarriers(lists[kListBarrier]);
    TaskList& particles = lists[kListParticle];
    DrawParticleLayer(particles, 0);
    DrawParticleLayer(particles, 1);
    DrawEach(lists[kListShot]);
    DrawParticleLayer(particles, 2);
    DrawBulletsUnderBoss();
    DrawEnemyLayers(lists[kListBoss], lists[kListEnemy]);
    DrawParticleLayer(particles, 3);
    DrawEach(lists[kListItem]);
    DrawParticleLayer(particles, 4);
    DrawEach(lists[kListShip]);
    DrawParticleLayer(particles, 5);
    lists[kListBomb].ForEach([](Task& t) { DrawBomb(static_cast<const MyBomb&>(t)); });
    DrawParticleLayer(particles, 6);
    DrawAttackLayers(0, 1);
    DrawParticleLayer(particles, 7);
    DrawAttackLayers(2, 5);
    DrawParticleLayer(particles, 8);
    DrawParticleLayer(particles, 9);
    DrawAttackLayers(6, 10);
    if (ship != nullptr) ship->DrawHitMarker();
    DrawParticleLayer(particles, 10);
    DrawNotices(lists[kListNotice]);
    if (dialogue.active) DrawDialogue(dialogue);
    if (tally != nullptr) DrawTally(*tally);
}
