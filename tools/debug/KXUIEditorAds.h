#pragma once

#include "engine/Component.h"

namespace kx {

// The window that stands in for an ad in editor test scenes; its close button leaves it as it is.
class KXUIEditorAds : public engine::Cloneable<KXUIEditorAds> {
public:
    void OnClickClose() {}
};

}  // namespace kx
