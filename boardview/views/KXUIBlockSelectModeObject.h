#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"

namespace kx {

// A UI object that the block-select mode lifts above its dimmed layer and later puts back where it was,
// with its own panel's depth.
class KXUIBlockSelectModeObject final : public engine::Cloneable<KXUIBlockSelectModeObject> {
public:
    engine::Ref<engine::ui::UIPanel> m_Panel;

    void Awake() override { CaptureHome(); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetParent(engine::Node* parent);
    void ReturnToParent();
    // Nothing without a panel.
    void SetPanelDepth(int depth);

    bool UseSelectModeFlag() const { return useSelectMode_; }
    void SetUserSelectModeFlag(bool use) { useSelectMode_ = use; }
    // -1 until a panel's depth was captured.
    int HomeDepth() const { return homeDepth_; }
    engine::Node* HomeParent() const { return homeParent_.Get(); }

private:
    void CaptureHome();

    bool useSelectMode_ = true;
    bool homeCaptured_ = false;
    engine::Ref<engine::Node> homeParent_;
    int homeDepth_ = -1;
};

}  // namespace kx
