/*
 * Keeps the spell practice counts in memory and on disk, sharing the index and file format of the
 * spell results but with its own table and path. Loading clears the table first, so it has to run
 * before any practice is counted.
 */
#include "bosses/spell_cards/spell_practice_records.h"

#include <string>

#include "app/data/game_texts.h"
#include "bosses/framework/boss.h"
#include "kit/kit.h"
#include "kit/system/file_read.h"
#include "kit/system/paths.h"

SpellRecordTable SpellPracticeRecords;

const PracticeCard kPracticeCards[kPracticeCardCount] = {
    {0, 1, kBossSollvane}, {1, 1, kBossSollvane}, {2, 1, kBossSollvane},
    {3, 2, kBossLavirre},  {6, 2, kBossLavirre},
};

bool LoadSpellPracticeRecords() {
    SpellPracticeRecords = SpellRecordTable{};
    std::string file;
    // Missing, or no regular file to read (a directory, a pipe): nothing
    // practised yet; the first practice writes the file.
    if (!ReadFileStart(NativePath(kSpellPracticePath), &file, kSpellResultFileSize)) return false;
    if (DecodeSpellRecords(file, &SpellPracticeRecords)) return true;
    ShowMessageBox(GameText("box.error"), GameText("box.practice_reset"), kMessageWarning);
    // A failed decode leaves the table untouched, so zero counts are what overwrites the damaged
    // file.
    SaveSpellPracticeRecords();
    return false;
}

bool SaveSpellPracticeRecords() { return WriteSpellRecordFile(kSpellPracticePath, SpellPracticeRecords); }

// Out-of-range arguments give false, as both counts are then 0.
bool PracticeCardKnown(int character, int spell, int difficulty) {
    return Attempts(SpellRecords, character, spell, difficulty) > 0 ||
           Attempts(SpellPracticeRecords, character, spell, difficulty) > 0;
}
