/*
 * Lays out byte strings for the game's data: RecordArray puts a size and a count before the
 * records, and BuildPack joins named entries behind one directory.
 */
#include "content_pack.h"

#include <cstring>

#include "app/data/data_pack.h"
#include "content_bytes.h"

std::string BuildPack(const std::vector<PackSource>& entries, const char* key) {
    ByteWriter out;
    out.U16(static_cast<uint16_t>(entries.size()));
    for (const PackSource& entry : entries) {
        out.Field(entry.name, kPackNameBytes);
        out.U32(static_cast<uint32_t>(entry.data.size()));
    }
    const int keyLength = static_cast<int>(std::strlen(key));
    for (const PackSource& entry : entries) {
        // Scrambles a copy, so the caller's entries stay plain. The order must match the
        // directory, which stores sizes but no offsets.
        std::string data = entry.data;
        ScrambleBytes(reinterpret_cast<uint8_t*>(data.data()), static_cast<uint32_t>(data.size()), keyLength, key);
        out.Append(data);
    }
    return out.Bytes();
}

std::string RecordArray(uint32_t recordSize, const std::vector<std::string>& records) {
    ByteWriter out;
    out.U32(recordSize);
    out.U32(static_cast<uint32_t>(records.size()));
    for (const std::string& record : records) out.Append(record);
    return out.Bytes();
}
