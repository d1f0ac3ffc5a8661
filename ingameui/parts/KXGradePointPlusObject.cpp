/*
 * Shows a text for a set time, then calls its owner back and hides. The owner gets an object from
 * Create, which needs RegisterTemplate to have run, hands over the callback in Initialize and
 * starts the time with StartDirect. Update adds up the frame times until m_Duration is reached.
 */
#include "ingameui/parts/KXGradePointPlusObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/TemplateLoader.h"

namespace kx {

KXGradePointPlusObject* KXGradePointPlusObject::Create() {
    return TemplateLoader::Load<KXGradePointPlusObject>(TemplatePath);
}

void KXGradePointPlusObject::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath, [](engine::Node& root) {
        auto* object = root.AddComponent<KXGradePointPlusObject>();
        auto* label = root.CreateChild("Points")->AddComponent<engine::ui::UILabel>();
        label->SetFontSize(32);
        label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
        label->effectStyle = engine::ui::UILabel::Effect::Outline;
        object->m_Label = label;
    });
}

bool KXGradePointPlusObject::Initialize(EndCallback onEnd) {
    if (!onEnd) {
        return false;
    }
    onEnd_ = std::move(onEnd);
    return true;
}

// Sets the text and restarts the time but does not show the node; a hidden label also needs
// SetActive(true).
void KXGradePointPlusObject::StartDirect(const std::string& text) {
    if (engine::ui::UILabel* label = m_Label.Get()) {
        label->SetText(text);
    }
    elapsed_ = 0;
}

void KXGradePointPlusObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXGradePointPlusObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetTransform());
    }
}

void KXGradePointPlusObject::Update() {
    elapsed_ += engine::Time::GetDeltaTime();
    // With the default 1.333 and frames of 0.5 s, the sum runs 0.5, 1.0, 1.5, so the label ends on
    // the third frame.
    if (elapsed_ < m_Duration) {
        return;
    }
    if (onEnd_) {
        // Runs before the hide, so the label ends up hidden whatever the callback does to its
        // visibility.
        onEnd_(*this);
    }
    SetActive(false);
}

void KXGradePointPlusObject::RemapReferences(const engine::CloneMap& map) {
    m_Label = map.Remap(m_Label);
}

}  // namespace kx
