#include "objects/tasks/object_pool.h"

#include <new>

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);

std::size_t RoundUp(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

}  // namespace

ObjectPool::ObjectPool(TaskList& owner, int capacity, std::size_t objectSize)
    : capacity_(capacity < 1 ? 1 : capacity),
      freeCount_(capacity_),
      nodeSize_(RoundUp(objectSize < sizeof(Task) ? sizeof(Task) : objectSize)) {
    const std::size_t nodes = static_cast<std::size_t>(capacity_) + 2;
    // Nodes are rounded to the alignment, which can be smaller than the size
    // of an element of the block (16 and 32 bytes here): round the count up.
    const std::size_t elements = (nodes * nodeSize_ + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    // Value-initialised: the whole block starts zero-filled.
    storage_.reset(new std::max_align_t[elements]());
    // Every node holds a bare Task from the start, so the free chain links
    // are members of real objects.
    for (std::size_t i = 0; i < nodes; ++i) {
        ::new (static_cast<void*>(reinterpret_cast<unsigned char*>(storage_.get()) + i * nodeSize_))
            Task(&owner, Task::Unlinked{});
    }
    // freeHead -> node 2 -> ... -> node N -> freeHead.
    Task* head = FreeHead();
    Task* last = head;
    for (int i = 2; i <= capacity_; ++i) {
        Task* node = NodeAt(i);
        last->next = node;
        last = node;
    }
    last->next = head;
}

Task* ObjectPool::NodeAt(int index) {
    return std::launder(reinterpret_cast<Task*>(reinterpret_cast<unsigned char*>(storage_.get()) +
                                                static_cast<std::size_t>(index) * nodeSize_));
}

void* ObjectPool::TakeNode() {
    if (freeCount_ < 2) return nullptr;
    Task* head = FreeHead();
    Task* node = head->next;
    head->next = node->next;
    --freeCount_;
    return node;
}

void ObjectPool::Release(Task* node) {
    Task* head = FreeHead();
    node->next = head->next;
    head->next = node;
    ++freeCount_;
}

int ObjectPool::IndexOf(const void* p) const {
    const auto* base = reinterpret_cast<const unsigned char*>(storage_.get());
    const auto* at = static_cast<const unsigned char*>(p);
    const std::size_t nodes = static_cast<std::size_t>(capacity_) + 2;
    if (at < base || at >= base + nodes * nodeSize_) return -1;
    const std::size_t offset = static_cast<std::size_t>(at - base);
    if (offset % nodeSize_ != 0) return -1;
    return static_cast<int>(offset / nodeSize_);
}
