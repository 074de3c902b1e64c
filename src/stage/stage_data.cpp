/*
 * Loads a stage's script and dialogue by giving ParsePackEntry a parser, which it runs on the
 * entry's plain bytes between two scramble calls. ReadRecordArray checks the header of such bytes
 * and returns a view, not a copy, so its pointer is good only while those bytes stay plain.
 */
#include "stage/stage_data.h"

#include "objects/spawner/spawner.h"
#include "stage/dialogue.h"

namespace {

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool ReadRecordArray(const uint8_t* bytes, uint32_t size, uint32_t recordSize, RecordArray& out) {
    out = RecordArray{};
    // The size test comes first so that the later size - 8u cannot wrap below zero.
    if (bytes == nullptr || size < 8) return false;
    if (ReadU32(bytes) != recordSize) return false;
    const uint32_t count = ReadU32(bytes + 4);
    // A damaged count must not send the parser past the entry's end.
    if (static_cast<uint64_t>(count) * recordSize > size - 8u) return false;
    out.records = bytes + 8;
    out.count = count;
    return true;
}

bool ParsePackEntry(PackId pack, int index, const std::function<bool(const uint8_t*, uint32_t)>& parse) {
    // Stage 0 becomes index -1 and is refused here.
    if (index < 0 || index >= kPackSlots) return false;
    if (!ScramblePackEntry(pack, index)) return false;  // missing entry: nothing was touched
    const uint8_t* data = EntryData(Packs[pack], index);
    const bool parsed = data != nullptr && parse(data, Packs[pack].entries[index].size);
    // The same call as above turns the entry back, so parse must copy what it wants to keep.
    ScramblePackEntry(pack, index);
    return parsed;
}

int StageScriptEntry(int stage) { return stage - 1; }

bool LoadStageScript(SpawnTable& table, int stage) {
    return ParsePackEntry(kPackStage, StageScriptEntry(stage), [&](const uint8_t* bytes, uint32_t size) {
        return LoadSpawnTable(table, bytes, size);
    });
}

bool LoadStageDialogue(DialoguePlayer& player, int character, int stage) {
    return ParsePackEntry(kPackStory, StageDialogueEntry(character, stage),
                          [&](const uint8_t* bytes, uint32_t size) { return LoadDialogue(player, bytes, size); });
}
