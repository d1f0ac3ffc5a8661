#pragma once

#include <string>

#include "engine/Component.h"

namespace kx {

// The boot scene before start-up: it asks for 60 frames a second; on its first frame it makes the resolution
// changer and, after the given end-of-frame waits, loads the next engine scene.
class KXEmptyScene : public engine::Cloneable<KXEmptyScene> {
public:
    static constexpr int kTargetFrameRate = 60;

    std::string m_NextSceneName;
    int m_NextSceneDelayFrameCount = 5;

    void Start() override;
    void Update() override;

private:
    engine::Routine DelayStartNextScene();

    bool firstUpdate_ = true;
};

}  // namespace kx
