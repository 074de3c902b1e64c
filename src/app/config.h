// The program's settings record and config.ini.
#pragma once

#include <cstdint>

struct GameConfigRecord {
    uint8_t fullScreen = 0;      // decided at start-up, not stored
    int32_t width = 800, height = 600;
    uint8_t windowSize = 3;      // 0..4: 320x240, 512x384, 640x480, 800x600, 960x720
    uint8_t screenType = 0;      // 0 ask at every start, 1 full screen, 2 window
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
};

extern GameConfigRecord GameConfig;

bool LoadConfig();
bool SaveConfig();
bool ApplyScreenMode();
