// The ground bases a camera script can switch to, and the far domes of two
// of them.
#pragma once

#include <cstdint>

#include "kit/kit.h"

struct DomeShape {
    const char* picture;  // stretched once over the whole dome
    float far;            // the field's draw distance becomes this; 0 keeps it
    float radius;         // 0: the draw distance - 200
    float low, high;      // height angles (radians)
    float halfWidth, centre;
};

struct FieldBase {
    uint16_t id;
    int modelIndex;  // into BaseModels (the model table); -1: an entry without a model
    float x, y;
    const DomeShape* dome;  // null: none
};

// Null for an id that is not in the table.
const FieldBase* FindFieldBase(uint16_t id);
// The base's model, segment length and scale from the model table; false for
// an entry without a model or a model that is not loaded.
bool FieldBaseModel(const FieldBase& base, KitModel* model, float* length, float* scale);
