// How each instrument of the music sounds and sits in the mix.
#pragma once

#include "music_score.h"
#include "synth_tone.h"

struct InstrumentMix {
    float gain;
    float pan;         // -1 left .. 1 right
    double echoBeats;  // 0: no echo
    float echoFeedback;
    float reverbSend;
};

ToneSpec InstrumentTone(const Note& note, double startSeconds, double beatSeconds);
const InstrumentMix& MixOf(Instrument instrument);
