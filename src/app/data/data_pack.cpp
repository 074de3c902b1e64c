// Loading, freeing and unscrambling the data packs.
#include "app/data/data_pack.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/data/pack_keys.h"
#include "app/language.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"

DataPack Packs[kPackCount];

namespace {

constexpr int kDirectoryRecordBytes = 68;  // 64-byte name + u32 size

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Packs hold the stage scripts, dialogues, camera paths and object maps: far
// less than this, which bounds what a damaged or endless file may take.
constexpr size_t kPackFileMaxBytes = size_t{64} << 20;

// Copies up to n bytes from *at onwards; a pack cut short keeps zeros where
// bytes are missing (the destination starts zeroed).
void TakeOrEnd(std::string_view bytes, size_t& at, void* out, size_t n) {
    const size_t got = at < bytes.size() ? std::min(n, bytes.size() - at) : 0;
    if (got > 0) std::memcpy(out, bytes.data() + at, got);
    at += got;
}

struct PackInfo {
    const char* path;
    const char* key;
    int keyLength;
};
constexpr PackInfo kPackInfo[kPackCount] = {
    {"dat\\stage.dat", kStagePackKey, sizeof(kStagePackKey) - 1},
    {"dat\\story.dat", kStoryPackKey, sizeof(kStoryPackKey) - 1},
    {"dat\\camera.dat", kCameraPackKey, sizeof(kCameraPackKey) - 1},
    {"dat\\objmap.dat", kObjMapPackKey, sizeof(kObjMapPackKey) - 1},
};

bool LoadPackFrom(DataPack& pack, std::string_view bytes) {
    if (bytes.size() < 2) return false;
    size_t at = 0;
    uint8_t countBytes[2];
    TakeOrEnd(bytes, at, countBytes, 2);
    int count = countBytes[0] | countBytes[1] << 8;
    if (count == 0 || count > kPackSlots) return false;

    uint8_t directory[kPackSlots * kDirectoryRecordBytes] = {};
    TakeOrEnd(bytes, at, directory, size_t(count) * kDirectoryRecordBytes);
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = directory + i * kDirectoryRecordBytes;
        PackEntry& entry = pack.entries[i];
        std::memcpy(entry.name, record, sizeof(entry.name));
        entry.name[sizeof(entry.name) - 1] = '\0';  // a damaged name must still end
        entry.size = ReadU32(record + 64);
    }

    for (int i = 0; i < count; ++i) {
        PackEntry& entry = pack.entries[i];
        // An entry can never be larger than the file that holds it; a damaged
        // size must not make us allocate gigabytes.
        if (entry.size > bytes.size()) return false;
        // At least one byte, so a loaded empty entry still has data to point at.
        entry.data = static_cast<uint8_t*>(std::calloc(entry.size ? entry.size : 1, 1));
        if (!entry.data) return false;
        TakeOrEnd(bytes, at, entry.data, entry.size);
        entry.flags |= kPackLoaded;
    }
    pack.count = static_cast<uint16_t>(count);
    return true;
}

}  // namespace

bool LoadPack(DataPack& pack, const char* path) {
    FreePack(pack, false);
    std::string bytes;
    if (!ReadWholeFile(NativePath(path), &bytes, kPackFileMaxBytes)) return false;
    const bool ok = LoadPackFrom(pack, bytes);
    if (!ok) FreePack(pack, false);
    return ok;
}

void FreePack(DataPack& pack, bool onlyLoaded) {
    for (PackEntry& entry : pack.entries) {
        if (entry.flags & kPackKept) continue;
        if (onlyLoaded && !(entry.flags & kPackLoaded)) continue;
        std::free(entry.data);
        entry = PackEntry{};
    }
    pack.count = 0;
}

uint8_t* EntryData(DataPack& pack, int index) {
    if (index < 0 || index >= kPackSlots) return nullptr;
    PackEntry& entry = pack.entries[index];
    return (entry.flags & kPackLoaded) ? entry.data : nullptr;
}

bool ScrambleEntry(int index, DataPack& pack, int keyLength, const char* key) {
    uint8_t* data = EntryData(pack, index);
    if (!data || keyLength <= 0 || !key) return false;
    ScrambleBytes(data, pack.entries[index].size, keyLength, key);
    return true;
}

void ScrambleBytes(uint8_t* data, uint32_t size, int keyLength, const char* key) {
    if (keyLength <= 0) return;
    for (uint32_t i = 0; i < size; ++i)
        data[i] ^= static_cast<uint8_t>(key[(i + kPackKeyOffset) % uint32_t(keyLength)]);
}

const char* PackPath(PackId id) { return kPackInfo[id].path; }
const char* PackKey(PackId id) { return kPackInfo[id].key; }
int PackKeyLength(PackId id) { return kPackInfo[id].keyLength; }

bool ScramblePackEntry(PackId id, int index) {
    return ScrambleEntry(index, Packs[id], kPackInfo[id].keyLength, kPackInfo[id].key);
}

bool LoadAllPacks() {
    for (int id = 0; id < kPackCount; ++id) {
        const bool loaded = id == kPackStory ? LoadStoryPack() : LoadPack(Packs[id], kPackInfo[id].path);
        if (!loaded) return false;
    }
    return true;
}

bool LoadStoryPack() {
    return LoadPack(Packs[kPackStory], LocalizedPath(kPackInfo[kPackStory].path).c_str());
}

void FreeAllPacks() {
    for (DataPack& pack : Packs) FreePack(pack, true);
}
