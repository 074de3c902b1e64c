/*
 * Finds a ground base by id in a fixed table, then resolves its model through the model table; a
 * known id can still fail that second step.
 */
#include "effects/field_bases.h"

#include "app/assets/model_table.h"

namespace {

// Spans -20 to 20 degrees in height and 40 to either side; with no radius of its own it follows
// the draw distance.
constexpr DomeShape kDistantField{"img\\distant_field.jpg", 0.0f, 0.0f, -0.3490656f, 0.3490656f, 0.6981311f, 0.0f};
constexpr DomeShape kDistantForest{"img\\distant_forest.jpg", 6000.0f, 4000.0f, -0.3490656f, 1.3264492f,
                                   0.8377574f, 0.0872664f};

// Ids 11 to 15 are entries without a model: switching to them fails.
constexpr FieldBase kBases[] = {
    {1, 0, 0.0f, 0.0f, &kDistantField},
    {2, 1, 0.0f, 0.0f, nullptr},
    {3, 2, 0.0f, 0.0f, &kDistantForest},
    {11, -1, 0.0f, 0.0f, nullptr},
    {12, -1, 0.0f, 0.0f, nullptr},
    {13, -1, 0.0f, 0.0f, nullptr},
    {14, -1, 0.0f, 0.0f, nullptr},
    {15, -1, 0.0f, 0.0f, nullptr},
};

}  // namespace

const FieldBase* FindFieldBase(uint16_t id) {
    for (const FieldBase& base : kBases)
        if (base.id == id) return &base;
    return nullptr;
}

bool FieldBaseModel(const FieldBase& base, KitModel* model, float* length, float* scale) {
    if (base.modelIndex < 0 || base.modelIndex >= kBaseModelCount) return false;
    const BaseModelRecord& record = BaseModels[base.modelIndex];
    // The outputs are written only past both checks, so on false the caller's values are
    // unchanged.
    if (record.model == -1) return false;
    *model = record.model;
    *length = record.length;
    *scale = record.scale;
    return true;
}
