// dat\spellresult.dat: loading the attempt and capture counts (a damaged file
// is replaced by zero counts), counting one more and saving, and reading the
// saved file back.
// Fuzz seeds: dat/spellresult.dat
// Fuzz options: -max_len=2048
#include <cstdlib>
#include <cstring>

#include "bosses/spell_cards/spell_records.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile("dat\\spellresult.dat", data, size);
    LoadSpellRecords();
    for (int character = 0; character < kSpellCharacters; ++character)
        for (int spell = 0; spell < kSpellCards; ++spell) {
            AddAttempt(character, spell, spell % kSpellDifficulties);
            AddCapture(character, spell, spell % kSpellDifficulties);
        }
    const SpellRecordTable counted = SpellRecords;
    if (!SaveSpellRecords() || !LoadSpellRecords()) std::abort();
    if (std::memcmp(&counted, &SpellRecords, sizeof counted) != 0) std::abort();
    return 0;
}
