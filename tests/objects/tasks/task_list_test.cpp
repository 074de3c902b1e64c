// Task lists: the pool's limits and reuse order, and the per-frame pass when
// objects remove each other or spawn new ones in the middle of it.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "objects/tasks/character.h"
#include "objects/tasks/task_list.h"

namespace {

// What a probe does in its Update.
enum class Act {
    None,
    DestroySelf,
    DestroyTarget,
    DestroySelfAndTarget,
    DestroySelfThenSpawn,
    Spawn,
    DestroyEverything,
    LeaveField,  // jumps out of the field so Move reports it gone
};

struct Probe : Character {
    int id;
    Act act;
    Probe* target;
    std::vector<int>* log;  // ids in update order

    Probe(TaskList& owner, int id_, std::vector<int>* log_, Act act_ = Act::None, Probe* target_ = nullptr)
        : Character(owner, 100.0f, 100.0f), id(id_), act(act_), target(target_), log(log_) {}

    void Update() override {
        log->push_back(id);
        switch (act) {
            case Act::None: break;
            case Act::DestroySelf: Destroy(1); break;
            case Act::DestroyTarget: target->Destroy(1); break;
            case Act::DestroySelfAndTarget:
                Destroy(1);
                target->Destroy(1);
                break;
            case Act::DestroySelfThenSpawn:
                Destroy(1);
                Spawn<Probe>(*list, 6, log);
                break;
            case Act::Spawn: Spawn<Probe>(*list, 6, log); break;
            case Act::DestroyEverything: list->DestroyAll(); break;
            case Act::LeaveField:
                x = -200.0f;
                vx = -1.0f;
                break;
        }
        act = Act::None;  // once only
    }
};

struct Big : Character {
    explicit Big(TaskList& owner) : Character(owner) {}
    char payload[256] = {};
};

struct Throws : Character {
    explicit Throws(TaskList& owner) : Character(owner) { throw std::runtime_error("refused"); }
};

std::vector<int> Ids(TaskList& list) {
    std::vector<int> ids;
    list.ForEach([&ids](Task& task) { ids.push_back(static_cast<Probe&>(task).id); });
    return ids;
}

TEST(TaskListPool, HoldsOneFewerThanItsCapacity) {
    for (int capacity : {1, 2, 3, 10, 4096}) {
        SCOPED_TRACE(capacity);
        TaskList list(capacity, sizeof(Probe));
        std::vector<int> log;
        int made = 0;
        while (Spawn<Probe>(list, made, &log) != nullptr) ++made;
        EXPECT_EQ(made, capacity > 1 ? capacity - 1 : 0);
        EXPECT_EQ(list.FreeCount(), 1);
        // Further spawns keep being dropped without disturbing the list.
        EXPECT_EQ(Spawn<Probe>(list, -1, &log), nullptr);
        EXPECT_EQ(list.FreeCount(), 1);
        EXPECT_EQ(static_cast<int>(Ids(list).size()), made);
        list.DestroyAll();
        EXPECT_EQ(list.FreeCount(), list.Capacity());
        EXPECT_TRUE(list.Empty());
    }
}

TEST(TaskListPool, NodesAreHandedOutInOrderAndTheLastReleasedIsReusedFirst) {
    TaskList list(10, sizeof(Probe));
    std::vector<int> log;
    Probe* a = Spawn<Probe>(list, 1, &log);
    Probe* b = Spawn<Probe>(list, 2, &log);
    Probe* c = Spawn<Probe>(list, 3, &log);
    // Node 0 is the sentinel and node 1 heads the free chain.
    EXPECT_EQ(list.Pool().IndexOf(a), 2);
    EXPECT_EQ(list.Pool().IndexOf(b), 3);
    EXPECT_EQ(list.Pool().IndexOf(c), 4);

    b->Destroy(1);
    a->Destroy(1);
    EXPECT_EQ(a->alive, 0);
    EXPECT_EQ(list.FreeCount(), 9);
    Probe* d = Spawn<Probe>(list, 4, &log);
    Probe* e = Spawn<Probe>(list, 5, &log);
    Probe* f = Spawn<Probe>(list, 6, &log);
    EXPECT_EQ(static_cast<void*>(d), static_cast<void*>(a));
    EXPECT_EQ(static_cast<void*>(e), static_cast<void*>(b));
    EXPECT_EQ(list.Pool().IndexOf(f), 5);
    EXPECT_EQ(a->alive, 1);  // the reused node reads as alive again
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 4, 5, 6}));  // creation order, not node order
}

