// The program's settings record and config.ini.
#pragma once

#include <cstdint>
#include <string>

struct GameConfigRecord {
    uint8_t fullScreen = 0;      // decided at start-up, not stored
    int32_t width = 800, height = 600;  // the window's size at the start (and after full screen)
    uint8_t windowSize = 3;      // 0..4: 320x240, 512x384, 640x480, 800x600, 960x720
    uint8_t screenType = 0;      // 0 ask at every start, 1 full screen, 2 window
    // Full screen shows the same 800x600 screen over the desktop; this size
    // no longer chooses a display mode and is kept for the record's shape.
    int32_t fullScreenWidth = 640, fullScreenHeight = 480;
    uint32_t buttons[5] = {0x10, 0x20, 0x40, 0x80, 0x1000};  // logical buttons 0..4
    uint8_t shotType = 0;        // 0 normal, 1 slow, 2 anti
    uint8_t shotTrans = 8;       // opacity step of absorbable bullets
    uint8_t shotDraw = 1;        // alternative drawing of absorbable bullets
    uint8_t supportAlpha = 5;    // 0..10 tenths; never stored
    uint8_t sptDraw = 0;         // 0 chara, 1 alter, 2 option
    uint8_t skipFrame = 0;       // frame skipping allowed
    uint8_t seVolume = 100;      // percent
    uint8_t bgmVolume = 80;      // percent
    uint8_t scaling = 0;         // KitScaling: 0 smooth, 1 whole multiples
    uint8_t vsync = 0;           // presents wait for the vertical blank
    uint8_t language = 0;        // GameLanguage: 0 Japanese, 1 English
};

extern GameConfigRecord GameConfig;

// Reads config.ini, asks for full screen when the file says so, repairs the
// file when a value was refused; false only when that repair is refused.
bool LoadConfig();
// Writes every stored key; false when a value cannot be written as a word or
// letter, or when the file cannot be written.
bool SaveConfig();
// The language config.ini names, read before anything is shown: the
// locale's language when the file or the key is missing or the value is
// not one of the stored words.
uint8_t LanguageOfConfigFile();
// Sets the window title, the kit's screen (the game's 800x600 picture), the
// window's size with its fall-back, full screen or window, the scaling and
// the vertical sync.
bool ApplyScreenMode();

// The settings file in the working directory.
constexpr const char* kConfigFile = "config.ini";
constexpr const char* kConfigSection = "config";

// The PadBits mask named by a button letter of the settings file (A B C X Y Z
// L R E M, uppercase only); 0 for any other character.
uint32_t ButtonLetterMask(char letter);
// The letter of a mask, or 0 when no letter names it.
char ButtonMaskLetter(uint32_t mask);

// Window client size for a windowSize value (3 and unknown values: 800x600).
void WindowSizeFor(int windowSize, int32_t* width, int32_t* height);
