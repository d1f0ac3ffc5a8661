#pragma once

namespace engine::ui {
class Animation;
}

namespace kx {

// The clips of the generated block templates: one per block state (named as
// KXBlockPropertyData::GetStateClipName names them) and the two landing-bounce channels.
class BlockObjectClips {
public:
    static void AddStateClips(engine::ui::Animation& animation);
    static void AddBounceHeightClip(engine::ui::Animation& animation);
    static void AddBounceSquashClip(engine::ui::Animation& animation);
};

}  // namespace kx
