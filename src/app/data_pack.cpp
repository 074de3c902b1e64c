// Placeholder until the pack loader lands.
#include "app/data_pack.h"

DataPack Packs[kPackCount];

bool LoadPack(DataPack&, const char*) { return false; }
void FreePack(DataPack& pack, bool) { pack.count = 0; }
bool ScrambleEntry(int, DataPack&, int, const char*) { return false; }
uint8_t* EntryData(DataPack&, int) { return nullptr; }
// Succeeds with nothing loaded, so callers must still expect null from EntryData.
bool LoadAllPacks() { return true; }
void FreeAllPacks() {}
#include "app/pack_keys.h"
void ScrambleBytes(uint8_t* data, uint32_t size, int keyLength, const char* key) {
    // The key repeats, starting kPackKeyOffset characters in; keyLength is the divisor and must
    // not be 0.
    for (uint32_t i = 0; i < size; ++i) data[i] ^= static_cast<uint8_t>(key[(i + kPackKeyOffset) % keyLength]);
}
