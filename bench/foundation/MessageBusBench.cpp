// The message bus against the plainest delivery there is: a vector of callbacks called in a loop.
// Both deliver the same 100,000 prepared messages to 10 receivers of one kind.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/messaging/MessageReceiver.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

// Measures what routing through the dispatcher costs over direct calls. Both benchmarks build
// their messages and receivers before timing starts, then send the same shared messages again in
// each iteration. The bus side posts the whole batch and then ticks the dispatcher once, while the
// callback side calls each receiver straight away.
constexpr int kMessages = 100'000;
constexpr int kReceivers = 10;
constexpr int32_t kKind = 7;

std::vector<BusMessagePtr> PreparedMessages() {
    std::vector<BusMessagePtr> messages;
    messages.reserve(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        messages.push_back(std::make_shared<BusMessage>(kKind));
    }
    return messages;
}

class CountingReceiver : public MessageReceiver {
public:
    void OnMessageProc(const BusMessagePtr& message) override { count += message->Kind(); }
    // With kind 7, 100,000 messages add 700,000 per iteration; 32 bits would overflow after about
    // 3,000 iterations.
    int64_t count = 0;
};

void BM_MessageBus(benchmark::State& state) {
    SingletonHelper<MessageDispatcher>::Create();
    SingletonHelper<MessageDispatcher>::Instance()->Init();
    // Built at full size, so no receiver changes address after registering.
    std::vector<CountingReceiver> receivers(kReceivers);
    for (auto& receiver : receivers) {
        receiver.RegistReceiver(kKind);
    }
    const auto messages = PreparedMessages();
    auto* dispatcher = SingletonHelper<MessageDispatcher>::Instance();
    for (auto _ : state) {
        for (const auto& message : messages) {
            MessagePost::Post(message);
        }
        dispatcher->Tick();
        benchmark::DoNotOptimize(receivers.front().count);
    }
    // One item is one delivery, so an iteration counts 100,000 x 10 = 1,000,000.
    state.SetItemsProcessed(state.iterations() * kMessages * kReceivers);
    // The vector would otherwise live until the function returns, and the receivers would be
    // destroyed after the dispatcher.
    receivers.clear();
    SingletonHelper<MessageDispatcher>::Destroy();
}
BENCHMARK(BM_MessageBus)->Unit(benchmark::kMillisecond);

void BM_CallbackVector(benchmark::State& state) {
    std::vector<int64_t> counts(kReceivers, 0);
    std::vector<std::function<void(const BusMessagePtr&)>> callbacks;
    for (int i = 0; i < kReceivers; ++i) {
        // i is captured by value to give each callback its own slot; counts is captured by
        // reference and must outlive the callbacks.
        callbacks.push_back([&counts, i](const BusMessagePtr& message) { counts[i] += message->Kind(); });
    }
    const auto messages = PreparedMessages();
    for (auto _ : state) {
        for (const auto& message : messages) {
            for (const auto& callback : callbacks) {
                callback(message);
            }
        }
        benchmark::DoNotOptimize(counts.front());
    }
    state.SetItemsProcessed(state.iterations() * kMessages * kReceivers);
}
BENCHMARK(BM_CallbackVector)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx
