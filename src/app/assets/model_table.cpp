// Loading the field background's models.
#include "app/assets/model_table.h"

BaseModelRecord BaseModels[kBaseModelCount] = {
    {"model_base\\field_main.mqo", -1, 1800.0f, 1.5f},
    {"model_base\\field2_all.mqo", -1, 750.0f, 1.0f},
    {"model_base\\field2_2.mqo", -1, 4600.0f, 1.0f},
};

// The rice records differ only in rotZ, which is -20, 40 and 10 degrees in radians. They must stay
// next to each other, as the loader and the release treat them as one range.
ObjectModelRecord ObjectModels[kObjectModelCount] = {
    {"model_object\\field_tree.mqo", -1, 10, 1, 0.0f, 0.0f, 0.0f, 0},
    {"model_object\\field_tree_billboard.x", -1, 5, 12, 0.0f, 0.0f, 0.0f, 1},
    {"model_object\\field_rice.x", -1, 3, 1, 0.0f, 0.0f, -0.3490656f, 1},
    {"model_object\\field_rice.x", -1, 3, 1, 0.0f, 0.0f, 0.6981311f, 1},
    {"model_object\\field_rice.x", -1, 3, 1, 0.0f, 0.0f, 0.1745328f, 1},
    {"model_object\\forest_stall.mqo", -1, 0, 1, 0.0f, 0.0f, 0.0f, 0},
};

namespace {
// Indexes into ObjectModels; they must follow any change in the order of its records.
constexpr int kRiceFirst = 2, kRiceLast = 4, kStall = 5;
}  // namespace

void ReleaseModels() {
    for (BaseModelRecord& record : BaseModels) {
        if (record.model != -1) DeleteModel(record.model);
        record.model = -1;
    }
    // Handles at indexes 0, 1, 2 and 5 are deleted. Indexes 3 and 4 are only cleared, since
    // deleting them too would free the rice model three times.
    for (int i = 0; i < kObjectModelCount; ++i) {
        // The rice records share the model of the first one.
        if (ObjectModels[i].model != -1 && (i <= kRiceFirst || i > kRiceLast))
            DeleteModel(ObjectModels[i].model);
        ObjectModels[i].model = -1;
    }
}

bool LoadBaseModels() {
    for (BaseModelRecord& record : BaseModels) {
        // Frees the model of an earlier load first, because the next line overwrites its only
        // handle.
        if (record.model != -1) DeleteModel(record.model);
        record.model = LoadModel(record.file);
        if (record.model == -1) return false;
    }
    return true;
}

bool LoadObjectModels() {
    for (int i = 0; i <= kRiceFirst; ++i) {
        if (ObjectModels[i].model != -1) DeleteModel(ObjectModels[i].model);
        ObjectModels[i].model = LoadModel(ObjectModels[i].file);
        if (ObjectModels[i].model == -1) return false;
    }
    // Copies the handle without deleting the old one: that was the shared rice model, already
    // freed when index 2 was reloaded.
    for (int i = kRiceFirst + 1; i <= kRiceLast; ++i) ObjectModels[i].model = ObjectModels[kRiceFirst].model;
    if (ObjectModels[kStall].model != -1) DeleteModel(ObjectModels[kStall].model);
    ObjectModels[kStall].model = LoadModel(ObjectModels[kStall].file);  // optional scenery
    return true;
}
