// The enemy bullet: one movement script chosen by moveKind, the look of its
// graphic number, and the values the ship's test reads (radius, colour,
// absorb value, grazed).
#pragma once

#include <cstdint>

#include "objects/tasks/attack.h"
#include "objects/bullets/eshot_desc.h"

class TaskList;

class EShot : public Attack {
public:
    uint16_t graphic;
    int32_t moveKind;
    int32_t absorbKind;
    float p1, p2, p3;  // script parameters; some scripts change them in place
    int32_t k1, k2;
    Character* owner;
    Character* target;

    // layers (body, body marked, shadow, shadow marked) is used only when
    // layersFromGraphic is false.
    EShot(TaskList& list, const EShotDesc& desc, bool layersFromGraphic, const uint8_t* layers);

    void Update() override;
    bool CheckAlive() override;
    void DrawBody(float alpha) override;
    void DrawShadow(float alpha) override;
    void DrawBodyMarked(float alpha) override;
    void DrawShadowMarked(float alpha) override;
    double HitRadius() override;
    uint16_t AbsorbValue() override;

private:
    void RunScript(int t);
    void SetSpeed(float speed, float angle);
    void Decay(int n, int t);
    // A bullet fired by this one, appended to the same list.
    void Spawn(const EShotDesc& desc, bool layersFromGraphic = true, const uint8_t* layers = nullptr);
    void SpawnAimedFromScript(int difficulty);
    void Emit(bool easing);
    void SpawnHalves(double angle0, double angle1);
};

// The stage's bullet list, or null when no stage is running.
TaskList* EShotList();
// A node of the stage's bullet list, or null (the caller drops the bullet).
void* TakeEShot();
// Builds the bullet in a node taken from the stage's bullet list (null stays null).
EShot* InitEShot(void* node, const EShotDesc& desc, bool layersFromGraphic, const uint8_t* layers);
// The same for a node taken from list.
EShot* InitEShot(TaskList& list, void* node, const EShotDesc& desc, bool layersFromGraphic,
                 const uint8_t* layers);

// A straight bullet from the unit's position plus (ox, oy).
EShot* FireBullet(const Character& unit, float speed, float angle, uint16_t graphic,
                  int32_t absorbKind, float ox = 0.0f, float oy = 0.0f);
// A bullet whose speed steps from startSpeed to endSpeed over frames updates.
EShot* FireDecelBullet(const Character& unit, int32_t absorbKind, float startSpeed, float endSpeed,
                       int32_t frames, float angle, uint16_t graphic, float ox = 0.0f,
                       float oy = 0.0f);
