#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "foundation/env/AppKinds.h"

namespace kx {

// Sits beside a label whose text is fixed at design time: fills it from the translation id and
// refreshes it when it is enabled after the language changed since it last rendered.
class KXUITextTranslation : public engine::Cloneable<KXUITextTranslation> {
public:
    KXUITextTranslation() = default;
    // A copy finds the label of its own node.
    KXUITextTranslation(const KXUITextTranslation& other);

    // Template setting: refresh on every enable, not only after a language change.
    bool m_UpdateAtEnable = false;

    uint32_t GetTranslationUID() const { return m_TranslationUID; }
    // Refreshes at once, also while disabled.
    void SetTranslationUID(uint32_t id);
    // The text last taken from the lookup; none when the last lookup gave none.
    const std::optional<std::string>& GetTranslationValue() const { return translationValue_; }
    LanguageType GetRenderedLanguage() const { return renderedLanguage_; }

    void UpdateText();

    void Awake() override;
    void OnEnable() override;

private:
    uint32_t m_TranslationUID = 0;
    engine::Ref<engine::ui::UILabel> label_;
    std::optional<std::string> translationValue_ = std::string();
    // Max_Count: nothing rendered yet.
    LanguageType renderedLanguage_ = LanguageType::Max_Count;
};

}  // namespace kx
