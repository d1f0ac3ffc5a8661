/*
 * Stretches the target node so that a picture made for the reference resolution covers the virtual
 * screen; width and height scale separately, and the scale is set again on each Update.
 */
#include "uikit/screen/KXBGSpriteScaleResizer.h"

#include "engine/CloneMap.h"
#include "foundation/env/AppEnvironment.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

void KXBGSpriteScaleResizer::UpdateScale() {
    engine::Node* target = m_Transform.Get();
    if (!target) {
        return;
    }
    // A virtual width of 1200 over a reference width of 1000 gives 1.2.
    target->GetTransform().SetLocalScale({static_cast<float>(ScreenMetrics::GetVirtualWidth()) /
                                              static_cast<float>(AppEnvironment::GetReferenceWidth()),
                                          static_cast<float>(ScreenMetrics::GetVirtualHeight()) /
                                              static_cast<float>(AppEnvironment::GetReferenceHeight()),
                                          1});
}

void KXBGSpriteScaleResizer::RemapReferences(const engine::CloneMap& map) {
    m_Transform = map.Remap(m_Transform);
}

}  // namespace kx
