/*
 * Turns a situation's name into a kind with an optional stage, and tells whether the running game
 * shows it now. Some kinds are whole scenes and are decided by the scene id alone; the others are
 * read from the state of the current stage. SceneOf draws that line for both the parser and the
 * test. Nothing is remembered between calls.
 */
#include "headless/situation.h"

#include <sstream>
#include <vector>

#include "app/play_state.h"
#include "app/scene_sequence.h"
#include "stage/scene_stage.h"

namespace {

struct Name {
    const char* name;
    Situation::Kind kind;
};
// A new name also needs a case in SceneOf or StageShows; without one its situation never holds.
constexpr Name kNames[] = {
    {"title", Situation::kTitle},         {"play", Situation::kPlay},
    {"pause", Situation::kPause},         {"continue", Situation::kContinue},
    {"practice-menu", Situation::kPracticeMenu}, {"name-entry", Situation::kNameEntry},
    {"clear", Situation::kClear},         {"result", Situation::kResult},
    {"dialogue", Situation::kDialogue},   {"ending", Situation::kEnding},
    {"music-room", Situation::kMusicRoom},       {"replay-menu", Situation::kReplayMenu},
    {"spell-list", Situation::kSpellList},
};

// The situations that are whole scenes, by their scene.
int SceneOf(Situation::Kind kind) {
    // kSceneStay stands for "not a whole scene" and sends the caller on to StageShows.
    switch (kind) {
        case Situation::kTitle: return kSceneTitle;
        case Situation::kResult: return kSceneResult;
        case Situation::kEnding: return kSceneEnding;
        case Situation::kReplayMenu: return kSceneReplay;
        case Situation::kMusicRoom: return kSceneMusicRoom;
        case Situation::kSpellList: return kSceneSpellPractice;
        default: return kSceneStay;
    }
}

bool StageShows(const Scene_Stage& s, Situation::Kind kind) {
    switch (kind) {
        // Also holds while a dialogue waits, since kDialogue below needs the same stage state.
        case Situation::kPlay: return s.state == kStagePlaying;
        case Situation::kPause: return s.state == kStagePaused;
        case Situation::kContinue: return s.state == kStageMenu && s.menuLevel == kMenuContinue;
        case Situation::kPracticeMenu:
            return (s.state == kStageMenu || s.state == kStagePracticeMenu) &&
                   (s.menuLevel == kMenuPracticeClear || s.menuLevel == kMenuPracticeOver);
        case Situation::kNameEntry: return s.state == kStageNameEntryOver || s.state == kStageNameEntryClear;
        case Situation::kClear: return s.state == kStageClear;
        case Situation::kDialogue: return s.state == kStagePlaying && s.dialogue.active && s.dialogue.waiting;
        default: return false;
    }
}

}  // namespace

// Takes the text after the keyword; *situation is written only on success.
bool ParseSituation(const std::string& text, Situation* situation, std::string* error) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words.size() > 2) {
        *error = "expected 'wait NAME [STAGE]'";
        return false;
    }
    const Name* found = nullptr;
    for (const Name& n : kNames)
        if (words[0] == n.name) found = &n;
    if (!found) {
        *error = "unknown situation '" + words[0] + "'";
        return false;
    }
    Situation s;
    s.kind = found->kind;
    if (words.size() == 2) {
        // A whole scene takes no stage. The text must match exactly, so "01" is refused, and the
        // single digit left makes the subtraction below enough: '2' - '0' is 2.
        if (SceneOf(s.kind) != kSceneStay || (words[1] != "1" && words[1] != "2")) {
            *error = "bad stage '" + words[1] + "' for " + words[0];
            return false;
        }
        s.stage = words[1][0] - '0';
    }
    *situation = s;
    return true;
}

bool SituationHolds(const Situation& situation) {
    const int scene = RunningSceneId();
    if (SceneOf(situation.kind) != kSceneStay) return scene == SceneOf(situation.kind);
    const Scene_Stage* stage = CurrentStage;
    // The stage pointer is used only while the stage scene runs and the pointer is set.
    if (scene != kSceneStage || stage == nullptr) return false;
    // Stage 0 in the situation matches whichever stage is being played.
    if (situation.stage != 0 && PlayState.stage != situation.stage) return false;
    return StageShows(*stage, situation.kind);
}
