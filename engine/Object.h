#pragma once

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
    virtual ~Object() { lifetime_->alive = false; }

    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<const Lifetime>& GetLifetime() const { return readOnlyLifetime_; }

protected:
    void MarkDead() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
    std::shared_ptr<const Lifetime> readOnlyLifetime_ = lifetime_;
};

}  // namespace engine
