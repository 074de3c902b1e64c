// The 3D models of the field background, loaded once at start-up with the
// values the background stores for each.
#pragma once

#include "kit/kit.h"

// Ground segment models (base ids 1..3 of the field background).
struct BaseModelRecord {
    const char* file;
    KitModel model;
    float length;  // segment length along the depth axis
    float scale;
};
constexpr int kBaseModelCount = 3;
extern BaseModelRecord BaseModels[kBaseModelCount];

// Scenery object models 1..6 (index 0 is object model 1). The three rice
// records share one model.
struct ObjectModelRecord {
    const char* file;
    KitModel model;
    int jitterMode;  // how a placed object is scattered
    int kind;        // 1, or 12 for objects that turn to the camera
    float rotY, rotX, rotZ;
    int flag;
};
constexpr int kObjectModelCount = 6;
extern ObjectModelRecord ObjectModels[kObjectModelCount];

// False at the first base model that cannot be loaded.
bool LoadBaseModels();
// False when one of the tree, billboard or rice models cannot be loaded; the
// stall is optional (its record keeps -1 when missing).
bool LoadObjectModels();
void ReleaseModels();
