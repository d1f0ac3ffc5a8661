#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace kx {

// Shows the text of a translation id on the label of its node. The text is looked up each time the node
// is enabled, so a screen kept over a language change reads in the new language when it shows again.
class TranslatedLabel : public engine::Cloneable<TranslatedLabel> {
public:
    uint32_t m_TextId = 0;

    void OnEnable() override;
};

}  // namespace kx
