#include "app/startup.h"

#include <clocale>
#include <memory>

#include "app/assets/assets.h"
#include "app/config.h"
#include "app/data/data_pack.h"
#include "app/play_state.h"
#include "app/stored_files.h"
#include "app/data/game_texts.h"
#include "app/data/text_table.h"
#include "app/language.h"
#include "app/language_resources.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/score_file.h"
#include "stage/play_state_reset.h"

namespace {

StartupDrawHooks startupDrawHooks;

// The program's icon (resource 103 of the original program).
constexpr const char* kWindowIcon = "img\\icon.png";

// A start-up failure, by the name of its text.
void Fail(const char* textName) { ShowMessageBox(GameText("box.error"), GameText(textName), kMessageWarning); }

// A named text with "{folder}" replaced by the folder.
std::string WithFolder(const char* textName, const std::string& folderUtf8) {
    std::string text = GameText(textName);
    const size_t at = text.find("{folder}");
    if (at != std::string::npos) text.replace(at, 8, Utf8ToSjis(folderUtf8));
    return text;
}

// The one message that cannot come from the texts: that they cannot be read.
void TextsFailed() {
    const bool english = GameConfig.language == kLanguageEnglish;
    ShowMessageBox(english ? "Error" : Utf8ToSjis("エラー"),
                   english ? "The game's texts could not be read." : Utf8ToSjis("文字列データの読み込みに失敗しました。"),
                   kMessageWarning);
}

// The folder of the player's files must be there before anything is read
// from or written to it. A folder that takes no writes (read-only, or a full
// disk) is reported and the game plays on: what is stored stays as it was,
// and nothing new is kept. False when the game cannot start.
bool StorageUsable() {
    const std::string folder = StorageFolder();
    switch (PrepareStorage()) {
        case kStorageReady:
            return true;
        case kStorageUnwritable:
            ShowMessageBox(GameText("box.warning"), WithFolder("box.storage_unwritable", folder), kMessageWarning);
            return true;
        case kStorageNotAFolder:
            ShowMessageBox(GameText("box.error"), WithFolder("box.storage_not_folder", folder), kMessageWarning);
            return false;
        default:
            ShowMessageBox(GameText("box.error"), WithFolder("box.storage_failed", folder), kMessageWarning);
            return false;
    }
}

// A second copy stops before it touches anything of the copy that runs
// (its log, its temporary replay files, its settings).
bool OnlyCopy() {
    if (ClaimInstance() == 0) return true;
    // The log keeps its own words; the box speaks the player's language.
    if (GetKitOptions().messageBoxes) LogLine(Utf8ToSjis("ゲームはすでに起動しています。\n"));
    Fail("box.already_running");
    return false;
}

// What start-up has made so far, released in reverse at the end.
struct Acquired {
    bool packs = false;
    bool kit = false;
    bool assets = false;
    KitImage caution = -1;
};

void Release(Acquired& a, std::unique_ptr<Scene_Base>& lastScene) {
    if (a.packs) FreeAllPacks();
    if (a.assets) ReleaseImages();
    lastScene.reset();
    CurrentStage = nullptr;
    if (GameScreen != -1) DeleteImage(GameScreen);
    GameScreen = -1;
    if (a.caution != -1) DeleteImage(a.caution);
    if (a.kit) KitEnd();
}

// The caution picture fades in over the whole window and stays there while
// everything else loads.
bool ShowCaution(Acquired& a) {
    a.caution = LoadImageFile(LocalizedPath(kCautionPicture));
    if (a.caution == -1) return false;
    SetDrawTarget(kBackBuffer);
    int w = 0, h = 0;
    GetScreenSize(&w, &h);
    const StartupDrawHooks& hooks = startupDrawHooks;
    for (int level = 0; level <= 255; level += 5) {
        PumpMessages();
        const int step = level / 5;
        if (!hooks.drawWanted || hooks.drawWanted(step)) {
            ClearDrawTarget();
            SetDrawTint(level, level, level);
            DrawImageStretched(0, 0, static_cast<float>(w), static_cast<float>(h), a.caution, false);
            if (hooks.afterDraw) hooks.afterDraw(step);
            FlipScreen();
        }
        WaitMs(17);
    }
    SetDrawTint(255, 255, 255);
    return true;
}

// Draws once with every blend mode and a font on the back buffer so that the
// kit prepares its drawing paths before the first scene; the user sees black.
void WarmUp() {
    SetDrawTarget(kBackBuffer);
    ClearDrawTarget();
    SetBlendMode(kBlendAlpha, 127);
    KitImage cell = PictureCell("img\\enemy_elf.png", 0, 0, 40, 40);
    if (cell != -1) DrawImage(0, 0, cell, false);
    SetBlendMode(kBlendAdd, 96);
    SetBlendMode(kBlendMultiply, 96);
    SetDrawTint(127, 127, 127);
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendNone, 255);
    DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, MakeColor(0, 0, 0), true);
    KitFont font = CreateFontToHandle("", 24, -1, 2);
    if (font != -1) {
        DrawStringWithFont(0, 0, "Aa", MakeColor(1, 1, 1), font);
        DeleteFont(font);
    }
    FlipScreen();
}

}  // namespace

