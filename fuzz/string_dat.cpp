// dat\string.dat: the text table; every row must end inside its 128 bytes.
// Fuzz seeds: dat/string.dat
// Fuzz options: -max_len=32768
#include <cstdlib>
#include <cstring>

#include "app/data/text_table.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile("dat\\string.dat", data, size);
    if (!LoadTextTable()) std::abort();
    for (int row = 0; row < kTextRows; ++row)
        if (std::strlen(TextRow(row)) > static_cast<size_t>(kTextRowMaxChars)) std::abort();
    return 0;
}
