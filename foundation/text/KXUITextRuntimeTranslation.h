#pragma once

#include "engine/Component.h"

namespace kx {

// Marks a label whose text code sets at run time; nothing reads it.
class KXUITextRuntimeTranslation : public engine::Cloneable<KXUITextRuntimeTranslation> {};

}  // namespace kx
