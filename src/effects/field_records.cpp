#include "effects/field_records.h"

#include <cstring>
#include <new>

#include "stage/stage_data.h"

namespace {

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }
float F32(const uint8_t* p) {
    const uint32_t bits = U32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The record array of the entry, or false; the size field must be exact.
bool Records(std::span<const uint8_t> bytes, uint32_t recordSize, RecordArray& out) {
    if (bytes.size() > UINT32_MAX) return false;
    return ReadRecordArray(bytes.data(), static_cast<uint32_t>(bytes.size()), recordSize, out);
}

}  // namespace

CameraScriptResult ReadCameraScript(std::span<const uint8_t> bytes) {
    CameraScriptResult result;
    RecordArray array;
    if (!Records(bytes, kCameraCommandBytes, array)) return result;
    try {
        result.commands.reserve(array.count);
        for (uint32_t i = 0; i < array.count; ++i) {
            const uint8_t* r = array.records + static_cast<size_t>(i) * kCameraCommandBytes;
            result.commands.push_back({I32(r), F32(r + 4), I32(r + 8), I32(r + 12)});
        }
    } catch (const std::bad_alloc&) {
        result.commands.clear();
        return result;
    }
    result.ok = true;
    return result;
}

ObjectMapResult ReadObjectMap(std::span<const uint8_t> bytes) {
    ObjectMapResult result;
    RecordArray array;
    if (!Records(bytes, kObjectMapRecordBytes, array)) return result;
    try {
        result.records.reserve(array.count);
        for (uint32_t i = 0; i < array.count; ++i) {
            const uint8_t* r = array.records + static_cast<size_t>(i) * kObjectMapRecordBytes;
            // Bytes 2 and 3 are reserved.
            result.records.push_back({static_cast<uint16_t>(r[0] | r[1] << 8), I32(r + 4), F32(r + 8), F32(r + 12),
                                      F32(r + 16), F32(r + 20), F32(r + 24)});
        }
    } catch (const std::bad_alloc&) {
        result.records.clear();
        return result;
    }
    result.ok = true;
    return result;
}
