// A bomb press or a counter-bomb: which bomb starts, with its name line and
// sound. The ship has already taken the bomb from the stock.
#include "app/play_state.h"
#include "app/assets/sound_effects.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/information.h"
#include "stage/scene_stage.h"

#include <algorithm>

namespace {

// Bomb names shown by the notice line, by kind.
enum BombNotice : int32_t {
    kNoticeTessaly = 0,  // shown by the bomb itself once the dash is over
    kNoticePelliwen = 1,
    kNoticeMorrit = 2,
    kNoticeOrlenne = 3,
    kNoticeHaskett = 4,
};

void Play(SoundId sound) { PlaySoundEffect(sound, true, 1.0f); }

void Notice(const MyShip& ship, int32_t kind) { CreateInformation(ship.stage->NoticeList(), kind, 0); }

// Each creation stands alone: a full pool skips only that bomb.
void OwnedBomb(MyShip& ship, int32_t kind, float x, float y, int32_t param) {
    if (MyBomb* b = CreateBomb(kind, x, y, param)) b->owner = &ship;
}

void StartOwnBomb(MyShip& ship) {
    ship.state = kShipBombing;
    switch (ship.CharacterIndex()) {
        case 0:
            // The dash starts from here: no afterimages trailing behind.
            std::fill(ship.trailX, ship.trailX + kShipTrailLength, ship.x);
            std::fill(ship.trailY, ship.trailY + kShipTrailLength, ship.y);
            OwnedBomb(ship, kBombTessaly, ship.x, ship.y, 0);
            break;
        case 1:
            Play(kSoundBombPelliwen);
            OwnedBomb(ship, kBombPelliwen, ship.x, ship.y, 0);
            Notice(ship, kNoticePelliwen);
            break;
        default:
            Play(kSoundBombMorrit);
            OwnedBomb(ship, kBombMorrit, ship.x, ship.y, 0);
            OwnedBomb(ship, kBombMorrit, ship.x + ship.supportX, ship.y + ship.supportY, 1);
            OwnedBomb(ship, kBombMorrit, ship.x - ship.supportX, ship.y + ship.supportY, 2);
            Notice(ship, kNoticeMorrit);
            break;
    }
}

// The support's counter-bomb stands where the support is; it has no owner.
void StartSupportBomb(MyShip& ship) {
    ship.state = kShipSupportBombing;
    if (ship.supportB == 0) {
        CreateBomb(kBombOrlenne, ship.supportX, ship.supportY, 0);
        Notice(ship, kNoticeOrlenne);
        Play(kSoundBombOrlenne);
    } else {
        CreateBomb(kBombHaskett, ship.supportX, ship.supportY, 0);
        Notice(ship, kNoticeHaskett);
        Play(kSoundBombHaskett);
    }
}

}  // namespace

void StartBomb(MyShip& ship, bool counter) {
    ship.stateTimer = 0;
    ship.captureEligible = 0;
    PlayState.bombsUsed += 1;
    // Morrit has no support of her own: her counter-bomb is her bomb.
    if (!counter || ship.CharacterIndex() == 2) {
        StartOwnBomb(ship);
    } else {
        StartSupportBomb(ship);
    }
}
