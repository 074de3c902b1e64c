#include "stage/dialogue_portraits.h"

namespace {

// The portrait sheet's speaker order: Tessaly, Pelliwen, Morrit, Orlenne,
// Haskett, Fennick, Brevalle, Sollvane, Lavirre, Trebbit, Quorrel and the
// unknown voice (a shadow); by name-plate group, -1 where there is none
// (the fairy, the spirit, the crow and the tengu).
constexpr int kSpeakerOfGroup[16] = {7, 0, 1, 2, 3, 9, 8, 10, 11, -1, -1, 4, 5, 6, -1, -1};
constexpr int kExpressions = 4;
constexpr int kFirstHiddenPlate = 7;

}  // namespace

bool DialoguePortrait(uint8_t group, uint8_t expression, PortraitCell* cell) {
    if (group >= sizeof kSpeakerOfGroup / sizeof kSpeakerOfGroup[0]) return false;
    const int speaker = kSpeakerOfGroup[group];
    if (speaker < 0) return false;
    int face = expression >= kFirstHiddenPlate ? expression - kFirstHiddenPlate : expression;
    if (face >= kExpressions) face = 0;
    cell->x = kPortraitWidth * (kExpressions * (speaker % 2) + face);
    cell->y = kPortraitHeight * (speaker / 2);
    return true;
}
