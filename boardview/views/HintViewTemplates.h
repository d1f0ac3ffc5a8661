#pragma once

namespace kx {

// The templates of the possible-match hint (arrow and highlights) and the radial flash.
class HintViewTemplates {
public:
    static constexpr int kEffectSize = 90;
    // Registers the builders with the engine's template registry; the app calls it before its set-up.
    static void Register();
};

}  // namespace kx
