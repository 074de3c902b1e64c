// The fixed node storage of one task list: N + 2 nodes allocated and zeroed
// once when the list is made, and the chain of free nodes.
//
// Node 0 is the list's sentinel, node 1 heads the free chain, nodes 2..N are
// the free nodes and node N + 1 is never used. freeCount starts at N although
// the chain holds N - 1 nodes, and a node is handed out only while freeCount
// is at least 2, so a pool made for N objects holds at most N - 1 of them.
#pragma once

#include <cstddef>
#include <memory>

#include "objects/tasks/task.h"

class ObjectPool {
public:
    // capacity below 1 is taken as 1 (a pool that never hands out a node).
    ObjectPool(TaskList& owner, int capacity, std::size_t objectSize);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The first node of the free chain, or null (the caller drops its spawn)
    // while fewer than 2 nodes are counted free. Constant time.
    void* TakeNode();
    // Pushes a node at the front of the free chain: the node released last
    // is the next one taken. Constant time.
    void Release(Task* node);

    Task* Sentinel() { return NodeAt(0); }
    Task* FreeHead() { return NodeAt(1); }
    int Capacity() const { return capacity_; }
    int FreeCount() const { return freeCount_; }
    std::size_t NodeSize() const { return nodeSize_; }
    // Index of a node in the storage (0..N+1), or -1 when p is not a node of this pool.
    int IndexOf(const void* p) const;

private:
    Task* NodeAt(int index);

    int capacity_;
    int freeCount_;
    std::size_t nodeSize_;
    std::unique_ptr<std::max_align_t[]> storage_;
};

// Node size for a list holding the given classes: the largest of them.
template <class... Classes>
constexpr std::size_t NodeSizeFor() {
    std::size_t size = sizeof(Task);
    ((size = sizeof(Classes) > size ? sizeof(Classes) : size), ...);
    return size;
}
