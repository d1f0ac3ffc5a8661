#pragma once

namespace engine {
class Node;
}

namespace kx {

// The loading views that the loading table names: the start-up and intro rows show the logo view, the
// switches between field and stage a picture of the town, the harbour, the castle or the shop.
struct LoadingViews {
    using Builder = void (*)(engine::Node& root);

    static constexpr const char* LogoPath = "Prefab/UI/Loading/Logo";
    static constexpr const char* IntroPath = "Prefab/UI/Loading/Intro";
    static constexpr const char* TownPath = "Prefab/UI/Loading/Town";
    static constexpr const char* HarbourPath = "Prefab/UI/Loading/Harbour";
    static constexpr const char* CastlePath = "Prefab/UI/Loading/Castle";
    static constexpr const char* ShopPath = "Prefab/UI/Loading/Shop";

    static void Register(Builder logoView);
};

}  // namespace kx
