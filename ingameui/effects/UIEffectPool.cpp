/*
 * Keeps idle effects for reuse in one queue per effect kind. All functions work on a single static
 * state: Init creates it, Return files an effect under the root node and at the back of its queue,
 * Take hands out the oldest, and Shutdown releases the idle ones. Take gives null when nothing is
 * left, so making a new effect is up to the caller. There is no locking, so calls must not overlap
 * between threads.
 */
#include "ingameui/effects/UIEffectPool.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "ingameui/effects/KXUIEffect.h"

namespace kx {
namespace {

// A first-in first-out ring that keeps its storage, so taking and returning never allocate once a burst
// has grown it.
class IdleQueue {
public:
    IdleQueue() : slots_(kInitialCapacity) {}
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    void push_back(KXUIEffect* effect) {
        if (count_ == slots_.size()) {
            Grow();
        }
        // The index wraps at the end: with 64 slots, head_ 62 and count_ 3, the effect goes to
        // slot 65 % 64 = 1.
        slots_[(head_ + count_) % slots_.size()] = engine::Ref<KXUIEffect>(effect);
        ++count_;
    }
    // The queue must not be empty, since count_ is unsigned and would wrap round. The result is
    // null when the effect no longer exists.
    KXUIEffect* pop_front() {
        KXUIEffect* effect = slots_[head_].Get();
        slots_[head_] = {};
        head_ = (head_ + 1) % slots_.size();
        --count_;
        return effect;
    }
    void clear() {
        for (auto& slot : slots_) {
            slot = {};
        }
        head_ = 0;
        count_ = 0;
    }
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < count_; ++i) {
            visit(slots_[(head_ + i) % slots_.size()].Get());
        }
    }

private:
    static constexpr std::size_t kInitialCapacity = 64;
    void Grow() {
        // Copied in queue order from slot 0, so head_ can restart at 0; merely enlarging the
        // vector would break the order of a ring that has wrapped.
        std::vector<engine::Ref<KXUIEffect>> grown(slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) {
            grown[i] = slots_[(head_ + i) % slots_.size()];
        }
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<engine::Ref<KXUIEffect>> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

struct PoolState {
    engine::Ref<engine::Node> root;
    std::array<IdleQueue, kEffectKindCount> queues;
};

std::unique_ptr<PoolState>& State() {
    static std::unique_ptr<PoolState> state;
    return state;
}

// Guards the array index, so negative kinds and those from MaxCount up are refused.
bool IsKind(EffectKind kind) {
    return EffectKindIndex(kind) >= 0 && kind < EffectKind::MaxCount;
}

}  // namespace

void UIEffectPool::Init(engine::Node* root) {
    // A second Init keeps the first root and the queued effects.
    if (State()) {
        return;
    }
    State() = std::make_unique<PoolState>();
    State()->root = root;
}

void UIEffectPool::Shutdown() {
    if (!State()) {
        return;
    }
    // Reaches idle effects only; those handed out by Take are in no queue and stay with their
    // users.
    for (auto& queue : State()->queues) {
        queue.ForEach([](KXUIEffect* effect) {
            if (effect != nullptr) {
                effect->Release();
            }
        });
        queue.clear();
    }
    State().reset();
}

bool UIEffectPool::IsInitialized() {
    return State() != nullptr;
}

KXUIEffect* UIEffectPool::Take(EffectKind kind) {
    if (!State() || !IsKind(kind)) {
        return nullptr;
    }
    auto& queue = State()->queues[static_cast<std::size_t>(EffectKindIndex(kind))];
    while (!queue.empty()) {
        KXUIEffect* effect = queue.pop_front();
        // A scene unload may have destroyed an idle effect; it is skipped.
        if (effect != nullptr) {
            return effect;
        }
    }
    return nullptr;
}

bool UIEffectPool::Return(EffectKind kind, KXUIEffect* effect) {
    if (effect == nullptr || !State()) {
        return false;
    }
    // Comes before the kind check, so an effect of a refused kind is still moved under the root
    // although the result is false.
    if (engine::Node* root = State()->root.Get()) {
        effect->SetParent(&root->GetTransform());
    }
    if (!IsKind(kind)) {
        return false;
    }
    // Duplicates are not detected: an effect returned twice would be handed out twice, so it must
    // be returned once per Take.
    State()->queues[static_cast<std::size_t>(EffectKindIndex(kind))].push_back(effect);
    return true;
}

std::size_t UIEffectPool::IdleCount(EffectKind kind) {
    // Counts slots, including those whose effect has been destroyed, so Take may yield fewer.
    return State() && IsKind(kind) ? State()->queues[static_cast<std::size_t>(EffectKindIndex(kind))].size()
                                   : 0;
}

engine::Node* UIEffectPool::Root() {
    return State() ? State()->root.Get() : nullptr;
}

}  // namespace kx
