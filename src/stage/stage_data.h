// A stage's data from the packs: its script for the spawner and its dialogue.
// Pack entries stay scrambled in memory; each load unscrambles the entry,
// parses it and scrambles it again, whether the parse worked or not.
#pragma once

#include <cstdint>
#include <functional>

#include "app/data/data_pack.h"
#include "stage/story_entries.h"

struct SpawnTable;
struct DialoguePlayer;

// The layout both entries share: u32 record size, u32 count, the records.
struct RecordArray {
    const uint8_t* records = nullptr;
    uint32_t count = 0;
};
// False when the header does not fit, the size field is not recordSize or
// count records do not fit in size bytes: nothing beyond size is read.
bool ReadRecordArray(const uint8_t* bytes, uint32_t size, uint32_t recordSize, RecordArray& out);

// Runs parse on the plain bytes of a program-wide pack's entry; false when
// the entry is missing or parse fails. The entry is scrambled again after.
bool ParsePackEntry(PackId pack, int index, const std::function<bool(const uint8_t*, uint32_t)>& parse);

// Pack entry numbers: the script is entry stage - 1 of the stage pack; the
// dialogue's entry of the story pack is StageDialogueEntry (story_entries.h).
int StageScriptEntry(int stage);

// The stage's script and the dialogue the character reads on it.
bool LoadStageScript(SpawnTable& table, int stage);
bool LoadStageDialogue(DialoguePlayer& player, int character, int stage);
