#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace kx {

// The frame rate averaged over ten frames, as "{rate}, V : {vsync count}";
// written into `m_Label` when set.
class KXFPS : public engine::Cloneable<KXFPS> {
public:
    static constexpr int kFramesPerSample = 10;

    // Template settings.
    float m_Interval = 0.5f;
    engine::Ref<engine::ui::UILabel> m_Label;

    void Initialize() { countdown_ = m_Interval; }
    const std::string& Text() const { return text_; }
    float Rate() const { return rate_; }

    void Start() override { Initialize(); }
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override { m_Label = map.Remap(m_Label); }

private:
    float countdown_ = 0;
    float accumulated_ = 0;
    int frames_ = 0;
    float rate_ = 0;
    std::string text_;
};

// The frames of the last whole second, shown as "FPS : {count}" in `m_Label` when set.
class KXFpsChecker : public engine::Cloneable<KXFpsChecker> {
public:
    engine::Ref<engine::ui::UILabel> m_Label;

    int ShownRate() const { return shownRate_; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override { m_Label = map.Remap(m_Label); }

private:
    int frames_ = 0;
    float accumulated_ = 0;
    int shownRate_ = 0;
};

}  // namespace kx
