// "dat\spellpractice.dat": how often each spell card was started and
// captured in spell practice, per character and difficulty, in the layout of
// the spell results ("dat\spellresult.dat") but a file of its own, so that
// practice never changes the game's records. The cards spell practice
// offers, with the stage and boss each belongs to.
#pragma once

#include <cstdint>

#include "bosses/spell_cards/spell_records.h"

constexpr const char* kSpellPracticePath = "dat\\spellpractice.dat";

extern SpellRecordTable SpellPracticeRecords;

// Start-up: true when the file was read. A missing file gives zero counts
// (the file is written at the first practice); a damaged one (another first
// word, cut short) is replaced by zero counts after a warning box, the way a
// damaged score file is.
bool LoadSpellPracticeRecords();
// Through a temporary file, creating "dat" if needed.
bool SaveSpellPracticeRecords();

struct PracticeCard {
    int32_t spell;
    int32_t stage;
    int32_t boss;  // BossNumber
};
// Every card a boss fights (Lavirre never starts cards 4 and 5).
constexpr int kPracticeCardCount = 5;
extern const PracticeCard kPracticeCards[kPracticeCardCount];

// A card spell practice offers for the character and difficulty: one the
// player has started at least once in a game (or in practice).
bool PracticeCardKnown(int character, int spell, int difficulty);
