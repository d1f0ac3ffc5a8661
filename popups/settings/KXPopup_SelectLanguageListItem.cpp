/*
 * Makes one language row from its template and reports taps on it. Create clones the template,
 * Awake binds the button and Initialize supplies the language and the callback.
 */
#include "popups/settings/KXPopup_SelectLanguageListItem.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/EventDelegate.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/text/LanguageFonts.h"

namespace kx {

// Returns null when the template cannot be loaded, so callers must test the result.
KXPopup_SelectLanguageListItem* KXPopup_SelectLanguageListItem::Create(engine::Node* parent) {
    const auto prototype = ResourceCache::Load<engine::Node>(kTemplatePath);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* node = engine::Node::Instantiate(*prototype, parent);
    node->GetTransform().SetLocalPosition({0, 0, 0});
    return node->GetComponent<KXPopup_SelectLanguageListItem>();
}

void KXPopup_SelectLanguageListItem::Awake() {
    if (UIButton* button = m_Button.Get()) {
        engine::ui::EventDelegate::Add(button->onClick, "OnClickEnter", [this] { OnClickEnter(); });
    }
}

void KXPopup_SelectLanguageListItem::Initialize(LanguageType language, ClickCallback onClick) {
    language_ = language;
    onClick_ = std::move(onClick);
    if (auto* name = m_LanguageName.Get()) {
        // Without a font for this language the label keeps the one it already has.
        if (auto font = LanguageFonts::GetFont(language)) {
            name->SetFont(*font);
        }
        name->SetText(std::string(AppEnvironment::GetLanguageDisplayName(language)));
    }
}

// Compares with the language passed to Initialize, so that has to come first; exactly one of the
// two backgrounds is switched on.
void KXPopup_SelectLanguageListItem::UpdateSelectHighlight(LanguageType current) {
    if (auto* selected = m_LanguageSelectBG.Get()) {
        selected->SetActive(language_ == current);
    }
    if (auto* unselected = m_LanguageUnselectBG.Get()) {
        unselected->SetActive(language_ != current);
    }
}

void KXPopup_SelectLanguageListItem::OnClickEnter() {
    // The button is bound in Awake, independently of Initialize, and OnDestroy clears the
    // callback, so it can be empty here.
    if (onClick_) {
        onClick_(language_);
    }
}

void KXPopup_SelectLanguageListItem::RemapReferences(const engine::CloneMap& map) {
    m_LanguageUnselectBG = map.Remap(m_LanguageUnselectBG);
    m_LanguageSelectBG = map.Remap(m_LanguageSelectBG);
    m_LanguageName = map.Remap(m_LanguageName);
    m_Button = map.Remap(m_Button);
}

}  // namespace kx
