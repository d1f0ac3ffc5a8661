#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "uikit/depth/WidgetDepthEntry.h"

namespace kx {

// Moves every widget of its subtree up and down the draw order together: each one's depth is its base
// depth + offset + extra after any change. Widgets created after CalcWidgetList are not controlled.
class KXUIWidgetDepthController : public engine::Cloneable<KXUIWidgetDepthController> {
public:
    std::string m_IgnoreName = "BlockShadow";

    KXUIWidgetDepthController() { entries_.reserve(16); }
    KXUIWidgetDepthController(const KXUIWidgetDepthController& other)
        : Cloneable(other), m_IgnoreName(other.m_IgnoreName) {
        entries_.reserve(16);
    }

    void CalcWidgetList();
    void ModDepth(int offset);
    void SetAddDepth(int extra);
    void ResetDepth();

    int GetOffset() const { return offset_; }
    int GetExtra() const { return extra_; }
    size_t GetWidgetCount() const { return entries_.size(); }

    void OnDestroy() override { entries_.clear(); }

private:
    void Apply();

    std::vector<WidgetDepthEntry> entries_;
    int offset_ = 0;
    int extra_ = 0;
};

}  // namespace kx
