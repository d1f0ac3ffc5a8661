#include <gtest/gtest.h>

#include <numeric>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "tools/debug/KXFPS.h"
#include "tools/debug/TestRandom.h"

namespace kx {
namespace {

class DebugComponentsTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.05};
};

TEST_F(DebugComponentsTest, FrameRateDisplaysAverageTheirFrames) {
    engine::Node* node = engine::Node::Create("Fps");
    auto* fps = node->AddComponent<KXFPS>();
    auto* checker = node->AddComponent<KXFpsChecker>();
    backend.Step(9);
    EXPECT_EQ(fps->Text(), "") << "not yet ten frames";
    backend.Step(25);
    EXPECT_EQ(fps->Text(), "20.00, V : 0");
    EXPECT_EQ(checker->ShownRate(), 20);
}

TEST_F(DebugComponentsTest, TheRandomHistogramSortsEveryDrawIntoOneOfItsBuckets) {
    auto* test = engine::Node::Create("Random")->AddComponent<TestRandom>();
    test->m_StartTest = true;
    backend.Step(2);
    EXPECT_FALSE(test->m_StartTest);
    const auto& counters = test->Counters();
    EXPECT_EQ(std::accumulate(counters.begin(), counters.end(), int64_t{0}),
              TestRandom::kSide * TestRandom::kSide);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(static_cast<double>(counters[k]), 65536.0 / 6, 65536.0 / 6 * 0.05) << "bucket " << k;
    }
    EXPECT_EQ(counters[6], 0);
}

}  // namespace
}  // namespace kx
