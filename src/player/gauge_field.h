// The gauge that absorbed bullets and gauge items fill, its release into a
// field, and the field's life on the stage.
#pragma once

#include <cstdint>

class Scene_Stage;
class MyShip;

enum FieldEnd { kEndFieldNatural, kEndFieldEarly, kEndFieldRescue };

constexpr int32_t kGaugeFull = 50000;
constexpr uint32_t kFieldGaugeMax = 60000;

// trunc(gauge * 100 / 50000).
int32_t GaugePercent();
// The gauge holds the character's release threshold (70, Morrit 50).
bool ReleaseReady(int character);

// Credits an absorbed bullet (creditBoss true) or a gauge item (300, false).
void CreditAbsorb(Scene_Stage& stage, uint16_t value, bool creditBoss);
// Turns the gauge into a field; the ship becomes Protected.
void Release(Scene_Stage& stage);
// Once per play frame after the bombs: the field drains and may run out.
void TickField(Scene_Stage& stage);
// Ends a running field with its bonus (none for a rescue).
void EndField(Scene_Stage& stage, FieldEnd variant);
// Shared by the release and the field's end: every falling leaf starts to
// fade out; a Normal ship becomes Protected.
void FadeFieldLeaves(Scene_Stage& stage);
void ProtectShipIfNormal(Scene_Stage& stage);

// The amber cover of a running or fading field, over the whole target.
void DrawFieldTint(const Scene_Stage& stage);
