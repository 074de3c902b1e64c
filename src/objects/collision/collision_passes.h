// The passes that pair the player's shots and bombs with enemies and bosses,
// and the pass that finishes enemies whose kill was requested. The stage runs
// them once a frame in its fixed order, after every list has moved.
#pragma once

class Enemy;
class TaskList;

// Each enemy takes at most one shot a frame: the first shot in the list that
// strikes it is spent on it, and the others fly on to later enemies.
void ShotsVersusEnemies(TaskList& shots, TaskList& enemies);
// A boss takes every shot that strikes it; it notices its hit points itself.
void ShotsVersusBosses(TaskList& shots, TaskList& bosses);
// Every enemy whose killRequest is set dies with its full rewards.
void KillRequestPass(TaskList& enemies);
// An enemy's death (silent: no rewards, still the explosion), its parting
// action, and its removal from the list. BombsVersusEnemies takes it too.
void KillEnemy(Enemy& enemy, bool silent);