TEST(TaskListPool, DestroyingTwiceReleasesTheNodeOnce) {
    TaskList list(4, sizeof(Probe));
    std::vector<int> log;
    Probe* a = Spawn<Probe>(list, 1, &log);
    Spawn<Probe>(list, 2, &log);
    a->Destroy(1);
    a->Destroy(1);
    EXPECT_EQ(list.FreeCount(), 3);
    // Had the node entered the free chain twice, these two would share it.
    Probe* c = Spawn<Probe>(list, 3, &log);
    Probe* d = Spawn<Probe>(list, 4, &log);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(c, d);
    EXPECT_EQ(Spawn<Probe>(list, 5, &log), nullptr);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 3, 4}));
}

TEST(TaskListPool, RefusesObjectsLargerThanItsNodesAndUndoesAFailedConstructor) {
    TaskList list(4, sizeof(Probe));
    EXPECT_EQ(Spawn<Big>(list), nullptr);
    EXPECT_EQ(list.FreeCount(), 4);
    // A constructor that throws leaves its node unlinked and out of the pool.
    EXPECT_THROW(Spawn<Throws>(list), std::runtime_error);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.FreeCount(), 3);
    std::vector<int> log;
    EXPECT_NE(Spawn<Probe>(list, 1, &log), nullptr);
    UpdateAll(list);
    EXPECT_EQ(log, (std::vector<int>{1}));
}

// Node sizes are rounded to the alignment (16), which is smaller than the
// block's element (32): 3 + 2 nodes of 48 bytes need 240 bytes, not 224. The
// pool builds a Task in every node, so a short block is written past at once
// (AddressSanitizer in the sanitizer build reports it); here every node it
// hands out is also filled over its whole size.
TEST(TaskListPool, EveryNodeFitsInsideTheBlockWhateverTheNodeSize) {
    const struct {
        int capacity;
        std::size_t objectSize;
    } cases[] = {{3, 48}, {1, 48}, {2, 16}, {4, 80}, {7, 112}, {10, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << " x " << c.objectSize);
        TaskList list(c.capacity, c.objectSize);
        const std::size_t size = list.Pool().NodeSize();
        EXPECT_GE(size, c.objectSize);
        std::vector<void*> nodes;
        while (void* node = list.TakeNode()) nodes.push_back(node);
        EXPECT_EQ(static_cast<int>(nodes.size()), c.capacity - 1);
        for (void* node : nodes) {
            EXPECT_GE(list.Pool().IndexOf(node), 0);
            std::memset(node, 0xA5, size);
        }
    }
}

// Records what its Update sees.
struct Seen : Probe {
    using Probe::Probe;
    int countSeen = -1;
    float xSeen = 0.0f;
    void Update() override {
        countSeen = count;
        xSeen = x;
        Probe::Update();
    }
};

TEST(UpdatePass, UpdatesBeforeMovingAndRemovesWhatLeavesTheField) {
    TaskList list(10, NodeSizeFor<Probe, Seen>());
    std::vector<int> log;
    Probe* p = Spawn<Probe>(list, 1, &log);
    p->vx = 2.0f;
    p->vy = -1.0f;
    Seen* s = Spawn<Seen>(list, 2, &log);
    ASSERT_NE(s, nullptr);
    UpdateAll(list);
    EXPECT_EQ(s->countSeen, 0);  // first frame: count 0, position not yet moved
    EXPECT_FLOAT_EQ(s->xSeen, 100.0f);
    EXPECT_EQ(s->count, 1);
    EXPECT_FLOAT_EQ(p->x, 102.0f);
    EXPECT_FLOAT_EQ(p->y, 99.0f);

    p->act = Act::LeaveField;
    UpdateAll(list);
    EXPECT_EQ(p->alive, 0);
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    EXPECT_EQ(list.FreeCount(), 9);
}

