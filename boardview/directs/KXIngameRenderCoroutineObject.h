#pragma once

#include "engine/Component.h"

namespace kx {

// The host of every stepped routine of one render manager's directs: stopping its routines stops them all.
class KXIngameRenderCoroutineObject final : public engine::Cloneable<KXIngameRenderCoroutineObject> {};

}  // namespace kx
