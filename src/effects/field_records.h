// The camera script and the object map as stored in the camera and object-map
// packs: u32 record size (16 and 28), u32 count, the records. Pure readers of
// the bytes: nothing past the entry's end is read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "effects/field_background.h"

constexpr uint32_t kCameraCommandBytes = 16;
constexpr uint32_t kObjectMapRecordBytes = 28;

struct CameraScriptResult {
    bool ok = false;  // false: wrong record size, or a count larger than the data
    std::vector<CameraCommand> commands;
};
CameraScriptResult ReadCameraScript(std::span<const uint8_t> bytes);

struct ObjectMapResult {
    bool ok = false;
    std::vector<ObjectMapRecord> records;
};
ObjectMapResult ReadObjectMap(std::span<const uint8_t> bytes);
