// Drives a scene frame by frame as the frame loop does (frame counter, the
// fade counter, the frame's input, Update), for the records scene tests.
#pragma once

#include <cstdint>
#include <memory>

#include "app/input.h"
#include "app/scene.h"

namespace recordstest {

template <typename Scene>
struct SceneDriver {
    std::unique_ptr<Scene> scene;

    // One frame with this pad held; the scene's result.
    int Frame(uint32_t pad = 0) {
        ++scene->frameCount;
        if (scene->subCounting != 0) ++scene->subFrames;
        UpdateInput(pad, 0, 0);
        return scene->Update();
    }
    // Pressed for one frame, then released for one.
    int Press(uint32_t pad) {
        const int code = Frame(pad);
        return code != 0 ? code : Frame();
    }
    // Frames without input until the scene returns a code (0 when it never does).
    int Leave(int limit = 300) {
        for (int i = 0; i < limit; ++i)
            if (int code = Frame()) return code;
        return 0;
    }
};

}  // namespace recordstest
