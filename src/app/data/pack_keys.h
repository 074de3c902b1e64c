// The scramble keys of the four data packs and the start offset into a key.
// They are part of the pack file format: the generator scrambles with these
// same values, so changing one means regenerating the packs.
#pragma once

constexpr char kStagePackKey[] = "Virgal";          // 6 letters
constexpr char kStoryPackKey[] = "Tamsore";         // 7 letters
constexpr char kCameraPackKey[] = "Oquel";          // 5 letters
constexpr char kObjMapPackKey[] = "Brindlemoss";    // 11 letters
constexpr int kPackKeyOffset = 3;
