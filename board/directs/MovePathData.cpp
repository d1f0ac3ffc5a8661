/*
 * Hands out reusable move paths by raising a count, with slots past it left as spares.
 */
#include "board/directs/MovePathData.h"

namespace kx {

namespace {
constexpr std::size_t kInitialPaths = 270;
}  // namespace

MovePathList::MovePathList() {
    paths_.resize(kInitialPaths);
}

BlockMovePath& MovePathList::NextPath() {
    if (static_cast<std::size_t>(pathCount_) >= paths_.size()) {
        // Growth can relocate the paths, so do not hold a reference from an earlier call across
        // this one.
        paths_.emplace_back();
    }
    return paths_[static_cast<std::size_t>(pathCount_++)];
}

const BlockMovePath* MovePathList::GetPath(std::int32_t index) const {
    return index >= 0 && index < pathCount_ ? &paths_[static_cast<std::size_t>(index)] : nullptr;
}

BlockMovePath* MovePathList::GetPath(std::int32_t index) {
    return index >= 0 && index < pathCount_ ? &paths_[static_cast<std::size_t>(index)] : nullptr;
}

// Covers counted paths only, so it must run before ResetCount.
void MovePathList::ReleaseSnapshots() {
    for (std::int32_t i = 0; i < pathCount_; ++i) {
        paths_[static_cast<std::size_t>(i)].ReleaseSnapshot();
    }
}

}  // namespace kx
