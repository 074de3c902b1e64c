// One category of in-game objects: a circular doubly-linked list headed by a
// sentinel, with its fixed pool of nodes. Objects sit in creation order.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "objects/tasks/object_pool.h"
#include "objects/tasks/task.h"

class TaskList {
public:
    // Room for capacity - 1 live objects, each at most objectSize bytes
    // (NodeSizeFor<...>() of the classes stored). Allocates once, here.
    TaskList(int capacity, std::size_t objectSize);
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    void* TakeNode() { return pool_.TakeNode(); }
    ObjectPool& Pool() { return pool_; }
    const ObjectPool& Pool() const { return pool_; }
    Task* Sentinel() { return pool_.Sentinel(); }
    int Capacity() const { return pool_.Capacity(); }
    int FreeCount() const { return pool_.FreeCount(); }
    int LiveCount() const { return pool_.Capacity() - pool_.FreeCount(); }
    bool Empty() { return Sentinel()->next == Sentinel(); }

    // Visits every object from the oldest to the newest. visit may destroy
    // any object of the list, itself included, and may append new ones:
    // the walk goes on from the nearest earlier object still linked, so
    // nothing is skipped or visited twice, and objects appended during the
    // walk are visited in the same walk. Walks of the same list may nest.
    template <class Visit>
    void ForEach(Visit&& visit) {
        Task* const sentinel = Sentinel();
        WalkScope scope(*this);
        for (Task* node = sentinel->next; node != sentinel; node = scope.walk.anchor->next) {
            scope.walk.anchor = node;
            visit(*node);
        }
    }

    // Releases every object (at stage end, before the storage goes).
    void DestroyAll();

    // Called by Task: linking and unlinking keep the walk's place.
    void Append(Task* node);
    void Unlink(Task* node);

    // True while node is the object being visited by the innermost walk and
    // has not been destroyed since its visit began.
    bool IsVisiting(const Task* node) const { return walks_ != nullptr && walks_->anchor == node; }

private:
    // One running walk: the object being visited or, after its removal, the
    // nearest earlier node still linked; the walk continues from anchor->next.
    struct Walk {
        Task* anchor;
        Walk* outer;
    };
    // The list points at the walk only while it runs: the destructor takes
    // it off again (g++ cannot see that and warns).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    struct WalkScope {
        explicit WalkScope(TaskList& l) : list(l), walk{nullptr, l.walks_} { l.walks_ = &walk; }
        ~WalkScope() { list.walks_ = walk.outer; }
        TaskList& list;
        Walk walk;
    };
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    ObjectPool pool_;
    Walk* walks_ = nullptr;
};

// Builds a T in a node taken from list, or returns null (the spawn is
// dropped) when the pool is exhausted. T's constructor takes the list
// first: Spawn<Kedama1>(enemies, x, y).
template <class T, class... Args>
T* Spawn(TaskList& list, Args&&... args);

// Builds a T in a node already taken from list.TakeNode() (null stays null).
template <class T, class... Args>
T* ConstructInNode(TaskList& list, void* node, Args&&... args) {
    static_assert(std::is_base_of_v<Task, T>, "task lists hold Task objects");
    static_assert(std::is_trivially_destructible_v<T>,
                  "pooled objects are overwritten, never destroyed");
    static_assert(alignof(T) <= alignof(std::max_align_t), "nodes are max_align_t aligned");
    if (node == nullptr) return nullptr;
    if (sizeof(T) > list.Pool().NodeSize()) {
        // The list was made for smaller objects: a programming error. Refuse
        // rather than write past the node.
        list.Pool().Release(static_cast<Task*>(node));
        return nullptr;
    }
    try {
        return ::new (node) T(list, std::forward<Args>(args)...);
    } catch (...) {
        // A constructor that fails part-way leaves the node unlinked and out
        // of the pool, so no walk meets a half-built object.
        Task* half = std::launder(static_cast<Task*>(node));
        if (half->alive) {
            half->list->Unlink(half);
            half->alive = 0;
        }
        throw;
    }
}

template <class T, class... Args>
T* Spawn(TaskList& list, Args&&... args) {
    return ConstructInNode<T>(list, list.TakeNode(), std::forward<Args>(args)...);
}
