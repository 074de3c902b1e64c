/*
 * Decodes the camera script and the object map from packed bytes into vectors. Both readers go
 * through ReadRecords, which has the header checked first and then runs one decode function per
 * record. The result is all or nothing: when ok is false the vector is empty.
 */
#include "effects/field_records.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "stage/stage_data.h"

namespace {

// Built byte by byte, lowest first, so neither the alignment of p nor the machine's byte order
// matters: 16, 0, 0, 0 gives 16.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }
float F32(const uint8_t* p) {
    const uint32_t bits = U32(p);
    float value;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Every record of the entry through decode; false (and no records) when the
// size field is not recordSize, the count does not fit the bytes or memory
// runs out.
template <class Record, class Decode>
bool ReadRecords(std::span<const uint8_t> bytes, uint32_t recordSize, Decode decode, std::vector<Record>& out) {
    RecordArray array;
    // The size is tested before the cast to 32 bits, which would otherwise cut a larger one short.
    if (bytes.size() > UINT32_MAX ||
        !ReadRecordArray(bytes.data(), static_cast<uint32_t>(bytes.size()), recordSize, array))
        return false;
    try {
        out.reserve(array.count);
        // Widened to size_t before multiplying, so the offset is not limited to 32 bits where
        // size_t is wider.
        for (uint32_t i = 0; i < array.count; ++i) out.push_back(decode(array.records + size_t(i) * recordSize));
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
    return true;
}

CameraCommand DecodeCommand(const uint8_t* r) { return {I32(r), F32(r + 4), I32(r + 8), I32(r + 12)}; }

// Bytes 2 and 3 are reserved.
ObjectMapRecord DecodePlacement(const uint8_t* r) {
    // The offsets are fixed by the packed layout, not by the struct: the id fills bytes 0 and 1,
    // and the last float starts at 24 and ends the 28 bytes.
    return {static_cast<uint16_t>(r[0] | r[1] << 8), I32(r + 4), F32(r + 8), F32(r + 12), F32(r + 16), F32(r + 20),
            F32(r + 24)};
}

}  // namespace

CameraScriptResult ReadCameraScript(std::span<const uint8_t> bytes) {
    CameraScriptResult result;
    result.ok = ReadRecords(bytes, kCameraCommandBytes, DecodeCommand, result.commands);
    return result;
}

ObjectMapResult ReadObjectMap(std::span<const uint8_t> bytes) {
    ObjectMapResult result;
    result.ok = ReadRecords(bytes, kObjectMapRecordBytes, DecodePlacement, result.records);
    return result;
}
