// The headless kit with the generated pictures and the program fonts, for the
// test suites that draw stage pictures. The run directory is only read from.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/assets/fonts.h"
#include "app/assets/picture_table.h"
#include "app/assets/special_images.h"
#include "app/data/text_table.h"
#include "kit/kit.h"

namespace stagetest {

class PictureSession {
public:
    // withExtras: also the special pictures and the text table.
    static void Start(bool withExtras) {
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        ASSERT_NE(run, nullptr) << "ORRANDEL_RUN_DIR names the generated run directory";
        PreviousDir() = std::filesystem::current_path();
        std::filesystem::current_path(run);
        KitOptions options;
        options.headless = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        ASSERT_EQ(KitStart(), 0);
        Started() = true;
        Extras() = withExtras;
        SetDefaultFontFace("IPAGothic");
        ASSERT_TRUE(LoadImages());
        if (withExtras) MakeSpecialPictures();
        ASSERT_TRUE(CreateFonts());
        if (withExtras) {
            ASSERT_TRUE(LoadTextTable());
        }
    }
    static void End() {
        if (Started()) {
            DeleteFonts();
            if (Extras()) ReleaseSpecialPictures();
            ReleasePictures();
            KitEnd();
        }
        Started() = false;
        std::error_code ec;
        std::filesystem::current_path(PreviousDir(), ec);
    }

private:
    static bool& Started() {
        static bool started = false;
        return started;
    }
    static bool& Extras() {
        static bool extras = false;
        return extras;
    }
    static std::filesystem::path& PreviousDir() {
        static std::filesystem::path dir;
        return dir;
    }
};

}  // namespace stagetest
