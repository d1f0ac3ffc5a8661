/*
 * Builds the shared background from a template made in code and sets or fades its colour through
 * the tweens. RegisterTemplate supplies the template that Create loads by the same path. The
 * colour setters then go through the pictures' tweens, skipping empty references, and the loader
 * creates a background for its own screen and hands it out.
 */
#include "app/core/ui/KXCommonBG.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/UISprite.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {
namespace {

// The callers fill in from, to and duration first, so the fade that starts here runs with the new
// values from its beginning.
void PlayFromStart(engine::ui::TweenColor& tween) {
    tween.PlayForward();
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

KXCommonBG* KXCommonBG::Create(engine::Node* parent) {
    engine::Node* node = NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
    KXCommonBG* background = node != nullptr ? node->GetComponent<KXCommonBG>() : nullptr;
    if (background == nullptr) {
        return nullptr;
    }
    node->SetActive(true);
    if (parent != nullptr) {
        TransformUtil::AttachChildWithLayer(&parent->GetTransform(), &node->GetTransform());
    }
    return background;
}

void KXCommonBG::SetBGTextureColor(const engine::ui::Color& color) {
    for (const auto& tween : m_BGContainer) {
        if (tween) {
            // A fade still running would write over the colour, so the tween is turned off first.
            tween->SetEnabled(false);
            tween->SetValue(color);
        }
    }
}

void KXCommonBG::PlayBGTextureColorEx(const engine::ui::Color& from, const engine::ui::Color& to,
                                      float duration) {
    for (const auto& tween : m_BGContainer) {
        if (tween) {
            tween->SetValue(from);
            tween->from = from;
            tween->to = to;
            tween->duration = duration;
            PlayFromStart(*tween);
        }
    }
}

void KXCommonBG::PlayBGTextureColor(const engine::ui::Color& to, float duration) {
    for (const auto& tween : m_BGContainer) {
        if (tween) {
            // Read before the restart: a fade from black to white broken off halfway goes on from
            // grey, without a jump.
            tween->from = tween->GetValue();
            tween->to = to;
            tween->duration = duration;
            PlayFromStart(*tween);
        }
    }
}

engine::ui::Color KXCommonBG::GetBGColor() const {
    if (m_BGContainer.empty() || !m_BGContainer.front()) {
        return engine::ui::Color{1.0f, 1.0f, 1.0f, 0.0f};
    }
    return m_BGContainer.front()->GetValue();
}

// A copied component starts with references to the source's tweens; without the remap, fading the
// copy would colour the original's pictures.
void KXCommonBG::RemapReferences(const engine::CloneMap& map) {
    for (auto& tween : m_BGContainer) {
        tween = map.Remap(tween);
    }
}

void KXCommonBG::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath, [](engine::Node& root) {
        auto* background = root.AddComponent<KXCommonBG>();
        engine::Node* picture = root.CreateChild("BG");
        auto* sprite = picture->AddComponent<engine::ui::UISprite>();
        sprite->SetDimensions(720, 1600);
        sprite->SetDepth(-100);
        auto* tween = picture->AddComponent<engine::ui::TweenColor>();
        // Off until a play call starts it, so a new background holds its colour.
        tween->SetEnabled(false);
        background->m_BGContainer.emplace_back(tween);
    });
}

void KXCommonBGLoader::Awake() {
    background_ = engine::Ref<KXCommonBG>(KXCommonBG::Create(&GetNode()));
}

}  // namespace kx
