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
        StructureChanged();
    }

    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<const Lifetime>& GetLifetime() const { return readOnlyLifetime_; }

    // Counts the changes that can alter what a search up or down the node tree finds: an object dying, a
    // node changing parent, a component being added. An answer kept with the count holds while it stays.
    static std::uint64_t StructureVersion() { return structureVersion_.load(std::memory_order_relaxed); }

protected:
    void MarkDead() {
        lifetime_->alive = false;
        StructureChanged();
    }
    static void StructureChanged() { structureVersion_.fetch_add(1, std::memory_order_relaxed); }

private:
    std::shared_ptr<Lifetime> lifetime_;
    std::shared_ptr<const Lifetime> readOnlyLifetime_ = lifetime_;
    inline static std::atomic<std::uint64_t> structureVersion_{0};
};

}  // namespace engine
