// How many nodes each of the stage's task lists is made with. A list made
// for N holds at most N - 1 objects; later spawns are dropped.
#pragma once

constexpr int kMyShipListSize = 2;
constexpr int kMyShotListSize = 300;
constexpr int kMyBombListSize = 10;
constexpr int kEnemyListSize = 100;  // every enemy class and boss familiar
constexpr int kEShotListSize = 4096;
constexpr int kPLaserListSize = 3000;
constexpr int kPLaserGeneratorListSize = 100;
constexpr int kInformationListSize = 10;
constexpr int kParticleListSize = 3000;
constexpr int kItemListSize = 1024;
constexpr int kBossListSize = 2;
constexpr int kBarrierListSize = 60;
constexpr int kAutumnParticleListSize = 500;
constexpr int kGlobalInfoListSize = 3;
