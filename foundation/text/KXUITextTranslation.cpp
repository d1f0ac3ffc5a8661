/*
 * Copies a translated text into the label on the same node. UpdateText does all the work: Awake
 * and SetTranslationUID call it directly, OnEnable only if the language differs from the one noted
 * at the last update or the setting asks for it.
 */
#include "foundation/text/KXUITextTranslation.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/text/TextLookup.h"

namespace kx {

KXUITextTranslation::KXUITextTranslation(const KXUITextTranslation& other)
    : Cloneable(other),
      m_UpdateAtEnable(other.m_UpdateAtEnable),
      m_TranslationUID(other.m_TranslationUID),
      translationValue_(other.translationValue_),
      renderedLanguage_(other.renderedLanguage_) {}

void KXUITextTranslation::SetTranslationUID(uint32_t id) {
    m_TranslationUID = id;
    UpdateText();
}

void KXUITextTranslation::UpdateText() {
    // Looked up on first need and again as long as none is found; without a label the stored value
    // stays as it was.
    if (!label_) {
        label_ = GetNode().GetComponent<engine::ui::UILabel>();
    }
    if (engine::ui::UILabel* label = label_.Get()) {
        if (m_TranslationUID != 0) {
            translationValue_ = TextLookup::GetText(m_TranslationUID);
            // Before the tables are loaded the design-time text stays.
            if (translationValue_) {
                label->SetText(*translationValue_);
            }
        } else {
            // Id 0 blanks the label and stores an empty text, which differs from the none of a
            // failed lookup.
            translationValue_ = std::string();
            label->SetText("");
        }
    }
    renderedLanguage_ = AppEnvironment::GetLanguage();
}

void KXUITextTranslation::Awake() {
    UpdateText();
}

void KXUITextTranslation::OnEnable() {
    if (AppEnvironment::GetLanguage() != renderedLanguage_ || m_UpdateAtEnable) {
        UpdateText();
    }
}

}  // namespace kx
