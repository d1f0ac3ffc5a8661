/*
 * Shows two block images merging, in a row or in a column, for the summed length of its clips.
 * OnCreate measures that length, OnInitEffect prepares the depths, and StartAnimation turns the
 * layout, picks the images and decides which one draws on top. Updates then end the effect once
 * the time has passed.
 */
#include "ingameui/effects/BlockMergeCompleteEffect.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "uikit/depth/KXUIWidgetDepthController.h"

namespace kx {
namespace {
constexpr int kRaisedDepth = 5;
}

void KXUIEffect_BlockMergeComplete::OnCreate() {
    engine::ui::Animation* clips = m_ClipContainer.Get();
    if (clips == nullptr) {
        return;
    }
    // The default is dropped only when a clip container exists. Clips of 0.5 and 0.3 seconds give
    // 0.8, and a clip that is not found adds nothing.
    duration_ = 0;
    for (const char* name : kClipNames) {
        if (const engine::ui::AnimationClip* clip = clips->GetClip(name)) {
            duration_ += clip->length;
        }
    }
}

void KXUIEffect_BlockMergeComplete::OnInitEffect() {
    for (auto* sprite : {m_Sprite1.Get(), m_Sprite2.Get()}) {
        if (sprite != nullptr) {
            sprite->SetDepth(0);
        }
    }
    for (auto* controller : {m_Sprite1DepthController.Get(), m_Sprite2DepthController.Get()}) {
        if (controller != nullptr) {
            controller->CalcWidgetList();
        }
    }
}

bool KXUIEffect_BlockMergeComplete::StartAnimation(int sideBySide, int firstOnTop, BlockType block1,
                                                   GimmickType gimmick1, BlockType block2,
                                                   GimmickType gimmick2) {
    // The layout is built for a pair lying in a row; any value other than 1 turns it a quarter for
    // a pair in a column.
    const float angle = sideBySide == 1 ? 0.0f : -90.0f;
    if (engine::Node* merge = m_MergeTransform.Get()) {
        merge->GetTransform().SetLocalEulerAngles({0, 0, angle});
    }
    // These nodes get the opposite angle, so a node below the turned one stays upright: -90 and
    // +90 cancel out.
    for (const auto& inverse : m_MergeInverseTransform) {
        if (engine::Node* node = inverse.Get()) {
            node->GetTransform().SetLocalEulerAngles({0, 0, -angle});
        }
    }
    UIDisplayUtil::SetBlockAtlas(m_Sprite1.Get(), block1, gimmick1, PropType::None);
    UIDisplayUtil::SetBlockAtlas(m_Sprite2.Get(), block2, gimmick2, PropType::None);
    KXUIWidgetDepthController* raised = m_Sprite1DepthController.Get();
    KXUIWidgetDepthController* lowered = m_Sprite2DepthController.Get();
    // The first image is raised by default, and any value other than 1 exchanges the roles.
    if (firstOnTop != 1) {
        std::swap(raised, lowered);
    }
    if (raised != nullptr) {
        raised->ModDepth(kRaisedDepth);
    }
    // The roles can change from one start to the next, so the lower image is reset in case an
    // earlier run raised it.
    if (lowered != nullptr) {
        lowered->ResetDepth();
    }
    return true;
}

void KXUIEffect_BlockMergeComplete::OnUpdateEffect() {
    if (GetElapsedTime() > duration_) {
        Finish();
    }
}

// A reference field added to this class needs a line here too, or a clone would keep the reference
// of the object it was copied from.
void KXUIEffect_BlockMergeComplete::RemapReferences(const engine::CloneMap& map) {
    m_ClipContainer = map.Remap(m_ClipContainer);
    m_Sprite1 = map.Remap(m_Sprite1);
    m_Sprite2 = map.Remap(m_Sprite2);
    m_Sprite1DepthController = map.Remap(m_Sprite1DepthController);
    m_Sprite2DepthController = map.Remap(m_Sprite2DepthController);
    m_MergeTransform = map.Remap(m_MergeTransform);
    for (auto& inverse : m_MergeInverseTransform) {
        inverse = map.Remap(inverse);
    }
}

}  // namespace kx
