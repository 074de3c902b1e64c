#include "app/startup.h"

#include <clocale>
#include <memory>

#include "app/assets/assets.h"
#include "app/config.h"
#include "app/data/data_pack.h"
#include "app/play_state.h"
#include "app/stored_files.h"
#include "app/data/text_table.h"
#include "app/language_resources.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "records/score_file.h"
#include "stage/play_state_reset.h"

namespace {

StartupDrawHooks startupDrawHooks;

constexpr int kWindowIcon = 103;

void Fail(const std::string& textUtf8) {
    ShowMessageBox(Utf8ToSjis("エラー"), Utf8ToSjis(textUtf8), kMessageWarning);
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
            ShowMessageBox(Utf8ToSjis("警告"),
                           Utf8ToSjis("保存用のフォルダに書き込めません。\n" + folder +
                                      "\n設定やスコア、リプレイは保存されません。"),
                           kMessageWarning);
            return true;
        case kStorageNotAFolder:
            Fail("保存用のフォルダと同じ名前のファイルがあります。\n" + folder);
            return false;
        default:
            Fail("保存用のフォルダを作成できませんでした。\n" + folder);
            return false;
    }
}

// A second copy stops before it touches anything of the copy that runs
// (its log, its temporary replay files, its settings).
bool OnlyCopy() {
    if (ClaimInstance() == 0) return true;
    const char* text = "ゲームはすでに起動しています。";
    if (GetKitOptions().messageBoxes) LogLine(Utf8ToSjis(std::string(text) + "\n"));
    Fail(text);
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
    a.caution = LoadImageFile(kCautionPicture);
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
        DrawStringWithFont(0, 0, Utf8ToSjis("ダミー"), MakeColor(1, 1, 1), font);
        DeleteFont(font);
    }
    FlipScreen();
}

}  // namespace

void SetStartupDrawHooks(StartupDrawHooks hooks) { startupDrawHooks = std::move(hooks); }

int RunGame(const SceneFactory& makeScene) {
    Acquired acquired;
    std::unique_ptr<Scene_Base> lastScene;
    auto fail = [&](const char* messageUtf8) {
        if (messageUtf8) Fail(messageUtf8);
        Release(acquired, lastScene);
        return -1;
    };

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

    // Every message and text from here on is in the player's language.
    GameConfig.language = LanguageOfConfigFile();
    SetDefaultFontFace(LanguageFontFace(GameConfig.language));

    // 3.
    if (!LoadOrCreateScore()) return fail("スコアデータの読み込みに失敗しました。");

    // 4.
    if (!LoadTextTable()) return fail("文字列データの読み込みに失敗しました。");
    // 5.
    if (!LoadConfig()) return fail("設定の読み込みに失敗しました。");
    // 6. (LoadConfig may have repaired the language.)
    SetDefaultFontFace(LanguageFontFace(GameConfig.language));
    // 7. The pack loader reports nothing itself, and neither does start-up.
    acquired.packs = true;
    if (!LoadAllPacks()) return fail(nullptr);

    // 8. Their outcome never stops start-up.
    LoadSpellTables();

    // 9.
    SetDrawTarget(kBackBuffer);
    SetWindowTitle("Orrandel");
    SetWindowIcon(kWindowIcon);
    if (!ApplyScreenMode()) return fail(nullptr);
    // 10.
    if (KitStart() == -1) return fail("ゲームの初期化に失敗しました。");
    acquired.kit = true;
    // 11.
    if (!ShowCaution(acquired)) return fail("画像の読み込みに失敗しました。");
    // 12-16.
    acquired.assets = true;
    if (!LoadImages()) return fail("画像の読み込みに失敗しました。");
    if (!MakeSpecialImages()) return fail("特殊画像の作成に失敗しました。");
    if (!LoadSounds()) return fail("効果音の読み込みに失敗しました。");
    if (!LoadBaseModels() || !LoadObjectModels()) return fail("モデルの読み込みに失敗しました。");
    if (!CreateFonts()) return fail("フォントの読み込みに失敗しました。");
    // 17. Every scene draws here; without it there is nothing to show.
    GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
    if (GameScreen == -1) return fail("ゲームの初期化に失敗しました。");
    // 18.
    if (!startupDrawHooks.warmUpWanted || startupDrawHooks.warmUpWanted()) WarmUp();

    // 19.
    int exitCode = RunSceneSequence(kSceneTitle, makeScene, lastScene);
    Release(acquired, lastScene);
    return exitCode;
}
