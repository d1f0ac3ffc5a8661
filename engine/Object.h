#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in a scene (nodes and components). Its lifetime token is what weak
// handles (`Ref<T>`) look at: it reads dead from the moment the object is destroyed, while the memory
// itself is released later at a safe point of the frame.
class Object {
public:
    struct Lifetime {
        bool alive = true;
    };

    Object() : lifetime_(std::make_shared<Lifetime>()) {}
    // A copy is a new object with a lifetime of its own.
    Object(const Object&) : lifetime_(std::make_shared<Lifetime>()) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        lifetime_->alive = false;
        ComponentSetChanged();
    }

    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<const Lifetime>& GetLifetime() const { return readOnlyLifetime_; }

    // Counts the changes to which components there are: an object dying, a component being added. A
    // component search on one node kept with the count holds while it stays; a search up the tree also
    // needs the node's place to stay (`Node::GetHierarchyStamp`).
    static std::uint64_t ComponentSetVersion() {
        return componentSetVersion_.load(std::memory_order_relaxed);
    }

protected:
    void MarkDead() {
        lifetime_->alive = false;
        ComponentSetChanged();
    }
    static void ComponentSetChanged() { componentSetVersion_.fetch_add(1, std::memory_order_relaxed); }

private:
    std::shared_ptr<Lifetime> lifetime_;
    std::shared_ptr<const Lifetime> readOnlyLifetime_ = lifetime_;
    inline static std::atomic<std::uint64_t> componentSetVersion_{0};
};

}  // namespace engine
