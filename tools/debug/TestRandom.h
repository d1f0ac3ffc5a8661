#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ingame/IngameRandom.h"

namespace kx {

// A histogram of the stage's random generator: 256 x 256 draws in [0, m_MaxRate) sorted into
// m_DiviceCount equal buckets, counts shown in the labels. The draws' picture is not made.
class TestRandom : public engine::Cloneable<TestRandom> {
public:
    static constexpr int kSide = 256;
    static constexpr int kBucketCount = 20;

    // Template settings.
    bool m_StartTest = false;
    float m_MaxRate = 1.0f;
    float m_DiviceCount = 6.0f;
    std::vector<engine::Ref<engine::ui::UILabel>> m_LabelList;
    engine::Ref<engine::ui::UILabel> m_TotalLabelList;

    TestRandom() = default;
    TestRandom(const TestRandom& other);

    const std::array<int64_t, kBucketCount>& Counters() const { return counters_; }

    void Awake() override { random_.Init(0); }
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void RunTest();

    IngameRandom random_;
    std::array<int64_t, kBucketCount> counters_{};
};

}  // namespace kx
