// Every test program runs in a scratch directory of its own: ctest runs them
// in parallel, and the game writes log.txt, config.ini and dat\ into its
// working directory. The game's named texts are loaded as at start-up.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "support/run_texts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/orrandel_test_XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (!scratch || chdir(scratch) != 0) {
        std::perror("cannot make a scratch working directory");
        return 1;
    }
    testsupport::LoadRunDirTexts();
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(scratch, ec);
    return result;
}
