// The 3D field background: ground segments repeated along the depth axis,
// scenery placed on each new row from the stage's object map, a far dome for
// two of the bases, and a camera script that moves the camera, changes the
// scroll speed and the fog and switches the base as the stage goes on.
//
// World axes: x right, y up, z into the screen. The camera stays at z = 0 and
// the world moves toward it by `speed` every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/kit.h"
#include "objects/tasks/task.h"
#include "objects/tasks/task_list.h"

// One command of a stage's camera script (16 bytes in the camera pack).
struct CameraCommand {
    int32_t code;
    float value;
    int32_t absolute;  // non-zero: value is a target; zero: value is a change
    int32_t frames;    // a timed batch's length; for a base switch its low 16 bits are the base id
};

enum CameraCode : int32_t {
    kCameraX = 0,
    kCameraY = 1,
    kCameraSpeed = 10,
    kCameraYaw = 20,  // angles are given in degrees
    kCameraPitch = 21,
    kCameraRoll = 22,
    kCameraFogRed = 30,
    kCameraFogGreen = 31,
    kCameraFogBlue = 32,
    kCameraBrightness = 35,
    kCameraFogStart = 40,
    kCameraFogEnd = 41,
    kCameraBase = 50,
    kCameraHold = 60,  // until the stage script releases the camera
    kCameraStop = 61,
};

// One scenery record of a stage's object map (28 bytes in the map pack).
struct ObjectMapRecord {
    uint16_t baseId;  // the base whose rows get it; + 100: only the row after a background event
    int32_t objectModel;  // 1..6; anything else places nothing
    float x, y, z;        // z: offset within the row
    float scale;
    float spread;  // of the object model's random placement
};

// framesLeft while the script waits for the stage, and once it has stopped.
constexpr int32_t kCameraHeld = -998;
constexpr int32_t kCameraStopped = -999;

constexpr int kFieldSegmentCapacity = 20;  // 19 segments at most
constexpr int kFieldObjectSlots = 400;
constexpr float kFieldPi = 3.14159f;

// A ground segment.
class BackBase : public Task {
public:
    BackBase(TaskList& list, KitModel model, float z, float length, float scale, float x, float y,
             int32_t baseId)
        : Task(list), model(model), z(z), length(length), scale(scale), x(x), y(y), baseId(baseId) {}

    KitModel model;
    float z, length, scale, x, y;
    int32_t baseId;
};

// A slot of the scenery array.
struct FieldObject {
    KitModel model = -1;
    int32_t kind = 0;  // 1, or 12 for objects that turn to the camera
    uint8_t flag = 0;
    float x = 0, y = 0, z = 0;
    float scale = 1;
    float rotY = 0, rotX = 0, rotZ = 0;
    uint8_t active = 0;
};

// The far dome: 21 x 21 vertices on a sphere around the camera.
constexpr int kDomeSide = 21;
constexpr int kDomeVertices = kDomeSide * kDomeSide;
constexpr int kDomeIndices = (kDomeSide - 1) * (kDomeSide - 1) * 6;
struct Backdrop {
    KitImage picture = -1;
    KitVertex3D vertices[kDomeVertices];
    uint16_t indices[kDomeIndices];
};

// The quantities a timed batch moves, one per-frame delta each.
enum FieldQuantity {
    kQuantitySpeed, kQuantityCamX, kQuantityCamY, kQuantityFogStart, kQuantityFogEnd, kQuantityFogR,
    kQuantityFogG, kQuantityFogB, kQuantityYaw, kQuantityPitch, kQuantityRoll, kQuantityBrightness,
    kQuantityCount,
};

struct FieldBackground {
    uint16_t baseId = 1;
    float speed = 0;
    float travelled = 0;  // since the last base switch
    float camX = 0, camY = 0;
    float rowZ = 0;  // where the next row starts, minus one segment length
    float segmentLength = 0, segmentScale = 0, segmentX = 0, segmentY = 0;
    KitModel baseModel = -1;
    float nearZ = 100, farZ = 4000;  // farZ is also the objects' draw distance
    float fogStart = 500, fogEnd = 2500;
    float fogR = 255, fogG = 255, fogB = 255;
    float brightness = 255;  // the veil over the dome has alpha 255 - brightness
    uint8_t fogOn = 1;
    float yaw = 0, pitch = 0, roll = 0;  // radians

    std::vector<CameraCommand> script;
    int32_t scriptPos = -1;  // next command; -1 once the script is exhausted
    int32_t framesLeft = 0;  // of the running batch; kCameraHeld, kCameraStopped
    float deltas[kQuantityCount] = {};

    std::vector<ObjectMapRecord> objectMap;
    uint8_t eventRow = 0;  // the next row also places the map's event records

    std::unique_ptr<TaskList> segments;
    bool objectsCreated = false;
    FieldObject objects[kFieldObjectSlots];  // active ones far to near, then the free slots
    bool hasBackdrop = false;
    Backdrop backdrop;
};

// The stage's Init (first = true): starts the camera, reads the stage's camera
// script and object map and builds the base the script's set-up names. False
// when the data is missing or damaged, the base is unknown or has no model,
// or its backdrop cannot be built.
bool SetupField(FieldBackground& field, int stage, bool first);
// The first set-up from data already read (SetupField reads the packs).
bool SetupFieldFromData(FieldBackground& field, std::vector<CameraCommand> script,
                        std::vector<ObjectMapRecord> objectMap);
// Once per play frame: the camera script, the segments, the scenery.
// cameraHold is the stage's flag: set by a hold command, cleared by the
// stage script's camera event.
void StepField(FieldBackground& field, uint8_t& cameraHold);
// Into the current target (the field picture): dome, veil, ground, scenery.
void DrawField(const FieldBackground& field);
// At the stage's end: segments, scenery, dome, script and map.
void ReleaseField(FieldBackground& field);

// The set-up after the data is read, shared with a base switch: the script's
// instant commands, the base, its dome, the scenery array and the first rows.
bool SetupFieldBase(FieldBackground& field);
// The dome of the current base; false when its picture is not loaded.
struct DomeShape;
bool BuildBackdrop(FieldBackground& field, const DomeShape& dome);

// The parts, in the order StepField runs them.
void AdvanceCamera(FieldBackground& field, uint8_t& cameraHold);
void StepSegments(FieldBackground& field);
void StepObjects(FieldBackground& field);

// Camera script: the commands that act at once (the set-up block), and the
// next timed batch.
void ApplyInstant(FieldBackground& field);
void NextBatch(FieldBackground& field, uint8_t& cameraHold);

// Rows: the fill at set-up, and one new row with its scenery.
void InitialFill(FieldBackground& field);
void SpawnRow(FieldBackground& field, bool initial);
// Distance of a slot from the camera in the ground plane; 0 for a free slot.
float ObjectDistance(const FieldBackground& field, const FieldObject& object);
float SquaredObjectDistance(const FieldBackground& field, const FieldObject& object);  // its square, before the root
// Number of active scenery objects.
int ActiveObjectCount(const FieldBackground& field);
