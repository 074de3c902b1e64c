// The look of each particle type (whatever layer pass it is drawn in).
#pragma once

class Particle;

// Draws the particle's look and leaves blend none.
void DrawParticleLook(const Particle& p);
// Types 45 and 46: the four marks fanned above the ship, cells first..first+3 of their strip.
void DrawGaugeMarks(const Particle& p, int firstCell);
// Types 43 and 44: a stage-title piece, laid out for the game's language.
void DrawTitlePiece(const Particle& p);
