// What the game shows after a loop pass, by name, for input scripts that wait
// for it ("wait continue", "wait play 2") instead of counting frames across
// parts of the game whose length changes as the game grows.
#pragma once

#include <string>

struct Situation {
    enum Kind {
        kTitle,         // the title scene
        kPlay,          // a stage in play
        kPause,         // the pause menu (and its confirmations)
        kContinue,      // the continue offer after the last life
        kPracticeMenu,  // the practice menu after a clear or a game over
        kNameEntry,     // a practice record's name entry
        kClear,         // the stage-clear tally and fade-out
        kDialogue,      // a conversation's box is up
        kResult,        // the result scene
        kEnding,        // the ending scene
        kReplayMenu,    // the replay scene (saving or choosing a replay)
        kMusicRoom,     // the music room
        kSpellList,     // spell practice's list of cards
    };
    Kind kind = kTitle;
    int stage = 0;  // for the stage situations: only this stage; 0 any
};

// "NAME" or "NAME STAGE" (title, play, pause, continue, practice-menu,
// name-entry, clear, dialogue, result, ending, replay-menu, music-room,
// spell-list);
// false with a reason in *error.
bool ParseSituation(const std::string& text, Situation* situation, std::string* error);

// Whether the game shows it now (after a loop pass).
bool SituationHolds(const Situation& situation);
