#include "boardview/views/UIBlockPool.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "boardview/actors/IBlockView.h"
#include "boardview/views/KXUIBlock.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

class PooledBlockViewSource final : public IBlockViewSource {
public:
    IBlockView* CreateAndActive() override { return KXUIBlock::CreateAndActive(); }
    void PrepareViews(int viewCount, std::span<const BlockObjectType> kinds) override {
        UIBlockPool::PrepareViews(viewCount, kinds);
    }
    void EnqueueCache(IBlockView* view) override {
        if (auto* block = dynamic_cast<KXUIBlock*>(view)) {
            block->EnqueueCache();
        }
    }
};

struct PoolState {
    engine::Ref<engine::Node> parent;
    // Oldest first. A vector that keeps its room, so that views going and coming allocate nothing (a
    // deque makes and drops blocks as its ends move); taking from the front moves at most a few hundred
    // handles.
    std::vector<engine::Ref<KXUIBlock>> idle;
    // The kinds the running stage shows; a view made during the stage gets them at birth.
    std::vector<BlockObjectType> stageKinds;
    PooledBlockViewSource source;
};

std::unique_ptr<PoolState>& State() {
    static std::unique_ptr<PoolState> state;
    return state;
}

}  // namespace

void UIBlockPool::Init(engine::Node* parent) {
    if (State()) {
        return;
    }
    State() = std::make_unique<PoolState>();
    State()->parent = parent;
    State()->idle.reserve(kCapacity);
    SingletonHelper<IBlockViewSource>::SetInstance(&State()->source);
}

bool UIBlockPool::IsInitialized() {
    return State() != nullptr;
}

KXUIBlock* UIBlockPool::Take() {
    if (!State()) {
        return nullptr;
    }
    auto& idle = State()->idle;
    // Views destroyed while idle are dropped on the way.
    const auto live =
        std::find_if(idle.begin(), idle.end(), [](const auto& view) { return view.Get() != nullptr; });
    KXUIBlock* view = live != idle.end() ? live->Get() : nullptr;
    idle.erase(idle.begin(), live != idle.end() ? live + 1 : live);
    return view;
}

bool UIBlockPool::Return(KXUIBlock* view) {
    if (view == nullptr || !State()) {
        return false;
    }
    view->SetParent(State()->parent.Get());
    State()->idle.emplace_back(view);
    return true;
}

void UIBlockPool::PrepareViews(int viewCount, std::span<const BlockObjectType> kinds) {
    if (!State()) {
        return;
    }
    // Kept across a second board in the same stage (a skill's demonstration), which adds its kinds.
    std::vector<BlockObjectType>& stageKinds = State()->stageKinds;
    for (const BlockObjectType kind : kinds) {
        if (std::find(stageKinds.begin(), stageKinds.end(), kind) == stageKinds.end()) {
            stageKinds.push_back(kind);
        }
    }
    for (int missing = viewCount - Count(); missing > 0; --missing) {
        KXUIBlock* view = KXUIBlock::CreateInstance();
        if (view == nullptr) {
            break;
        }
        view->SetActive(false);
        Return(view);
    }
    for (const auto& view : State()->idle) {
        if (KXUIBlock* block = view.Get()) {
            block->Objects().Prepare(stageKinds);
        }
    }
}

std::span<const BlockObjectType> UIBlockPool::StageKinds() {
    return State() ? std::span<const BlockObjectType>(State()->stageKinds)
                   : std::span<const BlockObjectType>{};
}

void UIBlockPool::DestroyAllBlockObjects() {
    if (!State()) {
        return;
    }
    State()->stageKinds.clear();
    for (const auto& view : State()->idle) {
        if (KXUIBlock* block = view.Get()) {
            block->DestroyBlockObjectAll();
        }
    }
}

void UIBlockPool::Release() {
    if (!State()) {
        return;
    }
    if (SingletonHelper<IBlockViewSource>::Instance() == &State()->source) {
        SingletonHelper<IBlockViewSource>::SetInstance(nullptr);
    }
    State().reset();
}

int UIBlockPool::Count() {
    return State() ? static_cast<int>(State()->idle.size()) : 0;
}

}  // namespace kx
