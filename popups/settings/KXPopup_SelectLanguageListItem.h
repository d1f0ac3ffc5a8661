/*
 * Declares a list row that keeps its language and a callback, and passes that language to the
 * callback when it is tapped.
 */
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "foundation/env/AppKinds.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// One language of the list, written in its own script and font.
class KXPopup_SelectLanguageListItem : public engine::Cloneable<KXPopup_SelectLanguageListItem> {
public:
    using ClickCallback = std::function<void(LanguageType)>;
    static constexpr const char* kTemplatePath =
        "Prefab/UI/Popup/SelectLanguageList/UIPopup_SelectLanguageListItem";

    // Template settings.
    engine::Ref<engine::Node> m_LanguageUnselectBG;
    engine::Ref<engine::Node> m_LanguageSelectBG;
    engine::Ref<engine::ui::UILabel> m_LanguageName;
    engine::Ref<UIButton> m_Button;

    // The new node is placed under parent at its origin; the list moves it to its row afterwards.
    static KXPopup_SelectLanguageListItem* Create(engine::Node* parent);

    void Initialize(LanguageType language, ClickCallback onClick);
    void UpdateSelectHighlight(LanguageType current);
    void OnClickEnter();
    LanguageType Language() const { return language_; }

    void Awake() override;
    // The callback captures the list that made the item, so it is dropped when the item goes.
    void OnDestroy() override { onClick_ = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    LanguageType language_ = LanguageType::ENG;
    ClickCallback onClick_;
};

}  // namespace kx
