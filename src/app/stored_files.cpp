#include "app/stored_files.h"

#include <cstdio>

#include "app/config.h"
#include "app/ini_file.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/system/paths.h"
#include "records/replay_format.h"
#include "records/score_file.h"

std::vector<std::string> StoredFileNames() {
    std::vector<std::string> names = {kConfigFile, kScorePath, kSpellResultsPath, kSpellPracticePath,
                                      kSaveReplayLogPath};
    for (int slot = 1; slot <= kReplaySlots; ++slot) names.push_back(ReplayFilePath(slot));
    // The stage files' names hold one digit.
    for (int stage = 0; stage <= 9; ++stage) {
        names.push_back(StageSnapshotPath(stage));
        names.push_back(StageInputPath(stage));
    }
    return names;
}

void RemoveStaleTemporaryFiles() {
    // Only the names our own writes use; a missing file is fine.
    for (const std::string& name : StoredFileNames()) std::remove(ReplacingTemporaryPath(NativePath(name)).c_str());
}
