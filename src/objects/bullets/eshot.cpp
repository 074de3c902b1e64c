/*
 * Creates enemy bullets and works out what absorbing one is worth. The Fire functions take a node
 * from the stage's list, describe the bullet in an EShotDesc and hand both to InitEShot, which
 * constructs the bullet in place. The constructor copies the description and looks up colours, hit
 * bits and, unless told otherwise, layers by graphic number. A missing stage or node ends the
 * chain early with null, so callers must accept that no bullet was fired.
 */
#include "objects/bullets/eshot.h"

#include <cstring>

#include "app/play_state.h"
#include "app/scene.h"
#include "objects/bullets/eshot_graphics.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

EShot::EShot(TaskList& list, const EShotDesc& d, bool layersFromGraphic, const uint8_t* layers_)
    : Attack(list, d.x, d.y, d.vx, d.vy),
      graphic(d.graphic),
      moveKind(d.moveKind),
      absorbKind(d.absorbKind),
      p1(d.p1),
      p2(d.p2),
      p3(d.p3),
      k1(d.k1),
      k2(d.k2),
      owner(d.owner),
      target(d.target) {
    const EShotGraphicInfo info = EShotGraphic(graphic);
    colourA = info.colourA;
    colourB = info.colourB;
    noHit = info.noHit;
    grazed = 0;
    holdFrames = d.hold;
    // A null layers_ also falls back to the graphic's own layers, so the copy below has a source
    // either way.
    if (layersFromGraphic || layers_ == nullptr)
        std::memcpy(layers, info.layers, sizeof layers);
    else
        std::memcpy(layers, layers_, sizeof layers);
}

double EShot::HitRadius() { return EShotGraphic(graphic).radius; }

uint16_t EShot::AbsorbValue() {
    float base;
    switch (absorbKind) {
        case 1: base = 40.0f; break;
        case 2: base = 30.0f; break;
        case 3: base = 15.0f; break;
        case 4: base = 2.5f; break;
        // Kind 5 leaves here, before the difficulty, character and size factors.
        case 5: return 1;
        case 6: base = 100.0f; break;
        case 7: base = 200.0f; break;
        default: base = 50.0f; break;
    }
    static constexpr float kDifficultyFactor[6] = {2.0f, 1.4f, 1.0f, 0.7f, 0.5f, 0.35f};
    static constexpr float kCharacterFactor[3] = {1.0f, 0.75f, 2.0f};
    if (absorbKind != 4) base = base * kDifficultyFactor[ClampedDifficulty()];
    // A character above 2 uses the first factor instead of reading past the table.
    const int character = PlayState.character <= 2 ? PlayState.character : 0;
    base = base * kCharacterFactor[character];
    // Worth grows with the radius, 3.2 counting as one unit. Kind 0 with radius 3.2 and both
    // factors at 1 gives 50, then 60, then 210; twice the radius gives 420.
    float v = static_cast<float>(HitRadius() / 3.2 * base);
    v = static_cast<float>(v * 1.2);
    v = static_cast<float>(v * 3.5);
    const auto result = static_cast<uint16_t>(static_cast<int32_t>(v));
    // The cast drops fractions, so a worth below 1 would become 0; it is raised to 1.
    return result == 0 ? 1 : result;
}

TaskList* EShotList() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return nullptr;
    return &CurrentStage->lists[kListBullet];
}

void* TakeEShot() {
    TaskList* list = EShotList();
    return list != nullptr ? list->TakeNode() : nullptr;
}

EShot* InitEShot(TaskList& list, void* node, const EShotDesc& desc, bool layersFromGraphic,
                 const uint8_t* layers) {
    return ConstructInNode<EShot>(list, node, desc, layersFromGraphic, layers);
}

EShot* InitEShot(void* node, const EShotDesc& desc, bool layersFromGraphic, const uint8_t* layers) {
    TaskList* list = EShotList();
    if (list == nullptr || node == nullptr) return nullptr;
    return InitEShot(*list, node, desc, layersFromGraphic, layers);
}

EShot* FireBullet(const Character& unit, float speed, float angle, uint16_t graphic,
                  int32_t absorbKind, float ox, float oy) {
    void* node = TakeEShot();
    if (node == nullptr) return nullptr;
    EShotDesc d;
    d.x = unit.x + ox;
    d.y = unit.y + oy;
    // Angle 0 points along positive y: sine feeds x and cosine feeds y.
    d.vx = speed * SinF(angle);
    d.vy = speed * CosF(angle);
    d.graphic = graphic;
    d.moveKind = 0;
    d.absorbKind = absorbKind;
    return InitEShot(node, d, true, nullptr);
}

EShot* FireDecelBullet(const Character& unit, int32_t absorbKind, float startSpeed, float endSpeed,
                       int32_t frames, float angle, uint16_t graphic, float ox, float oy) {
    void* node = TakeEShot();
    if (node == nullptr) return nullptr;
    EShotDesc d;
    d.x = unit.x + ox;
    d.y = unit.y + oy;
    d.graphic = graphic;
    // The velocity stays 0 in the description, because script 13 gets its motion from p1, p2, p3
    // and k1. Going from 5 to 2 over 30 frames stores a loss of 0.1 per frame in p3; a higher end
    // speed makes it negative.
    d.moveKind = 13;
    d.absorbKind = absorbKind;
    d.p1 = angle;
    d.p2 = startSpeed;
    // No frames means no change: the bullet keeps its start speed.
    d.p3 = frames != 0 ? (startSpeed - endSpeed) / static_cast<float>(frames) : 0.0f;
    d.k1 = frames;
    return InitEShot(node, d, true, nullptr);
}
