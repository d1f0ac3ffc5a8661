#pragma once

namespace kx {

// Registers the templates of the block view and of every block object kind, drawn with the generated
// in-game atlases.
class BlockViewTemplates {
public:
    // The size a block's picture takes inside its 78-unit cell.
    static constexpr int kBlockSize = 72;
    static void Register();
};

}  // namespace kx
