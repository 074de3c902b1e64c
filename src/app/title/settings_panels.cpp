// The title's settings panels: options (volumes), key configuration and
// display. Key and display changes are made on pending copies and reach
// GameConfig only through the panel's apply item; config.ini only through
// the options' save item.
#include "app/config.h"
#include "app/input.h"
#include "app/language.h"
#include "app/language_resources.h"
#include "app/assets/music.h"
#include "app/title/scene_title.h"
#include "app/assets/sound_effects.h"
#include "app/title/key_config.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"

namespace {

// Slider step for a value cycling through 0..modulus-1.
uint8_t Cycle(uint8_t value, int step, int modulus) {
    // The sum must not be negative, as % would then give a negative result; callers step down by
    // adding modulus - 1. For the volumes, (0 + 100) % 101 is 100 and (50 + 100) % 101 is 49.
    return static_cast<uint8_t>((value + step) % modulus);
}

}  // namespace

// Expects the new volume in GameConfig already. Zero stops the music instead of playing it
// silently, so the way back up has to start it before setting the volume.
void Scene_Title::ApplyMusicVolume() {
    if (GameConfig.bgmVolume != 0) {
        PlayMusic(kMusicTitle, false);  // starts it again after a volume of 0
        SetMusicVolume(GameConfig.bgmVolume, kMusicTitle);
    } else {
        StopMusic(kMusicTitle);
    }
}

// Every text and picture with words changes at once; when the new language
// cannot be loaded the old one stays (and is loaded again).
bool Scene_Title::ToggleLanguage() {
    // A value other than English, whatever it is, leads to English.
    const uint8_t next = GameConfig.language == kLanguageEnglish ? kLanguageJapanese : kLanguageEnglish;
    switch (SwitchLanguage(next)) {
        case LanguageSwitch::kSwitched: PlaySoundEffect(kSoundOK, true, 1.0f); return true;
        // Still a success for the caller: the old language is loaded, so the title goes on and the
        // cancel sound tells the player.
        case LanguageSwitch::kKeptOld: PlaySoundEffect(kSoundCancel, true, 1.0f); return true;
        case LanguageSwitch::kBroken: break;
    }
    LogLine(Utf8ToSjis("言語の切り替えに失敗しました。\n"));
    return false;
}

// Volumes and language take effect at once, without pending copies, so cancelling the panel does
// not undo them; it just leaves without saving. Decide steps a volume up by one, while left and
// right go through the slider's repeat.
void Scene_Title::UpdateOptions(SliderStep sliders) {
    int result = optionsMenu.Step();
    int item = optionsMenu.selected;
    if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        GoTo(kPanelMain);
        return;
    }
    if (result == kMenuDecided) {
        switch (item) {
            case kOptionMusic:
                GameConfig.bgmVolume = Cycle(GameConfig.bgmVolume, 1, 101);
                PlayMusic(kMusicTitle, true);
                // After a wrap from 100 to 0 this stops the music just started.
                ApplyMusicVolume();
                break;
            case kOptionEffects:
                GameConfig.seVolume = Cycle(GameConfig.seVolume, 1, 101);
                break;
            case kOptionKeys:
                PlaySoundEffect(kSoundOK, true, 1.0f);
                // Refilled on each entry, so edits left unapplied last time are gone.
                for (int k = 0; k < kLogicalButtonCount; ++k) pendingButtons[k] = GameConfig.buttons[k];
                pendingShotType = GameConfig.shotType;
                GoTo(kPanelKeyConfig);
                break;
            case kOptionDisplay:
                PlaySoundEffect(kSoundOK, true, 1.0f);
                pendingShotTrans = GameConfig.shotTrans;
                pendingShotDraw = GameConfig.shotDraw;
                pendingSupportAlpha = GameConfig.supportAlpha;
                pendingSptDraw = GameConfig.sptDraw;
                pendingSkipFrame = GameConfig.skipFrame;
                pendingScaling = GameConfig.scaling;
                pendingVsync = GameConfig.vsync;
                GoTo(kPanelDisplay);
                break;
            case kOptionLanguage:
                // Update sees `failed` after this handler returns and ends the scene with
                // kSceneError.
                if (!ToggleLanguage()) failed = 1;
                break;
            case kOptionSave:
                PlaySoundEffect(kSoundOK, true, 1.0f);
                SaveConfig();  // a refused value is not reported here
                GoTo(kPanelMain);
                break;
            default:
                break;
        }
        return;
    }

    if (item == kOptionLanguage) {
        // Only a fresh press: a held direction would reload everything again and again.
        if ((PadBits.pressed & (kPadLeft | kPadRight)) && !ToggleLanguage()) failed = 1;
    } else if (item == kOptionMusic && (sliders.increase || sliders.decrease)) {
        GameConfig.bgmVolume = Cycle(GameConfig.bgmVolume, sliders.increase ? 1 : 100, 101);
        ApplyMusicVolume();
    } else if (item == kOptionEffects) {
        // A sample of the effect volume once a second while it is selected.
        if (frameCount % 60 == 0) PlaySoundEffect(kSoundOK, true, 1.0f);
        // No sound here: the new volume is heard with the next sample, at most 60 frames later.
        if (sliders.increase || sliders.decrease)
            GameConfig.seVolume = Cycle(GameConfig.seVolume, sliders.increase ? 1 : 100, 101);
    }
}

