#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace kx {

// A floating plus-points label that hides itself after a fixed time and tells its owner.
class KXGradePointPlusObject final : public engine::Cloneable<KXGradePointPlusObject> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/GradePoint/UIGradePointPlusObject";
    using EndCallback = std::function<void(KXGradePointPlusObject&)>;

    float m_Duration = 1.333f;
    engine::Ref<engine::ui::UILabel> m_Label;

    // A new label from its template; none when the template is missing.
    static KXGradePointPlusObject* Create();
    static void RegisterTemplate();

    // False, storing nothing, without a callback.
    bool Initialize(EndCallback onEnd);
    void StartDirect(const std::string& text);
    void SetActive(bool active);
    void SetParent(engine::Node* parent);

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float elapsed_ = 0;
    EndCallback onEnd_;
};

}  // namespace kx
