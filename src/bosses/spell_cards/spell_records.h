// Spell-card names ("dat\spellname.txt", read only) and results
// ("dat\spellresult.dat": attempts and captures per character, card and
// difficulty). Both tables live for the whole program.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* kSpellResultsPath = "dat\\spellresult.dat";
constexpr int kSpellCards = 7;
constexpr int kSpellDifficulties = 6;
constexpr int kSpellCharacters = 3;
constexpr int kSpellNameEntries = kSpellCards * kSpellDifficulties;  // 42
constexpr int kSpellNameField = 49;  // 47 bytes of text, a terminating zero and a spare
constexpr int kSpellNameMaxBytes = 47;
constexpr uint32_t kSpellRecordEntries = kSpellCharacters * kSpellCards * kSpellDifficulties;  // 126
constexpr int kSpellResultFileSize = 4 + 2 * 4 * kSpellRecordEntries;                            // 1012

struct SpellRecordTable {
    uint32_t entryCount = kSpellRecordEntries;
    uint32_t attempts[kSpellRecordEntries] = {};
    uint32_t captures[kSpellRecordEntries] = {};
};

// Entry spell x 6 + difficulty, Shift-JIS, zero-terminated; empty until loaded.
extern char SpellNames[kSpellNameEntries][kSpellNameField];
// Indexed by SpellRecordIndex.
extern SpellRecordTable SpellRecords;

void ResetSpellRecords();  // zero counts, entryCount 126
// Fills SpellNames from the names file of the current language; a missing
// file leaves them as they are (and gives false). Lines may end in LF or
// CR LF; a line too long for an entry is cut at a character boundary.
bool LoadSpellNames();
// True when the file was read; a missing, wrongly headed or cut-short file
// is replaced by one of zero counts.
bool LoadSpellRecords();
// Writes "dat\spellresult.dat" through a temporary file, creating "dat" if needed.
bool SaveSpellRecords();
// Start-up: the names, then the results; neither outcome matters to the caller.
void LoadSpellTables();

// (character x 7 + spell) x 6 + difficulty, or -1 when any is out of range.
int SpellRecordIndex(int character, int spell, int difficulty);
// "" when out of range.
const char* SpellName(int spell, int difficulty);
// 0 when out of range.
uint32_t Attempts(int character, int spell, int difficulty);
uint32_t Captures(int character, int spell, int difficulty);
// Count one more start or capture; out-of-range arguments count nothing.
void AddAttempt(int character, int spell, int difficulty);
void AddCapture(int character, int spell, int difficulty);
// The same for any table of this layout (spell practice keeps its own).
uint32_t Attempts(const SpellRecordTable& table, int character, int spell, int difficulty);
uint32_t Captures(const SpellRecordTable& table, int character, int spell, int difficulty);
void AddAttempt(SpellRecordTable& table, int character, int spell, int difficulty);
void AddCapture(SpellRecordTable& table, int character, int spell, int difficulty);

// The file's bytes for a table, and the table from them: false (the table
// untouched) unless they are a whole file with the right first word; bytes
// after it are ignored.
std::string EncodeSpellRecords(const SpellRecordTable& table);
bool DecodeSpellRecords(const std::string& bytes, SpellRecordTable* table);
// Writes a table to a stored file through a temporary file, creating "dat".
bool WriteSpellRecordFile(const char* gamePath, const SpellRecordTable& table);
