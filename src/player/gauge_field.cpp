// Placeholder bodies until the gauge and field land.
#include "player/gauge_field.h"

int32_t GaugePercent() { return 0; }
bool ReleaseReady(int) { return false; }
void CreditAbsorb(Scene_Stage&, uint16_t, bool) {}
void Release(Scene_Stage&) {}
void TickField(Scene_Stage&) {}
void EndField(Scene_Stage&, FieldEnd) {}
void DrawFieldTint(const Scene_Stage&) {}