// Five probes 1..5; probe 3 acts during the pass.
struct RemovalCase {
    const char* name;
    Act act;
    int target;                  // id of the probe acted on, 0 for none
    std::vector<int> visited;    // update order during the pass
    std::vector<int> remaining;  // list afterwards
};

class RemovalDuringPass : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalDuringPass, NeverSkipsOrRepeatsAnObject) {
    const RemovalCase& c = GetParam();
    TaskList list(10, sizeof(Probe));
    std::vector<int> log;
    Probe* probes[6] = {};
    for (int id = 1; id <= 5; ++id) probes[id] = Spawn<Probe>(list, id, &log);
    probes[3]->act = c.act;
    probes[3]->target = c.target ? probes[c.target] : nullptr;
    void* node3 = probes[3];

    UpdateAll(list);
    EXPECT_EQ(log, c.visited);
    EXPECT_EQ(Ids(list), c.remaining);
    EXPECT_EQ(list.LiveCount(), static_cast<int>(c.remaining.size()));
    if (c.act == Act::DestroySelf) {
        EXPECT_EQ(probes[3]->count, 0);  // removed, so not moved
    }
    if (c.act == Act::DestroySelfThenSpawn) {
        // The new object took the node just released, sits at the tail and
        // had its first frame in the same pass.
        auto* fresh = static_cast<Probe*>(node3);
        EXPECT_EQ(fresh->id, 6);
        EXPECT_EQ(fresh->count, 1);
    }

    // The links are whole: a second pass visits exactly what is left.
    log.clear();
    UpdateAll(list);
    EXPECT_EQ(log, c.remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalDuringPass,
    ::testing::Values(
        RemovalCase{"Nothing", Act::None, 0, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        RemovalCase{"Self", Act::DestroySelf, 0, {1, 2, 3, 4, 5}, {1, 2, 4, 5}},
        RemovalCase{"Next", Act::DestroyTarget, 4, {1, 2, 3, 5}, {1, 2, 3, 5}},
        RemovalCase{"Previous", Act::DestroyTarget, 2, {1, 2, 3, 4, 5}, {1, 3, 4, 5}},
        RemovalCase{"Last", Act::DestroyTarget, 5, {1, 2, 3, 4}, {1, 2, 3, 4}},
        RemovalCase{"SelfThenPrevious", Act::DestroySelfAndTarget, 2, {1, 2, 3, 4, 5}, {1, 4, 5}},
        RemovalCase{"SelfThenNext", Act::DestroySelfAndTarget, 4, {1, 2, 3, 5}, {1, 2, 5}},
        RemovalCase{"SelfThenSpawnIntoTheSameNode", Act::DestroySelfThenSpawn, 0, {1, 2, 3, 4, 5, 6},
                    {1, 2, 4, 5, 6}},
        RemovalCase{"SpawnIsUpdatedInTheSamePass", Act::Spawn, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        RemovalCase{"LeavesTheField", Act::LeaveField, 0, {1, 2, 3, 4, 5}, {1, 2, 4, 5}},
        RemovalCase{"EverythingAtOnce", Act::DestroyEverything, 0, {1, 2, 3}, {}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST(UpdatePass, NestedWalkOfTheSameListMayRemoveTheOuterWalksObject) {
    TaskList list(10, sizeof(Probe));
    std::vector<int> log;
    for (int id = 1; id <= 4; ++id) Spawn<Probe>(list, id, &log);
    std::vector<int> outer;
    list.ForEach([&](Task& task) {
        outer.push_back(static_cast<Probe&>(task).id);
        if (static_cast<Probe&>(task).id != 2) return;
        // An inner walk (a clearing pass, say) removes objects 2 and 3.
        list.ForEach([](Task& inner) {
            const int id = static_cast<Probe&>(inner).id;
            if (id == 2 || id == 3) inner.Destroy(1);
        });
    });
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 4}));
}

}  // namespace
