// Object maps (the scenery placed on each new ground row) from
// content/objmap/stageN.txt.
//
// One object per line:  BASE MODEL X Y Z SCALE SPREAD
//   BASE    the ground base (1..3) whose rows get the object; 100 more (101..103)
//           places it only in the row after the stage script's 'background' record
//   MODEL   tree, billboard, rice1, rice2, rice3 (three tilts of one plant), stall
//   X Y     position; Z the offset within the row; SCALE; SPREAD the random
//           scatter (yaw for trees, a disc for billboards, depth for rice)
// Keep each base's objects together: the row walk reads one group at a time.
#pragma once

#include <filesystem>
#include <string>

#include "content_source.h"

constexpr uint32_t kObjectMapRecordBytes = 28;

bool ParseObjectMap(const std::filesystem::path& source, std::string& bytes, SourceErrors& errors);
