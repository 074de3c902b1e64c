// The four scrambled data packs and their entries.
#pragma once

#include <cstdint>

struct PackEntry {
    char name[64];
    uint32_t size;
    uint8_t* data;   // its own allocation, `size` bytes
    uint16_t flags;  // kPackLoaded, kPackKept
};
constexpr uint16_t kPackLoaded = 1;
constexpr uint16_t kPackKept = 2;
constexpr int kPackSlots = 32;

struct DataPack {
    uint16_t count = 0;
    PackEntry entries[kPackSlots] = {};
};

bool LoadPack(DataPack& pack, const char* path);
void FreePack(DataPack& pack, bool onlyLoaded);
bool ScrambleEntry(int index, DataPack& pack, int keyLength, const char* key);
uint8_t* EntryData(DataPack& pack, int index);

// The program-wide packs, loaded at start-up in this order.
enum PackId { kPackStage, kPackStory, kPackCamera, kPackObjMap, kPackCount };
extern DataPack Packs[kPackCount];
bool LoadAllPacks();
// The dialogues, the one pack with words in it, in the current language.
bool LoadStoryPack();
void FreeAllPacks();

// File name and key of one of the program-wide packs.
const char* PackPath(PackId id);
const char* PackKey(PackId id);
int PackKeyLength(PackId id);
// ScrambleEntry on a program-wide pack with its own key.
bool ScramblePackEntry(PackId id, int index);

// The scramble itself, shared with the content generator: XOR with the key
// starting kPackKeyOffset characters in; its own inverse.
void ScrambleBytes(uint8_t* data, uint32_t size, int keyLength, const char* key);
