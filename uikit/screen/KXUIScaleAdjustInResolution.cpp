#include "uikit/screen/KXUIScaleAdjustInResolution.h"

#include <algorithm>

#include "engine/Node.h"
#include "uikit/screen/ScreenMetrics.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

void KXUIScaleAdjustInResolution::Adjust() {
    if (!UIRootAccess::Exists()) {
        return;
    }
    const int span = m_MaxScaleHeight - m_MinScaleHeight;
    // A template whose heights do not rise gets the maximum scale from the minimum height on.
    const float t = span > 0
                        ? std::clamp(static_cast<float>(ScreenMetrics::GetUsableHeight() - m_MinScaleHeight) /
                                         static_cast<float>(span),
                                     0.0f, 1.0f)
                        : (ScreenMetrics::GetUsableHeight() >= m_MinScaleHeight ? 1.0f : 0.0f);
    const float s = m_MinScale + (m_MaxScale - m_MinScale) * t;
    GetTransform().SetLocalScale({s, s, s});
}

}  // namespace kx
