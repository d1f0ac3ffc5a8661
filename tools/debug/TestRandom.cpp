/*
 * Sorts a run of random draws into counters and writes them to labels. Raising the flag starts one
 * run, which completes within a single update and lowers the flag again. The generator is seeded
 * in Awake only, so a second run continues the sequence.
 */
#include "tools/debug/TestRandom.h"

#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"

namespace kx {

// The copy takes the settings only; its counters start at zero and its generator is its own.
TestRandom::TestRandom(const TestRandom& other)
    : Cloneable(other),
      m_StartTest(other.m_StartTest),
      m_MaxRate(other.m_MaxRate),
      m_DiviceCount(other.m_DiviceCount),
      m_LabelList(other.m_LabelList),
      m_TotalLabelList(other.m_TotalLabelList) {}

void TestRandom::Update() {
    if (!m_StartTest) {
        return;
    }
    counters_.fill(0);
    RunTest();
    m_StartTest = false;
}

void TestRandom::RunTest() {
    const int buckets = static_cast<int>(m_DiviceCount);
    for (int i = 0; i < kSide * kSide; ++i) {
        const float value = random_.NextFloat(m_MaxRate);
        for (int k = 1; k <= buckets && k <= kBucketCount; ++k) {
            // The first upper bound not below the value wins: with a maximum of 1 and 6 buckets,
            // 0.4 passes 0.167 and 0.333 and lands under 0.5, in counter 2.
            if (value <= m_MaxRate / m_DiviceCount * static_cast<float>(k)) {
                ++counters_[k - 1];
                break;
            }
        }
    }
    int64_t total = 0;
    for (size_t i = 0; i < m_LabelList.size() && i < 10; ++i) {
        if (auto* label = m_LabelList[i].Get()) {
            label->SetText(UIDisplayUtil::FormatNumber(counters_[i]));
        }
        total += counters_[i];
    }
    if (auto* label = m_TotalLabelList.Get()) {
        label->SetText(UIDisplayUtil::FormatNumber(total));
    }
}

void TestRandom::RemapReferences(const engine::CloneMap& map) {
    for (auto& label : m_LabelList) {
        label = map.Remap(label);
    }
    m_TotalLabelList = map.Remap(m_TotalLabelList);
}

}  // namespace kx
