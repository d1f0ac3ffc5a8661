#pragma once

#include <string>

namespace engine {
class Node;
}

namespace kx {

class KXUILoadingObject;

// The parts every loading view template carries: its show and hide clips, the common background, the
// load progress bar and the version label.
struct LoadingViewParts {
    static void AddClips(engine::Node& root, KXUILoadingObject& view, const std::string& showName,
                         const std::string& hideName, float seconds);
    static void AddCommonBG(engine::Node& root, KXUILoadingObject& view);
    static void AddProgressBar(engine::Node& root, KXUILoadingObject& view);
    static void AddVersionLabel(engine::Node& root, KXUILoadingObject& view);
};

}  // namespace kx
