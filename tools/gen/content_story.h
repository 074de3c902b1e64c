// Stage dialogues from content/story/*.txt, with the speaker table
// content/story/speakers.txt ("NAME GROUP" lines: the group picks the name
// plate; groups 1-4 and 11-13 speak from the left, the others from the right).
//
// A dialogue file is one entry of the story pack, read when a given character
// plays a given stage:
//   for CHARACTER stage N          the run that reads it (Tessaly, Pelliwen, Morrit)
//   say SPEAKER EXPR | line one [| line two]
//                                  a box; EXPR 0..9 (7..9 show no name plate)
//   en | line one [| line two]     the box in English, on the line after its
//                                  'say' (every box has one); it must fit the
//                                  box: 256 pixels of the 16-pixel English font
//   clear                          the box slides away, nothing new (max 40 frames)
//   card N                         the speaker title card N (0, 1)
//   wait                           let one frame pass
//   break                          the conversation pauses; what follows is shown
//                                  at the next dialogue start
//   end                            the conversation ends
// Each stage starts a number of conversations (script events and bosses);
// every 'end' or 'break' closes one. The English dialogue is the Japanese one
// with the English lines in the boxes: the same records in the same order, so
// a replay plays the same boxes in either language.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/language.h"
#include "content_source.h"

constexpr uint32_t kDialogueRecordBytes = 132;
constexpr size_t kDialogueLineBytes = 64;  // 63 bytes of text and the NUL
constexpr int kCharacters = 3;

struct DialogueReader {
    int character;  // 0 Tessaly, 1 Pelliwen, 2 Morrit
    int stage;      // from 1
    int line;
};

constexpr int kDialogueBoxWidth = 256;  // pixels of a box line: 16 full-width characters
constexpr int kDialogueFontSize = 16;

struct Dialogue {
    std::string bytes[kLanguageCount];  // the record array of the pack entry, by language
    DialogueReader reader;  // the 'for' line
    int conversations = 0;  // 'end' and 'break' records
};

// The story pack's entry the run reads, as the game numbers it (every run
// has an entry of its own); stageCount is the number of stages.
int StoryEntry(int character, int stage, int stageCount);
const char* CharacterName(int character);

using SpeakerTable = std::map<std::string, int>;  // name -> plate group 0..15

bool ParseSpeakers(const std::filesystem::path& source, SpeakerTable& speakers, SourceErrors& errors);
bool ParseDialogue(const std::filesystem::path& source, const SpeakerTable& speakers, Dialogue& dialogue,
                   SourceErrors& errors);
