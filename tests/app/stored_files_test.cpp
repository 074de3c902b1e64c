#include <gtest/gtest.h>

#include "app/stored_files.h"
#include "kit/system/paths.h"

// Every file the game stores is one of the player's files to the path
// mapping, so an installed game keeps it in the per-user directory.
TEST(StoredFiles, EveryStoredNameIsAPlayersFile) {
    for (const std::string& name : StoredFileNames()) EXPECT_TRUE(IsPlayerFileName(name)) << name;
    EXPECT_TRUE(IsPlayerFileName("log.txt"));
    EXPECT_TRUE(IsPlayerFileName("screenshots\\shot0001.png"));
}
