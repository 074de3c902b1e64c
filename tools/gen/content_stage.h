// Stage scripts (the spawner's timed records) from content/stage/stageN.txt.
//
// One record per line:  FRAME KIND [WHAT] [key=value ...]
//   enemy CLASS   x= y= param= flag= lane=  (only the fields the class reads)
//   boss NAME     Trebbit1, Sollvane1, Quorrel1, Lavirre1
//   event dialogue | event camera   (start the next conversation / release a held camera)
//   bomb bullets | bomb enemies     (a clearing wave over the whole field)
//   end clear | end fade            (stage-clear tally / fade out to the next scene)
//   info KIND value=                (an on-field notice)
//   global KIND value=              (a spell-result banner, kinds 1..5)
//   background                      (the next background row adds its event objects)
// Any record may take min=DIFFICULTY (runs from that difficulty up) or
// below=DIFFICULTY (runs only under it), except boss, event and end records,
// which must run on every difficulty.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content_source.h"

constexpr uint32_t kSpawnRecordBytes = 32;

struct StageScript {
    std::string bytes;          // the record array of the pack entry
    int dialogueEvents = 0;     // 'event dialogue' records
    int cameraEvents = 0;       // 'event camera' records
    std::vector<int> bossIds;   // boss records in script order
};

bool ParseStageScript(const std::filesystem::path& source, StageScript& script, SourceErrors& errors);

// How many conversations a boss starts itself (before it appears, when it
// arrives, after its defeat): each takes the next part of the stage dialogue.
int BossConversations(int bossId);
