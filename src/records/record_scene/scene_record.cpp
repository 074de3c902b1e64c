/*
 * Handles the records viewer's input and state. Update serves its timers in a fixed order, first
 * leaving, then the slide lock, then the change fade, and returns before any cursor is stepped
 * while one of them runs. Otherwise the handler of the current view steps the cursors and sets the
 * view, the lock and the fade, which the drawing code turns into slides and fades.
 */
#include "records/record_scene/scene_record.h"

#include <algorithm>

#include "app/input.h"
#include "app/assets/music.h"
#include "app/assets/sound_effects.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/score_file.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

constexpr int32_t kNormalItem = 2;  // the difficulty cursor rests on Normal
constexpr int kLeaveFrames = 30;

}  // namespace

Scene_Record::Scene_Record()
    : menu(MakeMenuCursor(4, true, true)),
      characterCursor(MakeMenuCursor(3, false, true, 1)),
      difficultyCursor(MakeMenuCursor(6, true, true)) {}

bool Scene_Record::Init(uint8_t skipFrame) {
    Log("記録画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    subCounting = subFrames = 0;
    // The third character can be chosen only when extraFlag is set, the same flag that gives the
    // spell view its third column.
    characterCursor.enabled[2] = ScoreData.extraFlag ? 1 : 0;
    view = kRecordMenu;
    previousView = kRecordLeaving;
    PlayMusic(kMusicResult, false);
    return true;
}

bool Scene_Record::Finalize() {
    StopMusic(kMusicResult);
    Log("記録画面を終了しました。\n");
    return true;
}

int Scene_Record::Update() {
    // Once leaving has begun nothing else is updated, so the choice can't be taken back. The title
    // scene follows when subFrames reaches 31.
    if (subCounting != 0) {
        FadeMusic(kMusicResult, subFrames, kLeaveFrames);
        return subFrames > kLeaveFrames ? kSceneTitle : kSceneStay;
    }
    if (lock > 0) {
        --lock;
        return kSceneStay;
    }
    if (changeFade > 0) {
        --changeFade;
        return kSceneStay;
    }
    switch (view) {
        case kRecordMenu: UpdateMenu(); break;
        case kRecordRuns:
        case kRecordPractice: UpdateTables(); break;
        case kRecordSpells: UpdateSpells(); break;
        default: break;
    }
    return kSceneStay;
}

void Scene_Record::UpdateMenu() {
    const int result = menu.Step();
    // Items 0 to 2 open views 1 to 3, so item 1 gives kRecordPractice. The other results, a cancel
    // or a decision on the fourth item, leave the scene.
    if (result == kMenuDecided && menu.selected < 3) {
        PlaySoundEffect(kSoundOK, true, 1.0f);
        view = kRecordRuns + menu.selected;
        previousView = kRecordMenu;
        lock = kRecordLockFrames;
        difficultyCursor.selected = difficultyCursor.previous = kNormalItem;
        if (view == kRecordSpells) spell = 0;
        else characterCursor.selected = characterCursor.previous = 0;
    } else if (result != kMenuNothing) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        previousView = kRecordMenu;
        view = kRecordLeaving;
        subFrames = 0;
        subCounting = 1;
    }
}

void Scene_Record::BackToMenu() {
    PlaySoundEffect(kSoundCancel, true, 1.0f);
    lock = kRecordLockFrames;
    // The old view must be stored before the next line overwrites it, or the slide would show the
    // menu twice.
    previousView = view;
    view = kRecordMenu;
}

void Scene_Record::UpdateTables() {
    const int difficulty = difficultyCursor.selected;
    difficultyCursor.Step();
    // Comparing the selection before and after the step catches a move in either direction. The
    // fade also holds back input for kRecordChangeFade frames.
    if (difficultyCursor.selected != difficulty) changeFade = kRecordChangeFade;
    const int character = characterCursor.selected;
    // The character cursor reports the cancel: it is the one stepped last.
    if (characterCursor.Step() == kMenuCancelled) {
        BackToMenu();
        return;
    }
    if (characterCursor.selected != character) changeFade = kRecordChangeFade;
}

void Scene_Record::UpdateSpells() {
    // The difficulty cursor only tells up from down here; it goes back on
    // Normal each frame so it never reaches an end.
    const int result = difficultyCursor.Step();
    // A selection of 3 gives 1, the next spell; a selection of 1 gives -1, the spell before.
    const int moved = difficultyCursor.selected - kNormalItem;
    difficultyCursor.selected = kNormalItem;
    if (result == kMenuCancelled) {
        BackToMenu();
        return;
    }
    // The spell stops at 0 and kRecordLastSpell without wrapping, and a press at either end starts
    // no fade.
    if (moved > 0 && spell < kRecordLastSpell) {
        ++spell;
        changeFade = kRecordChangeFade;
    } else if (moved < 0 && spell > 0) {
        --spell;
        changeFade = kRecordChangeFade;
    }
    spell = std::clamp(spell, 0, kRecordLastSpell);
}
