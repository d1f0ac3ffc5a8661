#include "uikit/text/TranslatedLabel.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "foundation/text/TextLookup.h"

namespace kx {

void TranslatedLabel::OnEnable() {
    auto* label = GetNode().GetComponent<engine::ui::UILabel>();
    // Before the tables load the label keeps the text its template gave it.
    if (const auto text = TextLookup::GetText(m_TextId); label != nullptr && text.has_value()) {
        label->SetText(*text);
    }
}

}  // namespace kx
