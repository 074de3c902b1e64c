// The data-pack container: u16 count, a directory of 64-byte names with u32
// sizes, then the entries back to back, each scrambled with the pack's key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kPackNameBytes = 64;
constexpr size_t kPackMaxEntries = 32;

struct PackSource {
    std::string name;  // at most 63 bytes
    std::string data;  // plain bytes; scrambled when the pack is built
};

// The caller keeps to 1..32 entries and short names.
std::string BuildPack(const std::vector<PackSource>& entries, const char* key);

// The record-array layout every pack entry uses: u32 record size, u32 count,
// then the records.
std::string RecordArray(uint32_t recordSize, const std::vector<std::string>& records);
