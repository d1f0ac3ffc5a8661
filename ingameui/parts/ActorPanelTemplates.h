#pragma once

namespace kx {

// The generated templates of the actor panel, and its item icons.
class ActorPanelTemplates {
public:
    static constexpr int kItemIconSize = 120;
    static void Register();
};

}  // namespace kx
