// Enemies on a running stage: the crash of a death and when it stays silent,
// and stage scripts naming unknown enemies or absurd places and sizes.
#include <climits>
#include <filesystem>
#include <fstream>

#include "app/config.h"
#include "app/play_state.h"
#include "app/assets/sound_tone.h"
#include "app/assets/sound_table.h"
#include "objects/enemies/enemy_base.h"
#include "objects/spawner/spawner.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

// An enemy whose CheckAlive answers true whatever its state, so a test ends it through Kill and
// Destroy at a moment of its choosing.
class StandStill : public Enemy {
public:
    StandStill(TaskList& list, EnemyKind k, float x, float y) : Enemy(list, k, x, y, 100, 5, false) {}
    bool CheckAlive() override { return true; }
};

class StageEnemies : public StageTest {
protected:
    // The base set-up must come first: it resets the configuration and play state that Start then
    // builds the stage from.
    void SetUp() override {
        StageTest::SetUp();
        Start();
        Frame();
    }
    // crash_ is still -1 if a test loaded no tone or loading failed. The table's slot goes back to
    // -1 so that no later test finds a deleted handle there.
    void TearDown() override {
        if (crash_ != -1) {
            StopSound(crash_);
            DeleteSound(crash_);
        }
        SoundEffects[kSoundCrash1] = -1;
        StageTest::TearDown();
    }
    // A short tone in the crash's slot; false when the kit cannot play sounds.
    bool LoadCrash() {
        const std::string path = "audio/crash_test.ogg";
        std::filesystem::create_directories("audio");
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before it is loaded.
        std::ofstream(path, std::ios::binary) << OggTone(44100);
        crash_ = LoadSoundFile("audio\\crash_test.ogg");
        SoundEffects[kSoundCrash1] = crash_;
        return crash_ != -1;
    }
    // Counts whatever is in the particle list, not explosions alone, so a caller has to empty the
    // list first.
    int Explosions() {
        int n = 0;
        stage->lists[kListParticle].ForEach([&](Task&) { ++n; });
        return n;
    }

    KitSound crash_ = -1;
};

struct CrashCase {
    const char* name;
    EnemyKind kind;
    bool silent;
    int seVolume;
    bool sound;
};

TEST_F(StageEnemies, EveryExplosionKindCrashesUnlessTheDeathIsSilentOrTheVolumeZero) {
    if (!LoadCrash()) GTEST_SKIP() << "the kit cannot load sounds";
    const CrashCase cases[] = {
        {"small explosion", EnemyKind::kElf1, false, 80, true},
        {"middle explosion", EnemyKind::kGhost1, false, 80, true},
        {"large explosion", EnemyKind::kTengu1, false, 80, true},
        {"familiar: no points, no drop, still a crash", EnemyKind::kFamiliar, false, 80, true},
        {"no explosion, no crash", EnemyKind::kWebFamiliar, false, 80, false},
        {"silent", EnemyKind::kElf1, true, 80, false},
        {"volume 0", EnemyKind::kTengu1, false, 0, false},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A tone or particle left from the previous case would pass for this one's, so both are
        // cleared.
        StopSound(crash_);
        stage->lists[kListParticle].DestroyAll();
        GameConfig.seVolume = c.seVolume;
        StandStill* e = Spawn<StandStill>(stage->lists[kListEnemy], c.kind, 200.0f, 100.0f);
        ASSERT_NE(e, nullptr);
        // No frame runs between the death and the checks: the sound and the particles must come
        // from these two calls alone.
        e->Kill(c.silent);
        e->Destroy(1);
        EXPECT_EQ(IsSoundPlaying(crash_), c.sound);
        // Only the kind matters here. The silent death and the one at volume 0 must still show
        // their explosion.
        EXPECT_EQ(Explosions() > 0, c.kind != EnemyKind::kWebFamiliar);
    }
}

SpawnRecord EnemyRecord(uint32_t frame, uint16_t id, int32_t x, int32_t y, int32_t param = 0, uint8_t flag = 0) {
    SpawnRecord r;
    r.kind = kSpawnEnemy;
    r.frame = frame;
    r.id = id;
    r.x = x;
    r.y = y;
    r.param = param;
    r.flag = flag;
    return r;
}

TEST_F(StageEnemies, UnknownIdsMakeNothingAndAbsurdRecordsNeitherCrashNorHang) {
    SpawnTable table;
    // Due on the next stage frame, which the single Frame() below plays.
    const uint32_t at = static_cast<uint32_t>(stage->stageFrame) + 1;
    for (uint16_t id : {1000, 1009, 4321, 65535}) table.records.push_back(EnemyRecord(at, id, 100, 100));
    const int32_t extremes[] = {INT32_MIN, -1000000, 1000000, INT32_MAX};
    // Eight ids at four extremes make 32 records, dated one frame after the unknown ids so that
    // the count of zero below concerns those alone. For example, v = -1000000 gives x = -1000000
    // and y = 1000000.
    for (uint16_t id = 1001; id <= 1008; ++id)
        for (int32_t v : extremes)  // y mirrors x; INT32_MIN has no negation, so it stays
            table.records.push_back(EnemyRecord(at + 1, id, v, v == INT32_MIN ? v : -v, v, 1));
    table.cursor = 0;
    // Replaces the stage's own script, so these records are the only ones left to spawn.
    stage->spawner = table;
    Frame();
    EXPECT_EQ(stage->lists[kListEnemy].LiveCount(), 0);
    for (int i = 0; i < 600; ++i) {
        Frame(kShot);
        // Draws at i = 0, 100, up to 500, so drawing meets the extreme values too.
        if (i % 100 == 0) stage->Draw();
    }
    // The cursor reads -1 once the script has run out.
    EXPECT_EQ(stage->spawner.cursor, -1);
    EXPECT_EQ(stage->state, kStagePlaying);
    // What was placed far away has left or stays out of reach; nothing is stuck on the field.
    stage->lists[kListEnemy].ForEach([](Task& t) {
        const Enemy& e = static_cast<Enemy&>(t);
        EXPECT_FALSE(e.x > 0.0f && e.x < 420.0f && e.y > 0.0f && e.y < 540.0f) << e.x << ", " << e.y;
    });
}

}  // namespace
}  // namespace stagetest
