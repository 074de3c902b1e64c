// The kit started once per benchmark program, headless on the virtual clock.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "app/assets/picture_table.h"
#include "kit/kit.h"

inline bool StartHeadlessKit() {
    static const bool started = [] {
        KitOptions options;
        options.headless = true;
        options.virtualClock = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        return KitStart() == 0;
    }();
    return started;
}

// The kit with the generated pictures (read from ORRANDEL_RUN_DIR, or "run"
// under the working directory), or false when they cannot be loaded.
inline bool StartHeadlessKitWithPictures() {
    static const bool ready = [] {
        if (!StartHeadlessKit()) return false;
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        const std::filesystem::path dir = run != nullptr ? run : "run";
        std::error_code error;
        const std::filesystem::path old = std::filesystem::current_path();
        std::filesystem::current_path(dir, error);
        if (error) return false;
        const bool loaded = LoadImages();
        std::filesystem::current_path(old, error);
        return loaded;
    }();
    return ready;
}
