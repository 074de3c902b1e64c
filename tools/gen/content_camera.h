// Camera scripts of the 3D field background from content/camera/stageN.txt.
//
// The script starts with a set-up block that takes effect at once when the
// stage starts; 'stop' ends it. After it come timed batches:
//   QUANTITY to VALUE over N   start a batch: reach VALUE in N frames
//   QUANTITY by VALUE over N   start a batch: change by VALUE in N frames
//   QUANTITY to|by VALUE       join the running batch (same N frames)
//   hold                       wait until the stage script's 'event camera'
//                              (the batch before it runs to its end first). The
//                              camera counts play frames and runs on while the
//                              stage clock stands, so place a hold well before
//                              its event's frame: an event that comes before
//                              its hold is lost, and the hold waits for the next.
//   base N                     switch to ground base N (1..3); the lines after it
//                              up to the next 'stop' are its set-up block
//   stop                       the camera stays as it is for the rest of the stage
// In a set-up block lines are 'QUANTITY VALUE' (or 'QUANTITY to VALUE') and
// 'base N'. QUANTITY is camx, camy, speed, yaw, pitch, roll (degrees),
// fog-red, fog-green, fog-blue, brightness (0..255), fog-start, fog-end.
#pragma once

#include <filesystem>
#include <string>

#include "content_source.h"

constexpr uint32_t kCameraRecordBytes = 16;

#include <vector>

// `holdLines` gets the line of every 'hold', each waiting for one
// 'event camera' of the stage script.
bool ParseCameraScript(const std::filesystem::path& source, std::string& bytes, std::vector<int>& holdLines,
                       SourceErrors& errors);
