// dat\spellname.txt: the 42 card names; every entry must end inside its field.
// Fuzz seeds: dat/spellname.txt
// Fuzz options: -max_len=8192
#include <cstdlib>
#include <cstring>

#include "bosses/spell_cards/spell_records.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile("dat\\spellname.txt", data, size);
    LoadSpellNames();
    for (int spell = 0; spell < kSpellCards; ++spell)
        for (int difficulty = 0; difficulty < kSpellDifficulties; ++difficulty)
            if (std::strlen(SpellName(spell, difficulty)) > static_cast<size_t>(kSpellNameMaxBytes)) std::abort();
    return 0;
}
