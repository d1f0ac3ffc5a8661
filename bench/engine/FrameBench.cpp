// One headless frame over 10,000 nodes with one updating component each, next to plain loops making the
// same virtual update calls through a vector of pointers: over the very same components (the frame
// machinery's own cost) and over tightly packed objects (adds what the scene layout costs in memory).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"

namespace {

constexpr int kNodes = 10000;

class Spinner : public engine::Cloneable<Spinner> {
public:
    void Update() override { angle_ += 0.5f; }
    float angle_ = 0;
};

// The reference: the same work, with nothing of the engine around it.
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

class PlainSpinner final : public PlainUpdatable {
public:
    void Update() override { angle_ += 0.5f; }
    float angle_ = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::HeadlessBackend backend(engine);
    for (int i = 0; i < kNodes; ++i) {
        engine::Node::Create("spinner")->AddComponent<Spinner>();
    }
    backend.Step();
    for (auto _ : state) {
        backend.Step();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_HeadlessFrame);

void BM_PlainLoopOverSameComponents(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::Component*> components;
    for (int i = 0; i < kNodes; ++i) {
        components.push_back(engine::Node::Create("spinner")->AddComponent<Spinner>());
    }
    for (auto _ : state) {
        for (engine::Component* component : components) {
            component->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainLoopOverSameComponents);

void BM_PlainLoopOverPackedObjects(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainUpdatable>> owned;
    std::vector<PlainUpdatable*> updatables;
    for (int i = 0; i < kNodes; ++i) {
        owned.push_back(std::make_unique<PlainSpinner>());
        updatables.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (PlainUpdatable* updatable : updatables) {
            updatable->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainLoopOverPackedObjects);

}  // namespace
