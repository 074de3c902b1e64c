// A fuzzball that flies the first stage's curving path and fires its aimed
// bullets, but from the deeper reach of the second stage's fuzzballs.
#pragma once

#include <cstdint>

#include "objects/enemies/kedama1.h"

class Kedama3 : public Kedama1 {
public:
    Kedama3(TaskList& list, float x, float y, uint8_t path, bool variant);

    void Update() override;
};