void Scene_Title::UpdateKeyConfig() {
    // Read before Step moves the cursor, so a press applies to the row shown when it was made.
    int item = keyMenu.selected;
    // Rows 1 to 5 stand for buttons 0 to 4. AssignKey ignores a frame without a press, since 0
    // matches no key.
    if (item >= 1 && item <= 5) {
        // The decide and cancel keys can be assigned here too, so decide and
        // cancel mean nothing on these items.
        AssignKey(pendingButtons, item - 1, PadBits.pressed);
    } else if (item == 6) {
        if (PadBits.pressed & kPadRight) pendingShotType = Cycle(pendingShotType, 1, 3);
        // Adding 2 modulo 3 is one step down: 0 becomes 2.
        if (PadBits.pressed & kPadLeft) pendingShotType = Cycle(pendingShotType, 2, 3);
    }

    int result = keyMenu.Step();
    if (result == kMenuNothing) return;
    // Decide and cancel both leave from this row, and the pending keys are not copied.
    if (keyMenu.selected == 0) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        GoTo(kPanelOptions);
    } else if (keyMenu.selected == 7) {
        // The five masks go over together, so swaps in progress leave GameConfig's keys as they
        // were.
        for (int k = 0; k < kLogicalButtonCount; ++k) GameConfig.buttons[k] = pendingButtons[k];
        GameConfig.shotType = pendingShotType;
        PlaySoundEffect(kSoundOK, true, 1.0f);
        GoTo(kPanelOptions);
    }
}

// Works on the pending copies UpdateOptions filled; cancel and back leave GameConfig as it was.
// The support picture style has no case here, because Init disables its row, yet defaults and
// apply carry its pending value like the others.
void Scene_Title::UpdateDisplay(SliderStep sliders) {
    int result = displayMenu.Step();
    int item = displayMenu.selected;
    if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        GoTo(kPanelOptions);
        return;
    }
    if (result == kMenuDecided) {
        switch (item) {
            case kDisplayBack:
                PlaySoundEffect(kSoundCancel, true, 1.0f);
                GoTo(kPanelOptions);
                break;
            // 0 to 9, drawn as 10% to 100%.
            case kDisplayShotTrans: pendingShotTrans = Cycle(pendingShotTrans, 1, 10); break;
            case kDisplayShotDraw: pendingShotDraw = !pendingShotDraw; break;
            // 0 to 10, drawn as 0% to 100%.
            case kDisplaySupportAlpha: pendingSupportAlpha = Cycle(pendingSupportAlpha, 1, 11); break;
            case kDisplaySkipFrame: pendingSkipFrame = !pendingSkipFrame; break;
            case kDisplayScaling: pendingScaling = !pendingScaling; break;
            case kDisplayVsync: pendingVsync = !pendingVsync; break;
            case kDisplayDefaults:
                // The same values as the members' initialisers in scene_title.h; keep the two in
                // step. They count as edits until apply.
                pendingShotTrans = 8;
                pendingShotDraw = 1;
                pendingSupportAlpha = 5;
                pendingSptDraw = 0;
                pendingSkipFrame = 0;
                pendingScaling = 0;
                pendingVsync = 0;
                PlaySoundEffect(kSoundOK, true, 1.0f);
                break;
            case kDisplayApply:
                GameConfig.shotTrans = pendingShotTrans;
                GameConfig.shotDraw = pendingShotDraw;
                GameConfig.supportAlpha = pendingSupportAlpha;
                GameConfig.sptDraw = pendingSptDraw;
                GameConfig.skipFrame = pendingSkipFrame;
                // The window follows at once; config.ini when the options are saved.
                GameConfig.scaling = pendingScaling;
                GameConfig.vsync = pendingVsync;
                SetScreenScaling(GameConfig.scaling ? kScaleWhole : kScaleSmooth);
                SetVsync(GameConfig.vsync != 0);
                PlaySoundEffect(kSoundOK, true, 1.0f);
                GoTo(kPanelOptions);
                break;
            default:
                break;
        }
        return;
    }

    if (!sliders.increase && !sliders.decrease) return;
    switch (item) {
        case kDisplayShotTrans: pendingShotTrans = Cycle(pendingShotTrans, sliders.increase ? 1 : 9, 10); break;
        // With two states either direction flips the value, and holding it goes on flipping at the
        // slider's rate.
        case kDisplayShotDraw: pendingShotDraw = !pendingShotDraw; break;
        case kDisplaySupportAlpha:
            pendingSupportAlpha = Cycle(pendingSupportAlpha, sliders.increase ? 1 : 10, 11);
            break;
        case kDisplaySkipFrame: pendingSkipFrame = !pendingSkipFrame; break;
        case kDisplayScaling: pendingScaling = !pendingScaling; break;
        case kDisplayVsync: pendingVsync = !pendingVsync; break;
        // Back, defaults and apply have nothing to slide.
        default: break;
    }
}
