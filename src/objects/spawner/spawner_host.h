// What the stage script acts on. The stage scene implements it; the spawner
// and the dialogue player reach the stage only through it.
#pragma once

class TaskList;

class SpawnHost {
public:
    virtual ~SpawnHost() = default;

    // The lists new objects go into; null when the stage has none.
    virtual TaskList* EnemyList() = 0;
    virtual TaskList* BossList() = 0;
    virtual TaskList* BombList() = 0;
    virtual TaskList* NoticeList() = 0;  // Information
    virtual TaskList* InfoList() = 0;    // GlobalInfo

    // Stage events of the script.
    virtual void StartDialogue() = 0;
    virtual void StageClearEvent() = 0;
    virtual void StageEndEvent() = 0;
    virtual void ReleaseCameraHold() = 0;   // the held camera script goes on
    virtual void SetBackgroundEvent() = 0;  // the next background row adds its event objects
};
