#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/TweenColor.h"

namespace kx {

// The common background that the loading screen, the field and the stage fade between: one colour
// tween per background picture; the first tween's value is the background's colour.
class KXCommonBG : public engine::Cloneable<KXCommonBG> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/BG/CommonBG";

    std::vector<engine::Ref<engine::ui::TweenColor>> m_BGContainer;

    // Instantiates the template under `parent` with the parent's layer; none when it is missing.
    static KXCommonBG* Create(engine::Node* parent);

    void SetBGTextureColor(const engine::ui::Color& color);
    void PlayBGTextureColorEx(const engine::ui::Color& from, const engine::ui::Color& to, float duration);
    // From whatever colour each picture shows now.
    void PlayBGTextureColor(const engine::ui::Color& to, float duration);
    // White with alpha 0 without pictures.
    engine::ui::Color GetBGColor() const;

    void RemapReferences(const engine::CloneMap& map) override;
    static void RegisterTemplate();
};

// Placed in screens that show the background: creates it under its own node when it awakes.
class KXCommonBGLoader : public engine::Cloneable<KXCommonBGLoader> {
public:
    KXCommonBGLoader() = default;
    // The background belongs to this node: a copy makes its own.
    KXCommonBGLoader(const KXCommonBGLoader& other) : Cloneable(other) {}

    KXCommonBG* GetCommonBG() const { return background_.Get(); }
    void Awake() override;

private:
    engine::Ref<KXCommonBG> background_;
};

}  // namespace kx