void SetStartupDrawHooks(StartupDrawHooks hooks) { startupDrawHooks = std::move(hooks); }

int RunGame(const SceneFactory& makeScene) {
    Acquired acquired;
    std::unique_ptr<Scene_Base> lastScene;
    auto fail = [&](const char* textName) {
        if (textName) Fail(textName);
        Release(acquired, lastScene);
        return -1;
    };

    // Every message and text from here on is in the player's language (the
    // locale's until the player's folder and its config.ini can be read).
    GameConfig.language = LanguageOfConfigFile();
    UseLanguageFaces(GameConfig.language);
    // 3-4. The texts come first: the messages of every later step need them.
    if (!LoadTextTable() || !LoadGameTexts()) {
        TextsFailed();
        return -1;
    }
    SetQuestionButtons(GameText("box.yes"), GameText("box.no"));

    if (!StorageUsable() || !OnlyCopy()) return -1;

    // 1. Archive support is not needed: assets are plain files. The texts are
    // converted explicitly, so the C locale stays and numbers parse the same
    // everywhere.
    std::setlocale(LC_ALL, "C");

    // 2. A fresh run, without what a write stopped part-way left behind.
    RemoveStaleTemporaryFiles();
    ResetPlayState(true);
    PlayState.playMode = 0;
    PlayState.difficulty = 2;
    PlayState.character = 0;
    PlayState.stageStartTime = 0;

    // The player's folder may hold a config.ini that names another language.
    if (uint8_t language = LanguageOfConfigFile(); language != GameConfig.language) {
        GameConfig.language = language;
        UseLanguageFaces(language);
        if (!LoadTextTable() || !LoadGameTexts()) {
            TextsFailed();
            return fail(nullptr);
        }
        SetQuestionButtons(GameText("box.yes"), GameText("box.no"));
    }
    if (!LoadOrCreateScore()) return fail("box.score_failed");

    // 5.
    if (!LoadConfig()) return fail("box.config_failed");
    // 6. (LoadConfig may have repaired the language.)
    UseLanguageFaces(GameConfig.language);
    // 7. The pack loader reports nothing itself, and neither does start-up.
    acquired.packs = true;
    if (!LoadAllPacks()) return fail(nullptr);

    // 8. Their outcome never stops start-up.
    LoadSpellTables();
    LoadSpellPracticeRecords();

    // 9.
    SetDrawTarget(kBackBuffer);
    SetWindowTitle("Orrandel");
    SetWindowIcon(kWindowIcon);  // a missing icon only leaves the desktop's
    if (!ApplyScreenMode()) return fail(nullptr);
    // 10.
    if (KitStart() == -1) return fail("box.start_failed");
    acquired.kit = true;
    // 11.
    if (!ShowCaution(acquired)) return fail("box.pictures_failed");
    // 12-16.
    acquired.assets = true;
    if (!LoadImages()) return fail("box.pictures_failed");
    const bool specialPictures = !startupDrawHooks.specialPicturesWanted || startupDrawHooks.specialPicturesWanted();
    if (!MakeSpecialImages(specialPictures)) return fail("box.special_failed");
    if (!LoadSounds()) return fail("box.sounds_failed");
    if (!LoadBaseModels() || !LoadObjectModels()) return fail("box.models_failed");
    if (!CreateFonts()) return fail("box.fonts_failed");
    // 17. Every scene draws here; without it there is nothing to show.
    GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
    if (GameScreen == -1) return fail("box.start_failed");
    // 18.
    if (!startupDrawHooks.warmUpWanted || startupDrawHooks.warmUpWanted()) WarmUp();

    // 19.
    int exitCode = RunSceneSequence(kSceneTitle, makeScene, lastScene);
    Release(acquired, lastScene);
    return exitCode;
}
