#pragma once

#include <cstdint>
#include <list>

#include "app/core/input/InputEventHandler.h"
#include "engine/Component.h"

namespace kx {

// The back-key handler stack: the first entry is the bottom, the last the top. Every frame in which the
// back key was released it offers Escape from the top down until a handler consumes it.
class KXInputHelper : public engine::Cloneable<KXInputHelper> {
public:
    static constexpr const char* NodeName = "InputHelper";

    KXInputHelper() = default;
    // Handlers are registered at run time, never copied with a node.
    KXInputHelper(const KXInputHelper& other) : Cloneable(other) {}

    // Each insertion first removes the handler, so it occurs at most once.
    bool AddLast(InputEventHandler* handler);
    bool AddFirst(InputEventHandler* handler);
    // False, changing nothing, when the target is not on the stack; otherwise inserts just below it.
    bool AddBefore(InputEventHandler* target, InputEventHandler* handler);
    void Remove(InputEventHandler* handler);
    int32_t Count() const { return static_cast<int32_t>(handlers_.size()); }
    void Clear() { handlers_.clear(); }
    bool Contains(const InputEventHandler* handler) const;
    // The top handler; none when the stack is empty.
    InputEventHandler* Top() const { return handlers_.empty() ? nullptr : handlers_.back(); }

    // Offers the event from the top down; true when a handler consumed it.
    bool Dispatch(InputEventKind kind);

    void Update() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

private:
    std::list<InputEventHandler*> handlers_;
    bool paused_ = false;
};

}  // namespace kx
